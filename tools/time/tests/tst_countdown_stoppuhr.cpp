// Countdown and stopwatch: their arithmetic, and the windows measuring time
// from the monotonic clock, so late ticks do not stretch them.

#include "fake_uhr.h"

#include "Tool_Countdown.h"
#include "Tool_Stoppuhr.h"
#include "countdown_logik.h"
#include "stoppuhr_logik.h"
#include "zaehlerzeit.h"

#include "Main_Hauptfenster.h"
#include "Mod_Programm.h"
#include "Mod_Variablen.h"
#include "pfade.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Audio.h"
#include "fensterhilfen.h"
#include "fenstertest.h"
#include "werkzeugumgebung.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace plmk;
using namespace plmk::testhilfen;
using F = Countdownzaehler::Feld;

namespace {

// Finds the QPushButton child of fenster named name through kind; every button lookup in these
// tests goes through here, and the result is used at once for click, text or isEnabled.
QPushButton* knopf(QObject* fenster, const char* name)
{
    return kind<QPushButton>(fenster, name);
}


// Converts hours, minutes and seconds to a second count, e.g. hms(1, 2, 3) = 3600 + 120 + 3 =
// 3723; the arithmetic runs in int and only then widens to qint64, which is ample for values up to
// 24 hours.
qint64 hms(int h, int m, int s)
{
    return h * 3600 + m * 60 + s;
}

// Enabled buttons as a string of 0/1 in a fixed order.
QString knoepfe(QObject* f, const QList<const char*>& namen)
{
    QString s;
    // One character per name, so position i of the result belongs to namen[i]; with Start enabled
    // and New disabled, {"cmd_StartStop", "cmd_neu"} gives "10".
    for (const char* n : namen)
        s += knopf(f, n)->isEnabled() ? u'1' : u'0';
    return s;
}
} // namespace

// Every test function runs on this one object; m_umgebung holds the fake clock that the window
// tests advance with weiter before calling a timer slot by hand, so elapsed time is exact.
class TstCountdownStoppuhr : public QObject {
    Q_OBJECT

