#include "Tool_Alarm.h"

#include "anzeigeblock.h"

#include "Mod_Host.h"
#include "Mod_Module.h"
#include "Mod_Variablen.h"
#include "Mod_Gebietsschema.h"
#include "uhr.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Audio.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace plmk {

namespace {
const QString abschnitt = QStringLiteral("Tool_Alarm");

QString text(const char* schluessel)
{
    return Sprachtext(abschnitt, QLatin1String(schluessel));
}

int zahl(const QString& s, int hoechstens)
{
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok && n >= 0 && n <= hoechstens ? n : 0;
}
} // namespace

Tool_Alarm::Tool_Alarm() : Modulfenster(QStringLiteral("Tool_Alarm"))
{
    QWidget* c = container();
    m_display = Anzeigefeld(c, "Display", 150, 150, 1500, 915, Farbrolle::Display);
    lbl_Display_Status = Anzeigefeld(m_display, "lbl_Display_Status", 0, 60, 1500, 240, Farbrolle::DisplayText);
    lbl_Display_Meldung = Anzeigefeld(m_display, "lbl_Display_Meldung", 0, 300, 1500, 240, Farbrolle::DisplayText2);
    lbl_Display_Zeit_Alarm =
        Anzeigefeld(m_display, "lbl_Display_Zeit_Alarm", 0, 540, 1500, 330, Farbrolle::DisplayText, 12.75);
    lbl_Display_Meldung->installEventFilter(this);

    cmd_An = Schaltflaeche(c, "cmd_An", 150, 1200, 735, 375);
    cmd_Aus = Schaltflaeche(c, "cmd_Aus", 915, 1200, 735, 375);
    cmd_Meldung = Schaltflaeche(c, "cmd_Meldung", 150, 1650, 1500, 375);
    const Stellreihe stunde = Stellblock_anlegen(c, QStringLiteral("Stunde"), 2190);
    const Stellreihe minute = Stellblock_anlegen(c, QStringLiteral("Minute"), 2970);
    cmd_StundeMinus = stunde.minus;
    lbl_Stunde = stunde.label;
    cmd_StundePlus = stunde.plus;
    cmd_MinuteMinus = minute.minus;
    lbl_Minute = minute.label;
    cmd_MinutePlus = minute.plus;

    Timer_Alarm = new QTimer(this);
    Timer_Alarm->setObjectName(QStringLiteral("Timer_Alarm"));
    Timer_Alarm->setInterval(1000);
    connect(Timer_Alarm, &QTimer::timeout, this, &Tool_Alarm::Timer_Alarm_Timer);
    m_blinker = new Statusblinker(c, lbl_Display_Status);

    connect(cmd_An, &QPushButton::clicked, this, &Tool_Alarm::cmd_An_Click);
    connect(cmd_Aus, &QPushButton::clicked, this, &Tool_Alarm::cmd_Aus_Click);
    connect(cmd_Meldung, &QPushButton::clicked, this, &Tool_Alarm::Eingabe_Meldung);
    connect(cmd_StundePlus, &QPushButton::clicked, this, [this] { zeit_aendern(1, 0); });
    connect(cmd_StundeMinus, &QPushButton::clicked, this, [this] { zeit_aendern(-1, 0); });
    connect(cmd_MinutePlus, &QPushButton::clicked, this, [this] { zeit_aendern(0, 1); });
    connect(cmd_MinuteMinus, &QPushButton::clicked, this, [this] { zeit_aendern(0, -1); });

    // As designed: off.
    cmd_Aus->setEnabled(false);

    laden(); // log, texts (the message and status need them), skin

    m_meldung = Meldung_lesen(abschnitt, Meldung_Default);
    m_stunde = zahl(Einstellung(abschnitt, QStringLiteral("AlarmStunde"), QStringLiteral("0")), 23);
    m_minute = zahl(Einstellung(abschnitt, QStringLiteral("AlarmMinute"), QStringLiteral("0")), 59);
    if (Einstellung(abschnitt, QStringLiteral("AlarmStatus"), QStringLiteral("Aus")) != u"An")
        cmd_Aus_Click();
    else if (Modul_aktiv(QStringLiteral("Alarm")))
        cmd_An_Click();
    anzeigen();
    texte_setzen();
}

