/*
 * Builds the countdown window: a display block, start/stop, reset and message buttons, hour,
 * minute and second stepper rows, and a timer. The Countdownzaehler in m_zaehler is always read at
 * Zaehler_jetzt_ms(), so the remaining seconds come from the clock rather than from counting
 * ticks. m_meldung holds the message. Each tick restarts the timer with the time left to the next
 * whole second. Edits and ticks call anzeigen and Schaltflaechen_aktualisieren to keep the display
 * and buttons in step. When abgelaufen reports the end, the counter is stopped and the window
 * plays the sound, raises the main window and shows the message.
 */
#include "Tool_Countdown.h"

#include "anzeigeblock.h"
#include "benutzermeldung_fenster.h"
#include "zaehlerzeit.h"

#include "Mod_Host.h"
#include "Mod_Module.h"
#include "Mod_Variablen.h"
#include "Mod_Sprache.h"
#include "Mod_Steuerelemente.h"
#include "Mod_Audio.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace plmk {

namespace {
const QString abschnitt = QStringLiteral("Tool_Countdown");

} // namespace

Tool_Countdown::Tool_Countdown() : Modulfenster(QStringLiteral("Tool_Countdown"))
{
    QWidget* c = container();
    // The true argument matches the one in the alarm window.
    m_anzeige = new Anzeigeblock(c, "lbl_Display_Zeit_Countdown", true);
    // A double click on the message edits it, while the countdown rests.
    m_anzeige->bei_doppelklick([this] { return !Laeuft(); }, [this] { Eingabe_Meldung(); });

    cmd_StartStop = Schaltflaeche(c, "cmd_StartStop", 150, 1200, 735, 375);
    cmd_neu = Schaltflaeche(c, "cmd_neu", 915, 1200, 735, 375);
    cmd_Meldung = Schaltflaeche(c, "cmd_Meldung", 150, 1650, 1500, 375);
    m_stunde = Stellblock_anlegen(c, QStringLiteral("Stunde"), 2130);
    m_minute = Stellblock_anlegen(c, QStringLiteral("Minute"), 2850);
    m_sekunde = Stellblock_anlegen(c, QStringLiteral("Sekunde"), 3570);

    // Fires at each change of the shown second, worked out from the clock.
    Timer_Countdown = Sekundentakt(this, "Timer_Countdown");
    connect(Timer_Countdown, &QTimer::timeout, this, &Tool_Countdown::Timer_Countdown_Timer);

    connect(cmd_StartStop, &QPushButton::clicked, this, &Tool_Countdown::cmd_StartStop_Click);
    connect(cmd_neu, &QPushButton::clicked, this, &Tool_Countdown::cmd_neu_Click);
    connect(cmd_Meldung, &QPushButton::clicked, this, &Tool_Countdown::Eingabe_Meldung);
    using F = Countdownzaehler::Feld;
    const std::pair<Stellreihe, F> reihen[] = {{m_stunde, F::Stunde}, {m_minute, F::Minute}, {m_sekunde, F::Sekunde}};
    for (const auto& [reihe, feld] : reihen) {
        // The structured binding is copied into a plain variable because lambdas cannot capture
        // structured bindings before C++20. The Stellreihe copies in reihen still hold the real
        // button pointers.
        const F f = feld;
        connect(reihe.plus, &QPushButton::clicked, this, [this, f] { aendern(f, true); });
        connect(reihe.minus, &QPushButton::clicked, this, [this, f] { aendern(f, false); });
    }

    // The time separator is read once, here, and used for every later formatting.
    m_zeittrenner = Mod_Variablen::Zeit_Trennzeichen;
    laden();
    // Meldung_Default must be set before this call, which loads the message with it as the
    // fallback.
    m_meldung.laden(Meldung_Default);
    texte_setzen();
    anzeigen();
    Schaltflaechen_aktualisieren();
}

QString Tool_Countdown::Zeit_Countdown() const
{
    // The value is computed from the current clock time, so a running countdown shows the true
    // remaining seconds on every call.
    return Zeit_formatieren(m_zaehler.sekunden(Zaehler_jetzt_ms()), m_zeittrenner);
}

void Tool_Countdown::texte_setzen()
{
    m_startknopf.lesen(abschnitt);
    m_anzeige->texte_lesen(abschnitt);
    Meldung_Default = text("Meldung_Default");
    Countdown_abgelaufen = text("Countdown_abgelaufen");
    Meldung_Bezeichner = text("Meldung_Bezeichner");
    Eingabe_Countdown_Meldung = text("Eingabe_Countdown_Meldung");
    cmd_neu->setText(text("cmd_Neu.Caption"));
    cmd_neu->setToolTip(text("cmd_Neu.ToolTipText"));
    cmd_Meldung->setText(text("cmd_Meldung.Caption"));
    cmd_Meldung->setToolTip(text("cmd_Meldung.ToolTipText"));
    Stellreihen_beschriften(abschnitt, {m_stunde, m_minute, m_sekunde});

    m_anzeige->meldung_zeigen(Meldung_Bezeichner, m_meldung.text());
    m_startknopf.zeigen(Laeuft(), cmd_StartStop);
}

