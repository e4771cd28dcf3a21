/*
 * Tests the zone module's free functions: offset and difference texts, the change date of a yearly
 * rule, evaluating a zone at a given instant into Zonendaten, finding the system zone id, and
 * listing the zone database. Most tests are table-driven: a "_data" slot adds rows and the slot of
 * the same name fetches and checks them. Evaluations write into numbered shared slots read back
 * through Zonendaten_slot, so slot contents carry over within a test. Some tests replace the zone
 * source with Fake_Zeitzonen or point TZDIR at a temporary folder to control what the system seems
 * to report. init resets the program variables and prepares the data folder before each row.
 */
#include "zeitzonen.h"

#include "Mod_Variablen.h"
#include "Mod_Sprache.h"
#include "Mod_Gebietsschema.h"
#include "pfade.h"
#include "zeitzonen_testhilfen.h"
#include "fake_zeitzonen.h"
#include "zeitzonenquelle.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace plmk;
namespace V = Mod_Variablen;
using testhilfen::TZ_setzen;
using testhilfen::utc;
using testhilfen::Fake_Zeitzonen;
using testhilfen::Zeitzonen_Ersatz;

namespace {

// A naive wall-clock reading as the module returns them.
QDateTime wand(int j, int m, int t, int h, int min = 0)
{
    // Tagged UTC only so values compare equal with the module's results; wand(2025, 3, 30, 2) is
    // Berlin's 02:00 wall-clock change, not 02:00 UTC.
    return QDateTime(QDate(j, m, t), QTime(h, min), Qt::UTC);
}

} // namespace

