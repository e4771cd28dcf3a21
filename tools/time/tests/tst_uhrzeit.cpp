/*
 * Tests the clock window and the functions behind it: fitting text to a label by font size,
 * stepping one time unit without carry, analog dial geometry and painting, the tick interval to
 * the next whole second, time zone lines, timer activity and the saved display mode. Each test
 * starts from programm_frisch and closes its windows afterwards. Most install a Fake_Uhr through
 * Uhr_Ersatz and a time zone through TZ_setzen for the test's scope, declaring the clock before
 * its Uhr_Ersatz. One test instead moves the program's own simulated clock and first checks that
 * it is simulated.
 */
#include "Tool_Datum.h"
#include "Tool_Uhrzeit.h"
#include "zeitzonen_testhilfen.h"

#include "Mod_Platz.h"
#include "Mod_Programm.h"
#include "Mod_Variablen.h"
#include "Mod_Sprache.h"
#include "Mod_Gebietsschema.h"
#include "pfade.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Skin.h"
#include "Mod_Skin_Farben.h"
#include "fensterhilfen.h"
#include "programmhilfen.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace plmk;
using namespace plmk::testhilfen;
namespace V = Mod_Variablen;

namespace {

// Unlike the helpers of the date window tests these return null for a missing control, so a wrong
// name shows up as a crash or a failed null check.
QLabel* label(QWidget* w, const char* name)
{
    return w->findChild<QLabel*>(QLatin1String(name));
}

QPushButton* knopf(QWidget* w, const char* name)
{
    return w->findChild<QPushButton*>(QLatin1String(name));
}

QTimer* timer(QObject* w, const char* name)
{
    return w->findChild<QTimer*>(QLatin1String(name));
}

} // namespace

