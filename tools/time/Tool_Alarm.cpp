/*
 * Builds the alarm window: a display block, on, off and message buttons, hour and minute stepper
 * rows, and a one-second timer. The Alarm in m_alarm holds the time, the message and the on state.
 * Each handler changes m_alarm first and then redraws, through anzeigen for the time and message
 * or through zustand_zeigen for the buttons, status line and timer. While the alarm is on, each
 * timer tick passes the program clock's current time to m_alarm.pruefen. A true result calls
 * ausloesen.
 */
#include "Tool_Alarm.h"

#include "anzeigeblock.h"
#include "benutzermeldung_fenster.h"

#include "Mod_Host.h"
#include "Mod_Module.h"
#include "Mod_Variablen.h"
#include "Mod_Gebietsschema.h"
#include "Mod_Sprache.h"
#include "Mod_Steuerelemente.h"
#include "uhr.h"
#include "Mod_Audio.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace plmk {

namespace {
const QString abschnitt = QStringLiteral("Tool_Alarm");

} // namespace

Tool_Alarm::Tool_Alarm() : Modulfenster(QStringLiteral("Tool_Alarm"))
{
    QWidget* c = container();
    // The last argument is true, as it is for the countdown display; it is passed through
    // unchanged.
    m_anzeige = new Anzeigeblock(c, "lbl_Display_Zeit_Alarm", true);
    // A double click on the message edits it, while the alarm is off.
    m_anzeige->bei_doppelklick([this] { return !ist_an(); }, [this] { Eingabe_Meldung(); });

    cmd_An = Schaltflaeche(c, "cmd_An", 150, 1200, 735, 375);
    cmd_Aus = Schaltflaeche(c, "cmd_Aus", 915, 1200, 735, 375);
    cmd_Meldung = Schaltflaeche(c, "cmd_Meldung", 150, 1650, 1500, 375);
    m_stunde = Stellblock_anlegen(c, QStringLiteral("Stunde"), 2190);
    m_minute = Stellblock_anlegen(c, QStringLiteral("Minute"), 2970);

    Timer_Alarm = new QTimer(this);
    Timer_Alarm->setObjectName(QStringLiteral("Timer_Alarm"));
    Timer_Alarm->setInterval(1000);
    connect(Timer_Alarm, &QTimer::timeout, this, &Tool_Alarm::Timer_Alarm_Timer);

    connect(cmd_An, &QPushButton::clicked, this, &Tool_Alarm::cmd_An_Click);
    connect(cmd_Aus, &QPushButton::clicked, this, &Tool_Alarm::cmd_Aus_Click);
    connect(cmd_Meldung, &QPushButton::clicked, this, &Tool_Alarm::Eingabe_Meldung);
    connect(m_stunde.plus, &QPushButton::clicked, this, [this] { zeit_aendern(1, 0); });
    connect(m_stunde.minus, &QPushButton::clicked, this, [this] { zeit_aendern(-1, 0); });
    connect(m_minute.plus, &QPushButton::clicked, this, [this] { zeit_aendern(0, 1); });
    connect(m_minute.minus, &QPushButton::clicked, this, [this] { zeit_aendern(0, -1); });

    // This must run before m_alarm.laden, because the alarm is loaded with Meldung_Default, which
    // this file assigns only in texte_setzen.
    laden(); // log, texts (the message and status need them), skin

    m_alarm.laden(Meldung_Default);
    // On at the last run: on again when the module is listed (else at an
    // autorun start, see alarm_anmelden.cpp).
    if (!Alarm::war_an())
        cmd_Aus_Click();
    else if (Modul_aktiv(modul::Alarm))
        cmd_An_Click();
    else
        zustand_zeigen();
    // Shows the loaded time and message once all three state branches are done.
    anzeigen();
    texte_setzen();
}

QString Tool_Alarm::Alarmzeit_anzeigen(int stunde, int minute)
{
    const QTime t(stunde, minute);
    // If the medium time format is shorter than 6 characters, the short form is used. For example,
    // a length of 5 selects Kurze_Zeit and a length of 8 selects Mittlere_Zeit.
    return Mod_Variablen::Laenge_Mittlere_Zeit < 6 ? Kurze_Zeit(t) : Mittlere_Zeit(t);
}