class TstZeitzonen : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        V::zuruecksetzen();
        pfade::datenordner_bereitstellen();
    }

    // Offsets are minutes. With the prefix: 60 gives "(GMT +01:00)" and 0 gives "(GMT)"; bare, a
    // leading space stands before the sign and 0 gives "00:00" with neither; under an hour the
    // sign is kept (-30 gives " -00:30"); the separator is passed in (90 with "." gives "
    // +01.30").
    void gmt_text_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("mit_gmt");
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("+1h") << 60 << true << ":" << "(GMT +01:00)";
        QTest::newRow("+1h bare") << 60 << false << ":" << " +01:00";
        QTest::newRow("-5:30") << -330 << true << ":" << "(GMT -05:30)";
        QTest::newRow("+5:45") << 345 << true << ":" << "(GMT +05:45)";
        QTest::newRow("+10h") << 600 << true << ":" << "(GMT +10:00)";
        QTest::newRow("-10h bare") << -600 << false << ":" << " -10:00";
        QTest::newRow("+13h") << 780 << false << ":" << " +13:00";
        QTest::newRow("zero") << 0 << true << ":" << "(GMT)";
        QTest::newRow("zero bare") << 0 << false << ":" << "00:00";
        QTest::newRow("+15min keeps sign") << 15 << false << ":" << " +00:15";
        QTest::newRow("-30min keeps sign") << -30 << false << ":" << " -00:30";
        QTest::newRow("-30min with prefix") << -30 << true << ":" << "(GMT -00:30)";
        QTest::newRow("-1:30") << -90 << false << ":" << " -01:30";
        QTest::newRow("locale separator") << 90 << false << "." << " +01.30";
    }

    void gmt_text()
    {
        QFETCH(int, offset);
        QFETCH(bool, mit_gmt);
        QFETCH(QString, trenner);
        QFETCH(QString, erwartet);
        QCOMPARE(GMT_Text(offset, mit_gmt, trenner), erwartet);
    }

    // Unlike bare GMT_Text, the difference has no leading space and takes its separator from
    // V::Zeit_Trennzeichen: 15 gives "+00:15", -360 gives "-06:00".
    void difference_text_uses_locale_separator()
    {
        V::Zeit_Trennzeichen = QStringLiteral(":");
        QCOMPARE(Unterschied_Text(15), QStringLiteral("+00:15"));
        QCOMPARE(Unterschied_Text(-360), QStringLiteral("-06:00"));
        QCOMPARE(Unterschied_Text(0), QStringLiteral("00:00"));
    }

    // Rule fields: wDayOfWeek 0 is Sunday, wDay counts the weekday's occurrence in the month with
    // 5 meaning the last, wHour is the wall-clock hour. March 2025's Sundays fall on 2, 9, 16, 23
    // and 30, so the second is the 9th and the last the 30th; a zero month or zero wDay yields an
    // invalid QDateTime.
    void change_date_data()
    {
        QTest::addColumn<int>("monat");
        QTest::addColumn<int>("wochentag");
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("stunde");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<QDateTime>("erwartet");
        QTest::newRow("last Sunday of March 2025") << 3 << 0 << 5 << 2 << 2025 << wand(2025, 3, 30, 2);
        QTest::newRow("last Sunday of October 2025") << 10 << 0 << 5 << 3 << 2025 << wand(2025, 10, 26, 3);
        QTest::newRow("second Sunday of March 2025") << 3 << 0 << 2 << 2 << 2025 << wand(2025, 3, 9, 2);
        QTest::newRow("first Sunday of April 2026") << 4 << 0 << 1 << 3 << 2026 << wand(2026, 4, 5, 3);
        QTest::newRow("first Monday is the 1st") << 9 << 1 << 1 << 0 << 2025 << wand(2025, 9, 1, 0);
        QTest::newRow("fourth Saturday of Feb 2024") << 2 << 6 << 4 << 1 << 2024 << wand(2024, 2, 24, 1);
        QTest::newRow("last day is the weekday") << 8 << 0 << 5 << 1 << 2025 << wand(2025, 8, 31, 1);
        QTest::newRow("last Thursday of Feb in a leap year") << 2 << 4 << 5 << 0 << 2024 << wand(2024, 2, 29, 0);
        QTest::newRow("month 0: no transition") << 0 << 0 << 5 << 2 << 2025 << QDateTime();
        QTest::newRow("wDay 0: no transition") << 3 << 0 << 0 << 2 << 2025 << QDateTime();
    }

    void change_date()
    {
        QFETCH(int, monat);
        QFETCH(int, wochentag);
        QFETCH(int, tag);
        QFETCH(int, stunde);
        QFETCH(int, jahr);
        QFETCH(QDateTime, erwartet);
        Umstellungsregel r;
        r.wMonth = monat;
        r.wDayOfWeek = wochentag;
        r.wDay = tag;
        r.wHour = stunde;
        const QDateTime ergebnis = Umstellungsdatum_berechnen(r, jahr);
        // Validity is compared first, so two invalid results pass without comparing their values.
        QCOMPARE(ergebnis.isValid(), erwartet.isValid());
        if (erwartet.isValid())
            QCOMPARE(ergebnis, erwartet);
    }

    void zone_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QDateTime>("jetzt");
        QTest::addColumn<bool>("sommer");
        QTest::addColumn<int>("normal");
        QTest::addColumn<int>("sommeroffset");
        QTest::addColumn<QDateTime>("beginn_sommer");
        QTest::addColumn<QDateTime>("beginn_normal");
        // Each period ends at the first change after its begin, which may be
        // next year's: a northern winter, a southern summer.
        QTest::addColumn<QDateTime>("ende_sommer");
        QTest::addColumn<QDateTime>("ende_normal");
        // Summer starts at 02:00 normal time and normal time at 03:00 summer time; the normal
        // period starting in October 2025 ends in March 2026, hence berlin_n_ende.
        const QDateTime berlin_s = wand(2025, 3, 30, 2), berlin_n = wand(2025, 10, 26, 3);
        const QDateTime berlin_n_ende = wand(2026, 3, 29, 2);
        QTest::newRow("Berlin winter") << "Europe/Berlin" << utc(2025, 1, 15) << false << 60 << 120 << berlin_s
                                       << berlin_n << berlin_n << berlin_n_ende;
        QTest::newRow("Berlin summer") << "Europe/Berlin" << utc(2025, 7, 15) << true << 60 << 120 << berlin_s
                                       << berlin_n << berlin_n << berlin_n_ende;
        // 00:59 UTC is 01:59 in Berlin, still before the 02:00 change, so normal time must be
        // active.
        QTest::newRow("Berlin, one second before the change") << "Europe/Berlin" << utc(2025, 3, 30, 0, 59)
                                                              << false << 60 << 120 << berlin_s << berlin_n
                                                              << berlin_n << berlin_n_ende;
        // Zones without summer time have equal offsets and no change dates at all.
        QTest::newRow("Kolkata") << "Asia/Kolkata" << utc(2025, 7, 15) << false << 330 << 330 << QDateTime()
                                 << QDateTime() << QDateTime() << QDateTime();
        QTest::newRow("Kathmandu") << "Asia/Kathmandu" << utc(2025, 7, 15) << false << 345 << 345 << QDateTime()
                                   << QDateTime() << QDateTime() << QDateTime();
        // In the south, summer begins in October and normal time in April; January's summer period
        // therefore ends in April 2026, and the normal period ends at the October begin of summer.
        const QDateTime sydney_s = wand(2025, 10, 5, 2), sydney_n = wand(2025, 4, 6, 3);
        QTest::newRow("Sydney in January") << "Australia/Sydney" << utc(2025, 1, 15) << true << 600 << 660
                                           << sydney_s << sydney_n << wand(2026, 4, 5, 3) << sydney_s;
        QTest::newRow("Sydney in July") << "Australia/Sydney" << utc(2025, 7, 15) << false << 600 << 660
                                        << sydney_s << sydney_n << wand(2026, 4, 5, 3) << sydney_s;
        // These rows fix Dublin's January as normal time at offset 0 and July as summer time at
        // 60, with changes at 01:00 and 02:00 wall clock.
        QTest::newRow("Dublin in January is normal time") << "Europe/Dublin" << utc(2025, 1, 15) << false << 0
                                                          << 60 << wand(2025, 3, 30, 1) << wand(2025, 10, 26, 2)
                                                          << wand(2025, 10, 26, 2) << wand(2026, 3, 29, 1);
        QTest::newRow("Dublin in July is summer time") << "Europe/Dublin" << utc(2025, 7, 15) << true << 0 << 60
                                                       << wand(2025, 3, 30, 1) << wand(2025, 10, 26, 2)
                                                       << wand(2025, 10, 26, 2) << wand(2026, 3, 29, 1);
        QTest::newRow("New York") << "America/New_York" << utc(2025, 7, 15) << true << -300 << -240
                                  << wand(2025, 3, 9, 2) << wand(2025, 11, 2, 2) << wand(2025, 11, 2, 2)
                                  << wand(2026, 3, 8, 2);
    }

    void zone()
    {
        QFETCH(QString, id);
        QFETCH(QDateTime, jetzt);
        QFETCH(bool, sommer);
        QFETCH(int, normal);
        QFETCH(int, sommeroffset);
        QFETCH(QDateTime, beginn_sommer);
        QFETCH(QDateTime, beginn_normal);
        QFETCH(QDateTime, ende_sommer);
        QFETCH(QDateTime, ende_normal);
        // Evaluates at the given instant with English names; an empty result or an invalid one
        // fails the row.
        const auto z = Zone_auswerten(id, jetzt, "en");
        QVERIFY(z);
        QVERIFY(z->gueltig);
        QCOMPARE(z->id, id);
        QCOMPARE(z->Sommerzeit_aktiv, sommer);
        QCOMPARE(z->Offset_Normalzeit, normal);
        QCOMPARE(z->Offset_Sommerzeit, sommeroffset);
        QCOMPARE(z->Beginn_Sommerzeit.isValid(), beginn_sommer.isValid());
        QCOMPARE(z->Beginn_Normalzeit.isValid(), beginn_normal.isValid());
        // Change dates are only compared for zones with a rule; both validity checks above already
        // cover the others.
        if (beginn_sommer.isValid()) {
            QCOMPARE(z->Beginn_Sommerzeit, beginn_sommer);
            QCOMPARE(z->Beginn_Normalzeit, beginn_normal);
            QCOMPARE(z->Ende_Sommerzeit, ende_sommer);
            QCOMPARE(z->Ende_Normalzeit, ende_normal);
        }
        QVERIFY(!z->Name_Normalzeit.isEmpty());
        // The current offset is the summer offset while summer time is active, else the normal
        // one.
        QCOMPARE(z->Offset_aktuell(), sommer ? sommeroffset : normal);
    }

    void names_follow_the_language_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QDateTime>("jetzt");
        QTest::addColumn<QString>("name");
        QTest::newRow("de summer") << "Deutsch" << "Europe/Berlin" << utc(2025, 7, 1)
                                   << QString::fromUtf8("Mitteleuropäische Sommerzeit");
        QTest::newRow("de normal") << "Deutsch" << "Europe/Berlin" << utc(2025, 1, 1)
                                   << QString::fromUtf8("Mitteleuropäische Normalzeit");
        QTest::newRow("en") << "Englisch" << "Europe/Berlin" << utc(2025, 7, 1) << "Central European Summer Time";
        QTest::newRow("es") << "Spanisch" << "Europe/Berlin" << utc(2025, 1, 1)
                            << QString::fromUtf8("hora estándar de Europa central");
        // Dublin's current name follows the state: Greenwich Mean Time in winter, Irish Standard
        // Time in summer.
        QTest::newRow("Dublin winter, en") << "Englisch" << "Europe/Dublin" << utc(2025, 1, 1) << "Greenwich Mean Time";
        QTest::newRow("Dublin summer, en") << "Englisch" << "Europe/Dublin" << utc(2025, 7, 1) << "Irish Standard Time";
    }

    void names_follow_the_language()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, id);
        QFETCH(QDateTime, jetzt);
        QFETCH(QString, name);
        V::Sprache = sprache;
        // Evaluating with false fills slot 2, the world clock's slot; names come in the language
        // set in V::Sprache.
        QVERIFY(Zeitzone_auswerten(id, false, jetzt));
        QCOMPARE(Zonendaten_slot(2).Name_aktuell(), name);
    }

    void failed_evaluation_clears_the_slot()
    {
        // Evaluating with true fills slot 3; it is first filled with Berlin so the reset below is
        // visible.
        QVERIFY(Zeitzone_auswerten(QStringLiteral("Europe/Berlin"), true, utc(2025, 7, 1)));
        QVERIFY(Zonendaten_slot(3).gueltig);
        // The failing evaluation must clear the slot rather than leave Berlin's data: not valid,
        // no name, offset 0, no change dates.
        QVERIFY(!Zeitzone_auswerten(QStringLiteral("Mars/Olympus_Mons"), true, utc(2025, 7, 1)));
        const Zonendaten& z = Zonendaten_slot(3);
        QVERIFY(!z.gueltig);
        QVERIFY(z.Name_Normalzeit.isEmpty());
        QCOMPARE(z.Offset_aktuell(), 0);
        QVERIFY(!z.Beginn_Sommerzeit.isValid());
    }

    void system_zone_id_data()
    {
        QTest::addColumn<bool>("tz_gesetzt");
        QTest::addColumn<QString>("tz");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("etc_timezone");
        QTest::addColumn<QString>("erwartet");
        // Rules of these rows: a set TZ wins over the link, a leading colon or a zoneinfo path is
        // cut to the id, a set but empty TZ means UTC, and an unknown TZ gives an empty id without
        // falling back to the link.
        QTest::newRow("TZ id") << true << "Asia/Kolkata" << "/usr/share/zoneinfo/Europe/Berlin" << "" << "Asia/Kolkata";
        QTest::newRow("TZ with colon") << true << ":Europe/Berlin" << "" << "" << "Europe/Berlin";
        QTest::newRow("TZ as a path") << true << "/usr/share/zoneinfo/Europe/Dublin" << "" << "" << "Europe/Dublin";
        QTest::newRow("TZ empty is UTC") << true << "" << "/usr/share/zoneinfo/Europe/Berlin" << "" << "UTC";
        QTest::newRow("TZ unknown") << true << "Foo/Bar" << "/usr/share/zoneinfo/Europe/Berlin" << "" << "";
        // Without TZ the link wins over /etc/timezone, and the "posix/" part and a relative "../"
        // start are cut from the link target; without a link the file is used, its trailing
        // newline dropped.
        QTest::newRow("link") << false << "" << "/usr/share/zoneinfo/Australia/Sydney" << "Europe/Berlin"
                              << "Australia/Sydney";
        QTest::newRow("relative posix link") << false << "" << "../usr/share/zoneinfo/posix/Asia/Kathmandu" << ""
                                             << "Asia/Kathmandu";
        QTest::newRow("no link: /etc/timezone") << false << "" << "" << "Europe/Berlin\n" << "Europe/Berlin";
    }

    void system_zone_id()
    {
        QFETCH(bool, tz_gesetzt);
        QFETCH(QString, tz);
        QFETCH(QString, link);
        QFETCH(QString, etc_timezone);
        QFETCH(QString, erwartet);
        // tz_gesetzt tells an unset TZ (nullopt) from one set to an empty string, which the rows
        // treat differently.
        QCOMPARE(Systemzone_id_aus(tz_gesetzt ? std::optional(tz) : std::nullopt, link, etc_timezone), erwartet);
    }

    void system_zone_is_read_afresh_at_each_check()
    {
        QStringList meldungen;
        // The callback captures the local list by reference, so it is replaced by an empty
        // function at the end before the list goes out of scope.
        Zeitzonen_Meldung_festlegen([&](const QString& m) { meldungen << m; });
        {
            TZ_setzen tz(QByteArray("Asia/Kolkata"));
            // The system zone is read anew at each call, so changing TZ between calls changes slot
            // 1: Kolkata 330, Berlin in July 120.
            QVERIFY(Systemzone_erfassen(1, utc(2025, 7, 1)));
            QCOMPARE(Zonendaten_slot(1).id, QStringLiteral("Asia/Kolkata"));
            QCOMPARE(Zonendaten_slot(1).Offset_aktuell(), 330);
        }
        {
            TZ_setzen tz(QByteArray("Europe/Berlin"));
            QVERIFY(Systemzone_erfassen(1, utc(2025, 7, 1)));
            QCOMPARE(Zonendaten_slot(1).Offset_aktuell(), 120);
        }
        {
            TZ_setzen tz(QByteArray("Nowhere/Atlantis"));
            // An unknown system zone fails twice in a row, yet only one message is reported.
            QVERIFY(!Systemzone_erfassen(1, utc(2025, 7, 1)));
            QVERIFY(!Systemzone_erfassen(1, utc(2025, 7, 1)));
            // The slot keeps its values; the user is told once.
            QCOMPARE(Zonendaten_slot(1).id, QStringLiteral("Europe/Berlin"));
            QCOMPARE(meldungen.size(), 1);
            QCOMPARE(meldungen.first(), QStringLiteral("Error reading time zones!"));
        }
        Zeitzonen_Meldung_festlegen({});
    }

    // What the zone source reports is what counts: the link and the file
    // come into play without TZ, and the list is the database's zones only.
    void system_zone_and_list_follow_the_zone_source()
    {
        // The fake source is changed step by step: the link alone gives Sydney, with the link
        // cleared /etc/timezone gives Kathmandu (345), and a set TZ then wins though the file is
        // still set.
        Fake_Zeitzonen quelle;
        Zeitzonen_Ersatz ersatz(&quelle);
        quelle.angaben.localtime_ziel = QStringLiteral("/usr/share/zoneinfo/Australia/Sydney");
        QVERIFY(Systemzone_erfassen(1, utc(2025, 7, 1)));
        QCOMPARE(Zonendaten_slot(1).id, QStringLiteral("Australia/Sydney"));
        quelle.angaben.localtime_ziel.clear();
        quelle.angaben.etc_timezone = QStringLiteral("Asia/Kathmandu\n");
        QVERIFY(Systemzone_erfassen(1, utc(2025, 7, 1)));
        QCOMPARE(Zonendaten_slot(1).Offset_aktuell(), 345);
        quelle.angaben.tz = QStringLiteral("Asia/Kolkata");
        QVERIFY(Systemzone_erfassen(1, utc(2025, 7, 1)));
        QCOMPARE(Zonendaten_slot(1).id, QStringLiteral("Asia/Kolkata"));

        // Database lines of the fake source: the comment, the link line and the EST5EDT zone line
        // are left out of the list, and the rest comes back sorted.
        quelle.zeilen = {QStringLiteral("# version 2025a"), QStringLiteral("Z Europe/Berlin 0:53:28 - LMT 1893 Ap"),
                         QStringLiteral("Z EST5EDT -5 u E%sT"), QStringLiteral("L Asia/Kolkata Asia/Calcutta"),
                         QStringLiteral("Z America/Argentina/Salta -4:21:40 - LMT 1894 O 31")};
        QCOMPARE(Zeitzonen_auflisten(),
                 QStringList({QStringLiteral("America/Argentina/Salta"), QStringLiteral("Europe/Berlin")}));
    }

    // The system's source reads TZ and the "tzdata.zi" of the TZDIR it is given.
    void system_zone_source_reads_tz_and_tzdir()
    {
        QTemporaryDir ordner;
        QFile zi(ordner.filePath(QStringLiteral("tzdata.zi")));
        QVERIFY(zi.open(QIODevice::WriteOnly));
        // The first line ends in CRLF; the lines read back must carry no "\r".
        zi.write("# version test\r\nZ Europe/Testhausen 1 - TST\nL Europe/Testhausen Asia/Nebenname\n");
        zi.close();
        const QByteArray tzdir_alt = qgetenv("TZDIR");
        const bool tzdir_war = qEnvironmentVariableIsSet("TZDIR");
        // A missing tzdata.zi in TZDIR must give an empty list.
        qputenv("TZDIR", QFile::encodeName(ordner.path()));
        const QStringList zeilen = plattform::System_Zeitzonen().zonenliste();
        const QStringList liste = Zeitzonen_auflisten();
        qputenv("TZDIR", QFile::encodeName(ordner.filePath(QStringLiteral("fehlt"))));
        const QStringList ohne = plattform::System_Zeitzonen().zonenliste();
        // TZDIR is restored before any QCOMPARE, since a failing comparison returns from the test
        // and would leave TZDIR pointing into the temporary folder for later tests.
        tzdir_war ? qputenv("TZDIR", tzdir_alt) : qunsetenv("TZDIR");
        QCOMPARE(zeilen, QStringList({QStringLiteral("# version test"), QStringLiteral("Z Europe/Testhausen 1 - TST"),
                                      QStringLiteral("L Europe/Testhausen Asia/Nebenname")}));
        QCOMPARE(liste, QStringList{QStringLiteral("Europe/Testhausen")});
        QVERIFY(ohne.isEmpty());

        {
            TZ_setzen tz(QByteArray(":Europe/Dublin"));
            const plattform::Systemzonenangaben a = plattform::System_Zeitzonen().systemzone();
            QCOMPARE(a.tz, std::optional(QStringLiteral(":Europe/Dublin")));
            // With TZ set, its value is kept as given, colon included, and neither the link nor
            // the file is read.
            QVERIFY(a.localtime_ziel.isEmpty() && a.etc_timezone.isEmpty()); // not read with TZ set
        }
        // Unsetting TZ must give an empty optional, not an empty string.
        TZ_setzen ohne_tz(std::nullopt);
        QVERIFY(!plattform::System_Zeitzonen().systemzone().tz);
    }

    void zone_list()
    {
        const QStringList liste = Zeitzonen_auflisten();
        // Needs the installed zone database; the count is printed when it is too small.
        QVERIFY2(liste.size() > 201, qPrintable(QString::number(liste.size())));
        for (const char* id : {"Europe/Berlin", "Asia/Kathmandu", "America/Argentina/Buenos_Aires", "Etc/UTC"})
            QVERIFY2(liste.contains(QLatin1String(id)), id);
        // Aliases and the old System V names are not zones of their own.
        for (const char* id : {"Asia/Calcutta", "EST5EDT", "Factory"})
            QVERIFY2(!liste.contains(QLatin1String(id)), id);
        // No duplicates: a set built from the list keeps its size.
        QCOMPARE(QSet<QString>(liste.begin(), liste.end()).size(), liste.size());
        // Each entry must sort strictly after the one before, ignoring case.
        for (int i = 1; i < liste.size(); ++i)
            QVERIFY(QString::compare(liste[i - 1], liste[i], Qt::CaseInsensitive) < 0);
    }

    void time_in_zone_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QDateTime>("jetzt");
        QTest::addColumn<QDateTime>("erwartet");
        // 19:29 + 4:30 is 23:59 the same day; 19:45 + 4:30 passes midnight to 00:15 on the 16th;
        // 03:00 - 6:00 goes back over the year to 21:00 on 31 December.
        QTest::newRow("+04:30 before 19:30") << 270 << wand(2025, 1, 15, 19, 29) << wand(2025, 1, 15, 23, 59);
        QTest::newRow("+04:30 rolls over after 19:30") << 270 << wand(2025, 1, 15, 19, 45) << wand(2025, 1, 16, 0, 15);
        QTest::newRow("-06:00 goes back a day") << -360 << wand(2025, 1, 1, 3, 0) << wand(2024, 12, 31, 21, 0);
    }

    void time_in_zone()
    {
        QFETCH(int, offset);
        QFETCH(QDateTime, jetzt);
        QFETCH(QDateTime, erwartet);
        // The reading is taken as the wall clock shows it.
        const QDateTime lokal(jetzt.date(), jetzt.time());
        QCOMPARE(Zeit_in_Zone(offset, lokal), erwartet);
    }

    // The summer/normal time tooltip of the clock and the world clock.
    void summer_time_tooltip_data()
    {
        QTest::addColumn<bool>("sommer");
        QTest::addColumn<bool>("mit_regel");
        QTest::addColumn<QString>("erwartet");
        // Builds the expected text with the module's own date and time formats, so the rows do not
        // depend on the locale's format.
        const auto wechsel = [](int j, int m, int t, int h) {
            return Kurzes_Datum(QDate(j, m, t)) + u' ' + Mittlere_Zeit(QTime(h, 0));
        };
        const QString sommer = wechsel(2025, 3, 30, 2) + QStringLiteral(" - ") + wechsel(2025, 10, 26, 3);
        const QString normal = wechsel(2025, 10, 26, 3) + QStringLiteral(" - ") + wechsel(2026, 3, 29, 2);
        QTest::newRow("in summer time: its period") << true << true << sommer;
        // In normal time the tooltip shows the normal period, which runs into the next year,
        // inside brackets; without a rule it is empty.
        QTest::newRow("in normal time: its period, into next year, bracketed") << false << true
                                                                              << u'[' + normal + u']';
        QTest::newRow("no summer time") << false << false << "";
    }
    void summer_time_tooltip()
    {
        QFETCH(bool, sommer);
        QFETCH(bool, mit_regel);
        QFETCH(QString, erwartet);
        Zonendaten z;
        z.Sommerzeit_aktiv = sommer;
        if (mit_regel) {
            z.Beginn_Sommerzeit = wand(2025, 3, 30, 2);
            // The end of summer and the begin of normal time are the same instant, as the module's
            // rules produce.
            z.Ende_Sommerzeit = z.Beginn_Normalzeit = wand(2025, 10, 26, 3);
            z.Ende_Normalzeit = wand(2026, 3, 29, 2);
        }
        QCOMPARE(Sommerzeit_Tooltip(z), erwartet);
    }

    // Every zone of the list in every language: the zone's own line is the
    // same in summer and in winter (it names the zone, not its state) and is
    // never empty; the state line is the program's word for the state.
    void every_zone_has_a_name_without_its_state_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::newRow("German") << "Deutsch";
        QTest::newRow("English") << "Englisch";
        QTest::newRow("Spanish") << "Spanisch";
    }
    void every_zone_has_a_name_without_its_state()
    {
        QFETCH(QString, sprache);
        V::Sprache = sprache;
        // Names are evaluated in the zone-name language derived from the program language, as the
        // world clock does.
        const QByteArray icu = Zonensprache(sprache);
        const QString normal = Sprachtext(QStringLiteral("Mod_Tool_Weltzeituhr_Zeitzonen"),
                                          QStringLiteral("Zustand_Normalzeit"));
        const QString sommer = Sprachtext(QStringLiteral("Mod_Tool_Weltzeituhr_Zeitzonen"),
                                          QStringLiteral("Zustand_Sommerzeit"));
        // The two state words come from the language file and must exist and differ, or every zone
        // would pass the state check.
        QVERIFY(!normal.isEmpty() && !sommer.isEmpty() && normal != sommer);
        QStringList fehler;
        const QStringList zonen = Zeitzonen_auflisten();
        // Makes sure the full database is in use, not a small one.
        QVERIFY(zonen.size() > 300);
        for (const QString& id : zonen) {
            const auto winter = Zone_auswerten(id, utc(2025, 1, 15), icu);
            const auto juli = Zone_auswerten(id, utc(2025, 7, 15), icu);
            // A zone without a result or without names is noted and skipped, since the checks
            // below need both.
            if (!winter || !juli || winter->Zonennamen.isEmpty() || juli->Zonennamen.isEmpty()) {
                fehler << id + QStringLiteral(": no name");
                continue;
            }
            if (winter->Zonennamen != juli->Zonennamen)
                fehler << QStringLiteral("%1: \"%2\" in January, \"%3\" in July")
                              .arg(id, winter->Zonennamen.join(u'|'), juli->Zonennamen.join(u'|'));
            // Each evaluation's state word must match its own summer flag, whichever hemisphere
            // the zone is in.
            for (const auto* z : {&*winter, &*juli}) {
                if (Zonenzustand(*z) != (z->Sommerzeit_aktiv ? sommer : normal))
                    fehler << id + QStringLiteral(": state \"%1\"").arg(Zonenzustand(*z));
            }
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
    }
};

// No QApplication is needed; the module is tested without widgets.
QTEST_GUILESS_MAIN(TstZeitzonen)
#include "tst_zeitzonen.moc"
