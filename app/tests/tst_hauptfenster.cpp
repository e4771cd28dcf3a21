/*
 * Tests the main window, its menus and the program's start and end paths in one process, with two
 * registered test modules, fake file dialogs, a fake tray and a fake screen saver. Each test runs
 * between programm_frisch in init and Programm_zuruecksetzen in cleanup. Tests first write the
 * settings or globals they need, then start the window through starten. starten sets the language
 * before fetching the window. The checks then read the module list, menu actions found by object
 * name, palettes, settings and the debug lines.
 */
#include "Main_Debug.h"
#include "Main_Hauptfenster.h"
#include "Main_Menue.h"
#include "Mod_Debug.h"
#include "Mod_Platz.h"
#include "Mod_Programm.h"
#include "Modulfenster.h"

#include "Mod_cCommonDialog.h"
#include "klangplatz.h"

#include "Mod_Variablen.h"
#include "Mod_Sprache.h"
#include "ini_datei.h"
#include "pfade.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Skin.h"
#include "Mod_Skin_Farben.h"
#include "programmhilfen.h"
#include "testhilfen.h"
#include "fensterhilfen.h"
#include "fake_bildschirmschoner.h"
#include "fake_dialoge.h"
#include "fake_systray.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace plmk;
namespace V = Mod_Variablen;

namespace {

// A module with a display and two buttons, standing in for a real tool.
class Probemodul : public Modulfenster {
public:
    // Builds a display label and two buttons inside container(), then calls laden() once they
    // exist. The display and the first button get colour roles, so design switches reach them. The
    // second button has neither a role nor an object name; the focus test checks both buttons.
    explicit Probemodul(const QString& name) : Modulfenster(name)
    {
        display = new QLabel(container());
        display->setObjectName(QStringLiteral("Display"));
        // The design test reads this label's Window colour: (141, 154, 130) with the light display
        // and (10, 10, 10) with the dark one.
        Farbrolle_setzen(display, Farbrolle::Display);
        knopf = new QPushButton(QStringLiteral("Go"), container());
        knopf->setObjectName(QStringLiteral("cmd_An"));
        knopf2 = new QPushButton(QStringLiteral("Stop"), container());
        Farbrolle_setzen(knopf, Farbrolle::Knopf);
        laden();
    }
    // These counters let the focus test prove that a module switch deactivates the module it
    // leaves and activates the one it shows.
    void aktivieren() override { ++aktiviert; }
    void deaktivieren() override { ++deaktiviert; }
    QLabel* display;
    QPushButton* knopf;
    QPushButton* knopf2;
    int aktiviert = 0;
    int deaktiviert = 0;
};

// Looks an action up by object name among the program menu's children, not by its text, so the
// same name works in every language.
QAction* aktion(const char* name)
{
    return Menue().mnuProgramm()->findChild<QAction*>(QString::fromUtf8(name));
}

// Returns the module list's entries in the order shown, so a test can compare the whole list,
// order included, in one step.
QStringList liste(Main_Hauptfenster* h)
{
    QStringList l;
    for (int i = 0; i < h->Hauptmenue()->count(); ++i)
        l << h->Hauptmenue()->itemText(i);
    return l;
}

// Writes a setting before starten, so the window finds the value when it loads.
void schreiben(const QString& wort, const QString& schluessel, const QString& wert)
{
    Einstellung_setzen(wort, schluessel, wert);
}

} // namespace

class TstHauptfenster : public QObject {
    Q_OBJECT

    Main_Hauptfenster* starten(const QString& sprache = QStringLiteral("Deutsch"))
    {
        // The language is set before the window is fetched, because list_order expects the module
        // list built and sorted in that language.
        Sprache_setzen(sprache);
        Main_Hauptfenster* h = Hauptfenster_holen();
        return h;
    }

private slots:
    void initTestCase()
    {
        // Registered once for the whole run under the list keys Alarm and Lupe, so those two
        // entries yield a Probemodul. The tests fetch Alarm as vorhandenes_Modulfenster(1) and
        // Lupe as vorhandenes_Modulfenster(6).
        Modulfabrik_registrieren(QStringLiteral("Alarm"), [] { return new Probemodul(QStringLiteral("Tool_Alarm")); });
        Modulfabrik_registrieren(QStringLiteral("Lupe"), [] { return new Probemodul(QStringLiteral("Tool_Lupe")); });
    }

    void init()
    {
        // Every test starts from fresh program state; cleanup resets it again, so a window made in
        // one test is not reused by the next.
        testhilfen::programm_frisch();
    }

