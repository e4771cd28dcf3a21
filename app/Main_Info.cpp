#include "Main_Info.h"

#include "Fensterfuehrung.h"
#include "Mod_Adressen.h"
#include "Mod_Platz.h"
#include "Mod_Steuerelemente.h"

#include "Mod_Skin.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace plmk {

namespace {
constexpr int breite = 3240;
constexpr int hoehe = 2580;
constexpr int zeilen_hoehe = 255;
constexpr QRect ok_knopf = px(1020, 2040, 1215, 350);

QString version_nummer()
{
    return QStringLiteral("%1.%2").arg(PLMK_VERSION_MAJOR).arg(PLMK_VERSION_MINOR);
}
} // namespace

Main_Info::Main_Info(const QString& revision, QWidget* hauptfenster, QWidget* parent)
    : Fenster(QStringLiteral("Main_Info"), Textziel::Programm, parent, Festfenster_Flags),
      m_revision(revision), m_hauptfenster(hauptfenster)
{
    Festfenster_einrichten(this, QSize(px(breite), px(hoehe))); // Escape and Enter close it

    const auto zeile = [this](const char* name, int oben, const QString& text = {}) {
        QLabel* l = Anzeigefeld(this, name, 0, oben, breite, zeilen_hoehe, Farbrolle::Beschriftung, 9.75);
        l->setText(text);
        return l;
    };
    m_name = zeile("lbl_Name", 300, QStringLiteral("pellmark toolbox") + u' ' + QStringLiteral("pro"));
    m_version = zeile("lbl_Version", 600);
    zeile("lbl_Copyright", 900, QStringLiteral("© pellmark.org"));
    m_url = zeile("lbl_URL", 1200, Homepage_Adresse);
    zeile("lbl_Email", 1500, QString(Email_Adresse).remove(QStringLiteral("mailto:")));

    QFont unterstrichen = m_url->font();
    unterstrichen.setUnderline(true);
    m_url->setFont(unterstrichen);
    m_url->setCursor(Qt::PointingHandCursor);
    m_url->installEventFilter(this);

    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("cmd_OK"));
    m_ok->setGeometry(ok_knopf);
    Farbrolle_setzen(m_ok, Farbrolle::Knopf);
    connect(m_ok, &QPushButton::clicked, this, [this] { close(); });

    Fenster_zentrieren_ueber(this, hauptfenster);
    laden();
}

void Main_Info::texte_setzen()
{
    setWindowTitle(Sprachtext(QStringLiteral("Main_Info"), QStringLiteral("Main_Info.Caption")));
    m_version->setText(Sprachtext(QStringLiteral("Main_Info"), QStringLiteral("Main_Info.lbl_Version")) + u' '
                       + version_nummer() + QStringLiteral(" [Build:") + m_revision + u']');
    m_ok->setText(Sprachtext(QStringLiteral("Main_Info"), QStringLiteral("Main_Info.cmd_OK")));
}

void Main_Info::showEvent(QShowEvent* ereignis)
{
    // Placed again once the window has its frame, so the frame stays on the screen too.
    if (!m_platziert) {
        m_platziert = true;
        Fenster_zentrieren_ueber(this, m_hauptfenster);
    }
    Fenster::showEvent(ereignis);
}

bool Main_Info::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_url && ereignis->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton) {
        // Starting the browser can take a moment.
        Dokument_oeffnen(Homepage_Adresse);
        return true;
    }
    return Fenster::eventFilter(objekt, ereignis);
}

} // namespace plmk
