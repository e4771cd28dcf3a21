/*
 * Checks the program clock: tests must run on the simulated clock, moving that clock by an hour
 * shifts only its own time while the system clock still matches the real time, the monotonic count
 * advances across a sleep, and a fixed clock put in place with Uhr_ersetzen is what Programm_Uhr
 * serves until nullptr is passed.
 */
#include "uhr.h"

#include <QtTest>

using namespace plmk::plattform;

class TstUhr : public QObject {
    Q_OBJECT
private slots:
    void tests_run_on_the_simulated_clock()
    {
        // CTest sets PLMK_SIMULATED_CLOCK=1: nothing here may reach the real clock.
        QVERIFY(Programm_Uhr().simuliert());
    }

    void setting_the_simulated_clock_moves_only_the_program()
    {
        Uhr& uhr = Simulierte_Uhr();
        const QDateTime vorher = uhr.jetzt();
        QString fehler;
        // The amount is in ms, so this is one hour; the call below moves it back so later tests
        // see the clock where it was.
        QVERIFY(uhr.verstellen(3600 * 1000, &fehler));
        const qint64 abstand = vorher.secsTo(uhr.jetzt());
        // One second either way allows for time passing between the two reads and for secsTo
        // dropping fractions.
        QVERIFY2(abstand >= 3599 && abstand <= 3601, qPrintable(QString::number(abstand)));
        QVERIFY(qAbs(QDateTime::currentDateTime().secsTo(Systemuhr().jetzt())) <= 1);
        QVERIFY(uhr.verstellen(-3600 * 1000, &fehler));
    }

    void monotonic_clock_moves_forward()
    {
        const qint64 a = Programm_Uhr().monoton_ms();
        QTest::qSleep(20);
        // 19 rather than 20 leaves room for rounding of the ms readings.
        QVERIFY(Programm_Uhr().monoton_ms() - a >= 19);
    }

    void a_clock_can_be_put_in_place()
    {
        struct Fest : Uhr {
            QDateTime jetzt() const override { return QDateTime(QDate(2025, 3, 30), QTime(2, 30)); }
            qint64 monoton_ms() const override { return 42; }
            bool verstellen(qint64, QString*) override { return false; }
            bool simuliert() const override { return true; }
        } fest;
        Uhr_ersetzen(&fest);
        QCOMPARE(Programm_Uhr().monoton_ms(), 42);
        Uhr_ersetzen(nullptr);
        QVERIFY(Programm_Uhr().monoton_ms() != 42);
    }
};

QTEST_GUILESS_MAIN(TstUhr)
#include "tst_uhr.moc"