void Tool_Countdown::anzeigen()
{
    m_anzeige->meldung_zeigen(Meldung_Bezeichner, m_meldung.text());
    m_anzeige->zeit_zeigen(Zeit_Countdown());
}

void Tool_Countdown::Schaltflaechen_aktualisieren()
{
    const qint64 s = m_zaehler.sekunden(Zaehler_jetzt_ms());
    // With 0 seconds there is nothing to start, reset or decrease. With the maximum there is
    // nothing to increase. For example, at 0 the start and minus buttons are disabled while the
    // plus buttons stay enabled.
    const bool null = s == 0;
    cmd_StartStop->setEnabled(!null);
    // While running, every editing button is locked. Start/stop stays enabled only while seconds
    // remain.
    if (Laeuft()) {
        for (QPushButton* k : {cmd_neu, cmd_Meldung, m_stunde.minus, m_stunde.plus, m_minute.minus, m_minute.plus,
                               m_sekunde.minus, m_sekunde.plus})
            k->setEnabled(false);
        return;
    }
    const bool voll = s == Countdownzaehler::hoechstwert;
    for (QPushButton* k : {cmd_neu, m_stunde.minus, m_minute.minus, m_sekunde.minus})
        k->setEnabled(!null);
    for (QPushButton* k : {m_stunde.plus, m_minute.plus, m_sekunde.plus})
        k->setEnabled(!voll);
    cmd_Meldung->setEnabled(true);
}

void Tool_Countdown::aendern(Countdownzaehler::Feld f, bool plus)
{
    // This guards against edits while running, even if a stepper click arrives.
    if (Laeuft())
        return;
    if (plus)
        m_zaehler.plus(f);
    else
        m_zaehler.minus(f);
    anzeigen();
    Schaltflaechen_aktualisieren();
}

void Tool_Countdown::cmd_neu_Click()
{
    m_zaehler.neu();
    anzeigen();
    Schaltflaechen_aktualisieren();
}

void Tool_Countdown::naechster_tick()
{
    // If the counter reports 400 ms to the next second, the next tick fires in 400 ms. This keeps
    // the display changing at whole seconds without drift.
    Timer_Countdown->start(int(m_zaehler.bis_zur_naechsten_sekunde(Zaehler_jetzt_ms())));
}

void Tool_Countdown::cmd_StartStop_Click()
{
    if (!Laeuft()) {
        // The counter is started at the current time. Laeuft is then checked again, because
        // starting can leave it stopped.
        m_zaehler.starten(Zaehler_jetzt_ms());
        if (!Laeuft())
            return; // nothing to count
        m_startknopf.zeigen(true, cmd_StartStop);
        m_anzeige->status_zeigen(true);
        // The first tick is scheduled only after the button and status show the running state.
        naechster_tick();
    } else {
        anhalten();
    }
    Schaltflaechen_aktualisieren();
}

void Tool_Countdown::anhalten()
{
    // The counter is frozen at the current time, so a later start resumes from exactly what was
    // shown.
    m_zaehler.anhalten(Zaehler_jetzt_ms());
    m_startknopf.zeigen(false, cmd_StartStop);
    m_anzeige->status_zeigen(false);
    Timer_Countdown->stop();
    anzeigen();
}

void Tool_Countdown::Timer_Countdown_Timer()
{
    // This drops a tick that arrives after the countdown was stopped.
    if (!Laeuft())
        return;
    // The end is tested before drawing, so the final value is shown even on the last tick.
    const bool ende = m_zaehler.abgelaufen(Zaehler_jetzt_ms());
    anzeigen();
    if (!ende) {
        naechster_tick();
        return;
    }
    // The counter stops before the buttons are refreshed. With 0 seconds left, the refresh then
    // disables start and the minus buttons.
    anhalten();
    Schaltflaechen_aktualisieren();
    Klang_abspielen(modul::Countdown);
    Hauptfenster_hervorholen();
    // The message window comes last, after the sound and the raised main window.
    Ablauf_melden(m_msgbox, QStringLiteral("Tool_Countdown_Msgbox"), Countdown_abgelaufen, Meldung_Bezeichner,
                  m_meldung.text());
}

void Tool_Countdown::Eingabe_Meldung()
{
    Meldung_eingeben(m_eingabe, QStringLiteral("Tool_Countdown_Input"), Eingabe_Countdown_Meldung, Meldung_Bezeichner,
                     m_meldung.text(), [this](const QString& t) { Eingabe_Meldung_ok(t); });
}

void Tool_Countdown::Eingabe_Meldung_ok(const QString& text)
{
    // Only the message changes. The remaining time and buttons are left untouched.
    m_meldung.setzen(text);
    anzeigen();
}

} // namespace plmk
