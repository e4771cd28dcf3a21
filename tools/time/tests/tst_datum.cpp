// Rules of the date, calendar and three-month calendar tools.

#include "datum_logik.h"
#include "kalender_3mk_logik.h"

#include "Mod_Variablen.h"
#include "Mod_Sprache.h"
#include "Mod_Gebietsschema.h"
#include "Mod_Main_Einstellungen.h"

#include <QtTest>

using namespace plmk;

namespace {
// Makes name the locale in force through Gebietsschema_ermitteln, with an empty second argument;
// init does not reset it, so each case that depends on a locale sets its own.
void locale_setzen(const QString& name)
{
    Gebietsschema_ermitteln(name, {});
}
} // namespace

class TstDatum : public QObject {
    Q_OBJECT

private slots:
    // Runs before each case: resets the variables and falls back to English, so a language set by
    // an earlier row does not carry over.
    void init()
    {
        Mod_Variablen::zuruecksetzen();
        Sprache_setzen(QStringLiteral("Englisch"));
    }

    void week_by_locale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<int>("woche");
        // de_DE counts ISO weeks: 1 January 2027 is a Friday, so it belongs to week 53 of 2026,
        // while Monday 30 December 2024 already starts week 1 of 2025.
        QTest::newRow("de_DE 2027-01-01") << "de_DE.UTF-8" << QDate(2027, 1, 1) << 53;
        QTest::newRow("de_DE 2024-12-30") << "de_DE.UTF-8" << QDate(2024, 12, 30) << 1;
        QTest::newRow("de_DE 2026-12-31") << "de_DE.UTF-8" << QDate(2026, 12, 31) << 53;
        QTest::newRow("de_AT 2027-01-04") << "de_AT.UTF-8" << QDate(2027, 1, 4) << 1;
        QTest::newRow("es_ES 2025-12-29") << "es_ES.UTF-8" << QDate(2025, 12, 29) << 1;
        // en_US counts Sunday-first weeks with the week of 1 January as week 1: Sunday 28 December
        // 2025 starts the week holding 1 January 2026, so it is week 1, and Saturday 27 December
        // is week 52.
        QTest::newRow("en_US 2027-01-01") << "en_US.UTF-8" << QDate(2027, 1, 1) << 1;
        QTest::newRow("en_US 2025-12-28") << "en_US.UTF-8" << QDate(2025, 12, 28) << 1;
        QTest::newRow("en_US 2025-12-27") << "en_US.UTF-8" << QDate(2025, 12, 27) << 52;
    }
    void week_by_locale()
    {
        QFETCH(QString, locale);
        QFETCH(QDate, datum);
        locale_setzen(locale);
        QTEST(Kalenderwoche(datum), "woche");
    }

    void counting_days_data()
    {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QString>("text");
        // The text is the day of the year, a hyphen and the days left in that year; 29 February
        // 2024 is day 31 + 29 = 60, and 366 - 60 = 306 remain.
        QTest::newRow("end of a leap year") << QDate(2024, 12, 31) << "366 - 0";
        QTest::newRow("new year, common year") << QDate(2025, 1, 1) << "1 - 364";
        QTest::newRow("end of a common year") << QDate(2025, 12, 31) << "365 - 0";
        QTest::newRow("leap day") << QDate(2024, 2, 29) << "60 - 306";
    }
    void counting_days()
    {
        QFETCH(QDate, datum);
        QTEST(datum::Tage_text(datum), "text");
    }

    void date_step_data()
    {
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QDate>("ziel");
        using S = datum::Schritt;
        QTest::newRow("day + at year end") << QDate(2025, 12, 31) << int(S::TagPlus) << QDate(2026, 1, 1);
        QTest::newRow("day - at year start") << QDate(2026, 1, 1) << int(S::TagMinus) << QDate(2025, 12, 31);
        QTest::newRow("month - in January") << QDate(2026, 1, 15) << int(S::MonatMinus) << QDate(2025, 12, 15);
        QTest::newRow("month + in December") << QDate(2025, 12, 15) << int(S::MonatPlus) << QDate(2026, 1, 15);
        // A month step keeps the day where it exists and otherwise falls to the target month's
        // last day: 31 January goes to 28 February, or to 29 in a leap year.
        QTest::newRow("31 Jan + month, common") << QDate(2025, 1, 31) << int(S::MonatPlus) << QDate(2025, 2, 28);
        QTest::newRow("31 Jan + month, leap") << QDate(2024, 1, 31) << int(S::MonatPlus) << QDate(2024, 2, 29);
        QTest::newRow("31 Mar - month") << QDate(2025, 3, 31) << int(S::MonatMinus) << QDate(2025, 2, 28);
        // A year step from 29 February lands on 28 February of the common year, in both
        // directions.
        QTest::newRow("29 Feb + year") << QDate(2024, 2, 29) << int(S::JahrPlus) << QDate(2025, 2, 28);
        QTest::newRow("29 Feb - year") << QDate(2024, 2, 29) << int(S::JahrMinus) << QDate(2023, 2, 28);
        QTest::newRow("plain year +") << QDate(2025, 6, 10) << int(S::JahrPlus) << QDate(2026, 6, 10);
    }
    void date_step()
    {
        QFETCH(QDate, heute);
        QFETCH(int, schritt);
        QTEST(datum::Datum_schritt(heute, datum::Schritt(schritt)), "ziel");
    }

    void week_row_and_tooltip_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("tooltip");
        // German and Spanish mark 1 January 2027 as week 53 under their ISO-counting locales,
        // English as week 1; the English tooltip has two spaces before the 1.
        QTest::newRow("German") << "Deutsch" << "de_DE.UTF-8" << "1. KW"
                                << "Freitag, 1. Januar 2027   (1 - 364)   [53. KW]";
        QTest::newRow("English") << "Englisch" << "en_US.UTF-8" << "Week 1"
                                 << "Friday, January 1, 2027   (1 - 364)   [Week No.  1]";
        QTest::newRow("Spanish") << "Spanisch" << "es_ES.UTF-8" << "Semana 1"
                                 << "viernes, 1 de enero de 2027   (1 - 364)   [N° de semana 53]";
    }
    void week_row_and_tooltip()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, locale);
        // The language chooses the texts and the locale the week number from Kalenderwoche; both
        // are set before either text is built.
        Sprache_setzen(sprache);
        locale_setzen(locale);
        const QDate neujahr(2027, 1, 1);
        QTEST(datum::Wochenzeile(1, Sprachtext(QStringLiteral("Tool_Datum"),
                                               QStringLiteral("lbl_Display_Kalenderwoche Bezeichner KW")),
                                 sprache),
              "zeile");
        const QString kw = Sprachtext(QStringLiteral("Tool_Kalender"), QStringLiteral("Kalender_Label.ToolTipText Bezeichner KW"));
        QTEST(datum::Tages_tooltip(neujahr, Kalenderwoche(neujahr), kw, sprache), "tooltip");
    }

    void month_sheet_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("monat");
        QTest::addColumn<int>("erste_zelle");
        QTest::addColumn<int>("letzte_zelle");
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<bool>("gross");
        // Rows give the first and last filled cell of a 42-cell sheet: 1 February 2027 is a
        // Monday, so under Monday-first de_DE its 28 days fill cells 0 to 27.
        QTest::newRow("de_DE February 2027") << "de_DE.UTF-8" << QDate(2027, 2, 14) << 0 << 27
                                             << "Mo Di Mi Do Fr Sa So" << 2 << false;
        // en_US starts on Sunday, so Saturday 1 March 2025 lands in cell 6 and the 31st in cell
        // 36; its headers are one capital letter.
        QTest::newRow("en_US March 2025") << "en_US.UTF-8" << QDate(2025, 3, 1) << 6 << 36 << "S M T W T F S" << 1
                                          << true;
        QTest::newRow("de_DE March 2025") << "de_DE.UTF-8" << QDate(2025, 3, 31) << 5 << 35
                                          << "Mo Di Mi Do Fr Sa So" << 2 << false;
        // es_ES is Monday-first, so Sunday 1 June 2025 sits in cell 6; its one-letter headers stay
        // lower case.
        QTest::newRow("es_ES June 2025") << "es_ES.UTF-8" << QDate(2025, 6, 1) << 6 << 35 << "l m m j v s d" << 1
                                         << false;
    }
    void month_sheet()
    {
        QFETCH(QString, locale);
        QFETCH(QDate, monat);
        QFETCH(int, stellen);
        QFETCH(bool, gross);
        locale_setzen(locale);
        const datum::Monatsblatt b =
            datum::Monatsblatt_berechnen(monat, Gebietsschema_aktuell().woche.erster_wochentag);
        QList<int> gefuellt;
        // A cell counts as filled when b.datum gives a valid date, so cells before the 1st and
        // after the last day must give invalid dates for the count below to equal the days of the
        // month.
        for (int i = 0; i < 42; ++i) {
            if (b.datum(i).isValid())
                gefuellt << i;
        }
        QTEST(gefuellt.first(), "erste_zelle");
        QTEST(gefuellt.last(), "letzte_zelle");
        QCOMPARE(gefuellt.size(), monat.daysInMonth());
        QCOMPARE(b.datum(gefuellt.first()), QDate(monat.year(), monat.month(), 1));
        QStringList kopf;
        // With b.erster in cell b.start, cell k of any week has the weekday of b.erster + (k -
        // b.start) days; adding 7 takes the same weekday one week later, e.g. en_US March 2025
        // with start 6 and k 0 looks at b.erster + 1.
        for (int k = 0; k < 7; ++k)
            kopf << datum::Kopftext(b.erster.addDays(7 + k - b.start), stellen, gross);
        QTEST(kopf.join(u' '), "kopf");
    }

    void paging_within_limits()
    {
        QCOMPARE(datum::Monat_verschieben(QDate(2025, 12, 1), 1), QDate(2026, 1, 1));
        QCOMPARE(datum::Monat_verschieben(QDate(2025, 1, 1), -1), QDate(2024, 12, 1));
        // The range runs from January 1583 to December 9999; a move that would leave it returns
        // the month unchanged rather than the nearest limit: 9999-06 + 12 stays June, while
        // 9998-12 + 12 still reaches 9999-12.
        QCOMPARE(datum::Monat_verschieben(QDate(1583, 1, 1), -1), QDate(1583, 1, 1));
        QCOMPARE(datum::Monat_verschieben(QDate(9999, 6, 1), 12), QDate(9999, 6, 1));
        QCOMPARE(datum::Monat_verschieben(QDate(9998, 12, 1), 12), QDate(9999, 12, 1));
    }

    // The three-month calendar.

    void months_abc_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QDate>("a");
        QTest::addColumn<QDate>("c");
        // position says where the given month appears, 0 top, 1 middle, 2 bottom; January 2025 in
        // the middle gives December 2024 to February 2025, each as the 1st of its month, not the
        // 20th.
        QTest::newRow("top") << 0 << QDate(2025, 1, 1) << QDate(2025, 3, 1);
        QTest::newRow("middle") << 1 << QDate(2024, 12, 1) << QDate(2025, 2, 1);
        QTest::newRow("bottom") << 2 << QDate(2024, 11, 1) << QDate(2025, 1, 1);
    }
    void months_abc()
    {
        QFETCH(int, position);
        const auto m = dreimonat::Monate_ABC(QDate(2025, 1, 20), position);
        QVERIFY(m.has_value());
        QTEST((*m)[0], "a");
        QCOMPARE((*m)[1], (*m)[0].addMonths(1));
        QTEST((*m)[2], "c");
        // Positions outside 0 to 2 give no months at all.
        QVERIFY(!dreimonat::Monate_ABC(QDate(2025, 1, 20), 3).has_value());
        QVERIFY(!dreimonat::Monate_ABC(QDate(2025, 1, 20), -1).has_value());
    }

    void start_cell_and_week_column_data()
    {
        QTest::addColumn<QDate>("erster");
        QTest::addColumn<int>("erster_wochentag");
        QTest::addColumn<int>("mindesttage");
        QTest::addColumn<int>("startzelle");
        QTest::addColumn<QList<int>>("wochen");
        // June 2025 begins on a Sunday.
        QTest::newRow("Monday first, Sunday 1st: six rows")
            << QDate(2025, 6, 1) << 2 << 4 << 7 << QList<int>{22, 23, 24, 25, 26, 27};
        // With Sunday first, 1 June 2025 sits in column 1 and the month fills five rows, so the
        // sixth week entry is 0.
        QTest::newRow("Sunday first") << QDate(2025, 6, 1) << 1 << 1 << 1 << QList<int>{23, 24, 25, 26, 27, 0};
        // January 2027 begins on a Friday: the first row lies mostly in December.
        QTest::newRow("January, first row from its seventh cell")
            << QDate(2027, 1, 1) << 2 << 4 << 5 << QList<int>{53, 1, 2, 3, 4, 0};
        // 31 December 2028 would be week 54 by counting Sundays from the week of 1 January.
        QTest::newRow("week 54 shown as 1") << QDate(2028, 12, 1) << 1 << 1 << 6 << QList<int>{49, 50, 51, 52, 53, 1};
    }
    void start_cell_and_week_column()
    {
        QFETCH(QDate, erster);
        QFETCH(int, erster_wochentag);
        QFETCH(int, mindesttage);
        // erster_wochentag 2 is Monday and 1 is Sunday; Startzelle counts columns from 1, so with
        // Monday first Sunday 1 June 2025 is in column 7 and Friday 1 January 2027 in column 5.
        QTEST(dreimonat::Startzelle(erster, erster_wochentag), "startzelle");
        const auto w = dreimonat::Wochenspalte(erster, erster_wochentag, mindesttage);
        QTEST(QList<int>(w.begin(), w.end()), "wochen");
    }

    void columns()
    {
        // Monday first: Monday in column 1, Sunday in 7; the headers follow.
        QCOMPARE(dreimonat::Spalte(2, 2), 1);
        QCOMPARE(dreimonat::Spalte(1, 2), 7);
        QCOMPARE(dreimonat::Spalte(7, 1), 7);
        // For all seven first weekdays and seven columns, Wochentag_der_Spalte must invert Spalte,
        // which keeps each header over its matching day cells.
        for (int erster = 1; erster <= 7; ++erster) {
            for (int s = 1; s <= 7; ++s)
                QCOMPARE(dreimonat::Spalte(dreimonat::Wochentag_der_Spalte(s, erster), erster), s);
        }
        QCOMPARE(dreimonat::Tageselement(1), 15);
        QCOMPARE(dreimonat::Tageselement(2), 9);
        QCOMPARE(dreimonat::Tageselement(7), 14);
        QCOMPARE(dreimonat::Farbe(dreimonat::Tageselement(1)).vorder, QColor(255, 0, 0));
        QCOMPARE(dreimonat::Farbe(3).hinter, QColor(224, 223, 227));
    }

    void size_table_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<int>("breite_zu");
        QTest::addColumn<int>("breite_offen");
        QTest::addColumn<int>("spalte4");
        QTest::addColumn<int>("zeile_c6");
        QTest::addColumn<int>("woche_a1");
        QTest::addColumn<int>("block_b");
        // zeile_c6 is written as a base plus five steps, e.g. at size 1, 4425 + 5 * 240 = 5625.
        QTest::newRow("1") << 1 << 6915 << 9150 << 3420 << 4425 + 5 * 240 << 435 + 0 + 15 << 1975;
        QTest::newRow("2") << 2 << 7865 << 10100 << 3900 << 5020 + 5 * 280 << 460 + 10 + 15 << 2255;
        QTest::newRow("3") << 3 << 8815 << 11050 << 4350 << 5625 + 5 * 330 << 495 + 20 + 15 << 2540;
        QTest::newRow("4") << 4 << 9765 << 12000 << 4800 << 6260 + 5 * 365 << 550 + 30 + 15 << 2820;
        // Size 7 lies outside 1 to 4 and gets the values of size 4, its woche_a1 being 550 + 30 +
        // 15 = 595.
        QTest::newRow("out of range is 4") << 7 << 9765 << 12000 << 4800 << 6260 + 5 * 365 << 595 << 2820;
    }
    void size_table()
    {
        QFETCH(int, groesse);
        const dreimonat::Groesse& g = dreimonat::Groesse_zu(groesse);
        QTEST(g.breite_zu, "breite_zu");
        QTEST(g.breite_offen, "breite_offen");
        QTEST(g.spalte[3], "spalte4");
        // Blocks are indexed from 0 and rows from 1: block 2, row 6 is c6, and block 0, row 1 is
        // a1.
        QTEST(dreimonat::Zeile_oben(g, 2, 6), "zeile_c6");
        QTEST(dreimonat::Wochenzelle_oben(g, 0, 1), "woche_a1");
        QTEST(g.blockoben[1], "block_b");
        // Opening widens the window by 2235 at every size, e.g. 9150 - 6915 at size 1.
        QCOMPARE(g.breite_offen - g.breite_zu, 2235);
    }

    void unfolding_data()
    {
        QTest::addColumn<QRect>("fenster");
        QTest::addColumn<int>("breite");
        QTest::addColumn<QRect>("schirm");
        QTest::addColumn<QPoint>("platz");
        QTest::addColumn<bool>("verschoben");
        // 1000 + 12000 = 13000 fits inside the 28800-wide screen, so the place stays.
        QTest::newRow("room enough") << QRect(1000, 1000, 9765, 9100) << 12000 << QRect(0, 0, 28800, 16200)
                                     << QPoint(1000, 1000) << false;
        // 20000 + 12000 = 32000 passes 28800, so the window moves left to 28800 - 12000 = 16800.
        QTest::newRow("right edge moves to the screen edge")
            << QRect(20000, 1000, 9765, 9100) << 12000 << QRect(0, 0, 28800, 16200) << QPoint(16800, 1000) << true;
        // A 12000-wide window cannot fit an 11000-wide screen; its left edge goes to 0 rather than
        // off the screen.
        QTest::newRow("too wide: left edge stays on the screen")
            << QRect(2000, 0, 9765, 9100) << 12000 << QRect(0, 0, 11000, 16200) << QPoint(0, 0) << true;
        // The bottom at 9000 + 9100 = 18100 passes 16200; the new top 6600 puts it at 15700, 500
        // inside the screen.
        QTest::newRow("bottom beyond the screen")
            << QRect(1000, 9000, 9765, 9100) << 12000 << QRect(0, 0, 28800, 16200) << QPoint(1000, 6600) << true;
    }
    void unfolding()
    {
        QFETCH(QRect, fenster);
        QFETCH(int, breite);
        QFETCH(QRect, schirm);
        const dreimonat::Ausklappen a = dreimonat::Ausklappen_berechnen(fenster, breite, schirm);
        QTEST(a.platz, "platz");
        QTEST(a.verschoben, "verschoben");
    }

    void filter_window_place()
    {
        // Here the expected place works out to 11370 + 3000 - 2895 + 500 = 11975 across and 4020 +
        // 1500 - 1000 = 4520 down.
        QCOMPARE(dreimonat::Filterfenster_platz(QPoint(11370, 4020), QPoint(3000, 1500), 2895),
                 QPoint(11370 + 3000 - 2895 + 500, 4020 + 1500 - 1000));
    }

    void settings_clamped_data()
    {
        QTest::addColumn<QString>("abschnitt");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<int>("erwartet");
        const QString a = QStringLiteral("Tool_Kalender_3MK");
        const QString f = QStringLiteral("Tool_Kalender_3MK_Filter");
        // Sizes such as 0, 5 or a text that is no number load as 4.
        QTest::newRow("size 0") << a << "AnzeigeGroeße" << "0" << "groesse" << 4;
        QTest::newRow("size 5") << a << "AnzeigeGroeße" << "5" << "groesse" << 4;
        QTest::newRow("size 2") << a << "AnzeigeGroeße" << "2" << "groesse" << 2;
        QTest::newRow("size text") << a << "AnzeigeGroeße" << "gross" << "groesse" << 4;
        // Position 3 is out of range and loads as 1, the middle, while 2 is kept.
        QTest::newRow("position 3") << a << "AnzeigePositionAktuellerMonat" << "3" << "position" << 1;
        QTest::newRow("position 2") << a << "AnzeigePositionAktuellerMonat" << "2" << "position" << 2;
        QTest::newRow("first weekday 9") << a << "AnzeigeErsterWochentag" << "9" << "erster" << 8;
        QTest::newRow("first weekday 0") << a << "AnzeigeErsterWochentag" << "0" << "erster" << 8;
        QTest::newRow("first weekday 3") << a << "AnzeigeErsterWochentag" << "3" << "erster" << 3;
        // Month 13 gives no valid date, which shows as jahr -1.
        QTest::newRow("month 13") << a << "AnzeigeMonat" << "13" << "jahr" << -1;
        // Flags stored out of range, such as panel 2, state 3 or filter 7, load as 0; the today
        // mark -1 loads as 1.
        QTest::newRow("panel 2") << a << "Erweiterung" << "2" << "erweiterung" << 0;
        QTest::newRow("state 3") << a << "WindowState" << "3" << "zustand" << 0;
        QTest::newRow("filter 7") << f << "AnzeigeFilter" << "7" << "filter" << 0;
        QTest::newRow("today mark -1") << f << "AnzeigeFilter_Aktueller_Tag" << "-1" << "heute" << 1;
        QTest::newRow("Saturday 5") << f << "AnzeigeFilter_Samstag" << "5" << "samstag" << 0;
    }
    void settings_clamped()
    {
        QFETCH(QString, abschnitt);
        QFETCH(QString, schluessel);
        QFETCH(QString, wert);
        QFETCH(QString, feld);
        // Both sections are cleared and a valid date, 9 March 2025, is written first, so in each
        // row only the key under test is out of range; the row's own write comes last and wins, as
        // month 13 does over 3.
        Abschnitt_loeschen(Einstellungsdatei(), Abschnittsname(QStringLiteral("Tool_Kalender_3MK")));
        Abschnitt_loeschen(Einstellungsdatei(), Abschnittsname(QStringLiteral("Tool_Kalender_3MK_Filter")));
        Einstellung_setzen(QStringLiteral("Tool_Kalender_3MK"), QStringLiteral("AnzeigeJahr"), QStringLiteral("2025"));
        Einstellung_setzen(QStringLiteral("Tool_Kalender_3MK"), QStringLiteral("AnzeigeMonat"), QStringLiteral("3"));
        Einstellung_setzen(QStringLiteral("Tool_Kalender_3MK"), QStringLiteral("AnzeigeTag"), QStringLiteral("9"));
        Einstellung_setzen(abschnitt, schluessel, wert);
        const dreimonat::Einstellungen e = dreimonat::Einstellungen_laden();
        // Bools turn into 0 or 1 so that one comparison serves every field; filter_tage[5] is the
        // Saturday flag set by the last row.
        const QHash<QString, int> felder = {
            {QStringLiteral("groesse"), e.anzeigegroesse}, {QStringLiteral("position"), e.position},
            {QStringLiteral("erster"), e.erster_wochentag}, {QStringLiteral("jahr"), e.jahr},
            {QStringLiteral("erweiterung"), e.erweiterung}, {QStringLiteral("zustand"), e.fensterzustand},
            {QStringLiteral("filter"), e.filter_aktiv}, {QStringLiteral("heute"), e.filter_heute},
            {QStringLiteral("samstag"), e.filter_tage[5]},
        };
        QTEST(felder.value(feld), "erwartet");
    }

    void settings_round_trip()
    {
        dreimonat::Einstellungen e;
        e.x = 3000;
        e.y = 450;
        e.anzeigegroesse = 2;
        e.position = 0;
        e.erster_wochentag = 1;
        e.jahr = 2024;
        e.monat = 2;
        e.tag = 29;
        e.erweiterung = true;
        e.filter_aktiv = true;
        e.filter_heute = false;
        e.filter_tage = {true, false, true, false, true, true, false};
        dreimonat::Einstellungen_speichern(e);
        const dreimonat::Einstellungen g = dreimonat::Einstellungen_laden();
        QCOMPARE(g.x, 3000);
        QCOMPARE(g.y, 450);
        QCOMPARE(g.anzeigegroesse, 2);
        QCOMPARE(g.position, 0);
        QCOMPARE(g.erster_wochentag, 1);
        // Compared as one QDate, so 29 February 2024 must come back whole; the low values position
        // 0 and first weekday 1 must survive too.
        QCOMPARE(QDate(g.jahr, g.monat, g.tag), QDate(2024, 2, 29));
        QVERIFY(g.erweiterung);
        QVERIFY(g.filter_aktiv);
        QVERIFY(!g.filter_heute);
        QCOMPARE(g.filter_tage, e.filter_tage);
    }
};

// QTEST_GUILESS_MAIN starts only a core application, which is enough because no case here builds a
// widget.
QTEST_GUILESS_MAIN(TstDatum)
#include "tst_datum.moc"
