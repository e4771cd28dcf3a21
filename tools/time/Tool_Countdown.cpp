#include "Tool_Countdown.h"

#include "anzeigeblock.h"

#include "Mod_Host.h"
#include "Mod_Variablen.h"
#include "uhr.h"
#include "Mod_Audio.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace plmk {

namespace {
const QString abschnitt = QStringLiteral("Tool_Countdown");

QString text(const char* schluessel)
{
    return Sprachtext(abschnitt, QLatin1String(schluessel));
}

qint64 jetzt_ms()
{
    return plattform::Programmuhr().monoton_ms();
}
} // namespace

Tool_Countdown::Tool_Countdown() : Modulfenster(QStringLiteral("Tool_Countdown"))
{
    QWidget* c = container();
    m_display = Anzeigefeld(c, "Display", 150, 150, 1500, 915, Farbrolle::Display);
    lbl_Display_Status = Anzeigefeld(m_display, "lbl_Display_Status", 0, 60, 1500, 240, Farbrolle::DisplayText);
    lbl_Display_Meldung = Anzeigefeld(m_display, "lbl_Display_Meldung", 0, 300, 1500, 240, Farbrolle::DisplayText2);
    lbl_Display_Zeit_Countdown =
        Anzeigefeld(m_display, "lbl_Display_Zeit_Countdown", 0, 540, 1500, 330, Farbrolle::DisplayText, 12.75);
    lbl_Display_Meldung->installEventFilter(this);

    cmd_StartStop = Schaltflaeche(c, "cmd_StartStop", 150, 1200, 735, 375);
    cmd_neu = Schaltflaeche(c, "cmd_neu", 915, 1200, 735, 375);
    cmd_Meldung = Schaltflaeche(c, "cmd_Meldung", 150, 1650, 1500, 375);
    const Stellreihe stunde = Stellblock_anlegen(c, QStringLiteral("Stunde"), 2130);
    const Stellreihe minute = Stellblock_anlegen(c, QStringLiteral("Minute"), 2850);
    const Stellreihe sekunde = Stellblock_anlegen(c, QStringLiteral("Sekunde"), 3570);
    cmd_StundeMinus = stunde.minus;
    lbl_Stunde = stunde.label;
    cmd_StundePlus = stunde.plus;
    cmd_MinuteMinus = minute.minus;
    lbl_Minute = minute.label;
    cmd_MinutePlus = minute.plus;
    cmd_SekundeMinus = sekunde.minus;
    lbl_Sekunde = sekunde.label;
    cmd_SekundePlus = sekunde.plus;

    // Fires at each change of the shown second, worked out from the clock.
    Timer_Countdown = Sekundentakt(this, "Timer_Countdown");
    connect(Timer_Countdown, &QTimer::timeout, this, &Tool_Countdown::Timer_Countdown_Timer);
    m_blinker = new Statusblinker(c, lbl_Display_Status);

    connect(cmd_StartStop, &QPushButton::clicked, this, &Tool_Countdown::cmd_StartStop_Click);
    connect(cmd_neu, &QPushButton::clicked, this, &Tool_Countdown::cmd_neu_Click);
    connect(cmd_Meldung, &QPushButton::clicked, this, &Tool_Countdown::Eingabe_Meldung);
    using F = Countdownzaehler::Feld;
    connect(cmd_StundePlus, &QPushButton::clicked, this, [this] { aendern(F::Stunde, true); });
    connect(cmd_StundeMinus, &QPushButton::clicked, this, [this] { aendern(F::Stunde, false); });
    connect(cmd_MinutePlus, &QPushButton::clicked, this, [this] { aendern(F::Minute, true); });
    connect(cmd_MinuteMinus, &QPushButton::clicked, this, [this] { aendern(F::Minute, false); });
    connect(cmd_SekundePlus, &QPushButton::clicked, this, [this] { aendern(F::Sekunde, true); });
    connect(cmd_SekundeMinus, &QPushButton::clicked, this, [this] { aendern(F::Sekunde, false); });

    m_zeittrenner = Mod_Variablen::Zeit_Trennzeichen;
    laden();
    m_meldung = Meldung_lesen(abschnitt, Meldung_Default);
    texte_setzen();
    anzeigen();
    Schaltflaechen_aktualisieren();
}

QString Tool_Countdown::Zeit_Countdown() const
{
    return Zeit_formatieren(m_zaehler.sekunden(jetzt_ms()), m_zeittrenner);
}

