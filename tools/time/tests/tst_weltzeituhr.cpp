/*
 * Tests the world clock window and its zone chooser window against a fixed instant, a set system
 * zone and settings written beforehand. Each test swaps the clock for a Fake_Uhr through
 * Uhr_Ersatz, sets TZ through TZ_setzen and stores the chosen zone, then builds Tool_Weltzeituhr
 * and reads its labels by object name. Settings and the system zone must be in place before
 * construction, because the labels are read right after it with no tick. Later steps drive
 * Timer_Tick or button clicks and check both the labels and what was written back to the settings
 * file.
 */
#include "Tool_Uhrzeit.h"
#include "Tool_Weltzeituhr.h"
#include "Tool_Weltzeituhr_Zeitzone2.h"
#include "zeitzonen.h"
#include "zeitzonen_testhilfen.h"

#include "Mod_Platz.h"
#include "Mod_Programm.h"
#include "Mod_Variablen.h"
#include "Mod_Sprache.h"
#include "ini_datei.h"
#include "pfade.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Skin_Farben.h"
#include "Mod_Steuerelemente.h"
#include "programmhilfen.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace plmk;
using namespace plmk::testhilfen;
namespace V = Mod_Variablen;

namespace {

// Settings section of the clock window: the chosen zone id under "Zeitzone", and in old files an
// index under "Auswahl_1".
const QString uhr_abschnitt = QStringLiteral("Tool_Weltzeituhr");
// Settings section of the chooser window: user designations under "Zz_<zone id>", the window place
// under "X", and in old files "<index>Zz" keys.
const QString wahl_abschnitt = QStringLiteral("Tool_Weltzeituhr_Zeitzone2");

// Returns a marker text instead of dereferencing null, so a renamed or absent label fails the
// QCOMPARE with a readable value rather than crashing.
QString text(QWidget* w, const char* name)
{
    QLabel* l = w->findChild<QLabel*>(QLatin1String(name));
    return l ? l->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// Reads the key straight from the settings file, not from the tool's memory, so tests see what was
// really stored; an empty optional is what the tests treat as a removed key.
std::optional<QString> gespeichert(const QString& wort, const QString& schluessel)
{
    return ini::lesen(Einstellungsdatei(), Abschnittsname(wort), schluessel);
}

} // namespace

class TstWeltzeituhr : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        testhilfen::programm_frisch();
    }

    void cleanup() { testhilfen::fenster_schliessen(); }

    // Worked rows: Kathmandu is UTC+5:45 and Kolkata UTC+5:30, so Kathmandu against Kolkata is
    // +00:15 and 10:00 UTC shows 15:45; Berlin in July (+2) against New York (-4) gives +06:00 and
    // 12:00; the same zone gives "00:00" with no sign.
    void difference_data()
    {
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("jetzt");
        QTest::addColumn<QString>("unterschied");
        QTest::addColumn<QString>("zeit");
        QTest::newRow("Kathmandu against Kolkata") << QByteArray("Asia/Kolkata") << "Asia/Kathmandu"
                                                   << utc(2025, 1, 15, 10) << "+00:15" << "15:45:00";
        QTest::newRow("Kolkata against Kathmandu") << QByteArray("Asia/Kathmandu") << "Asia/Kolkata"
                                                   << utc(2025, 1, 15, 10) << "-00:15" << "15:30:00";
        QTest::newRow("Kolkata against Berlin, winter") << QByteArray("Europe/Berlin") << "Asia/Kolkata"
                                                        << utc(2025, 1, 15, 10) << "+04:30" << "15:30:00";
        QTest::newRow("Berlin against New York, summer") << QByteArray("America/New_York") << "Europe/Berlin"
                                                         << utc(2025, 7, 15, 10) << "+06:00" << "12:00:00";
        QTest::newRow("same zone") << QByteArray("Europe/Berlin") << "Europe/Berlin" << utc(2025, 7, 15, 10)
                                   << "00:00" << "12:00:00";
    }

    // The clock is read only from the constructor's first display, so this checks that
    // construction alone computes the difference and the zone's time.
    void difference()
    {
        QFETCH(QByteArray, system);
        QFETCH(QString, zone);
        QFETCH(QDateTime, jetzt);
        QFETCH(QString, unterschied);
        QFETCH(QString, zeit);
        Fake_Uhr feste;
        feste.zeit = jetzt;
        Uhr_Ersatz ersatz(&feste);
        TZ_setzen tz(system);
        Einstellung_setzen(uhr_abschnitt, QStringLiteral("Zeitzone"), zone);
        Tool_Weltzeituhr uhr;
        QCOMPARE(text(uhr.container(), "lbl_Display_Unterschied"), unterschied);
        QCOMPARE(text(uhr.container(), "lbl_Display_Zeit"), zeit);
    }

    // Sets the instant one minute before Berlin's spring change: 00:59 UTC is 01:59 at +1,
    // Kolkata's 06:29 is 04:30 ahead.
    void summer_time_change_needs_no_restart()
    {
        Fake_Uhr feste;
        feste.zeit = utc(2025, 3, 30, 0, 59, 0); // Berlin: 01:59 normal time
        Uhr_Ersatz ersatz(&feste);
        TZ_setzen tz(QByteArray("Europe/Berlin"));
        Einstellung_setzen(uhr_abschnitt, QStringLiteral("Zeitzone"), QStringLiteral("Asia/Kolkata"));
        Tool_Weltzeituhr uhr;
        uhr.aktivieren();
        QWidget* c = uhr.container();
        QCOMPARE(text(c, "lbl_Display_Unterschied"), QStringLiteral("+04:30"));
        QCOMPARE(text(c, "lbl_Display_Zeit"), QStringLiteral("06:29:00"));

        // 01:01 UTC is now 03:01 at +2 in Berlin, so the difference shrinks to +03:30 while
        // Kolkata reads 06:31; a single tick must pick this up, and slot 1 (the system zone) must
        // now report summer time.
        feste.zeit = utc(2025, 3, 30, 1, 1, 0); // Berlin: 03:01 summer time
        uhr.Timer_Tick();
        QCOMPARE(text(c, "lbl_Display_Unterschied"), QStringLiteral("+03:30"));
        QCOMPARE(text(c, "lbl_Display_Zeit"), QStringLiteral("06:31:00"));
        QCOMPARE(Zonendaten_slot(1).Sommerzeit_aktiv, true);
    }

    void system_zone_change_needs_no_restart()
    {
        Fake_Uhr feste;
        feste.zeit = utc(2025, 1, 15, 10);
        Uhr_Ersatz ersatz(&feste);
        TZ_setzen tz(QByteArray("Europe/Berlin"));
        Einstellung_setzen(uhr_abschnitt, QStringLiteral("Zeitzone"), QStringLiteral("Asia/Kathmandu"));
        Tool_Weltzeituhr uhr;
        QCOMPARE(text(uhr.container(), "lbl_Display_Unterschied"), QStringLiteral("+04:45"));
        // TZ is changed directly, with no restart; the next tick must read the system zone again,
        // giving Kathmandu against Kolkata +00:15 and 10:00 UTC + 5:45 = 15:45.
        qputenv("TZ", "Asia/Kolkata");
        uhr.Timer_Tick();
        QCOMPARE(text(uhr.container(), "lbl_Display_Unterschied"), QStringLiteral("+00:15"));
        QCOMPARE(text(uhr.container(), "lbl_Display_Zeit"), QStringLiteral("15:45:00"));
    }

    void failed_evaluation_shows_dashes()
    {
        Fake_Uhr feste;
        feste.zeit = utc(2025, 1, 15, 10);
        Uhr_Ersatz ersatz(&feste);
        TZ_setzen tz(QByteArray("Europe/Berlin"));
        // A zone evaluated before must not show through.
        Zeitzone_auswerten(QStringLiteral("Asia/Kolkata"), false);
        // An id the zone database does not know makes the evaluation fail.
        Einstellung_setzen(uhr_abschnitt, QStringLiteral("Zeitzone"), QStringLiteral("Mars/Olympus_Mons"));
        Tool_Weltzeituhr uhr;
        // Every display label of the zone must fall back to "---" instead of keeping Kolkata's
        // values from the shared zone data.
        for (const char* name : {"lbl_Display_NameZeitzone", "lbl_Display_Zeitzone2_NormalSommerzeit",
                                 "lbl_Display_Unterschied", "lbl_Display_Zeitzone2_Datum", "lbl_Display_Zeit"})
            QCOMPARE(text(uhr.container(), name), QStringLiteral("---"));
        // With no valid zone there is no difference value either.
        QVERIFY(!uhr.Differenz());
    }

    void name_lines()
    {
        Fake_Uhr feste;
        feste.zeit = utc(2025, 7, 15, 10);
        Uhr_Ersatz ersatz(&feste);
        TZ_setzen tz(QByteArray("Europe/Berlin"));
        Einstellung_setzen(uhr_abschnitt, QStringLiteral("Zeitzone"), QStringLiteral("America/New_York"));
        {
            Tool_Weltzeituhr uhr;
            // In July the name line gives the zone's name without its state, the state line says
            // summer time, and the specific daylight name appears only in the time label's
            // tooltip; Berlin +2 against New York -4 gives -06:00.
            QCOMPARE(text(uhr.container(), "lbl_Display_NameZeitzone"), QStringLiteral("Eastern Time"));
            QCOMPARE(text(uhr.container(), "lbl_Display_Zeitzone2_NormalSommerzeit"), QStringLiteral("Summer time"));
            QCOMPARE(uhr.container()->findChild<QLabel*>(QStringLiteral("lbl_Display_Zeit"))->toolTip(),
                     QStringLiteral("Time: [Eastern Daylight Time]"));
            QCOMPARE(text(uhr.container(), "lbl_Display_Unterschied"), QStringLiteral("-06:00"));
        }
        // The inner scope has already destroyed the first window; a new one reads this designation
        // on construction, and it replaces the zone's name in the name line.
        Einstellung_setzen(wahl_abschnitt, QStringLiteral("Zz_America/New_York"), QStringLiteral("Office"));
        Tool_Weltzeituhr uhr;
        QCOMPARE(text(uhr.container(), "lbl_Display_NameZeitzone"), QStringLiteral("Office"));
    }

    void old_position_settings_are_taken_over_once()
    {
        const QStringList liste = Zeitzonen_auflisten();
        // Old settings stored zones as positions in this list, so the expected ids are worked out
        // from the same list the tool converts with.
        const int berlin = int(liste.indexOf(QStringLiteral("Europe/Berlin")));
        const int kathmandu = int(liste.indexOf(QStringLiteral("Asia/Kathmandu")));
        // Both zones must be found, past the first entry, for the stored indexes to stand for
        // them.
        QVERIFY(berlin > 0 && kathmandu > 0);
        Einstellung_setzen(uhr_abschnitt, QStringLiteral("Auswahl_1"), QString::number(berlin));
        Einstellung_setzen(wahl_abschnitt, QStringLiteral("%1Zz").arg(kathmandu), QStringLiteral("Nepal"));
        // An old key with an empty value, which must be removed without leaving a new entry
        // behind.
        Einstellung_setzen(wahl_abschnitt, QStringLiteral("0Zz"), QString());

        // Construction converts "Auswahl_1" to a "Zeitzone" id and each "<index>Zz" to "Zz_<id>",
        // writes the new keys and deletes the old ones, so the next start finds nothing to take
        // over.
        Tool_Weltzeituhr uhr;
        QCOMPARE(uhr.Auswahl().zone, QStringLiteral("Europe/Berlin"));
        QCOMPARE(uhr.Auswahl().bezeichnung(QStringLiteral("Asia/Kathmandu")), QStringLiteral("Nepal"));
        QCOMPARE(gespeichert(uhr_abschnitt, QStringLiteral("Zeitzone")), std::optional(QStringLiteral("Europe/Berlin")));
        QCOMPARE(gespeichert(wahl_abschnitt, QStringLiteral("Zz_Asia/Kathmandu")), std::optional(QStringLiteral("Nepal")));
        QVERIFY(!gespeichert(uhr_abschnitt, QStringLiteral("Auswahl_1")));
        QVERIFY(!gespeichert(wahl_abschnitt, QStringLiteral("%1Zz").arg(kathmandu)));
        QVERIFY(!gespeichert(wahl_abschnitt, QStringLiteral("0Zz")));
    }

    void chooser_accept_and_cancel()
    {
        Fake_Uhr feste;
        feste.zeit = utc(2025, 1, 15, 10);
        Uhr_Ersatz ersatz(&feste);
        TZ_setzen tz(QByteArray("Asia/Kolkata"));
        Einstellung_setzen(uhr_abschnitt, QStringLiteral("Zeitzone"), QStringLiteral("Europe/Berlin"));
        Tool_Weltzeituhr uhr;
        QTest::mouseClick(uhr.container()->findChild<QPushButton*>(QStringLiteral("cmd_Zeitzone_aendern")),
                          Qt::LeftButton);
        Tool_Weltzeituhr_Zeitzone2* w = uhr.Zeitzone_waehlen();
        QVERIFY(w->isVisible());
        // The upper part shows the system zone (Kolkata), which has no summer time, hence "---";
        // the chosen Berlin in January is 4:30 behind Kolkata, and without a designation that line
        // shows "---".
        QCOMPARE(text(w, "lbl_AktuelleZone_Zeitzone_Ausgabe"), QStringLiteral("India Standard Time"));
        QCOMPARE(text(w, "lbl_AktuelleZone_SommerZeit_Ausgabe"), QStringLiteral("---"));
        QCOMPARE(text(w, "lbl_Zeitzone2_Zeitzone_Ausgabe"), QStringLiteral("Central European Standard Time"));
        QCOMPARE(text(w, "lbl_Zeitzone2_Unterschied_Ausgabe"), QStringLiteral("-04:30"));
        QCOMPARE(text(w, "lbl_Zeitzone2_Bezeichnung_Ausgabe"), QStringLiteral("---"));
        QVERIFY(text(w, "lbl_Zeitzone2_Normalzeit_Ausgabe").startsWith(QStringLiteral("(GMT +01:00)   [")));
        QVERIFY(w->findChild<QLabel*>(QStringLiteral("lbl_Zeitzone2_Normalzeit_Ausgabe"))->font().underline());
        auto* ok = w->findChild<QPushButton*>(QStringLiteral("cmd_OK"));
        auto* uebernehmen = w->findChild<QPushButton*>(QStringLiteral("cmd_Uebernehmen"));
        auto* seite2 = w->findChild<QGroupBox*>(QStringLiteral("Frame_Zone2_aendern"));
        // The second page starts parked at x = px(7440) with OK shown and "Uebernehmen" hidden;
        // "Zone aendern" moves it to px(120) and swaps the two buttons.
        QVERIFY(!ok->isHidden() && uebernehmen->isHidden());
        QCOMPARE(seite2->x(), px(7440));

        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmd_Zone_Aendern")), Qt::LeftButton);
        QCOMPARE(seite2->x(), px(120));
        QVERIFY(ok->isHidden() && !uebernehmen->isHidden());
        auto* liste = w->findChild<QListWidget*>(QStringLiteral("List_Zeitzone2"));
        // The list opens on the currently chosen zone.
        QCOMPARE(liste->currentItem()->text(), QStringLiteral("Europe/Berlin"));

        // Cancel keeps the zone; a typed designation stays in memory.
        liste->setCurrentItem(liste->findItems(QStringLiteral("Asia/Kathmandu"), Qt::MatchExactly).first());
        // The preview difference follows the selected list item at once: Kathmandu against the
        // system's Kolkata is +00:15.
        QCOMPARE(text(w, "lbl_Zeitzone2_aendern_Unterschied_Ausgabe"), QStringLiteral("+00:15"));
        QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("tb_Zeitzone2_Bezeichnung")), QStringLiteral("Nepal"));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmd_Abbrechen")), Qt::LeftButton);
        QCOMPARE(uhr.Auswahl().zone, QStringLiteral("Europe/Berlin"));
        // Cancel must write nothing to the settings file.
        QVERIFY(!gespeichert(wahl_abschnitt, QStringLiteral("Zz_Asia/Kathmandu")));

        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmd_Zone_Aendern")), Qt::LeftButton);
        liste->setCurrentItem(liste->findItems(QStringLiteral("Asia/Kathmandu"), Qt::MatchExactly).first());
        // The designation typed before cancelling is shown again for the same zone after
        // reopening.
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("tb_Zeitzone2_Bezeichnung"))->text(), QStringLiteral("Nepal"));
        // Accepting stores zone and designation, refreshes both windows and parks the second page
        // again at px(7440).
        QTest::mouseClick(uebernehmen, Qt::LeftButton);
        QCOMPARE(uhr.Auswahl().zone, QStringLiteral("Asia/Kathmandu"));
        QCOMPARE(gespeichert(uhr_abschnitt, QStringLiteral("Zeitzone")), std::optional(QStringLiteral("Asia/Kathmandu")));
        QCOMPARE(gespeichert(wahl_abschnitt, QStringLiteral("Zz_Asia/Kathmandu")), std::optional(QStringLiteral("Nepal")));
        QCOMPARE(text(w, "lbl_Zeitzone2_Bezeichnung_Ausgabe"), QStringLiteral("Nepal"));
        QCOMPARE(text(uhr.container(), "lbl_Display_NameZeitzone"), QStringLiteral("Nepal"));
        QCOMPARE(text(uhr.container(), "lbl_Display_Unterschied"), QStringLiteral("+00:15"));
        QCOMPARE(seite2->x(), px(7440));

        // OK closes the window and stores its place.
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(gespeichert(wahl_abschnitt, QStringLiteral("X")));
        // Closing with OK stores the window's X place; the stored value must not be "-1000".
        QVERIFY(gespeichert(wahl_abschnitt, QStringLiteral("X")) != std::optional(QStringLiteral("-1000")));
    }

    // The two zone lines of the clock (system zone) and of the world clock,
    // for every zone of the list, in summer and in winter, in every
    // language: the first names the zone, whole; the second its state.
    void every_zone_shows_its_name_and_state_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::newRow("German") << "Deutsch";
        QTest::newRow("English") << "Englisch";
        QTest::newRow("Spanish") << "Spanisch";
    }
    // Collects every failure across all zones, both dates and both windows instead of stopping at
    // the first, so one run lists them all. The world clock evaluates into slot 2, the clock reads
    // the system zone into slot 1 after TZ is set to each id in turn.
    void every_zone_shows_its_name_and_state()
    {
        QFETCH(QString, sprache);
        V::Sprache = sprache;
        Fake_Uhr feste;
        Uhr_Ersatz ersatz(&feste);
        TZ_setzen tz(QByteArray("UTC"));
        Tool_Uhrzeit uhrzeit;
        Tool_Weltzeituhr welt;
        QStringList fehler;
        // The name line must be non-empty, one of the zone's names and painted in full (painted
        // text equals its text); the state line must equal Zonenzustand for the same data, also
        // uncut.
        const auto pruefen = [&fehler](QWidget* c, const char* name, const char* zustand, const Zonendaten& z) {
            const auto* zeile = c->findChild<Passzeile*>(QLatin1String(name));
            const auto* zweite = c->findChild<Passzeile*>(QLatin1String(zustand));
            if (!zeile || !zweite) {
                fehler << QStringLiteral("lines missing");
                return;
            }
            const QString ort = z.id + QStringLiteral(" (%1): ").arg(QLatin1String(name));
            if (zeile->text().isEmpty() || !z.Zonennamen.contains(zeile->text()))
                fehler << ort + QStringLiteral("\"%1\" is not a name of the zone").arg(zeile->text());
            if (zeile->gemalter_text() != zeile->text())
                fehler << ort + QStringLiteral("\"%1\" is cut").arg(zeile->text());
            if (zweite->text() != Zonenzustand(z) || zweite->gemalter_text() != zweite->text())
                fehler << ort + QStringLiteral("state line \"%1\"").arg(zweite->gemalter_text());
        };
        // Mid-January and mid-July, so zones of both hemispheres are checked in summer and in
        // normal time.
        for (const QDateTime& jetzt : {utc(2025, 1, 15), utc(2025, 7, 15)}) {
            feste.zeit = jetzt;
            for (const QString& id : Zeitzonen_auflisten()) {
                // The chosen zone is set in memory only, then evaluated and displayed by hand,
                // with no settings written.
                welt.Auswahl().zone = id;
                QVERIFY(Zeitzone_auswerten(id, false));
                welt.Weltzeituhr_anzeigen();
                pruefen(welt.container(), "lbl_Display_NameZeitzone", "lbl_Display_Zeitzone2_NormalSommerzeit",
                        Zonendaten_slot(2));
                qputenv("TZ", id.toUtf8());
                uhrzeit.Zeitzone_anzeigen();
                pruefen(uhrzeit.container(), "lbl_Display_NameZeitzone", "lbl_Display_Zeitzone_NormalSommerzeit",
                        Zonendaten_slot(1));
            }
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
    }
};

// QTEST_MAIN creates a QApplication, which the widgets under test need.
QTEST_MAIN(TstWeltzeituhr)
#include "tst_weltzeituhr.moc"
