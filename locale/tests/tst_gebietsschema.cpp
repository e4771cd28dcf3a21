/*
 * Tests the locale analysis in several ways. Made-up format sets check the pattern, separators,
 * field places and medium time length. Real locales installed on the machine check the
 * program-wide variables and the week rules. Further tests cover messages in the current language,
 * the formatting helpers, dates built from parts and week numbers. Each test starts from reset
 * variables in English, so messages come in English unless a test switches.
 */
#include "Mod_Gebietsschema.h"
#include "zeitformat.h"

#include "Mod_Variablen.h"
#include "Mod_Sprache.h"

#include <QtTest>

using namespace plmk;
using plattform::Systemformate;

namespace {
// Sets only the date, time, AM and PM fields; the rest stay default-built.
Systemformate formate(const char* datum, const char* zeit, const char* am = "", const char* pm = "")
{
    Systemformate f;
    f.kurzes_datum = QString::fromUtf8(datum);
    f.lange_zeit = QString::fromUtf8(zeit);
    f.am = QString::fromUtf8(am);
    f.pm = QString::fromUtf8(pm);
    return f;
}
} // namespace

// Lets the formats serve as a column type of the data-driven test.
Q_DECLARE_METATYPE(plmk::plattform::Systemformate)

class TstGebietsschema : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Mod_Variablen::zuruecksetzen();
        Sprache_setzen(QStringLiteral("Englisch"));
    }

    void analysis_data()
    {
        QTest::addColumn<Systemformate>("f");
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("monat");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<QString>("zeittrenner");
        QTest::addColumn<int>("mittlere_laenge");

        // "01.03.2222" gives "t.m.jjjj" with separators at 2 and 4; with no AM string the medium
        // time "01:02" is 5 long.
        QTest::newRow("German") << formate("%d.%m.%Y", "%T") << "t.m.jjjj" << "." << 1 << 2 << 3 << ":" << 5;
        // With an AM string the medium time is "01:02 AM", 8 characters.
        QTest::newRow("US English") << formate("%m/%d/%Y", "%r", "AM", "PM") << "m/t/jjjj" << "/" << 2 << 1 << 3 << ":" << 8;
        QTest::newRow("ISO") << formate("%Y-%m-%d", "%H:%M:%S") << "jjjj-m-t" << "-" << 3 << 2 << 1 << ":" << 5;
        QTest::newRow("Spanish, short year") << formate("%d/%m/%y", "%T") << "t/m/jj" << "/" << 1 << 2 << 3 << ":" << 5;
        QTest::newRow("dots in time") << formate("%d.%m.%Y", "%H.%M.%S") << "t.m.jjjj" << "." << 1 << 2 << 3 << "." << 5;
        // Because the zeros are removed, the unpadded form gives the same pattern as the padded
        // one.
        QTest::newRow("unpadded day") << formate("%-d.%-m.%Y", "%T") << "t.m.jjjj" << "." << 1 << 2 << 3 << ":" << 5;
        // No known separator gives "---" for both, and with no separator places every field counts
        // as 1.
        QTest::newRow("blank separator") << formate("%d %m %Y", "%H%M%S") << "t m jjjj" << "---" << 1 << 1 << 1 << "---" << 5;
    }

    void analysis()
    {
        QFETCH(Systemformate, f);
        const Gebietsanalyse a = Gebietsschema_analysieren(f);
        QTEST(a.Datum_Muster, "muster");
        QTEST(a.Datum_Trennzeichen, "trenner");
        QTEST(a.Position_Tag, "tag");
        QTEST(a.Position_Monat, "monat");
        QTEST(a.Position_Jahr, "jahr");
        QTEST(a.Zeit_Trennzeichen, "zeittrenner");
        QTEST(a.Laenge_Mittlere_Zeit, "mittlere_laenge");
    }

    void real_locales_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("kennung");
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("mittlere_laenge");
        QTest::addColumn<int>("erster_wochentag");
        QTest::addColumn<int>("mindesttage");
        // These rows need the named locales installed; the ids are four hex digits.
        QTest::newRow("de_DE") << "de_DE.UTF-8" << "0407" << "." << 1 << 5 << 1 << 4;
        QTest::newRow("de_AT") << "de_AT.UTF-8" << "0c07" << "-" << 3 << 5 << 1 << 4;
        QTest::newRow("en_US") << "en_US.UTF-8" << "0409" << "/" << 2 << 8 << 7 << 1;
        QTest::newRow("es_ES") << "es_ES.UTF-8" << "0c0a" << "/" << 1 << 5 << 1 << 4;
    }

    void real_locales()
    {
        QFETCH(QString, locale);
        QStringList meldungen;
        // An empty list shows that none of these locales has an unknown separator.
        Gebietsschema_ermitteln(locale, [&](const QString& m) { meldungen << m; });
        QCOMPARE(meldungen, QStringList());
        QTEST(Mod_Variablen::Sprachkennung, "kennung");
        QTEST(Mod_Variablen::Datum_Trennzeichen, "trenner");
        QTEST(Mod_Variablen::Position_Tag, "tag");
        QCOMPARE(Mod_Variablen::Zeit_Trennzeichen, QStringLiteral(":"));
        QTEST(Mod_Variablen::Laenge_Mittlere_Zeit, "mittlere_laenge");
        QTEST(Gebietsschema_aktuell().woche.erster_wochentag, "erster_wochentag");
        QTEST(Gebietsschema_aktuell().woche.mindesttage, "mindesttage");
    }

    void unknown_separators_are_reported_in_the_current_language()
    {
        Sprache_setzen(QStringLiteral("Deutsch"));
        QStringList meldungen;
        // Neither date nor time has a known separator, so both messages come, date first, in
        // German.
        Gebietsschema_ermitteln(QStringLiteral("xx_XX"), formate("%d %m %Y", "%H%M%S"),
                                [&](const QString& m) { meldungen << m; });
        QCOMPARE(meldungen, (QStringList{QString::fromUtf8("Ungültiges Format: Datum-Trennzeichen"),
                                         QString::fromUtf8("Ungültiges Format: Zeit-Trennzeichen")}));
        QCOMPARE(Mod_Variablen::Datum_Trennzeichen, QStringLiteral("---"));
        QCOMPARE(Mod_Variablen::Zeit_Trennzeichen, QStringLiteral("---"));
        // Dates are still built right from their parts.
        QCOMPARE(Datum_aus_Teilen(29, 2, 2028), QDate(2028, 2, 29));

        meldungen.clear();
        Sprache_setzen(QStringLiteral("Englisch"));
        // With "%T" only the date message is sent, now in English.
        Gebietsschema_ermitteln(QStringLiteral("xx_XX"), formate("%d %m %Y", "%T"), [&](const QString& m) { meldungen << m; });
        QCOMPARE(meldungen, QStringList{QStringLiteral("Invalid format: date separator")});
    }

    void formats_of_times_and_dates()
    {
        // An empty callback: no messages are collected.
        Gebietsschema_ermitteln(QStringLiteral("en_US.UTF-8"), {});
        QCOMPARE(Mittlere_Zeit(QTime(7, 30)), QStringLiteral("07:30 AM"));
        QCOMPARE(Mittlere_Zeit(QTime(19, 5)), QStringLiteral("07:05 PM"));
        QCOMPARE(Kurze_Zeit(QTime(19, 5)), QStringLiteral("19:05"));
        // Midnight on a 12-hour clock reads as 12 AM.
        QCOMPARE(Lange_Zeit(QTime(0, 2, 3)), QStringLiteral("12:02:03 AM"));
        QCOMPARE(Kurzes_Datum(QDate(2006, 12, 31)), QStringLiteral("12/31/2006"));
        Gebietsschema_ermitteln(QStringLiteral("de_DE.UTF-8"), {});
        QCOMPARE(Mittlere_Zeit(QTime(7, 30)), QStringLiteral("07:30"));
        QCOMPARE(Lange_Zeit(QTime(19, 5, 9)), QStringLiteral("19:05:09"));
        QCOMPARE(Kurzes_Datum(QDate(2006, 12, 31)), QStringLiteral("31.12.2006"));
        plattform::Systemformate f = Gebietsschema_aktuell().formate;
        // %e pads a one-digit day with a blank, hence the two spaces after the comma.
        QCOMPARE(zeit_formatieren(QStringLiteral("%A, %e. %B %Y"), QDate(2027, 3, 1), QTime(), f),
                 QString::fromUtf8("Montag,  1. März 2027"));
    }

    void date_from_parts()
    {
        Gebietsschema_ermitteln(QStringLiteral("de_DE.UTF-8"), {});
        QCOMPARE(Datum_aus_Teilen(31, 12, 2006), QDate(2006, 12, 31));
        QVERIFY(!Datum_aus_Teilen(30, 2, 2027).isValid());
        Gebietsschema_ermitteln(QStringLiteral("en_US.UTF-8"), {});
        QCOMPARE(Datum_aus_Teilen(1, 3, 2222), QDate(2222, 3, 1));
    }

    void week_number_data()
    {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<int>("erster");
        QTest::addColumn<int>("mindesttage");
        QTest::addColumn<int>("woche");
        // Monday, 4 days (de_DE, ISO 8601)
        QTest::newRow("de 2027-01-01") << QDate(2027, 1, 1) << 1 << 4 << 53;
        // 30 December 2024 already lies in week 1 of 2025.
        QTest::newRow("de 2024-12-30") << QDate(2024, 12, 30) << 1 << 4 << 1;
        QTest::newRow("de 2026-01-01") << QDate(2026, 1, 1) << 1 << 4 << 1;
        QTest::newRow("de 2025-12-28") << QDate(2025, 12, 28) << 1 << 4 << 52;
        QTest::newRow("de 2020-12-31") << QDate(2020, 12, 31) << 1 << 4 << 53;
        QTest::newRow("de 2021-01-04") << QDate(2021, 1, 4) << 1 << 4 << 1;
        // Sunday, 1 day (en_US)
        QTest::newRow("us 2027-01-01") << QDate(2027, 1, 1) << 7 << 1 << 1;
        // With Sunday and 1 day, the week holding 1 January 2026 starts on 28 December 2025, so
        // that day is already week 1.
        QTest::newRow("us 2025-12-28") << QDate(2025, 12, 28) << 7 << 1 << 1;
        QTest::newRow("us 2025-12-27") << QDate(2025, 12, 27) << 7 << 1 << 52;
        QTest::newRow("us 2023-12-31") << QDate(2023, 12, 31) << 7 << 1 << 1;
        // Saturday, 1 day
        QTest::newRow("sat 2027-01-01") << QDate(2027, 1, 1) << 6 << 1 << 1;
        // With Saturday first, week 1 of 2027 starts on 26 December 2026, so 2 January, seven days
        // later, is week 2.
        QTest::newRow("sat 2027-01-02") << QDate(2027, 1, 2) << 6 << 1 << 2;
    }

    void week_number()
    {
        QFETCH(QDate, datum);
        QFETCH(int, erster);
        QFETCH(int, mindesttage);
        QTEST(Kalenderwoche(datum, erster, mindesttage), "woche");
    }

    void week_number_agrees_with_iso_everywhere()
    {
        // Every day from 2000 to 2039 is checked against Qt's ISO week number.
        for (QDate d(2000, 1, 1); d < QDate(2040, 1, 1); d = d.addDays(1))
            QCOMPARE(Kalenderwoche(d, 1, 4), d.weekNumber());
    }

    void week_number_of_the_locale()
    {
        // de_DE uses Monday and 4 days and en_US Sunday and 1, so 1 January 2027 gives 53 and 1.
        Gebietsschema_ermitteln(QStringLiteral("de_DE.UTF-8"), {});
        QCOMPARE(Kalenderwoche(QDate(2027, 1, 1)), 53);
        Gebietsschema_ermitteln(QStringLiteral("en_US.UTF-8"), {});
        QCOMPARE(Kalenderwoche(QDate(2027, 1, 1)), 1);
    }
};

QTEST_GUILESS_MAIN(TstGebietsschema)
#include "tst_gebietsschema.moc"
