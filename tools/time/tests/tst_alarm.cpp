// The alarm: when it fires (Europe/Berlin, with summer time), and what its
// window does when it fires.

#include "fake_uhr.h"

#include "Tool_Alarm.h"
#include "alarm_logik.h"
#include "alarm_regel.h"

#include "Main_Hauptfenster.h"
#include "Mod_Programm.h"
#include "alarm_anmelden.h"
#include "Mod_Variablen.h"
#include "pfade.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Audio.h"
#include "fensterhilfen.h"
#include "fenstertest.h"
#include "werkzeugumgebung.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

using namespace plmk;
using namespace plmk::testhilfen;

// The m_umgebung member supplies the fake clock that the firing tests move by hand.
class TstAlarm : public QObject {
    Q_OBJECT

    Werkzeugumgebung m_umgebung;
    // The members are built in declaration order, so this reference binds to the already
    // constructed environment.
    Fake_Uhr& m_uhr = m_umgebung.uhr;

private slots:
    void initTestCase()
    {
        Fenstertest::anfang();
    }

    void init()
    {
        // Each case starts from a reset program, with the alarm's and the audio's settings
        // sections deleted and the media recorder's command log emptied, so stored times, messages
        // or sounds from one case never reach the next.
        Programm_zuruecksetzen();
        Fenstertest::fall_anfang();
        Abschnitt_loeschen(Einstellungsdatei(), Abschnittsname(QStringLiteral("Tool_Alarm")));
        Abschnitt_loeschen(Einstellungsdatei(), Abschnittsname(QStringLiteral("Audio_Dateien")));
        Medienrekorder().leeren();
    }

    // Each row: the alarm time, the checks in order (ISO with offset, so the
    // two 02:30 of the last Sunday in October are told apart), and which of
    // them fire.
    void firing_data()
    {
        // The pruefungen column holds the check times separated by spaces. The feuert column holds
        // one character per check, with '1' wherever pruefen must return true.
        QTest::addColumn<int>("stunde");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("pruefungen");
        QTest::addColumn<QString>("feuert");
        // The first check after reset lies inside the alarm minute and fires; the later checks in
        // the same minute, and the one at 07:31, do not.
        QTest::newRow("switched on within the minute, once")
            << 7 << 30 << "2025-06-10T07:30:20+02:00 2025-06-10T07:30:21+02:00 2025-06-10T07:30:59+02:00 "
                          "2025-06-10T07:31:00+02:00"
            << "1000";
        QTest::newRow("armed again the next day")
            << 7 << 30 << "2025-06-10T07:30:00+02:00 2025-06-10T07:31:00+02:00 2025-06-11T07:29:59+02:00 "
                          "2025-06-11T07:30:00+02:00"
            << "1001";
        // The first check after reset lies past the alarm minute, so nothing fires, and neither
        // does the check one second later.
        QTest::newRow("switched on after the minute")
            << 7 << 30 << "2025-06-10T07:45:00+02:00 2025-06-10T07:45:01+02:00" << "00";
        // The ticks skip the whole alarm minute, and the one at 07:31:10 still fires, once.
        QTest::newRow("ticks at 07:29:30 then 07:31:10")
            << 7 << 30 << "2025-06-10T07:29:30+02:00 2025-06-10T07:31:10+02:00 2025-06-10T07:31:11+02:00" << "010";
        // Even after a gap of hours spanning the alarm time, the first later check fires.
        QTest::newRow("suspended over the alarm")
            << 7 << 30 << "2025-06-10T06:00:00+02:00 2025-06-10T09:12:00+02:00" << "01";
        QTest::newRow("midnight")
            << 0 << 0 << "2025-06-10T23:59:59+02:00 2025-06-11T00:00:00+02:00 2025-06-11T00:00:01+02:00" << "010";
        QTest::newRow("midnight skipped")
            << 0 << 0 << "2025-06-10T23:59:30+02:00 2025-06-11T00:01:10+02:00" << "01";
        // A skipped 23:59 fires after the date has already changed.
        QTest::newRow("just before midnight, skipped into the next day")
            << 23 << 59 << "2025-06-10T23:58:30+02:00 2025-06-11T00:00:30+02:00 2025-06-11T00:00:31+02:00" << "010";
        // 02:30 does not exist on that day, so the check at 03:00:00+02:00 fires; the one at 03:30
        // does not fire again.
        QTest::newRow("02:30 in the spring gap fires once at 03:00")
            << 2 << 30 << "2025-03-30T01:59:59+01:00 2025-03-30T03:00:00+02:00 2025-03-30T03:00:01+02:00 "
                          "2025-03-30T03:30:00+02:00"
            << "0100";
        // Only the first 02:30 (+02:00) fires; the repeated 02:30 after the clocks go back
        // (+01:00) does not.
        QTest::newRow("02:30 in the repeated autumn hour fires once")
            << 2 << 30 << "2025-10-26T02:29:59+02:00 2025-10-26T02:30:00+02:00 2025-10-26T02:30:30+02:00 "
                          "2025-10-26T02:29:59+01:00 2025-10-26T02:30:00+01:00 2025-10-26T02:31:00+01:00"
            << "010000";
        // After firing, the clock is set back to 07:29 and runs into 07:30 again, and there is no
        // second firing that day.
        QTest::newRow("clock set back within the day")
            << 7 << 30 << "2025-06-10T07:30:00+02:00 2025-06-10T07:31:00+02:00 2025-06-10T07:29:00+02:00 "
                          "2025-06-10T07:30:00+02:00 2025-06-10T07:30:30+02:00"
            << "10000";
    }
    void firing()
    {
        QFETCH(int, stunde);
        QFETCH(int, minute);
        QFETCH(QString, pruefungen);
        QFETCH(QString, feuert);
        Alarmregel regel;
        regel.zuruecksetzen();
        QString ergebnis;
        // The result is built one character per check, so a failure shows exactly which check
        // differed.
        for (const QString& p : pruefungen.split(u' ')) {
            const QDateTime t = QDateTime::fromString(p, Qt::ISODate);
            QVERIFY2(t.isValid(), qPrintable(p));
            ergebnis += regel.pruefen(t, stunde, minute) ? u'1' : u'0';
        }
        QCOMPARE(ergebnis, feuert);
    }

