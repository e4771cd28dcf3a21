#include "anzeigeblock.h"

#include "Mod_Skin.h"
#include "Mod_Sprache.h"
#include "Mod_Steuerelemente.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace plmk {

Statusblinker::Statusblinker(QWidget* panel, QLabel* status)
    : QObject(panel), m_panel(panel), m_status(status), m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("Timer_SatusAnzeige"));
    m_timer->setInterval(500);
    connect(m_timer, &QTimer::timeout, this, [this] { m_status->setVisible(!m_status->isVisible()); });
    panel->installEventFilter(this);
}

void Statusblinker::setzen(bool an)
{
    m_an = an;
    anpassen();
}

void Statusblinker::anpassen()
{
    if (m_an && m_panel->isVisible()) {
        if (!m_timer->isActive())
            m_timer->start();
    } else {
        m_timer->stop();
        m_status->setVisible(true);
    }
}

bool Statusblinker::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_panel && (ereignis->type() == QEvent::Show || ereignis->type() == QEvent::Hide))
        QTimer::singleShot(0, this, [this] { anpassen(); });
    return QObject::eventFilter(objekt, ereignis);
}

Anzeigeblock::Anzeigeblock(QWidget* panel, const char* zeitname, bool mit_meldung) : QObject(panel)
{
    // Without the message line the block is lower and its lines move up.
    QLabel* display = Anzeigefeld(panel, "Display", 150, 150, 1500, mit_meldung ? 915 : 735, Farbrolle::Display);
    m_status = Anzeigefeld(display, "lbl_Display_Status", 0, mit_meldung ? 60 : 90, 1500, 240, Farbrolle::DisplayText);
    if (mit_meldung) {
        m_meldung = Anzeigefeld(display, "lbl_Display_Meldung", 0, 300, 1500, 240, Farbrolle::DisplayText2);
        m_meldung->installEventFilter(this);
    }
    m_zeit = Anzeigefeld(display, zeitname, 0, mit_meldung ? 540 : 360, 1500, 330, Farbrolle::DisplayText, 12.75);
    m_blinker = new Statusblinker(panel, m_status);
}

void Anzeigeblock::texte_lesen(const QString& abschnitt)
{
    const auto text = [&](const QString& schluessel) { return Sprachtext(abschnitt, schluessel); };
    m_status_an = text(QStringLiteral("lbl_Display_Status_An"));
    m_status_aus = text(QStringLiteral("lbl_Display_Status_Aus"));
    m_status->setToolTip(text(QStringLiteral("lbl_Display_Status.ToolTipText")));
    m_zeit->setToolTip(text(m_zeit->objectName() + QStringLiteral(".ToolTipText")));
    m_status->setText(m_an ? m_status_an : m_status_aus);
}

void Anzeigeblock::status_zeigen(bool an)
{
    m_an = an;
    m_status->setText(an ? m_status_an : m_status_aus);
    m_blinker->setzen(an);
}

void Anzeigeblock::meldung_zeigen(const QString& bezeichner, const QString& meldung)
{
    m_meldung->setText(meldung.isEmpty() ? QString() : u'[' + meldung + u']');
    m_meldung->setToolTip(bezeichner + u' ' + meldung);
}

void Anzeigeblock::zeit_zeigen(const QString& zeit)
{
    m_zeit->setText(zeit);
}

bool Anzeigeblock::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_meldung && ereignis->type() == QEvent::MouseButtonDblClick && m_darf && m_darf()) {
        m_tun();
        return true;
    }
    return QObject::eventFilter(objekt, ereignis);
}

void Stellreihen_beschriften(const QString& abschnitt, std::initializer_list<Stellreihe> reihen)
{
    const auto beschriftung = [&](const QWidget* w) { return Sprachtext(abschnitt, w->objectName() + QStringLiteral(".Caption")); };
    for (const Stellreihe& r : reihen) {
        r.minus->setText(beschriftung(r.minus));
        r.label->setText(beschriftung(r.label));
        r.plus->setText(beschriftung(r.plus));
    }
}

} // namespace plmk
