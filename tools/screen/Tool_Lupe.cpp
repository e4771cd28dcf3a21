/*
 * Builds the magnifier's view and its factor row. While the module is active, each 50 ms tick
 * grabs a square around the pointer, whose side shrinks as the factor grows, and stretches it to
 * the view's fixed side. The factor is read from the settings at construction and written back
 * only in beim_schliessen.
 */
#include "Tool_Lupe.h"

#include "Mod_Bildschirmlogik.h"
#include "bildschirm_nicht_lesbar.h"
#include "bildschirmleser.h"

#include "Mod_Steuerelemente.h"
#include "Mod_Platz.h"
#include "Mod_Schrift.h"
#include "Mod_Variablen.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Skin.h"

#include <QLabel>
#include <QPushButton>

namespace plmk {

namespace {
const QString abschnitt = QStringLiteral("Tool_Lupe");
}

Tool_Lupe::Tool_Lupe() : Modulfenster(QStringLiteral("Tool_Lupe"))
{
    QWidget* c = container();
    m_display = new QLabel(c);
    m_display->setObjectName(QStringLiteral("Display_Lupe"));
    m_display->setGeometry(px(157, 150, 1500, 1500));
    Farbrolle_setzen(m_display, Farbrolle::Display);

    m_hinweis = Hinweisfeld(m_display);

    const Stellreihe faktor = Stellreihe_anlegen(c, "cmd_Faktor_Minus", "lbl_Zoom", "cmd_Faktor_Plus", 1800, 330);
    m_minus = faktor.minus;
    m_zoom = faktor.label;
    m_plus = faktor.plus;

    // The buttons keep the factor within 2..10; aktualisieren then disables the button whose limit
    // has been reached.
    connect(m_minus, &QPushButton::clicked, this, [this] {
        if (m_faktor > Lupe_Faktor_min)
            --m_faktor;
        aktualisieren();
    });
    connect(m_plus, &QPushButton::clicked, this, [this] {
        if (m_faktor < Lupe_Faktor_max)
            ++m_faktor;
        aktualisieren();
    });

    m_timer.setObjectName(QStringLiteral("Timer_Lupe"));
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, &Tool_Lupe::Timer_Lupe_Timer);

    // The default is passed in its stored text form; a stored value outside 2..10, or one that is
    // not a number, reads as 2.
    m_faktor = Lupe_Faktor_aus_Text(
        Einstellung(abschnitt, QStringLiteral("Faktor"), Lupe_Faktor_als_Text(Lupe_Faktor_Vorgabe)));
    laden();
}

void Tool_Lupe::Lupe_aktivieren()
{
    m_timer.start();
}

void Tool_Lupe::Lupe_deaktivieren()
{
    m_timer.stop();
}

void Tool_Lupe::texte_setzen()
{
    m_minus->setText(Sprachtext(abschnitt, QStringLiteral("cmd_Faktor_Minus.Caption")));
    m_plus->setText(Sprachtext(abschnitt, QStringLiteral("cmd_Faktor_Plus.Caption")));
    m_hinweis->setText(hinweis());
    aktualisieren();
}

void Tool_Lupe::aktualisieren()
{
    m_minus->setEnabled(m_faktor != Lupe_Faktor_min);
    m_plus->setEnabled(m_faktor != Lupe_Faktor_max);
    // Factor 4, for example, gives the zoom text, a space, "4" and the factor sign text.
    m_zoom->setText(Sprachtext(abschnitt, QStringLiteral("Bezeichnung_Zoom")) + u' ' + QString::number(m_faktor) +
                    Sprachtext(abschnitt, QStringLiteral("Bezeichnung_Zoom_Faktorzeichen")));
}

QString Tool_Lupe::hinweis() const
{
    // No portal shows the pointer's surroundings live: on Wayland this needs X11.
    return plattform::Programm_Bildschirmleser().portal_sitzung()
             ? Sprachtext(abschnitt, QStringLiteral("Hinweis_Wayland"))
             : Bildschirm_nicht_lesbar_Text();
}

void Tool_Lupe::beim_schliessen()
{
    Einstellung_setzen(abschnitt, QStringLiteral("Faktor"), Lupe_Faktor_als_Text(m_faktor));
}

void Tool_Lupe::Timer_Lupe_Timer()
{
    // In the tray or minimised nobody looks: no screen reading.
    if (!zu_sehen())
        return;
    plattform::Bildschirmleser& leser = plattform::Programm_Bildschirmleser();
    // The source side is round(96 / factor): factor 3 reads 32 pixels, factor 5 reads 19, and
    // factor 10 reads round(9.6) = 10.
    const QImage bild = leser.greifen(Quellrechteck(leser.zeiger(), ansicht, m_faktor));
    if (bild.isNull()) {
        m_display->setPixmap(QPixmap());
        // The hint is chosen again on each failed grab, because the kind of session decides which
        // text fits.
        m_hinweis->setText(hinweis());
        m_hinweis->show();
        return;
    }
    m_hinweis->hide();
    m_display->setPixmap(QPixmap::fromImage(bild.scaled(ansicht, ansicht, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

} // namespace plmk