    // The user changes the alarm time after it fired: the new time fires on
    // the same day.
    void new_time_fires_again_the_same_day()
    {
        const auto um = [](const char* zeit) {
            return QDateTime::fromString(QStringLiteral("2025-06-10T%1+02:00").arg(QLatin1String(zeit)), Qt::ISODate);
        };
        Alarmregel regel;
        regel.zuruecksetzen();
        // Firing marks the day as used; only the zuruecksetzen call below makes a new time able to
        // fire that day.
        QVERIFY(regel.pruefen(um("07:30:00"), 7, 30));
        regel.zuruecksetzen(); // set to 07:45 and switched on again
        // One second before the new time, nothing fires.
        QVERIFY(!regel.pruefen(um("07:44:59"), 7, 45));
        QVERIFY(regel.pruefen(um("07:45:00"), 7, 45));
        // A second check within the same minute does not fire again.
        QVERIFY(!regel.pruefen(um("07:45:30"), 7, 45));
    }

    void alarm_moment_in_the_gap()
    {
        // A time in the spring gap moves to the first moment after the gap, 03:00 summer time.
        QCOMPARE(Alarmregel::Alarmmoment(QDate(2025, 3, 30), 2, 30),
                 QDateTime::fromString(QStringLiteral("2025-03-30T03:00:00+02:00"), Qt::ISODate));
        // On the autumn day the twice-occurring 02:30 resolves to its first, summer-time
        // occurrence.
        QCOMPARE(Alarmregel::Alarmmoment(QDate(2025, 10, 26), 2, 30),
                 QDateTime::fromString(QStringLiteral("2025-10-26T02:30:00+02:00"), Qt::ISODate));
    }

    // The alarm's state lives in the Alarm, with no window: the stored time
    // and message, the status, no time change while on, no firing while off.
    void state_without_a_window()
    {
        const auto um = [](const char* iso) { return QDateTime::fromString(QLatin1String(iso), Qt::ISODate); };
        Alarm a;
        // The sections were cleared in init, so the message comes from the default passed here.
        a.laden(QStringLiteral("Vorgabe"));
        QCOMPARE(a.meldung(), QStringLiteral("Vorgabe"));
        QVERIFY(!a.ist_an());
        QVERIFY(!Alarm::war_an());
        // Both fields wrap on their own, so from the starting time these steps land on 23:59, as
        // the checks below expect.
        a.zeit_aendern(-1, -1);
        a.meldung_setzen(QStringLiteral("Tee"));
        a.einschalten();
        // war_an is static and follows the stored status, so no instance is needed to read it.
        QVERIFY(Alarm::war_an());
        a.zeit_aendern(1, 1); // on: unchanged
        QCOMPARE(a.stunde(), 23);
        QCOMPARE(a.minute(), 59);
        // The first check after switching on lies inside the alarm minute and fires.
        QVERIFY(a.pruefen(um("2025-06-10T23:59:00+02:00")));
        a.ausschalten();
        QVERIFY(!Alarm::war_an());
        // Switched off, the alarm does not fire even at its exact moment.
        QVERIFY(!a.pruefen(um("2025-06-11T23:59:00+02:00")));

        // A fresh Alarm reads the stored 23:59 and "Tee" back, but comes up off because it was
        // switched off before.
        Alarm wieder;
        wieder.laden(QStringLiteral("Vorgabe"));
        QCOMPARE(wieder.stunde(), 23);
        QCOMPARE(wieder.minute(), 59);
        QCOMPARE(wieder.meldung(), QStringLiteral("Tee"));
        QVERIFY(!wieder.ist_an());
    }

