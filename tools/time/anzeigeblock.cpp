#include "anzeigeblock.h"

#include "Mod_Platz.h"
#include "Mod_Host.h"
#include "Mod_Schrift.h"
#include "Mod_Sprache.h"
#include "Mod_Main_Einstellungen.h"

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

void Laufbeschriftung::lesen(const QString& abschnitt)
{
    const auto text = [&](const char* schluessel) { return Sprachtext(abschnitt, QLatin1String(schluessel)); };
    Bezeichner_Start = text("cmd_Start.Caption");
    Bezeichner_Start_ToolTipText = text("cmd_Start.ToolTipText");
    Bezeichner_Stop = text("cmd_Stop.Caption");
    Bezeichner_Stop_ToolTipText = text("cmd_Stop.ToolTipText");
    Bezeichner_Status_An = text("lbl_Display_Status_An");
    Bezeichner_Status_Aus = text("lbl_Display_Status_Aus");
}

void Laufbeschriftung::zeigen(bool laeuft, QPushButton* knopf, QLabel* status) const
{
    status->setText(laeuft ? Bezeichner_Status_An : Bezeichner_Status_Aus);
    knopf->setText(laeuft ? Bezeichner_Stop : Bezeichner_Start);
    knopf->setToolTip(laeuft ? Bezeichner_Stop_ToolTipText : Bezeichner_Start_ToolTipText);
}

QTimer* Sekundentakt(QObject* eltern, const char* name)
{
    auto* t = new QTimer(eltern);
    t->setObjectName(QLatin1String(name));
    t->setSingleShot(true);
    t->setTimerType(Qt::PreciseTimer);
    return t;
}

QString Meldung_lesen(const QString& abschnitt, const QString& vorgabe)
{
    const QString m = Einstellung(abschnitt, QStringLiteral("Meldung"), QStringLiteral("###"));
    if (m == u"###")
        return vorgabe;
    if (m == u"---")
        return {};
    return m;
}

QString Meldung_speichern(const QString& abschnitt, const QString& text)
{
    const QString m = text.isEmpty() ? QStringLiteral("---") : text;
    Einstellung_setzen(abschnitt, QStringLiteral("Meldung"), m);
    return m == u"---" ? QString() : m;
}

QString Meldung_in_Klammern(const QString& meldung)
{
    return meldung.isEmpty() ? QString() : u'[' + meldung + u']';
}

QString Hauptfenster_Titel()
{
    const QWidget* h = Host_Hauptfenster_holen();
    return h ? h->windowTitle() : QString();
}

void Ablauf_melden(QPointer<Meldungsfenster>& fenster, const QString& name, const QString& abgelaufen,
                   const QString& bezeichner, const QString& meldung)
{
    if (!meldung.isEmpty())
        Meldungsfenster_zeigen(fenster, name, abgelaufen, bezeichner + u' ' + meldung);
    else
        Meldungsfenster_zeigen(fenster, name, Hauptfenster_Titel(), abgelaufen);
}

void Meldung_eingeben(QPointer<Eingabefenster>& fenster, const QString& name, const QString& frage,
                      const QString& bezeichner, const QString& meldung, std::function<void(const QString&)> ok)
{
    if (!fenster)
        fenster = new Eingabefenster(name, Host_Hauptfenster());
    fenster->zeigen(frage, bezeichner, meldung, std::move(ok));
}

} // namespace plmk
