/*
 * Drives the stopwatch window: a display, a Start/Stop button and a New button over a
 * Stoppuhrzaehler that measures time against Zaehler_jetzt_ms. While the watch runs, each tick
 * restarts the timer with the time left to the next whole second, so the display changes on the
 * second. When the counter reports its limit, the watch stops, the main window is brought forward
 * and a message shows the text read in texte_setzen. After each start, stop and reset, the button
 * states follow the counter.
 */
#include "Tool_Stoppuhr.h"

#include "anzeigeblock.h"
#include "benutzermeldung_fenster.h"
#include "zaehlerzeit.h"

#include "Mod_Host.h"
#include "Mod_Variablen.h"
#include "Mod_Sprache.h"
#include "Mod_Steuerelemente.h"

#include <QPushButton>
#include <QTimer>

namespace plmk {

namespace {
const QString abschnitt = QStringLiteral("Tool_Stoppuhr");

} // namespace

Tool_Stoppuhr::Tool_Stoppuhr() : Modulfenster(QStringLiteral("Tool_Stoppuhr"))
{
    QWidget* c = container();
    m_anzeige = new Anzeigeblock(c, "lbl_Display_Zeit_Stoppuhr", false);
    cmd_StartStop = Schaltflaeche(c, "cmd_StartStop", 150, 1020, 735, 375);
    cmd_neu = Schaltflaeche(c, "cmd_neu", 915, 1020, 735, 375);

    Timer_Stoppuhr = Sekundentakt(this, "Timer_Stoppuhr");
    connect(Timer_Stoppuhr, &QTimer::timeout, this, &Tool_Stoppuhr::Timer_Stoppuhr_Timer);

    connect(cmd_StartStop, &QPushButton::clicked, this, &Tool_Stoppuhr::cmd_StartStop_Click);
    connect(cmd_neu, &QPushButton::clicked, this, &Tool_Stoppuhr::cmd_neu_Click);

    // The separator is read once here, and every later display uses this copy.
    m_zeittrenner = Mod_Variablen::Zeit_Trennzeichen;
    laden();
    anzeigen();
    Schaltflaechen_aktualisieren();
}

QString Tool_Stoppuhr::Zeit_Stoppuhr() const
{
    return Zeit_formatieren(m_zaehler.sekunden(Zaehler_jetzt_ms()), m_zeittrenner);
}

void Tool_Stoppuhr::setzen(qint64 sekunden)
{
    // Stopping first also stops the timer, so no pending tick redraws over the value set next.
    if (Laeuft())
        anhalten();
    m_zaehler.setzen(sekunden);
    anzeigen();
}

void Tool_Stoppuhr::texte_setzen()
{
    m_startknopf.lesen(abschnitt);
    m_anzeige->texte_lesen(abschnitt);
    Bezeichner_max_24_Stunden = text("Meldung: max. 24 Stunden");
    cmd_neu->setText(text("cmd_Neu.Caption"));
    cmd_neu->setToolTip(text("cmd_Neu.ToolTipText"));

    // The Start/Stop caption is chosen again after the texts are read, because its wording depends
    // on whether the watch runs.
    m_startknopf.zeigen(Laeuft(), cmd_StartStop);
}

void Tool_Stoppuhr::anzeigen()
{
    m_anzeige->zeit_zeigen(Zeit_Stoppuhr());
}

// The buttons as the counter's state has them.
void Tool_Stoppuhr::Schaltflaechen_aktualisieren()
{
    // Start/Stop is disabled while the counter sits at its limit, and New only works when the
    // counter allows a reset.
    cmd_StartStop->setEnabled(!m_zaehler.an_der_grenze());
    cmd_neu->setEnabled(m_zaehler.neu_moeglich());
}

void Tool_Stoppuhr::naechster_tick()
{
    // The counter supplies the gap to its next whole second. Starting the timer with that gap
    // replaces any earlier interval.
    Timer_Stoppuhr->start(int(m_zaehler.bis_zur_naechsten_sekunde(Zaehler_jetzt_ms())));
}

void Tool_Stoppuhr::cmd_StartStop_Click()
{
    if (Laeuft()) {
        anhalten();
        return;
    }
    m_zaehler.starten(Zaehler_jetzt_ms());
    // starten may leave the counter stopped. In that case the buttons, display and timer stay as
    // they were.
    if (!Laeuft())
        return;
    m_startknopf.zeigen(true, cmd_StartStop);
    m_anzeige->status_zeigen(true);
    naechster_tick();
    Schaltflaechen_aktualisieren();
}

void Tool_Stoppuhr::anhalten()
{
    m_zaehler.anhalten(Zaehler_jetzt_ms());
    m_startknopf.zeigen(false, cmd_StartStop);
    m_anzeige->status_zeigen(false);
    Timer_Stoppuhr->stop();
    Schaltflaechen_aktualisieren();
    anzeigen();
}

void Tool_Stoppuhr::cmd_neu_Click()
{
    m_zaehler.neu();
    anzeigen();
    Schaltflaechen_aktualisieren();
}

void Tool_Stoppuhr::Timer_Stoppuhr_Timer()
{
    if (!Laeuft())
        return;
    // The limit is tested before the display refresh, and the display is refreshed either way, so
    // the final time is on screen before the watch stops.
    const bool grenze = m_zaehler.grenze_erreicht(Zaehler_jetzt_ms());
    anzeigen();
    if (!grenze) {
        naechster_tick();
        return;
    }
    // Stopping here also disables Start/Stop through Schaltflaechen_aktualisieren, since the
    // counter now sits at its limit.
    anhalten();
    Hauptfenster_hervorholen();
    Meldungsfenster_zeigen(m_msgbox, QStringLiteral("Tool_Stoppuhr_Msgbox"), Hauptfenster_Titel(),
                           Bezeichner_max_24_Stunden);
}

} // namespace plmk