    Werkzeugumgebung m_umgebung;
    // Declared after m_umgebung, since members are built in declaration order and this reference
    // must bind to the already constructed clock inside it.
    Fake_Uhr& m_uhr = m_umgebung.uhr;

private slots:
    // Runs once before all cases: starts the window test support and creates notify.mp3, empty, in
    // the data directory; WriteOnly creates or truncates the file, and a failure here stops the
    // whole run.
    void initTestCase()
    {
        Fenstertest::anfang();
        QFile f(pfade::datendatei(QStringLiteral("notify.mp3")));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

    // Runs before every case and every data row, clearing program state, the saved Tool_Countdown
    // section and the recorded media commands, so Medienrekorder().befehle() later holds only what
    // the current case caused.
    void init()
    {
        Programm_zuruecksetzen();
        Fenstertest::fall_anfang();
        Abschnitt_loeschen(Einstellungsdatei(), Abschnittsname(QStringLiteral("Tool_Countdown")));
        Medienrekorder().leeren();
    }

    // Hours do not wrap at 24: 24 hours formats as 24.00.00, and the separator comes from the
    // argument.
    void formatting()
    {
        QCOMPARE(Zeit_formatieren(hms(1, 2, 3), QStringLiteral(":")), QStringLiteral("01:02:03"));
        QCOMPARE(Zeit_formatieren(hms(24, 0, 0), QStringLiteral(".")), QStringLiteral("24.00.00"));
    }

    // Setting the duration: each field wraps on its own, without carry.
    void countdown_setting_data()
    {
        QTest::addColumn<qint64>("vorher");
        QTest::addColumn<int>("feld");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<qint64>("nachher");
        QTest::newRow("second + at 00:10:59") << hms(0, 10, 59) << int(F::Sekunde) << true << hms(0, 10, 0);
        QTest::newRow("minute + at 00:59:10") << hms(0, 59, 10) << int(F::Minute) << true << hms(0, 0, 10);
        QTest::newRow("hour + at 23:00:00") << hms(23, 0, 0) << int(F::Stunde) << true << hms(0, 0, 0);
        QTest::newRow("second - at 00:01:00") << hms(0, 1, 0) << int(F::Sekunde) << false << hms(0, 1, 59);
        QTest::newRow("minute - at 01:00:05") << hms(1, 0, 5) << int(F::Minute) << false << hms(1, 59, 5);
        // Hour - at 00:00:05 wraps the hour field alone to 23 and keeps the seconds, while the
        // next row shows that - on an all-zero duration leaves it at zero.
        QTest::newRow("hour - at 00:00:05") << hms(0, 0, 5) << int(F::Stunde) << false << hms(23, 0, 5);
        QTest::newRow("- at 00:00:00 does nothing") << hms(0, 0, 0) << int(F::Minute) << false << hms(0, 0, 0);
        QTest::newRow("second + at 00:00:00") << hms(0, 0, 0) << int(F::Sekunde) << true << hms(0, 0, 1);
    }
    void countdown_setting()
    {
        QFETCH(qint64, vorher);
        QFETCH(int, feld);
        QFETCH(bool, plus);
        QFETCH(qint64, nachher);
        Countdownzaehler z;
        z.setzen(vorher);
        if (plus)
            z.plus(F(feld));
        else
            z.minus(F(feld));
        // The counter was never started, so the time given to sekunden does not affect the value;
        // any time would do.
        QCOMPARE(z.sekunden(0), nachher);
    }

    // Running, both counters read the clock: the countdown shows a part
    // second as a full one, the stopwatch counts whole seconds; each ends
    // (at 00:00:00, at 24:00:00) once, at the check that finds it there.
    void counters_follow_the_clock_data()
    {
        QTest::addColumn<bool>("stoppuhr");
        QTest::addColumn<qint64>("vorher");
        QTest::addColumn<qint64>("vergangen_ms");
        QTest::addColumn<qint64>("angezeigt");
        QTest::addColumn<bool>("ende");
        QTest::newRow("countdown: start") << false << qint64(60) << qint64(0) << qint64(60) << false;
        // 60 s less 500 ms leaves 59.5 s, shown as 60: the countdown rounds a part second up, so
        // it shows 0 only at the full 60000 ms.
        QTest::newRow("countdown: half a second") << false << qint64(60) << qint64(500) << qint64(60) << false;
        QTest::newRow("countdown: one second") << false << qint64(60) << qint64(1000) << qint64(59) << false;
        QTest::newRow("countdown: a tick 5 s late") << false << qint64(60) << qint64(5000) << qint64(55) << false;
        QTest::newRow("countdown: just before the end") << false << qint64(60) << qint64(59999) << qint64(1) << false;
        QTest::newRow("countdown: the end") << false << qint64(60) << qint64(60000) << qint64(0) << true;
        QTest::newRow("countdown: long after the end") << false << qint64(60) << qint64(3600000) << qint64(0) << true;
        QTest::newRow("stopwatch: 00:00:59 + 1 s") << true << hms(0, 0, 59) << qint64(1000) << hms(0, 1, 0) << false;
        QTest::newRow("stopwatch: 00:59:59 + 1 s") << true << hms(0, 59, 59) << qint64(1000) << hms(1, 0, 0) << false;
        QTest::newRow("stopwatch: part second") << true << hms(0, 0, 0) << qint64(999) << hms(0, 0, 0) << false;
        // 10 s plus 5300 ms is 15.3 s, shown as 15: the stopwatch drops the part second, and a
        // tick 5 s late still yields the true elapsed time.
        QTest::newRow("stopwatch: late tick") << true << hms(0, 0, 10) << qint64(5300) << hms(0, 0, 15) << false;
        QTest::newRow("stopwatch: 23:59:59 + 1 s") << true << hms(23, 59, 59) << qint64(1000) << hms(24, 0, 0) << true;
        // 23:00:00 plus two hours would be 25:00:00; the stopwatch stops at 24:00:00 and reports
        // the limit.
        QTest::newRow("stopwatch: suspended past the limit")
            << true << hms(23, 0, 0) << qint64(7200000) << hms(24, 0, 0) << true;
    }
    void counters_follow_the_clock()
    {
        QFETCH(bool, stoppuhr);
        QFETCH(qint64, vorher);
        QFETCH(qint64, vergangen_ms);
        QFETCH(qint64, angezeigt);
        QFETCH(bool, ende);
        // Starting at 10000 rather than 0 makes every row fail for a counter that took jetzt
        // itself as elapsed time instead of jetzt - start.
        const qint64 start = 10000, jetzt = start + vergangen_ms;
        // Generic lambda shared by both counter types, which offer the same setzen, starten,
        // sekunden and laeuft; z arrives as a fresh copy, and endet is the type's own end check,
        // abgelaufen or grenze_erreicht.
        const auto pruefen = [&](auto z, auto endet) {
            z.setzen(vorher);
            z.starten(start);
            QCOMPARE(z.sekunden(jetzt), angezeigt);
            QCOMPARE(endet(z, jetzt), ende);
            // laeuft is false exactly in the rows that ended, so the end check that finds the end
            // also stops the counter.
            QCOMPARE(z.laeuft(), !ende);
            if (ende)
                QVERIFY(!endet(z, jetzt + 1000)); // once only
        };
        if (stoppuhr)
            pruefen(Stoppuhrzaehler(), [](Stoppuhrzaehler& z, qint64 t) { return z.grenze_erreicht(t); });
        else
            pruefen(Countdownzaehler(), [](Countdownzaehler& z, qint64 t) { return z.abgelaufen(t); });
    }

    void countdown_pause_and_resume()
    {
        Countdownzaehler z;
        z.setzen(hms(0, 5, 20));
        z.starten(0);
        z.anhalten(8000);
        QCOMPARE(z.sekunden(999999), hms(0, 5, 12)); // stopped: the clock does not matter
        // Resumed at 50000 after a pause at 8000: the 42 s between do not count, and one second
        // later 5:12 becomes 5:11.
        z.starten(50000);
        QCOMPARE(z.sekunden(51000), hms(0, 5, 11));
        Countdownzaehler null;
        null.starten(0);
        QVERIFY(!null.laeuft()); // nothing to count from 00:00:00

        // Paused within a second: the buttons step what is shown.
        Countdownzaehler teil;
        teil.setzen(hms(0, 1, 8));
        teil.starten(0);
        teil.anhalten(8600); // 59.4 s left, shown as 00:01:00
        QCOMPARE(teil.sekunden(0), hms(0, 1, 0));
        teil.plus(F::Sekunde);
        QCOMPARE(teil.sekunden(0), hms(0, 1, 1));
        teil.minus(F::Minute);
        QCOMPARE(teil.sekunden(0), hms(0, 0, 1));
    }

    // What the stopwatch's buttons follow: "new" once it was started, and no
    // start at 24:00:00 until "new".
    void stopwatch_state()
    {
        Stoppuhrzaehler z;
        // A fresh stopwatch has nothing to clear, and a running one cannot be cleared either, as
        // the next check shows.
        QVERIFY(!z.neu_moeglich());
        z.starten(0);
        QVERIFY(!z.neu_moeglich());
        z.anhalten(0); // stopped at once: still something to clear
        QVERIFY(z.neu_moeglich());
        QVERIFY(!z.an_der_grenze());
        z.starten(0);
        // grenze counts seconds, so after a start at 0 the limit falls at grenze * 1000 ms;
        // grenze_erreicht reports it and leaves the stopwatch at the limit.
        QVERIFY(z.grenze_erreicht(Stoppuhrzaehler::grenze * 1000));
        QVERIFY(z.an_der_grenze());
        // At the limit starten is refused, and laeuft stays false until neu clears the time.
        z.starten(0);
        QVERIFY(!z.laeuft());
        z.neu();
        QVERIFY(!z.neu_moeglich());
        QVERIFY(!z.an_der_grenze());
    }

    // The countdown window: its buttons by state.
    void countdown_buttons_data()
    {
        QTest::addColumn<qint64>("zeit");
        QTest::addColumn<bool>("laeuft");
        // Start, New, Message, -h, -m, -s, +h, +m, +s
        QTest::addColumn<QString>("frei");
        // At zero only Message and the three + buttons are on; Start, New and every - button need
        // a time.
        QTest::newRow("stopped at zero") << qint64(0) << false << "001000111";
        QTest::newRow("stopped with time") << hms(0, 1, 0) << false << "111111111";
        // At 23:59:59 the three + buttons are off, though each field wraps on its own when set.
        QTest::newRow("stopped at the maximum") << hms(23, 59, 59) << false << "111111000";
        // While running only Start/Stop stays on, so the time cannot be changed or cleared
        // mid-run.
        QTest::newRow("running") << hms(0, 1, 0) << true << "100000000";
    }
    void countdown_buttons()
    {
        QFETCH(qint64, zeit);
        QFETCH(bool, laeuft);
        QFETCH(QString, frei);
        // The window starts at 00:00:00; the clicks below split zeit into zeit / 3600 hours, zeit
        // / 60 % 60 minutes and zeit % 60 seconds, so 23:59:59 = 86399 s takes 23, 59 and 59
        // clicks.
        Tool_Countdown c;
        // Reach the time with the buttons: hours, minutes, seconds.
        for (int i = 0; i < zeit / 3600; ++i)
            knopf(&c, "cmd_StundePlus")->click();
        for (int i = 0; i < zeit / 60 % 60; ++i)
            knopf(&c, "cmd_MinutePlus")->click();
        for (int i = 0; i < zeit % 60; ++i)
            knopf(&c, "cmd_SekundePlus")->click();
        // Confirms the clicks reached the time before the run state and the buttons are checked.
        QCOMPARE(c.Zeit_Countdown(), Zeit_formatieren(zeit, Mod_Variablen::Zeit_Trennzeichen));
        if (laeuft)
            QTest::mouseClick(knopf(&c, "cmd_StartStop"), Qt::LeftButton);
        QCOMPARE(c.Laeuft(), laeuft);
        QCOMPARE(knoepfe(&c, {"cmd_StartStop", "cmd_neu", "cmd_Meldung", "cmd_StundeMinus", "cmd_MinuteMinus",
                              "cmd_SekundeMinus", "cmd_StundePlus", "cmd_MinutePlus", "cmd_SekundePlus"}),
                 frei);
    }

    // A countdown of 10 s while the event loop stalls for 5 s: the first tick
    // after the stall shows 5 s left, and it ends when 10 s have passed.
    void countdown_ends_on_time()
    {
        // Set beforehand so the case can see that the countdown's end turns Systray_Modus back
        // off.
        Mod_Variablen::Systray_Modus = true;
        Tool_Countdown c;
        for (int i = 0; i < 10; ++i)
            knopf(&c, "cmd_SekundePlus")->click();
        QTest::mouseClick(knopf(&c, "cmd_StartStop"), Qt::LeftButton);
        QVERIFY(kind<QTimer>(&c, "Timer_Countdown")->isActive());
        m_uhr.weiter(5000); // stalled: no ticks
        // The timer slot is called directly as the first tick after the stall; with the fake clock
        // 5000 ms ahead, 10 s less 5 s shows 00:00:05.
        c.Timer_Countdown_Timer();
        QCOMPARE(kind<QLabel>(&c, "lbl_Display_Zeit_Countdown")->text(),
                 Zeit_formatieren(5, Mod_Variablen::Zeit_Trennzeichen));
        // At 9999 ms in total 0.001 s remains, shown as 1, so the countdown still runs and has
        // played nothing.
        m_uhr.weiter(4999);
        c.Timer_Countdown_Timer();
        QVERIFY(c.Laeuft());
        QVERIFY(Medienrekorder().befehle().isEmpty());
        m_uhr.weiter(1);
        c.Timer_Countdown_Timer();
        QVERIFY(!c.Laeuft());
        // The fifth recorded media command plays the countdown sound from the start; befehle()
        // holds only this case's commands because init emptied the recorder.
        QCOMPARE(Medienrekorder().befehle().value(4), QStringLiteral("play Countdown from 0"));
        QCOMPARE(Mod_Variablen::Systray_Modus, false);
        QWidget* box = offenes_fenster(QStringLiteral("Tool_Countdown_Msgbox"));
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), Sprachtext(QStringLiteral("Tool_Countdown"), QStringLiteral("Countdown_abgelaufen")));
        // At 00:00:00 Start, New and the "-" buttons are off.
        QCOMPARE(knoepfe(&c, {"cmd_StartStop", "cmd_neu", "cmd_StundeMinus", "cmd_MinuteMinus", "cmd_SekundeMinus"}),
                 QStringLiteral("00000"));
        // A later tick fires nothing more.
        Medienrekorder().leeren();
        // The recorder was emptied just above, so any command after this extra tick would mean the
        // end fired twice.
        m_uhr.weiter(1000);
        c.Timer_Countdown_Timer();
        QVERIFY(Medienrekorder().befehle().isEmpty());
        box->close();
    }

    // The Start/Stop caption switches between the Start and Stop texts of the language file; after
    // a pause with 1 s left, New is enabled and resets the time to zero, which disables Start.
    void countdown_language_while_paused()
    {
        Tool_Countdown c;
        knopf(&c, "cmd_SekundePlus")->click();
        QCOMPARE(knopf(&c, "cmd_StartStop")->text(), Sprachtext(QStringLiteral("Tool_Countdown"), QStringLiteral("cmd_Start.Caption")));
        QTest::mouseClick(knopf(&c, "cmd_StartStop"), Qt::LeftButton);
        QCOMPARE(knopf(&c, "cmd_StartStop")->text(), Sprachtext(QStringLiteral("Tool_Countdown"), QStringLiteral("cmd_Stop.Caption")));
        QTest::mouseClick(knopf(&c, "cmd_StartStop"), Qt::LeftButton);
        QVERIFY(!c.Laeuft());
        QVERIFY(knopf(&c, "cmd_neu")->isEnabled());
        knopf(&c, "cmd_neu")->click();
        QCOMPARE(c.Zeit_Countdown(), Zeit_formatieren(0, Mod_Variablen::Zeit_Trennzeichen));
        QVERIFY(!knopf(&c, "cmd_StartStop")->isEnabled());
    }

    void stopwatch_window()
    {
        Tool_Stoppuhr s;
        QVERIFY(!knopf(&s, "cmd_neu")->isEnabled());
        QTest::mouseClick(knopf(&s, "cmd_StartStop"), Qt::LeftButton);
        QVERIFY(s.Laeuft());
        // 61.5 s pass with no tick in between: the display shows 61, rounded down, taken from the
        // clock rather than from a tick count.
        m_uhr.weiter(61500); // late ticks: the clock counts
        s.Timer_Stoppuhr_Timer();
        QCOMPARE(s.Zeit_Stoppuhr(), Zeit_formatieren(61, Mod_Variablen::Zeit_Trennzeichen));
        QTest::mouseClick(knopf(&s, "cmd_StartStop"), Qt::LeftButton);
        QVERIFY(!s.Laeuft());
        QVERIFY(knopf(&s, "cmd_neu")->isEnabled());
        m_uhr.weiter(10000); // stopped: time stays
        QCOMPARE(s.Zeit_Stoppuhr(), Zeit_formatieren(61, Mod_Variablen::Zeit_Trennzeichen));
        knopf(&s, "cmd_neu")->click();
        QCOMPARE(s.Zeit_Stoppuhr(), Zeit_formatieren(0, Mod_Variablen::Zeit_Trennzeichen));
        QVERIFY(!knopf(&s, "cmd_neu")->isEnabled());
    }

    // From 23:59:59 one second reaches 24:00:00: the stopwatch stops, refuses Start until New,
    // plays no sound, unlike the countdown's end, and opens its own message box.
    void stopwatch_limit()
    {
        Tool_Stoppuhr s;
        s.setzen(hms(23, 59, 59));
        QTest::mouseClick(knopf(&s, "cmd_StartStop"), Qt::LeftButton);
        m_uhr.weiter(1000);
        s.Timer_Stoppuhr_Timer();
        QVERIFY(!s.Laeuft());
        QCOMPARE(kind<QLabel>(&s, "lbl_Display_Zeit_Stoppuhr")->text(),
                 Zeit_formatieren(hms(24, 0, 0), Mod_Variablen::Zeit_Trennzeichen));
        QVERIFY(!knopf(&s, "cmd_StartStop")->isEnabled());
        QVERIFY(knopf(&s, "cmd_neu")->isEnabled());
        QVERIFY(Medienrekorder().befehle().isEmpty()); // no sound
        QWidget* box = offenes_fenster(QStringLiteral("Tool_Stoppuhr_Msgbox"));
        QVERIFY(box);
        QCOMPARE(kind<QLabel>(box, "lbl_Mldg")->text(),
                 Sprachtext(QStringLiteral("Tool_Stoppuhr"), QStringLiteral("Meldung: max. 24 Stunden")));
        box->close();
        knopf(&s, "cmd_neu")->click();
        QVERIFY(knopf(&s, "cmd_StartStop")->isEnabled());
    }
};

// QTEST_MAIN builds a widget application for main, which the window cases need.
QTEST_MAIN(TstCountdownStoppuhr)
#include "tst_countdown_stoppuhr.moc"