    void cleanup() { Programm_zuruecksetzen(); }

    // A data folder without the sounds (never seeded) takes the shipped
    // files, so a default sound is never a missing file; the user's own copy
    // comes first once there.
    void default_sound_falls_back_to_the_shipped_file()
    {
        // Records whether the shipped folder and file existed, so the test removes afterwards only
        // what it created itself.
        const QString mitgeliefert = pfade::mitgelieferte_daten();
        const bool war_da = QDir(mitgeliefert).exists();
        QVERIFY(QDir().mkpath(mitgeliefert));
        const QString schiff = mitgeliefert + QStringLiteral("/ringin.wav");
        const bool datei_war_da = QFileInfo::exists(schiff);
        if (!datei_war_da)
            testhilfen::anlegen(schiff, "RIFF");
        // Without the user's copy, the first lookup must fall back to the shipped file.
        QFile::remove(pfade::datendatei(QStringLiteral("ringin.wav")));

        QCOMPARE(Klang_Vorgabe(QStringLiteral("ISDN-Monitor")), schiff);
        testhilfen::anlegen(pfade::datendatei(QStringLiteral("ringin.wav")), "RIFF");
        // Once a user copy exists, it wins over the shipped file.
        QCOMPARE(Klang_Vorgabe(QStringLiteral("ISDN-Monitor")), pfade::datendatei(QStringLiteral("ringin.wav")));

        if (!datei_war_da)
            QFile::remove(schiff);
        if (!war_da)
            QDir(mitgeliefert).removeRecursively();
    }