class TstUhrzeit : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        testhilfen::programm_frisch();
    }

    void cleanup() { testhilfen::fenster_schliessen(); }

    // The long zone names are shrunk to the largest half-point size that
    // fits; the guessed size must land on the same step as trying every one.
    void text_is_fitted_to_the_largest_size_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("breite");
        QTest::newRow("fits as it is") << "Berlin" << 110;
        QTest::newRow("a little too wide") << "Mitteleuropäische" << 105;
        QTest::newRow("much too wide") << "Ostaustralische Sommerzeit Standard" << 110;
        QTest::newRow("narrow line") << "Pazifik-Normalzeit" << 60;
        QTest::newRow("never below 5.5 points") << "Zentralafrikanische Normalzeit (Mosambik)" << 30;
    }

    void text_is_fitted_to_the_largest_size()
    {
        QFETCH(QString, text);
        QFETCH(int, breite);
        QLabel zeile;
        zeile.setFont(QFont(QStringLiteral("DejaVu Sans")));
        zeile.resize(breite, 20);
        Text_einpassen(&zeile, text, 8.25);
        // Fitting changes only the font size; the text itself must stay whole, not elided.
        QCOMPARE(zeile.text(), text);

        QFont f = zeile.font();
        qreal erwartet = 8.25;
        for (;; erwartet -= 0.5) {
            f.setPointSizeF(erwartet);
            if (erwartet <= 5.5 || QFontMetrics(f).horizontalAdvance(text) <= breite - 4)
                break;
        }
        QCOMPARE(zeile.font().pointSizeF(), erwartet);
    }

    // Only the chosen unit wraps within its own range: minute plus at 10:59:30 gives 10:00:30 with
    // the hour untouched, second minus at 23:59:00 gives 23:59:59, and milliseconds are kept.
    void step_without_carry_data()
    {
        QTest::addColumn<QTime>("vorher");
        QTest::addColumn<int>("einheit");
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QTime>("nachher");
        QTest::newRow("minute + at 59") << QTime(10, 59, 30) << int(Zeiteinheit::Minute) << 1 << QTime(10, 0, 30);
        QTest::newRow("minute - at 0") << QTime(10, 0, 0) << int(Zeiteinheit::Minute) << -1 << QTime(10, 59, 0);
        QTest::newRow("hour - at 0") << QTime(0, 15, 0) << int(Zeiteinheit::Stunde) << -1 << QTime(23, 15, 0);
        QTest::newRow("hour + at 23") << QTime(23, 5, 7) << int(Zeiteinheit::Stunde) << 1 << QTime(0, 5, 7);
        QTest::newRow("second + at 59") << QTime(10, 0, 59) << int(Zeiteinheit::Sekunde) << 1 << QTime(10, 0, 0);
        QTest::newRow("second - at 0") << QTime(23, 59, 0) << int(Zeiteinheit::Sekunde) << -1 << QTime(23, 59, 59);
        QTest::newRow("keeps milliseconds") << QTime(8, 8, 8, 420) << int(Zeiteinheit::Sekunde) << 1
                                            << QTime(8, 8, 9, 420);
    }

    void step_without_carry()
    {
        QFETCH(QTime, vorher);
        QFETCH(int, einheit);
        QFETCH(int, schritt);
        QFETCH(QTime, nachher);
        QCOMPARE(Uhrzeit_verstellt(vorher, Zeiteinheit(einheit), schritt), nachher);
    }

    // The buttons against the simulated backend every test runs with.
    void buttons_set_the_simulated_clock_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QTime>("vorher");
        QTest::addColumn<QTime>("nachher");
        QTest::newRow("cmd_MinutePlus") << "cmd_MinutePlus" << QTime(10, 59, 30) << QTime(10, 0, 30);
        QTest::newRow("cmd_MinuteMinus") << "cmd_MinuteMinus" << QTime(10, 0, 30) << QTime(10, 59, 30);
        QTest::newRow("cmd_StundeMinus") << "cmd_StundeMinus" << QTime(0, 15, 0) << QTime(23, 15, 0);
        QTest::newRow("cmd_StundePlus") << "cmd_StundePlus" << QTime(23, 15, 0) << QTime(0, 15, 0);
        QTest::newRow("cmd_SekundePlus") << "cmd_SekundePlus" << QTime(12, 0, 59) << QTime(12, 0, 0);
        QTest::newRow("cmd_SekundeMinus") << "cmd_SekundeMinus" << QTime(12, 0, 0) << QTime(12, 0, 59);
    }

    void buttons_set_the_simulated_clock()
    {
        QFETCH(QString, knopf);
        QFETCH(QTime, vorher);
        QFETCH(QTime, nachher);
        plattform::Uhr& uhr = plattform::Programm_Uhr();
        // Setting the real system clock from a test is ruled out before anything is changed.
        QVERIFY2(uhr.simuliert(), "tests must never set the real clock");
        const QDateTime jetzt = uhr.jetzt();
        const QDateTime start(jetzt.date(), vorher);
        // The offset is the milliseconds from the simulated now to the chosen start time on the
        // same date.
        QVERIFY(uhr.verstellen(jetzt.msecsTo(start), nullptr));

        Tool_Uhrzeit fenster;
        QTest::mouseClick(::knopf(fenster.container(), knopf.toLatin1().constData()), Qt::LeftButton);
        const QDateTime danach = uhr.jetzt();
        QCOMPARE(danach.date(), start.date()); // no carry into the date either
        // The simulated clock keeps running between setting and reading, so up to 900 ms past the
        // expected time is accepted, but never less.
        const int abweichung = QTime(nachher).msecsTo(danach.time());
        QVERIFY2(abweichung >= 0 && abweichung < 900, qPrintable(danach.toString()));
        QCOMPARE(label(fenster.container(), "lbl_Display_Zeit")->text(), Lange_Zeit(nachher));
    }

    // The clock's and the date's buttons across the hour skipped when summer
    // time starts (Europe/Berlin, 30 March 2025, 02:00 -> 03:00) and the hour
    // repeated when it ends (26 October 2025): the clock always moves, and a
    // local time that does not exist moves on by the gap.
    void buttons_across_summer_time_changes_data()
    {
        QTest::addColumn<bool>("datum");       // the date tool's button, else the clock's
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("vorher");   // local time, ISO with offset
        QTest::addColumn<QString>("nachher");  // local wall clock
        QTest::newRow("hour + into the gap") << false << "cmd_StundePlus" << "2025-03-30T01:30:00+01:00" << "2025-03-30T03:30:00";
        QTest::newRow("hour - into the gap") << false << "cmd_StundeMinus" << "2025-03-30T03:30:00+02:00" << "2025-03-30T01:30:00";
        QTest::newRow("hour + in the repeated hour") << false << "cmd_StundePlus" << "2025-10-26T01:30:00+02:00" << "2025-10-26T02:30:00";
        QTest::newRow("hour + out of the repeated hour") << false << "cmd_StundePlus" << "2025-10-26T02:30:00+01:00" << "2025-10-26T03:30:00";
        QTest::newRow("hour - into the repeated hour") << false << "cmd_StundeMinus" << "2025-10-26T03:30:00+01:00" << "2025-10-26T02:30:00";
        QTest::newRow("minute + before the gap") << false << "cmd_MinutePlus" << "2025-03-30T01:59:30+01:00" << "2025-03-30T01:00:30";
        QTest::newRow("second - after the gap") << false << "cmd_SekundeMinus" << "2025-03-30T03:00:00+02:00" << "2025-03-30T03:00:59";
        QTest::newRow("day + into the gap") << true << "cmd_TagPlus" << "2025-03-29T02:30:00+01:00" << "2025-03-30T03:30:00";
        QTest::newRow("day - into the gap") << true << "cmd_TagMinus" << "2025-03-31T02:30:00+02:00" << "2025-03-30T01:30:00";
        QTest::newRow("month - into the gap") << true << "cmd_MonatMinus" << "2025-04-30T02:30:00+02:00" << "2025-03-30T01:30:00";
        QTest::newRow("month + across the autumn change") << true << "cmd_MonatPlus" << "2025-09-26T02:30:00+02:00" << "2025-10-26T02:30:00";
        QTest::newRow("year + into the gap") << true << "cmd_JahrPus" << "2024-03-30T02:30:00+01:00" << "2025-03-30T03:30:00";
        QTest::newRow("year - into the gap") << true << "cmd_JahrMinus" << "2026-03-30T02:30:00+02:00" << "2025-03-30T01:30:00";
    }

    // vorher carries an offset so times in the repeated hour are unambiguous; nachher is compared
    // as local wall-clock text. For example hour plus from 01:30+01:00 on 30 March lands on 02:30,
    // which does not exist, and so moves on by the gap to 03:30; hour minus from 03:30+02:00 moves
    // back past the gap to 01:30.
    void buttons_across_summer_time_changes()
    {
        QFETCH(bool, datum);
        QFETCH(QString, knopf);
        QFETCH(QString, vorher);
        QFETCH(QString, nachher);
        TZ_setzen tz(QByteArray("Europe/Berlin"));
        Fake_Uhr uhr;
        uhr.setzen(vorher);
        Uhr_Ersatz ersatz(&uhr);
        // Both window types are held as Modulfenster, so one press path serves the date and the
        // clock buttons.
        std::unique_ptr<Modulfenster> fenster;
        if (datum)
            fenster = std::make_unique<Tool_Datum>();
        else
            fenster = std::make_unique<Tool_Uhrzeit>();
        QTest::mouseClick(::knopf(fenster->container(), knopf.toLatin1().constData()), Qt::LeftButton);
        // The clock moved, to that wall-clock time (in the repeated hour
        // either of its two occurrences will do).
        QVERIFY(uhr.zeit != QDateTime::fromString(vorher, Qt::ISODate));
        QCOMPARE(uhr.zeit.toLocalTime().toString(Qt::ISODate), nachher);
    }

    // In UTC the display and the fake clock agree, so the label must still read 10:59:30 after the
    // refused minute step, and the box's label must contain the clock's error text.
    void refusal_is_shown_and_time_stays()
    {
        Fake_Uhr feste;
        feste.zeit = utc(2025, 5, 6, 10, 59, 30);
        feste.verweigern = true;
        Uhr_Ersatz ersatz(&feste);
        TZ_setzen tz(QByteArray("UTC"));
        Tool_Uhrzeit fenster;
        QTest::mouseClick(knopf(fenster.container(), "cmd_MinutePlus"), Qt::LeftButton);
        QWidget* meldung = offenes_fenster("Tool_Uhrzeit_Msgbox");
        QVERIFY(meldung);
        QVERIFY(label(meldung, "lbl_Mldg")->text().contains(feste.fehler));
        QCOMPARE(label(fenster.container(), "lbl_Display_Zeit")->text(), QStringLiteral("10:59:30"));
        QCOMPARE(feste.zeit, utc(2025, 5, 6, 10, 59, 30));
    }

    // The hour hand's end at 10:30 traced: 10.5 hours at 30 degrees each is 315 degrees, and 280
    // twips at that angle gives 480 - 198 = 282 for x and 282 for y. At 12:30:45 the hour hand is
    // at 15 degrees, 480 + 72 = 552 and 480 - 270 = 210, so the seconds do not move it; the minute
    // hand at 30:45 still points straight down.
    void dial_geometry_data()
    {
        QTest::addColumn<QTime>("zeit");
        QTest::addColumn<QPoint>("stunde");
        QTest::addColumn<QPoint>("minute");
        QTest::addColumn<QPoint>("sekunde");
        QTest::addColumn<bool>("nachmittag");
        // Centre 480, 480; hour hand 280, minute hand 380, second hand 440 twips.
        QTest::newRow("10:30:00") << QTime(10, 30, 0) << QPoint(282, 282) << QPoint(480, 860) << QPoint(480, 40) << false;
        QTest::newRow("03:00:15") << QTime(3, 0, 15) << QPoint(760, 480) << QPoint(480, 100) << QPoint(920, 480) << false;
        QTest::newRow("12:30 is PM") << QTime(12, 30, 45) << QPoint(552, 210) << QPoint(480, 860) << QPoint(40, 480) << true;
        QTest::newRow("00:30 is AM") << QTime(0, 30, 45) << QPoint(552, 210) << QPoint(480, 860) << QPoint(40, 480) << false;
        QTest::newRow("21:00 points left") << QTime(21, 0, 0) << QPoint(200, 480) << QPoint(480, 100) << QPoint(480, 40) << true;
    }

    void dial_geometry()
    {
        QFETCH(QTime, zeit);
        QFETCH(QPoint, stunde);
        QFETCH(QPoint, minute);
        QFETCH(QPoint, sekunde);
        QFETCH(bool, nachmittag);
        // The last argument is passed as 10; it matches the half side of the hour marks below.
        const Zifferblatt b = Zifferblatt_berechnen(zeit, 480, 480, 10);
        QCOMPARE(b.stunde.p1(), QPoint(480, 480));
        QCOMPARE(b.stunde.p2(), stunde);
        QCOMPARE(b.minute.p2(), minute);
        QCOMPARE(b.sekunde.p2(), sekunde);
        QCOMPARE(b.nachmittag, nachmittag);
        QCOMPARE(b.zeigerbreite, 2);
        // Forty-eight mark lines are twelve squares of four sides each.
        QCOMPARE(b.marken.size(), 48);
        // The twelve o'clock mark: a square of half side 10 around (480, 20).
        QVERIFY(b.marken.contains(QLine(470, 10, 490, 10)));
    }

    void dial_window_at_half_past_ten()
    {
        Fake_Uhr feste;
        feste.zeit = utc(2025, 5, 6, 10, 30, 15);
        Uhr_Ersatz ersatz(&feste);
        TZ_setzen tz(QByteArray("UTC"));
        Tool_Uhrzeit fenster;
        // Switching to analog hides the digital time label, shows the dial and the digit labels,
        // and the dial's tooltip tells AM from PM.
        QTest::mouseClick(knopf(fenster.container(), "cmd_Analog"), Qt::LeftButton);
        QVERIFY(!fenster.Digitalanzeige());
        fenster.Analoguhr_zeichnen();
        auto* dial = fenster.container()->findChild<Analoguhr*>(QStringLiteral("Display_Analog"));
        QVERIFY(dial && !dial->isHidden());
        QCOMPARE(dial->size(), QSize(px(960), px(960)));
        QCOMPARE(dial->blatt().minute.p2(), QPoint(480, 860)); // straight down
        QCOMPARE(dial->blatt().stunde.p2(), QPoint(282, 282)); // between ten and eleven
        QCOMPARE(dial->toolTip(), QStringLiteral("AM"));
        QVERIFY(!label(fenster.container(), "lbl_Ziffer12")->isHidden());
        QVERIFY(label(fenster.container(), "lbl_Display_Zeit")->isHidden());

        // What is painted: the minute hand below the centre, nothing above it
        // (the second hand points to three o'clock).
        const QImage bild = dial->grab().toImage();
        const QColor grund = V::Farbe_Display_Hintergrund;
        // A pixel counts as painted when its colour differs from the display background by more
        // than 60 summed over red, green and blue. Each check accepts one of two neighbouring
        // pixels to allow for where the hand's line is rasterized.
        auto gezeichnet = [&](int x, int y) {
            const QColor c = bild.pixelColor(x, y);
            return std::abs(c.red() - grund.red()) + std::abs(c.green() - grund.green())
                       + std::abs(c.blue() - grund.blue()) > 60;
        };
        QVERIFY(gezeichnet(31, 50) || gezeichnet(32, 50));
        QVERIFY(!gezeichnet(32, 14));
        QVERIFY(gezeichnet(50, 31) || gezeichnet(50, 32));
    }

    void dial_tooltip_data()
    {
        QTest::addColumn<int>("stunde");
        QTest::addColumn<QString>("tip");
        QTest::newRow("12:30") << 12 << "PM";
        QTest::newRow("00:30") << 0 << "AM";
    }

    void dial_tooltip()
    {
        QFETCH(int, stunde);
        QFETCH(QString, tip);
        Fake_Uhr feste;
        feste.zeit = utc(2025, 5, 6, stunde, 30);
        Uhr_Ersatz ersatz(&feste);
        TZ_setzen tz(QByteArray("UTC"));
        // Storing "Aus" makes the window start in analog mode without a button press.
        Einstellung_setzen(QStringLiteral("Tool_Uhrzeit"), QStringLiteral("Modus_Digital"), QStringLiteral("Aus"));
        Tool_Uhrzeit fenster;
        fenster.Analoguhr_zeichnen();
        QCOMPARE(fenster.container()->findChild<Analoguhr*>()->toolTip(), tip);
    }

    // Kolkata has no summer time, so the summer-time line has no tooltip; after TZ changes to
    // Berlin the next zone tick must pick up the new zone, which in January is normal time with a
    // tooltip starting with a bracket.
    void zone_lines_follow_tz()
    {
        Fake_Uhr feste;
        feste.zeit = utc(2025, 1, 15);
        Uhr_Ersatz ersatz(&feste);
        TZ_setzen tz(QByteArray("Asia/Kolkata"));
        Tool_Uhrzeit fenster;
        fenster.aktivieren();
        fenster.Zeitzone_pruefen_Tick();
        QWidget* c = fenster.container();
        QCOMPARE(label(c, "lbl_Display_GMTZeitzone_GMT")->text(), QStringLiteral("(GMT +05:30)"));
        QCOMPARE(label(c, "lbl_Display_NameZeitzone")->text(), QStringLiteral("India Standard Time"));
        QCOMPARE(label(c, "lbl_Display_Zeitzone_NormalSommerzeit")->text(), QStringLiteral("Normal time"));
        QVERIFY(label(c, "lbl_Display_Zeitzone_NormalSommerzeit")->toolTip().isEmpty());
        QCOMPARE(label(c, "lbl_Display_NameZeitzone")->toolTip(), QStringLiteral("Time Zone: India Standard Time"));

        qputenv("TZ", "Europe/Berlin");
        fenster.Zeitzone_pruefen_Tick();
        QCOMPARE(label(c, "lbl_Display_GMTZeitzone_GMT")->text(), QStringLiteral("(GMT +01:00)"));
        QCOMPARE(label(c, "lbl_Display_NameZeitzone")->text(), QStringLiteral("Central European Time"));
        QCOMPARE(label(c, "lbl_Display_Zeitzone_NormalSommerzeit")->text(), QStringLiteral("Normal time"));
        QCOMPARE(label(c, "lbl_Display_NameZeitzone")->toolTip(),
                 QStringLiteral("Time Zone: Central European Standard Time"));
        QVERIFY(label(c, "lbl_Display_Zeitzone_NormalSommerzeit")->toolTip().startsWith(u'['));
    }

    // Both timers start with a 1 ms interval so the first tick comes at once; the zone check then
    // settles on 5000 ms. Deactivating stops both, yet in analog mode the dial timer still runs
    // once a minute after a redraw.
    void timers_follow_the_host()
    {
        Tool_Uhrzeit fenster;
        fenster.aktivieren();
        QVERIFY(timer(&fenster, "Zeit")->isActive());
        QCOMPARE(timer(&fenster, "Zeit")->interval(), 1);
        QVERIFY(timer(&fenster, "Zeitzone_pruefen")->isActive());
        QCOMPARE(timer(&fenster, "Zeitzone_pruefen")->interval(), 1);
        fenster.Zeitzone_pruefen_Tick();
        QCOMPARE(timer(&fenster, "Zeitzone_pruefen")->interval(), 5000);
        fenster.deaktivieren();
        QVERIFY(!timer(&fenster, "Zeit")->isActive());
        QVERIFY(!timer(&fenster, "Zeitzone_pruefen")->isActive());
        QCOMPARE(timer(&fenster, "Timer_Analog_Uhr")->interval(), 60000);
        // Hidden in analog mode the dial keeps being drawn once a minute.
        QTest::mouseClick(knopf(fenster.container(), "cmd_Analog"), Qt::LeftButton);
        fenster.Analoguhr_zeichnen();
        QVERIFY(timer(&fenster, "Timer_Analog_Uhr")->isActive());
        QCOMPARE(timer(&fenster, "Timer_Analog_Uhr")->interval(), 60000);
    }

    // The interval is the time to the next whole second plus 5 ms: 1000 - 250 + 5 = 755, and 1000
    // - 999 + 5 = 6.
    void ticks_aim_at_the_whole_second_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("intervall");
        QTest::newRow("on the second") << 0 << 1005;
        QTest::newRow("quarter past") << 250 << 755;
        QTest::newRow("just before") << 999 << 6;
    }

    void ticks_aim_at_the_whole_second()
    {
        QFETCH(int, ms);
        QFETCH(int, intervall);
        QCOMPARE(Takt_bis_zur_naechsten_Sekunde(QTime(10, 0, 0, ms)), intervall);
        Fake_Uhr feste;
        feste.zeit = utc(2025, 5, 6, 10, 0, 0).addMSecs(ms);
        Uhr_Ersatz ersatz(&feste);
        Tool_Uhrzeit fenster;
        fenster.aktivieren();
        // Zeit_Tick must set the running timer to the same interval the free function computes.
        fenster.Zeit_Tick();
        QCOMPARE(timer(&fenster, "Zeit")->interval(), intervall);
    }

    // Only "An" means digital; any other stored value, including an unknown one, means analog. The
    // current mode's button is disabled, and clicking the other one then schliessen stores the
    // flipped value.
    void display_mode_is_kept_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<bool>("digital");
        QTest::newRow("An") << "An" << true;
        QTest::newRow("Aus") << "Aus" << false;
        QTest::newRow("anything else") << "ja" << false;
    }

    void display_mode_is_kept()
    {
        QFETCH(QString, gespeichert);
        QFETCH(bool, digital);
        const QString abschnitt = QStringLiteral("Tool_Uhrzeit");
        Einstellung_setzen(abschnitt, QStringLiteral("Modus_Digital"), gespeichert);
        {
            Tool_Uhrzeit fenster;
            QCOMPARE(fenster.Digitalanzeige(), digital);
            QCOMPARE(knopf(fenster.container(), "cmd_Digital")->isEnabled(), !digital);
            QCOMPARE(knopf(fenster.container(), "cmd_Analog")->isEnabled(), digital);
            QTest::mouseClick(knopf(fenster.container(), digital ? "cmd_Analog" : "cmd_Digital"), Qt::LeftButton);
            fenster.schliessen();
        }
        QCOMPARE(Einstellung(abschnitt, QStringLiteral("Modus_Digital"), QString()),
                 digital ? QStringLiteral("Aus") : QStringLiteral("An"));
    }

    void time_font_follows_language_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("punkte");
        QTest::newRow("German") << "Deutsch" << 13;
        QTest::newRow("English") << "Englisch" << 11;
        QTest::newRow("Spanish") << "Spanisch" << 11;
    }

    // The digital time label's point size depends on the language: 13 for German, 11 for English
    // and Spanish.
    void time_font_follows_language()
    {
        QFETCH(QString, sprache);
        QFETCH(int, punkte);
        Sprache_setzen(sprache);
        Tool_Uhrzeit fenster;
        QCOMPARE(label(fenster.container(), "lbl_Display_Zeit")->font().pointSizeF(), qreal(punkte));
    }
};

QTEST_MAIN(TstUhrzeit)
#include "tst_uhrzeit.moc"