QString Tool_Alarm::Alarmzeit_anzeigen(int stunde, int minute)
{
    const QTime t(stunde, minute);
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
    cmd_StundePlus->setText(text("cmd_StundePlus.Caption"));
    cmd_MinutePlus->setText(text("cmd_MinutePlus.Caption"));
    cmd_StundeMinus->setText(text("cmd_StundeMinus.Caption"));
    cmd_MinuteMinus->setText(text("cmd_MinuteMinus.Caption"));
    lbl_Display_Status->setToolTip(text("lbl_Display_Status.ToolTipText"));
    lbl_Display_Zeit_Alarm->setToolTip(text("lbl_Display_Zeit_Alarm.ToolTipText"));
    lbl_Minute->setText(text("lbl_Minute.Caption"));
    lbl_Stunde->setText(text("lbl_Stunde.Caption"));
    Bezeichner_Status_An = text("lbl_Display_Status_An");
    Bezeichner_Status_Aus = text("lbl_Display_Status_Aus");
    Meldung_Default = text("Meldung_Default");
    Alarm_abgelaufen = text("Alarm_abgelaufen");
    Meldung_Bezeichner = text("Meldung_Bezeichner");
    Eingabe_Alarm_Meldung = text("Eingabe_Alarm_Meldung");

    lbl_Display_Meldung->setToolTip(Meldung_Bezeichner + u' ' + m_meldung);
    lbl_Display_Status->setText(cmd_An->isEnabled() ? Bezeichner_Status_Aus : Bezeichner_Status_An);
}

bool Tool_Alarm::ist_an() const
{
    return !cmd_An->isEnabled();
}

void Tool_Alarm::cmd_An_Click()
{
    cmd_An->setEnabled(false);
    cmd_Aus->setEnabled(true);
    lbl_Display_Status->setText(Bezeichner_Status_An);
    m_regel.zuruecksetzen();
    Timer_Alarm->start();
    m_blinker->setzen(true);
    for (QPushButton* k : {cmd_Meldung, cmd_StundeMinus, cmd_StundePlus, cmd_MinuteMinus, cmd_MinutePlus})
        k->setEnabled(false);
    Einstellung_setzen(abschnitt, QStringLiteral("AlarmStatus"), QStringLiteral("An"));
}

void Tool_Alarm::cmd_Aus_Click()
{
    cmd_An->setEnabled(true);
    cmd_Aus->setEnabled(false);
    lbl_Display_Status->setText(Bezeichner_Status_Aus);
    Timer_Alarm->stop();
    m_blinker->setzen(false);
    for (QPushButton* k : {cmd_Meldung, cmd_StundeMinus, cmd_StundePlus, cmd_MinuteMinus, cmd_MinutePlus})
        k->setEnabled(true);
    Einstellung_setzen(abschnitt, QStringLiteral("AlarmStatus"), QStringLiteral("Aus"));
}

void Tool_Alarm::zeit_aendern(int stunden, int minuten)
{
    if (ist_an())
        return;
    m_stunde = (m_stunde + stunden + 24) % 24;
    m_minute = (m_minute + minuten + 60) % 60;
    AlarmZeit_Speichern();
    anzeigen();
}

void Tool_Alarm::AlarmZeit_Speichern()
{
    Einstellung_setzen(abschnitt, QStringLiteral("AlarmStunde"), QString::number(m_stunde));
    Einstellung_setzen(abschnitt, QStringLiteral("AlarmMinute"), QString::number(m_minute));
}

void Tool_Alarm::anzeigen()
{
    lbl_Display_Meldung->setText(Meldung_in_Klammern(m_meldung));
    lbl_Display_Meldung->setToolTip(Meldung_Bezeichner + u' ' + m_meldung);
    lbl_Display_Zeit_Alarm->setText(Alarmzeit_anzeigen(m_stunde, m_minute));
}

void Tool_Alarm::Eingabe_Meldung()
{
    Meldung_eingeben(m_eingabe, QStringLiteral("Tool_Alarm_Input"), Eingabe_Alarm_Meldung, Meldung_Bezeichner, m_meldung,
                     [this](const QString& t) { Eingabe_Meldung_ok(t); });
}

void Tool_Alarm::Eingabe_Meldung_ok(const QString& text)
{
    m_meldung = Meldung_speichern(abschnitt, text);
    anzeigen();
}

bool Tool_Alarm::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == lbl_Display_Meldung && ereignis->type() == QEvent::MouseButtonDblClick && cmd_Meldung->isEnabled()) {
        Eingabe_Meldung();
        return true;
    }
    return Modulfenster::eventFilter(objekt, ereignis);
}

void Tool_Alarm::Timer_Alarm_Timer()
{
    if (m_regel.pruefen(plattform::Programmuhr().jetzt(), m_stunde, m_minute))
        ausloesen();
}

void Tool_Alarm::ausloesen()
{
    Klang_abspielen(QStringLiteral("Alarm"));
    Hauptfenster_hervorholen();
    Ablauf_melden(m_msgbox, QStringLiteral("Tool_Alarm_Msgbox"), Alarm_abgelaufen, Meldung_Bezeichner, m_meldung);
}

} // namespace plmk