    void setting_the_time_data()
    {
        QTest::addColumn<int>("stunde");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("neue_stunde");
        QTest::addColumn<int>("neue_minute");
        // The minute wraps without carrying into the hour: 06:59 plus one minute is 06:00.
        QTest::newRow("minute + at 06:59") << 6 << 59 << "cmd_MinutePlus" << 6 << 0;
        QTest::newRow("minute - at 06:00") << 6 << 0 << "cmd_MinuteMinus" << 6 << 59;
        // The hour wraps at both ends: 23 plus one is 0 and 0 minus one is 23.
        QTest::newRow("hour + at 23") << 23 << 10 << "cmd_StundePlus" << 0 << 10;
        QTest::newRow("hour - at 0") << 0 << 10 << "cmd_StundeMinus" << 23 << 10;
    }
    void setting_the_time()
    {
        QFETCH(int, stunde);
        QFETCH(int, minute);
        QFETCH(QString, knopf);
        QFETCH(int, neue_stunde);
        QFETCH(int, neue_minute);
        // The time is stored before the window is built, so its constructor starts from these
        // values.
        Einstellung_setzen(QStringLiteral("Tool_Alarm"), QStringLiteral("AlarmStunde"), QString::number(stunde));
        Einstellung_setzen(QStringLiteral("Tool_Alarm"), QStringLiteral("AlarmMinute"), QString::number(minute));
        Tool_Alarm alarm;
        // The button is found by its object name, which comes straight from the data row.
        QTest::mouseClick(kind<QPushButton>(&alarm, knopf.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(alarm.stunde(), neue_stunde);
        QCOMPARE(alarm.minute(), neue_minute);
        QCOMPARE(Einstellung(QStringLiteral("Tool_Alarm"), QStringLiteral("AlarmStunde"), {}),
                 QString::number(neue_stunde));
        QCOMPARE(Einstellung(QStringLiteral("Tool_Alarm"), QStringLiteral("AlarmMinute"), {}),
                 QString::number(neue_minute));
        // The label must read exactly as Alarmzeit_anzeigen formats the new time.
        QCOMPARE(kind<QLabel>(&alarm, "lbl_Display_Zeit_Alarm")->text(),
                 Tool_Alarm::Alarmzeit_anzeigen(neue_stunde, neue_minute));
    }

    void on_and_off()
    {
        Tool_Alarm alarm;
        QVERIFY(!alarm.ist_an());
        QTest::mouseClick(kind<QPushButton>(&alarm, "cmd_An"), Qt::LeftButton);
        QVERIFY(alarm.ist_an());
        QCOMPARE(Einstellung(QStringLiteral("Tool_Alarm"), QStringLiteral("AlarmStatus"), {}), QStringLiteral("An"));
        // While the alarm is on, the on button and every editing button are disabled.
        for (const char* k : {"cmd_An", "cmd_Meldung", "cmd_StundePlus", "cmd_StundeMinus", "cmd_MinutePlus",
                              "cmd_MinuteMinus"})
            QVERIFY2(!kind<QPushButton>(&alarm, k)->isEnabled(), k);
        QVERIFY(kind<QTimer>(&alarm, "Timer_Alarm")->isActive());
        // A double click on the message while on opens nothing.
        QTest::mouseDClick(kind<QLabel>(&alarm, "lbl_Display_Meldung"), Qt::LeftButton);
        // No input window opens.
        QVERIFY(!offenes_fenster(QStringLiteral("Tool_Alarm_Input")));

        QTest::mouseClick(kind<QPushButton>(&alarm, "cmd_Aus"), Qt::LeftButton);
        QVERIFY(!alarm.ist_an());
        QVERIFY(!kind<QTimer>(&alarm, "Timer_Alarm")->isActive());
        QCOMPARE(Einstellung(QStringLiteral("Tool_Alarm"), QStringLiteral("AlarmStatus"), {}), QStringLiteral("Aus"));
        // Kept across restarts: a new window with the module listed is on again.
        QTest::mouseClick(kind<QPushButton>(&alarm, "cmd_An"), Qt::LeftButton);
        Tool_Alarm wieder;
        QVERIFY(wieder.ist_an());
    }

    void message_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("zeile");
        // Typed text is stored as typed and shown in square brackets.
        QTest::newRow("text") << "Tee!" << "Tee!" << "[Tee!]";
        // An empty entry is stored as "---" and leaves the label empty; the new window below reads
        // "---" back as an empty message.
        QTest::newRow("empty") << "" << "---" << "";
    }
    void message()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, gespeichert);
        QFETCH(QString, zeile);
        Tool_Alarm alarm;
        // Never stored: the language's default message.
        QCOMPARE(alarm.Meldung(), Sprachtext(QStringLiteral("Tool_Alarm"), QStringLiteral("Meldung_Default")));
        QTest::mouseClick(kind<QPushButton>(&alarm, "cmd_Meldung"), Qt::LeftButton);
        QWidget* eingabefenster = offenes_fenster(QStringLiteral("Tool_Alarm_Input"));
        QVERIFY(eingabefenster);
        auto* tb = kind<QLineEdit>(eingabefenster, "tb");
        QCOMPARE(tb->text(), alarm.Meldung());
        tb->setText(eingabe);
        // Confirming stores the message at once, which the settings check below relies on.
        QTest::mouseClick(kind<QPushButton>(eingabefenster, "cmd_OK"), Qt::LeftButton);
        QCOMPARE(Einstellung(QStringLiteral("Tool_Alarm"), QStringLiteral("Meldung"), {}), gespeichert);
        QCOMPARE(kind<QLabel>(&alarm, "lbl_Display_Meldung")->text(), zeile);
        Tool_Alarm wieder;
        QCOMPARE(wieder.Meldung(), eingabe);
    }

    // Firing: the alarm slot's sound (or none when it is off), the main window
    // out of the tray, and the message window on top.
    void triggering_data()
    {
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("klang");
        QTest::newRow("message, sound on") << "Aufstehen" << "An";
        QTest::newRow("no message, sound off") << "---" << "Aus";
    }
    void triggering()
    {
        QFETCH(QString, meldung);
        QFETCH(QString, klang);
        Einstellung_setzen(QStringLiteral("Tool_Alarm"), QStringLiteral("Meldung"), meldung);
        Einstellung_setzen(QStringLiteral("Tool_Alarm"), QStringLiteral("AlarmStunde"), QStringLiteral("7"));
        Einstellung_setzen(QStringLiteral("Tool_Alarm"), QStringLiteral("AlarmMinute"), QStringLiteral("30"));
        // Alarm_Status switches the alarm slot's sound on or off independently of the message.
        Einstellung_setzen(QStringLiteral("Audio_Dateien"), QStringLiteral("Alarm_Status"), klang);
        // The shipped sound: only its existence matters here.
        QFile f(pfade::datendatei(QStringLiteral("notify.mp3")));
        // Opening for writing creates the file empty.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();

        Mod_Variablen::Systray_Modus = true; // hidden in the tray
        Tool_Alarm alarm;
        // The slots are called directly, and each check time is set on the fake clock before the
        // tick, so no real timer wait is needed.
        alarm.cmd_An_Click();
        m_uhr.setzen(QStringLiteral("2025-06-10T07:29:59+02:00"));
        // At one second before the alarm there is no sound and no message window.
        alarm.Timer_Alarm_Timer();
        QVERIFY(Medienrekorder().befehle().isEmpty());
        QVERIFY(!offenes_fenster(QStringLiteral("Tool_Alarm_Msgbox")));

        m_uhr.setzen(QStringLiteral("2025-06-10T07:30:00+02:00"));
        alarm.Timer_Alarm_Timer();
        if (klang == u"An") {
            // With sound on, the recorder log holds six commands, and the fifth (index 4) plays
            // the Alarm slot from its start.
            QCOMPARE(Medienrekorder().befehle().size(), 6);
            QCOMPARE(Medienrekorder().befehle().at(4), QStringLiteral("play Alarm from 0"));
        } else {
            QVERIFY(Medienrekorder().befehle().isEmpty());
        }
        // Firing takes the program out of tray mode and shows the main window.
        QCOMPARE(Mod_Variablen::Systray_Modus, false);
        QVERIFY(Hauptfenster() && Hauptfenster()->isVisible());
        QWidget* box = offenes_fenster(QStringLiteral("Tool_Alarm_Msgbox"));
        QVERIFY(box);
        QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
        const QString bezeichner = Sprachtext(QStringLiteral("Tool_Alarm"), QStringLiteral("Meldung_Bezeichner"));
        const QString abgelaufen = Sprachtext(QStringLiteral("Tool_Alarm"), QStringLiteral("Alarm_abgelaufen"));
        // With the "---" message, the window's label shows the expired text and the window takes
        // the main window's title; otherwise the label is the designation plus the message and the
        // title is the expired text.
        if (meldung == u"---") {
            QCOMPARE(kind<QLabel>(box, "lbl_Mldg")->text(), abgelaufen);
            QCOMPARE(box->windowTitle(), Hauptfenster()->windowTitle());
        } else {
            QCOMPARE(kind<QLabel>(box, "lbl_Mldg")->text(), bezeichner + u' ' + meldung);
            QCOMPARE(box->windowTitle(), abgelaufen);
        }
        // Stays on, fires no second time within the minute.
        Medienrekorder().leeren();
        m_uhr.setzen(QStringLiteral("2025-06-10T07:30:59+02:00"));
        alarm.Timer_Alarm_Timer();
        QVERIFY(Medienrekorder().befehle().isEmpty());
        QVERIFY(alarm.ist_an());
        // This closes the message window that the firing opened.
        box->close();
    }

    // An "/autorun" start switches the alarm on when it was on, even while
    // the module is not listed.
    void autorun_switches_on_data()
    {
        QTest::addColumn<QString>("status");
        QTest::newRow("was on") << "An";
        QTest::newRow("was off") << "Aus";
    }
    void autorun_switches_on()
    {
        QFETCH(QString, status);
        Einstellung_setzen(QStringLiteral("Tool_Alarm"), QStringLiteral("AlarmStatus"), status);
        // Hiding the module from the menu shows that autorun acts even when the alarm is not
        // listed.
        Einstellung_setzen(QStringLiteral("mnuAnzeigenModul"), QStringLiteral("Alarm"), QStringLiteral("Aus"));
        Alarmmodule_anmelden();
        // Autorun is set only around Systray_starten, so the rest of the program sees it off.
        Mod_Variablen::Autorun = true;
        Systray_starten();
        Mod_Variablen::Autorun = false;
        // With no main window the pointer stays null, and qobject_cast also gives null if the
        // module window is not a Tool_Alarm.
        auto* alarm = qobject_cast<Tool_Alarm*>(Hauptfenster() ? Hauptfenster()->vorhandenes_Modulfenster(1) : nullptr);
        if (status == u"An") {
            QVERIFY(alarm);
            QVERIFY(alarm->ist_an());
        } else {
            // When the status was off, either there is no window or it is off.
            QVERIFY(!alarm || !alarm->ist_an());
        }
        // The listing is restored and the program reset, so later cases see the module listed
        // again.
        Einstellung_setzen(QStringLiteral("mnuAnzeigenModul"), QStringLiteral("Alarm"), QStringLiteral("An"));
        Programm_zuruecksetzen();
    }

    // The end of the program stops and closes the three sound slots.
    void program_end_closes_sounds()
    {
        Alarmmodule_anmelden();
        Hauptfenster_holen();
        Programm_Ende(Schliessgrund::Programm);
        const QStringList b = Medienrekorder().befehle();
        // Each of the three sound slots must get both a stop and a close command; the checks do
        // not test their order.
        for (const char* s : {"Alarm", "Countdown", "ISDN-Monitor"}) {
            QVERIFY2(b.contains(QStringLiteral("stop ") + QLatin1String(s)), s);
            QVERIFY2(b.contains(QStringLiteral("close ") + QLatin1String(s)), s);
        }
        Programm_zuruecksetzen();
    }
};

// A custom main lets the time zone be set before QApplication and before the test object is built.
int main(int argc, char** argv)
{
    // The firing table is written for German summer time.
    qputenv("TZ", "Europe/Berlin");
    // tzset makes the C library read the new TZ value now.
    tzset();
    QApplication app(argc, argv);
    TstAlarm t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_alarm.moc"