    void list_order_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QStringList>("erwartet");
        // The expected lists follow each language's alphabetical order ignoring case, not
        // character codes. In English, "Calendar" comes before "CD Player" although 'D' has a
        // lower code than 'a'.
        QTest::newRow("German") << "Deutsch"
                                << QStringList{"Alarm", "CD-Player", "Countdown", "Datum", "Farb-Picker", "ISDN-Monitor",
                                               "Kalender", "Lupe", "Screenshot", "Stoppuhr", "Uhrzeit", "Weltzeituhr"};
        QTest::newRow("English") << "Englisch"
                                 << QStringList{"Alarm", "Calendar", "CD Player", "Clock", "Color Picker", "Countdown",
                                                "Date", "ISDN Monitor", "Magnifier", "Screenshot", "Stopwatch", "World Time"};
        QTest::newRow("Spanish") << "Spanisch"
                                 << QStringList{"Alarma", "Calendario", "CD-Player***", QString::fromUtf8("Cronómetro"),
                                                "Cuenta regresiva", "Fecha", "Hora universal", "Imagen pantalla", "Lupa",
                                                "Monitor RDSI", "Reloj", "Selector de color"};
    }

    void list_order()
    {
        QFETCH(QString, sprache);
        QFETCH(QStringList, erwartet);
        Main_Hauptfenster* h = starten(sprache);
        QCOMPARE(liste(h), erwartet);
        // A fresh start with no stored index selects the first entry, and the window has the fixed
        // size 121 x 350.
        QCOMPARE(h->Hauptmenue()->currentIndex(), 0);
        QCOMPARE(h->size(), QSize(121, 350));
        // The view menu lists the modules in the same order, with their access keys.
        for (int i = 1; i <= 12; ++i)
            QCOMPARE(Hotkey_entfernen(Menue().mnuAnzeigenModul(i)->text()), erwartet[i - 1]);
        // Only the selected module's panel shows, in the workspace.
        auto* alarm = static_cast<Probemodul*>(h->vorhandenes_Modulfenster(1));
        // isVisibleTo judges visibility relative to the window, so this works without showing the
        // window on screen.
        QVERIFY(alarm->container()->isVisibleTo(h));
        QCOMPARE(alarm->container()->parentWidget(), h->Workspace());
    }

    void stored_index_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<int>("versteckt");
        QTest::addColumn<int>("gewaehlt");
        // The index is stored as text. versteckt hides Datum, then Uhrzeit. With both hidden the
        // list has ten entries, indexes 0 to 9, so a stored 10 or 11 falls back to 0. A stored -1
        // keeps no selection, and a non-number gives 0.
        QTest::newRow("stored position") << "3" << 0 << 3;
        QTest::newRow("11 with ten entries") << "11" << 2 << 0;
        QTest::newRow("10 with ten entries") << "10" << 2 << 0;
        QTest::newRow("none selected") << "-1" << 0 << -1;
        QTest::newRow("not a number") << "x" << 0 << 0;
    }

    void stored_index()
    {
        QFETCH(QString, index);
        QFETCH(int, versteckt);
        QFETCH(int, gewaehlt);
        V::Benutzerprofil = QStringLiteral("test");
        schreiben(QStringLiteral("Main_Hauptfenster"), QStringLiteral("Menue Index"), index);
        if (versteckt >= 1)
            schreiben(QStringLiteral("mnuAnzeigenModul"), QStringLiteral("Datum"), QStringLiteral("Aus"));
        if (versteckt >= 2)
            schreiben(QStringLiteral("mnuAnzeigenModul"), QStringLiteral("Uhrzeit"), QStringLiteral("Aus"));
        Main_Hauptfenster* h = starten();
        // Each hidden module takes its entry out of the list: 12, 11 or 10 entries.
        QCOMPARE(h->Hauptmenue()->count(), 12 - versteckt);
        QCOMPARE(h->Hauptmenue()->currentIndex(), gewaehlt);
    }

    void hiding_the_shown_module_selects_the_first()
    {
        // In the German sorted list, index 7 is Lupe: Alarm, CD-Player, Countdown, Datum,
        // Farb-Picker, ISDN-Monitor, Kalender, then Lupe.
        schreiben(QStringLiteral("Main_Hauptfenster"), QStringLiteral("Menue Index"), QStringLiteral("7")); // Lupe
        Main_Hauptfenster* h = starten();
        QCOMPARE(h->Hauptmenue()->currentText(), QStringLiteral("Lupe"));
        QPointer<Modulfenster> lupe = h->vorhandenes_Modulfenster(6);
        QVERIFY(lupe);
        // View menu entry 8 is list index 7, Lupe, with its access key.
        QAction* eintrag = Menue().mnuAnzeigenModul(8);
        QCOMPARE(eintrag->text(), QStringLiteral("&Lupe"));
        eintrag->trigger();
        QVERIFY(!lupe); // its windows were closed
        QCOMPARE(h->Hauptmenue()->count(), 11);
        QCOMPARE(h->Hauptmenue()->currentText(), QStringLiteral("Alarm"));
        // The "?" default tells a missing key apart from a stored "Aus"; the hidden state must be
        // written.
        QCOMPARE(Einstellung(QStringLiteral("mnuAnzeigenModul"), QStringLiteral("Lupe"), QStringLiteral("?")), QStringLiteral("Aus"));
        // The next switch makes its window again, hidden, so it keeps its place.
        QVERIFY(h->vorhandenes_Modulfenster(6));
        QVERIFY(!h->vorhandenes_Modulfenster(6)->container()->isVisibleTo(h));
    }

    void hiding_all_disables_the_list()
    {
        Main_Hauptfenster* h = starten();
        // Hiding all empties and disables the list and flips which of the two actions is enabled.
        // Each module is either not made or made with its panel hidden, hence the null check.
        aktion("mnuAnzeigenModulAlleAusblenden")->trigger();
        QCOMPARE(h->Hauptmenue()->count(), 0);
        QVERIFY(!h->Hauptmenue()->isEnabled());
        QVERIFY(!aktion("mnuAnzeigenModulAlleAusblenden")->isEnabled());
        QVERIFY(aktion("mnuAnzeigenModulAlleEinblenden")->isEnabled());
        for (int n = 1; n <= 12; ++n) {
            Modulfenster* m = h->vorhandenes_Modulfenster(n);
            QVERIFY(!m || !m->container()->isVisibleTo(h));
        }
        aktion("mnuAnzeigenModulAlleEinblenden")->trigger();
        QCOMPARE(h->Hauptmenue()->count(), 12);
        QVERIFY(h->Hauptmenue()->isEnabled());
        QVERIFY(!aktion("mnuAnzeigenModulAlleEinblenden")->isEnabled());
    }

    void language_switch_keeps_the_module()
    {
        schreiben(QStringLiteral("Main_Hauptfenster"), QStringLiteral("Menue Index"), QStringLiteral("7"));
        Main_Hauptfenster* h = starten();
        QCOMPARE(h->Hauptmenue()->currentText(), QStringLiteral("Lupe"));
        // Lupe stays selected across the switch although its place moves from 7 in German to 8 in
        // English, where "Magnifier" sorts after "ISDN Monitor".
        aktion("mnuSpracheEnglisch")->trigger();
        QCOMPARE(h->Hauptmenue()->currentText(), QStringLiteral("Magnifier"));
        QCOMPARE(h->Hauptmenue()->currentIndex(), 8);
        QVERIFY(aktion("mnuSpracheEnglisch")->isChecked());
        // The chosen language's action is checked and disabled, so it cannot be chosen again; the
        // other stays enabled.
        QVERIFY(!aktion("mnuSpracheEnglisch")->isEnabled());
        QVERIFY(aktion("mnuSpracheDeutsch")->isEnabled());
        QCOMPARE(aktion("mnuBeenden")->text(), QStringLiteral("&Exit"));
        // Spanish marks neither language.
        Sprache_wechseln(QStringLiteral("Spanisch"));
        // The test refreshes the menu itself after Sprache_wechseln, before reading the language
        // marks.
        Menue().Menue_aktualisieren();
        QVERIFY(!aktion("mnuSpracheEnglisch")->isChecked() && aktion("mnuSpracheEnglisch")->isEnabled());
        QVERIFY(!aktion("mnuSpracheDeutsch")->isChecked() && aktion("mnuSpracheDeutsch")->isEnabled());
        QCOMPARE(h->Hauptmenue()->currentText(), QStringLiteral("Lupa"));
    }

    void design_marks_and_colours_of_hidden_modules()
    {
        Main_Hauptfenster* h = starten();
        // A fresh start shows the silver background and the light display.
        QVERIFY(aktion("mnuDesignHintergrundSilber")->isChecked());
        QVERIFY(aktion("mnuDesignDisplayHell")->isChecked());
        // Lupe is not the shown module, yet its display and button must follow design switches as
        // well.
        auto* lupe = static_cast<Probemodul*>(h->vorhandenes_Modulfenster(6)); // not shown
        QCOMPARE(lupe->display->palette().color(QPalette::Window), QColor(141, 154, 130));
        aktion("mnuDesignDisplayDunkel")->trigger();
        QVERIFY(aktion("mnuDesignDisplayDunkel")->isChecked() && !aktion("mnuDesignDisplayHell")->isChecked());
        QCOMPARE(lupe->display->palette().color(QPalette::Window), QColor(10, 10, 10));
        aktion("mnuDesignHintergrundBlau")->trigger();
        QVERIFY(aktion("mnuDesignHintergrundBlau")->isChecked() && !aktion("mnuDesignHintergrundSilber")->isChecked());
        QCOMPARE(lupe->knopf->palette().color(QPalette::Button), QColor(36, 34, 48));
        QCOMPARE(h->Hauptmenue()->palette().color(QPalette::Base), QColor(42, 40, 61));
        // The menu's Blau and Dunkel map to the stored names Skin1 and Display2.
        QCOMPARE(V::Skin, QStringLiteral("Skin1"));
        QCOMPARE(V::Display, QStringLiteral("Display2"));
    }

    // A skin or display name the program does not know (a hand edit) gives
    // the default look, never an uncoloured window.
    void unknown_skin_gives_the_default_look()
    {
        // Names the program does not know, set before the window loads.
        V::Skin = QStringLiteral("Skin9");
        V::Display = QStringLiteral("dunkel");
        Main_Hauptfenster* h = starten();
        // These are the default look's list colours, so an unknown skin falls back to the default
        // look.
        QCOMPARE(h->Hauptmenue()->palette().color(QPalette::Base), QColor(175, 179, 182));
        QCOMPARE(h->Hauptmenue()->palette().color(QPalette::Text), QColor(15, 16, 17));
        // The default skin's head and workspace pictures are loaded, not left empty.
        QVERIFY(!Skin_Hauptfenster().kopf.isNull() && !Skin_Hauptfenster().workspace.isNull());
    }

    void sound_slots()
    {
        Sprache_setzen(QStringLiteral("Deutsch"));
        const QString fehlt = pfade::datendatei(QStringLiteral("weg.mp3"));
        const QString da = pfade::datendatei(QStringLiteral("da.wav"));
        QFile f(da);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // Slot Alarm points at a file that does not exist but is stored as on; slot Countdown
        // points at an empty file that does exist.
        schreiben(QStringLiteral("Audio_Dateien"), QStringLiteral("Alarm"), fehlt);
        schreiben(QStringLiteral("Audio_Dateien"), QStringLiteral("Alarm_Status"), QStringLiteral("An"));
        schreiben(QStringLiteral("Audio_Dateien"), QStringLiteral("Countdown"), da);
        starten();
        Main_Menue& m = Menue();
        // Slots in list order: Alarm, Countdown, ISDN-Monitor.
        QCOMPARE(m.klangplatz(1).schluessel, QStringLiteral("Alarm"));
        QCOMPARE(m.klangplatz(2).schluessel, QStringLiteral("Countdown"));
        QCOMPARE(m.klangplatz(3).schluessel, QStringLiteral("ISDN-Monitor"));
        QMenu* datei1 = m.mnuProgramm()->findChild<QMenu*>(QStringLiteral("mnuAudioDateienEintrag1Datei"));
        // A missing file shows as "leer" with its submenu disabled and the slot turned off despite
        // the stored "An". Loading a file stays possible.
        QCOMPARE(datei1->title(), QStringLiteral("leer"));
        QVERIFY(!datei1->isEnabled());
        QCOMPARE(m.klangplatz(1).an, false);
        QVERIFY(aktion("mnuAudioDateienEintrag1DateiLaden")->isEnabled());
        // An existing file shows by its file name only, not its full path.
        QCOMPARE(m.mnuProgramm()->findChild<QMenu*>(QStringLiteral("mnuAudioDateienEintrag2Datei"))->title(), QStringLiteral("da.wav"));
        // Off and on again.
        aktion("mnuAudioDateienEintrag2Aus")->trigger();
        QCOMPARE(m.klangplatz(2).an, false);
        QVERIFY(!aktion("mnuAudioDateienEintrag2Aus")->isEnabled());
        aktion("mnuAudioDateienEintrag2An")->trigger();
        // Turning the slot back on writes "An" to its status key.
        QCOMPARE(Einstellung(QStringLiteral("Audio_Dateien"), QStringLiteral("Countdown_Status"), QStringLiteral("?")), QStringLiteral("An"));
        // Loading a file that exists fills the empty slot; a missing one changes nothing.
        testhilfen::Fake_Dialoge dialoge;
        testhilfen::Dialoge_Ersatz ersatz(&dialoge);
        // Sets the path the fake dialog hands to the next load, which lets the test choose missing
        // and existing files in turn.
        const auto waehlt = [&](const QString& name) { dialoge.antworten = {pfade::datendatei(name)}; };
        waehlt(QStringLiteral("nichtda.mp3"));
        aktion("mnuAudioDateienEintrag1DateiLaden")->trigger();
        // A chosen file that does not exist leaves the empty slot as it was.
        QCOMPARE(m.klangplatz(1).name, QStringLiteral("leer"));
        waehlt(QStringLiteral("da.wav"));
        aktion("mnuAudioDateienEintrag1DateiLaden")->trigger();
        QCOMPARE(m.klangplatz(1).name, QStringLiteral("da.wav"));
        // An existing file fills the slot and turns it on.
        QCOMPARE(m.klangplatz(1).an, true);
    }

    void profile_and_topmost()
    {
        Main_Hauptfenster* h = starten();
        // The user profile is active on a fresh start. Turning it off switches to the shared
        // profile "All", and turning it on restores a name other than "All".
        QVERIFY(aktion("mnuBenutzerprofilUserAn")->isChecked());
        aktion("mnuBenutzerprofilUserAus")->trigger();
        QCOMPARE(V::Benutzerprofil, QStringLiteral("All"));
        QVERIFY(aktion("mnuBenutzerprofilUserAus")->isChecked() && !aktion("mnuBenutzerprofilUserAus")->isEnabled());
        aktion("mnuBenutzerprofilUserAn")->trigger();
        QVERIFY(!V::Benutzerprofil.isEmpty() && V::Benutzerprofil != u"All");

        // Each trigger toggles topmost mode, the window's stay-on-top flag and the stored
        // "Vordergrund-Modus".
        aktion("mnuImVordergrund")->trigger();
        QCOMPARE(V::Vordergrund_Modus, true);
        QVERIFY(h->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(Einstellung(QStringLiteral("Programm"), QStringLiteral("Vordergrund-Modus"), QStringLiteral("?")), QStringLiteral("An"));
        aktion("mnuImVordergrund")->trigger();
        QVERIFY(!(h->windowFlags() & Qt::WindowStaysOnTopHint));
    }

    void buttons_of_the_shown_module_never_take_focus()
    {
        Main_Hauptfenster* h = starten();
        auto* alarm = static_cast<Probemodul*>(h->vorhandenes_Modulfenster(1));
        // Both buttons of the shown module, with or without a colour role, refuse focus.
        QCOMPARE(alarm->knopf->focusPolicy(), Qt::NoFocus);
        QCOMPARE(alarm->knopf2->focusPolicy(), Qt::NoFocus);
        h->show();
        QVERIFY(QTest::qWaitForWindowExposed(h));
        for (int i = 0; i < 5; ++i) {
            // Five Tab presses must never leave a push button with focus.
            QTest::keyClick(h, Qt::Key_Tab);
            QVERIFY(!qobject_cast<QPushButton*>(QApplication::focusWidget()));
        }
        // Shown elsewhere, the buttons get their focus back.
        h->Hauptmenue()->setCurrentIndex(7);
        h->Modul_umschalten();
        // Alarm, no longer shown, gets its buttons' focus back and is deactivated. Lupe, now
        // shown, is activated and its button refuses focus.
        QVERIFY(alarm->knopf->focusPolicy() != Qt::NoFocus);
        QVERIFY(alarm->deaktiviert > 0);
        auto* lupe = static_cast<Probemodul*>(h->vorhandenes_Modulfenster(6));
        QVERIFY(lupe->aktiviert > 0);
        QCOMPARE(lupe->knopf->focusPolicy(), Qt::NoFocus);
    }

    void end_stores_the_state()
    {
        // Debug mode is turned on and the log cleared, so the lines checked below come from this
        // test alone.
        V::Debugmodus = true;
        Debug_zuruecksetzen();
        Main_Hauptfenster* h = starten(QStringLiteral("Englisch"));
        // Stored places are pixels times 15: 300 x 15 = 4500 and 150 x 15 = 2250.
        h->move(300, 150);
        h->Hauptmenue()->setCurrentIndex(4);
        V::Skin = QStringLiteral("Skin2");
        // The debug window asks before it lets the program end: confirm it.
        QTimer bestaetigen;
        connect(&bestaetigen, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        bestaetigen.start(50);
        Programm_Ende();
        QCOMPARE(Einstellung(QStringLiteral("Main_Hauptfenster"), QStringLiteral("X"), QStringLiteral("?")), QStringLiteral("4500"));
        QCOMPARE(Einstellung(QStringLiteral("Main_Hauptfenster"), QStringLiteral("Y"), QStringLiteral("?")), QStringLiteral("2250"));
        QCOMPARE(Einstellung(QStringLiteral("Main_Hauptfenster"), QStringLiteral("Menue Index"), QStringLiteral("?")), QStringLiteral("4"));
        QCOMPARE(Einstellung(QStringLiteral("Programm"), QStringLiteral("Skin"), QStringLiteral("?")), QStringLiteral("Skin2"));
        QCOMPARE(Einstellung(QStringLiteral("Programm"), QStringLiteral("Mod_Sprache.Sprache"), QStringLiteral("?")), QStringLiteral("Englisch"));
        // Load and close lines: "time: window: event".
        const QRegularExpression zeile(QStringLiteral("^\\d\\d?[:.]\\d\\d[:.]\\d\\d( [AP]M)?: Main_Hauptfenster: Form_Load$"));
        bool geladen = false, geschlossen = false;
        for (const QString& z : Debug_Zeilen()) {
            geladen = geladen || zeile.match(z).hasMatch();
            // The close line ends with Form_QueryUnload and two numbers, separated by three
            // spaces.
            geschlossen = geschlossen || z.endsWith(QLatin1String(": Main_Hauptfenster: Form_QueryUnload   0   1"));
        }
        QVERIFY2(geladen && geschlossen, qPrintable(Debug_Zeilen().join(u'\n')));
        // A second end does nothing.
        schreiben(QStringLiteral("Programm"), QStringLiteral("Skin"), QStringLiteral("Skin1"));
        Programm_Ende();
        QCOMPARE(Einstellung(QStringLiteral("Programm"), QStringLiteral("Skin"), QStringLiteral("?")), QStringLiteral("Skin1"));
    }

    // With "/debug" the program's end writes the settings before the debug
    // window asks "Debug Ende" (a kill at logout while it asks loses
    // nothing), and the debug window closes last, so the other windows'
    // closing lines are in it. The tray writes its load line too.
    void with_debug_the_end_writes_first_and_asks_last()
    {
        V::Debugmodus = true;
        Debug_zuruecksetzen();
        Systray_starten(); // loads the main window, which opens the debug window
        Main_Hauptfenster* h = Hauptfenster();
        QVERIFY(h);
        h->move(300, 150);
        QVERIFY(testhilfen::offenes_fenster(QStringLiteral("Main_Debug")));
        QString datei_bei_frage;
        QStringList zeilen_bei_frage;
        QTimer bestaetigen;
        // At the moment of the question, a copy of the settings file and of the debug lines is
        // taken before the window is closed. X=4500 in that copy proves the file was written
        // before asking.
        connect(&bestaetigen, &QTimer::timeout, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                datei_bei_frage = QString::fromUtf8(testhilfen::inhalt(pfade::datendatei(QStringLiteral("plmk.cfg"))));
                zeilen_bei_frage = Debug_Zeilen();
                w->close();
            }
        });
        bestaetigen.start(20);
        Programm_Ende();
        QVERIFY2(datei_bei_frage.contains(QLatin1String("X=4500\r\n")), qPrintable(datei_bei_frage));
        const QString zeilen = zeilen_bei_frage.join(u'\n');
        QVERIFY2(zeilen.contains(QLatin1String(": Main_Hauptfenster: Form_QueryUnload")), qPrintable(zeilen));
        QVERIFY2(zeilen.contains(QLatin1String(": Main_Systray: Form_Load")), qPrintable(zeilen));
    }

    void tray_start_and_texts()
    {
        Sprache_setzen(QStringLiteral("Deutsch"));
        // A start that is not an autorun shows the main window and leaves tray mode off.
        Systray_starten(); // not "/autorun": the main window comes up
        QVERIFY(Hauptfenster() && Hauptfenster()->isVisible());
        QCOMPARE(V::Systray_Modus, false);
        QMenu* tray = Menue().mnuSystray();
        QCOMPARE(tray->findChild<QAction*>(QString::fromUtf8("mnuSystray_ProgrammÖffnen"))->text(),
                 QString::fromUtf8("Programm &öffnen"));
        QCOMPARE(tray->findChild<QAction*>(QStringLiteral("mnuSystray_Beenden"))->text(), QStringLiteral("&Beenden"));
        // Hidden to the tray and back: same place, same module.
        Main_Hauptfenster* h = Hauptfenster();
        // Place and module are recorded before hiding, to be compared after reopening from the
        // tray menu.
        h->move(40, 60);
        const int modul = h->Hauptmenue()->currentIndex();
        h->in_den_Systray();
        // Only with a tray available does hiding leave the window invisible in tray mode; either
        // way, reopening must restore it.
        if (Systray_verfuegbar()) {
            QVERIFY(!h->isVisible());
            QCOMPARE(V::Systray_Modus, true);
        }
        tray->findChild<QAction*>(QString::fromUtf8("mnuSystray_ProgrammÖffnen"))->trigger();
        QVERIFY(h->isVisible());
        QCOMPARE(h->pos(), QPoint(40, 60));
        QCOMPARE(h->Hauptmenue()->currentIndex(), modul);
        QCOMPARE(V::Systray_Modus, false);
    }

    void autorun_keeps_the_window_closed()
    {
        V::Autorun = true;
        int eingeschaltet = 0;
        // The autorun callback must run exactly once during Systray_starten.
        Bei_Autorun([&] { ++eingeschaltet; });
        Systray_starten();
        QCOMPARE(eingeschaltet, 1);
        if (Systray_verfuegbar()) {
            // With a tray, an autorun start makes no main window at all.
            QVERIFY(!Hauptfenster());
            QCOMPARE(V::Systray_Modus, true);
        } else {
            // Nowhere to come back from: the window waits minimised instead.
            QVERIFY(Hauptfenster() && Hauptfenster()->isMinimized());
        }
    }

    // The tray icon through the tray service: made with its tip, picture and
    // menu, shown last, a click brings the window back; without a tray host
    // hiding minimises and an autorun start waits minimised; the orderly end
    // removes the icon.
    void tray_icon_through_the_service_data()
    {
        QTest::addColumn<bool>("host");
        QTest::newRow("tray host") << true;
        QTest::newRow("no tray host") << false;
    }
    void tray_icon_through_the_service()
    {
        QFETCH(bool, host);
        testhilfen::Fake_Systray tray;
        // Installs the fake tray for this test; host_da chooses whether a tray host is present.
        testhilfen::Systray_Ersatz ersatz(&tray);
        tray.host_da = host;
        Sprache_setzen(QStringLiteral("Deutsch"));
        Systray_starten();
        testhilfen::Fake_Traysymbol* symbol = tray.symbol(QStringLiteral("Systray_Symbol"));
        QVERIFY(symbol);
        // The icon is shown with the window's caption as its tip, the tray menu and a single
        // picture. The picture is the application icon, compared by cache key.
        QVERIFY(symbol->gezeigt);
        QCOMPARE(symbol->tipp, Sprachtext(QStringLiteral("Main_Hauptfenster"), QStringLiteral("Main_Hauptfenster.Caption")));
        QVERIFY(!symbol->tipp.isEmpty());
        QCOMPARE(symbol->menue, Menue().mnuSystray());
        QCOMPARE(symbol->bilder.size(), 1);
        QCOMPARE(symbol->bilder.constFirst().cacheKey(), QApplication::windowIcon().cacheKey());

        Main_Hauptfenster* h = Hauptfenster();
        QVERIFY(h && h->isVisible());
        h->in_den_Systray();
        // With a host, hiding enters tray mode and a click on the icon brings the window back.
        // Without one, hiding only minimises and tray mode stays off.
        if (host) {
            QVERIFY(!h->isVisible());
            QCOMPARE(V::Systray_Modus, true);
            symbol->klicken();
            QVERIFY(h->isVisible());
            QCOMPARE(V::Systray_Modus, false);
        } else {
            QVERIFY(h->isMinimized());
            QCOMPARE(V::Systray_Modus, false);
        }
        Programm_Ende();
        // The orderly end leaves no tray icon behind.
        QVERIFY(tray.symbole.isEmpty());
    }

    void autorun_without_tray_host_waits_minimised()
    {
        testhilfen::Fake_Systray tray;
        testhilfen::Systray_Ersatz ersatz(&tray);
        tray.host_da = false;
        V::Autorun = true;
        Systray_starten();
        // Without a tray host, an autorun start makes the window minimised instead of hidden, and
        // still shows the icon.
        QVERIFY(Hauptfenster() && Hauptfenster()->isMinimized());
        QCOMPARE(V::Systray_Modus, false);
        QVERIFY(tray.symbol(QStringLiteral("Systray_Symbol"))->gezeigt);
        // A reset also removes the icon.
        Programm_zuruecksetzen();
        QVERIFY(tray.symbole.isEmpty());
    }

    // Bringing the main window forward ends a running screen saver first, and
    // tells the desktop of user activity also when none runs.
    void bringing_forward_ends_the_screen_saver_data()
    {
        QTest::addColumn<bool>("laeuft");
        QTest::newRow("saver running") << true;
        QTest::newRow("no saver") << false;
    }
    void bringing_forward_ends_the_screen_saver()
    {
        QFETCH(bool, laeuft);
        testhilfen::Fake_Bildschirmschoner schoner;
        testhilfen::Bildschirmschoner_Ersatz ersatz(&schoner);
        schoner.laeuft = laeuft;
        V::Systray_Modus = true;
        // Called while in tray mode; afterwards the window is visible and tray mode is off.
        Hauptfenster_hervorholen();
        QCOMPARE(schoner.gefragt, 1);
        // beendet counts 1 even in the "no saver" row, where laeuft is false; the desktop is told
        // of user activity in both cases.
        QCOMPARE(schoner.beendet, 1);
        QVERIFY(Hauptfenster() && Hauptfenster()->isVisible());
        QCOMPARE(V::Systray_Modus, false);
    }

    void placement_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QPoint>("erwartet");
        const QList<QRect> schirm = {QRect(0, 0, 1280, 800)};
        Q_UNUSED(schirm);
        // Stored values are pixels times 15. -1000 is a never-placed window, centred at ((1280 -
        // 121) / 2, (800 - 350) / 2) = (579, 225).
        QTest::newRow("never placed: centred") << -1000 << -1000 << QPoint((1280 - 121) / 2, (800 - 350) / 2);
        // 1500 / 15 = 100 and 3000 / 15 = 200 land on the screen and are used as they are.
        QTest::newRow("stored") << 1500 << 3000 << QPoint(100, 200);
        // 30000 / 15 = 2000 lies past the 1280-pixel width, so x becomes 0 while y keeps 200.
        QTest::newRow("beyond the width") << 30000 << 3000 << QPoint(0, 200);
        QTest::newRow("beyond the height") << 1500 << 30000 << QPoint(100, 0);
        // -450 / 15 = -30 is kept; the 121-wide window still reaches 91 pixels onto the screen.
        QTest::newRow("negative stays") << -450 << 3000 << QPoint(-30, 200);
        // -6000 / 15 = -400 on both axes puts the whole 121 x 350 window off the screen, so it is
        // centred.
        QTest::newRow("on no screen: centred") << -6000 << -6000 << QPoint((1280 - 121) / 2, (800 - 350) / 2);
    }

    void placement()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QPoint, erwartet);
        // Platz_berechnen takes the stored values, the window's size and the screen rectangles,
        // and returns the top-left point in pixels.
        QCOMPARE(Platz_berechnen(x, y, QSize(121, 350), {QRect(0, 0, 1280, 800)}), erwartet);
    }
};

QTEST_MAIN(TstHauptfenster)
#include "tst_hauptfenster.moc"