void Tool_Countdown::texte_setzen()
{
    m_lauf.lesen(abschnitt);
    Meldung_Default = text("Meldung_Default");
    Countdown_abgelaufen = text("Countdown_abgelaufen");
    Meldung_Bezeichner = text("Meldung_Bezeichner");
    Eingabe_Countdown_Meldung = text("Eingabe_Countdown_Meldung");
    cmd_neu->setText(text("cmd_Neu.Caption"));
    cmd_neu->setToolTip(text("cmd_Neu.ToolTipText"));
    cmd_Meldung->setText(text("cmd_Meldung.Caption"));
    cmd_Meldung->setToolTip(text("cmd_Meldung.ToolTipText"));
    cmd_SekundePlus->setText(text("cmd_SekundePlus.Caption"));
    cmd_MinutePlus->setText(text("cmd_MinutePlus.Caption"));
    cmd_StundePlus->setText(text("cmd_StundePlus.Caption"));
    cmd_SekundeMinus->setText(text("cmd_SekundeMinus.Caption"));
    cmd_MinuteMinus->setText(text("cmd_MinuteMinus.Caption"));
    cmd_StundeMinus->setText(text("cmd_StundeMinus.Caption"));
    lbl_Display_Status->setToolTip(text("lbl_Display_Status.ToolTipText"));
    lbl_Display_Zeit_Countdown->setToolTip(text("lbl_Display_Zeit_Countdown.ToolTipText"));
    lbl_Sekunde->setText(text("lbl_Sekunde.Caption"));
    lbl_Minute->setText(text("lbl_Minute.Caption"));
    lbl_Stunde->setText(text("lbl_Stunde.Caption"));

    lbl_Display_Meldung->setToolTip(Meldung_Bezeichner + u' ' + m_meldung);
    m_lauf.zeigen(Laeuft(), cmd_StartStop, lbl_Display_Status);
}

void Tool_Countdown::anzeigen()
{
    lbl_Display_Meldung->setText(Meldung_in_Klammern(m_meldung));
    lbl_Display_Meldung->setToolTip(Meldung_Bezeichner + u' ' + m_meldung);
    lbl_Display_Zeit_Countdown->setText(Zeit_Countdown());
}

void Tool_Countdown::Schaltflaechen_aktualisieren()
{
    const qint64 s = m_zaehler.sekunden(jetzt_ms());
    const bool null = s == 0;
    cmd_StartStop->setEnabled(!null);
    if (Laeuft()) {
        for (QPushButton* k : {cmd_neu, cmd_Meldung, cmd_StundeMinus, cmd_StundePlus, cmd_MinuteMinus, cmd_MinutePlus,
                               cmd_SekundeMinus, cmd_SekundePlus})
            k->setEnabled(false);
        return;
    }
    const bool voll = s == Countdownzaehler::hoechstwert;
    for (QPushButton* k : {cmd_neu, cmd_StundeMinus, cmd_MinuteMinus, cmd_SekundeMinus})
        k->setEnabled(!null);
    for (QPushButton* k : {cmd_StundePlus, cmd_MinutePlus, cmd_SekundePlus})
        k->setEnabled(!voll);
    cmd_Meldung->setEnabled(true);
}

void Tool_Countdown::aendern(Countdownzaehler::Feld f, bool plus)
{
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
    Timer_Countdown->start(int(m_zaehler.bis_zur_naechsten_sekunde(jetzt_ms())));
}

void Tool_Countdown::cmd_StartStop_Click()
{
    if (!Laeuft()) {
        m_zaehler.starten(jetzt_ms());
        if (!Laeuft())
            return; // nothing to count
        m_lauf.zeigen(true, cmd_StartStop, lbl_Display_Status);
        naechster_tick();
        m_blinker->setzen(true);
        cmd_neu->setEnabled(false);
    } else {
        anhalten();
    }
    Schaltflaechen_aktualisieren();
}

void Tool_Countdown::anhalten()
{
    m_zaehler.anhalten(jetzt_ms());
    m_lauf.zeigen(false, cmd_StartStop, lbl_Display_Status);
    Timer_Countdown->stop();
    m_blinker->setzen(false);
    cmd_neu->setEnabled(true);
    anzeigen();
}

void Tool_Countdown::Timer_Countdown_Timer()
{
    if (!Laeuft())
        return;
    const bool ende = m_zaehler.abgelaufen(jetzt_ms());
    anzeigen();
    if (!ende) {
        naechster_tick();
        return;
    }
    anhalten();
    Schaltflaechen_aktualisieren();
    Klang_abspielen(QStringLiteral("Countdown"));
    Hauptfenster_hervorholen();
    Ablauf_melden(m_msgbox, QStringLiteral("Tool_Countdown_Msgbox"), Countdown_abgelaufen, Meldung_Bezeichner,
                  m_meldung);
}

void Tool_Countdown::Eingabe_Meldung()
{
    Meldung_eingeben(m_eingabe, QStringLiteral("Tool_Countdown_Input"), Eingabe_Countdown_Meldung, Meldung_Bezeichner,
                     m_meldung, [this](const QString& t) { Eingabe_Meldung_ok(t); });
}

void Tool_Countdown::Eingabe_Meldung_ok(const QString& text)
{
    m_meldung = Meldung_speichern(abschnitt, text);
    anzeigen();
}

bool Tool_Countdown::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == lbl_Display_Meldung && ereignis->type() == QEvent::MouseButtonDblClick && cmd_Meldung->isEnabled()) {
        Eingabe_Meldung();
        return true;
    }
    return Modulfenster::eventFilter(objekt, ereignis);
}

} // namespace plmk
