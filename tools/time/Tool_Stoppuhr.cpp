#include "Tool_Stoppuhr.h"

#include "anzeigeblock.h"

#include "Mod_Host.h"
#include "Mod_Variablen.h"
#include "uhr.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace plmk {

namespace {
const QString abschnitt = QStringLiteral("Tool_Stoppuhr");

QString text(const char* schluessel)
{
    return Sprachtext(abschnitt, QLatin1String(schluessel));
}

qint64 jetzt_ms()
{
    return plattform::Programmuhr().monoton_ms();
}
} // namespace

Tool_Stoppuhr::Tool_Stoppuhr() : Modulfenster(QStringLiteral("Tool_Stoppuhr"))
{
    QWidget* c = container();
    m_display = Anzeigefeld(c, "Display", 150, 150, 1500, 735, Farbrolle::Display);
    lbl_Display_Status = Anzeigefeld(m_display, "lbl_Display_Status", 0, 90, 1500, 240, Farbrolle::DisplayText);
    lbl_Display_Zeit_Stoppuhr =
        Anzeigefeld(m_display, "lbl_Display_Zeit_Stoppuhr", 0, 360, 1500, 330, Farbrolle::DisplayText, 12.75);
    cmd_StartStop = Schaltflaeche(c, "cmd_StartStop", 150, 1020, 735, 375);
    cmd_neu = Schaltflaeche(c, "cmd_neu", 915, 1020, 735, 375);

    Timer_Stoppuhr = Sekundentakt(this, "Timer_Stoppuhr");
    connect(Timer_Stoppuhr, &QTimer::timeout, this, &Tool_Stoppuhr::Timer_Stoppuhr_Timer);
    m_blinker = new Statusblinker(c, lbl_Display_Status);

    connect(cmd_StartStop, &QPushButton::clicked, this, &Tool_Stoppuhr::cmd_StartStop_Click);
    connect(cmd_neu, &QPushButton::clicked, this, &Tool_Stoppuhr::cmd_neu_Click);

    m_zeittrenner = Mod_Variablen::Zeit_Trennzeichen;
    laden();
    anzeigen();
    cmd_neu->setEnabled(false);
}

QString Tool_Stoppuhr::Zeit_Stoppuhr() const
{
    return Zeit_formatieren(m_zaehler.sekunden(jetzt_ms()), m_zeittrenner);
}

void Tool_Stoppuhr::setzen(qint64 sekunden)
{
    if (Laeuft())
        anhalten();
    m_zaehler.setzen(sekunden);
    anzeigen();
}

void Tool_Stoppuhr::texte_setzen()
{
    m_lauf.lesen(abschnitt);
    Bezeichner_max_24_Stunden = text("Meldung: max. 24 Stunden");
    cmd_neu->setText(text("cmd_Neu.Caption"));
    cmd_neu->setToolTip(text("cmd_Neu.ToolTipText"));
    lbl_Display_Status->setToolTip(text("lbl_Display_Status.ToolTipText"));
    lbl_Display_Zeit_Stoppuhr->setToolTip(text("lbl_Display_Zeit_Stoppuhr.ToolTipText"));

    m_lauf.zeigen(Laeuft(), cmd_StartStop, lbl_Display_Status);
}

void Tool_Stoppuhr::anzeigen()
{
    lbl_Display_Zeit_Stoppuhr->setText(Zeit_Stoppuhr());
}

void Tool_Stoppuhr::naechster_tick()
{
    Timer_Stoppuhr->start(int(m_zaehler.bis_zur_naechsten_sekunde(jetzt_ms())));
}

void Tool_Stoppuhr::cmd_StartStop_Click()
{
    if (Laeuft()) {
        anhalten();
        return;
    }
    m_zaehler.starten(jetzt_ms());
    if (!Laeuft())
        return;
    m_lauf.zeigen(true, cmd_StartStop, lbl_Display_Status);
    naechster_tick();
    m_blinker->setzen(true);
    cmd_neu->setEnabled(false);
}

void Tool_Stoppuhr::anhalten()
{
    m_zaehler.anhalten(jetzt_ms());
    m_lauf.zeigen(false, cmd_StartStop, lbl_Display_Status);
    Timer_Stoppuhr->stop();
    m_blinker->setzen(false);
    cmd_neu->setEnabled(true);
    anzeigen();
}

void Tool_Stoppuhr::cmd_neu_Click()
{
    m_zaehler.neu();
    anzeigen();
    cmd_neu->setEnabled(false);
    cmd_StartStop->setEnabled(true);
}

void Tool_Stoppuhr::Timer_Stoppuhr_Timer()
{
    if (!Laeuft())
        return;
    const bool grenze = m_zaehler.grenze_erreicht(jetzt_ms());
    anzeigen();
    if (!grenze) {
        naechster_tick();
        return;
    }
    anhalten();
    cmd_StartStop->setEnabled(false);
    Hauptfenster_hervorholen();
    Meldungsfenster_zeigen(m_msgbox, QStringLiteral("Tool_Stoppuhr_Msgbox"), Hauptfenster_Titel(),
                           Bezeichner_max_24_Stunden);
}

} // namespace plmk