void Tool_Alarm::texte_setzen()
{
    cmd_An->setText(text("cmd_An.Caption"));
    cmd_An->setToolTip(text("cmd_An.ToolTipText"));
    cmd_Aus->setText(text("cmd_Aus.Caption"));
    cmd_Aus->setToolTip(text("cmd_Aus.ToolTipText"));
    cmd_Meldung->setText(text("cmd_Meldung.Caption"));
    cmd_Meldung->setToolTip(text("cmd_Meldung.ToolTipText"));
    Stellreihen_beschriften(abschnitt, {m_stunde, m_minute});
    m_anzeige->texte_lesen(abschnitt);
    // The fixed strings are re-read here so that a language change also updates the default
    // message, the expiry title and the input prompt.
    Meldung_Default = text("Meldung_Default");
    Alarm_abgelaufen = text("Alarm_abgelaufen");
    Meldung_Bezeichner = text("Meldung_Bezeichner");
    Eingabe_Alarm_Meldung = text("Eingabe_Alarm_Meldung");
    // The message line is redrawn because its label, Meldung_Bezeichner, may have just changed.
    m_anzeige->meldung_zeigen(Meldung_Bezeichner, m_alarm.meldung());
}

// The buttons, the status line and the timer as the alarm's state has them.
void Tool_Alarm::zustand_zeigen()
{
    const bool an = ist_an();
    cmd_An->setEnabled(!an);
    cmd_Aus->setEnabled(an);
    // While the alarm is on, its time and message are locked. This way the time that pruefen
    // checks cannot change under a running alarm.
    for (QPushButton* k : {cmd_Meldung, m_stunde.minus, m_stunde.plus, m_minute.minus, m_minute.plus})
        k->setEnabled(!an);
    m_anzeige->status_zeigen(an);
    // The timer runs only while the alarm is on, so an alarm that is off never gets checked.
    if (an)
        Timer_Alarm->start();
    else
        Timer_Alarm->stop();
}

void Tool_Alarm::cmd_An_Click()
{
    m_alarm.einschalten();
    zustand_zeigen();
}

void Tool_Alarm::cmd_Aus_Click()
{
    m_alarm.ausschalten();
    zustand_zeigen();
}

void Tool_Alarm::zeit_aendern(int stunden, int minuten)
{
    // Only the time changes here. The on state and buttons are untouched, since the steppers are
    // disabled while the alarm is on.
    m_alarm.zeit_aendern(stunden, minuten);
    anzeigen();
}

void Tool_Alarm::anzeigen()
{
    m_anzeige->meldung_zeigen(Meldung_Bezeichner, m_alarm.meldung());
    m_anzeige->zeit_zeigen(Alarmzeit_anzeigen(m_alarm.stunde(), m_alarm.minute()));
}

void Tool_Alarm::Eingabe_Meldung()
{
    // The current message is passed as the starting text. The callback stores whatever text the
    // user accepts.
    Meldung_eingeben(m_eingabe, QStringLiteral("Tool_Alarm_Input"), Eingabe_Alarm_Meldung, Meldung_Bezeichner,
                     m_alarm.meldung(), [this](const QString& t) { Eingabe_Meldung_ok(t); });
}

void Tool_Alarm::Eingabe_Meldung_ok(const QString& text)
{
    m_alarm.meldung_setzen(text);
    anzeigen();
}

void Tool_Alarm::Timer_Alarm_Timer()
{
    // The current time comes from the program clock on each tick, so the check does not depend on
    // counting ticks.
    if (m_alarm.pruefen(plattform::Programm_Uhr().jetzt()))
        ausloesen();
}

void Tool_Alarm::ausloesen()
{
    // The sound plays first, then the main window is raised, so the message window opens in front.
    Klang_abspielen(modul::Alarm);
    Hauptfenster_hervorholen();
    Ablauf_melden(m_msgbox, QStringLiteral("Tool_Alarm_Msgbox"), Alarm_abgelaufen, Meldung_Bezeichner, m_alarm.meldung());
}

} // namespace plmk
