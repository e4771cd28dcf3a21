/*
 * Widget tests for the program's shell windows: the fitting display line, splash screen, about
 * box, exit box, debug window and translation window, plus a late answer to a start message and a
 * failed settings write. Each case builds its window, checks texts, sizes, placement and colours
 * through named children found by kind(), and drives it by clicks or by firing its timer directly.
 * init sets fixed panel colours, empties the debug log and removes the three language files, so
 * each case starts from the same state. cleanup fails a case if a window it opened is still alive,
 * so every case must close or delete its windows.
 */
#include "Main_Beenden_Msgbox.h"
#include "Main_Debug.h"
#include "Main_Info.h"
#include "Main_Hauptfenster.h"
#include "Main_SplashScreen.h"
#include "Main_Start.h"
#include "Main_Uebersetzung.h"
#include "Mod_Adressen.h"
#include "Mod_Debug.h"
#include "Mod_Gebietsschema.h"
#include "Mod_Platz.h"
#include "Mod_Schrift.h"
#include "Mod_Steuerelemente.h"

#include "Mod_Variablen.h"
#include "Mod_Sprache.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Programm.h"
#include "datei_lesen.h"
#include "datei_schreiben.h"
#include "ini_datei.h"
#include "pfade.h"
#include "testhilfen.h"
#include "fake_uhr.h"
#include "fensterhilfen.h"
#include "fenstertest.h"
#include "programmhilfen.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace plmk;
using namespace plmk::testhilfen;

namespace {

// The major and minor numbers joined with a dot; for example, 5 and 3 give "5.3", as the windows
// are expected to show it.
const QString version = QStringLiteral("%1.%2").arg(PLMK_VERSION_MAJOR).arg(PLMK_VERSION_MINOR);


// Gives a label's text or, failing that, a push button's; when neither child exists, a "<no name>"
// marker is returned so a comparison fails naming the missing child instead of dereferencing null.
QString text(QWidget* fenster, const char* name)
{
    if (auto* l = kind<QLabel>(fenster, name))
        return l->text();
    if (auto* k = kind<QPushButton>(fenster, name))
        return k->text();
    return QStringLiteral("<no %1>").arg(QLatin1String(name));
}


// Centred within a pixel of rounding on each axis.
bool mittig(const QRect& innen, const QRect& aussen)
{
    // Worked: inner centre (100, 51) against outer (101, 50) gives d = (-1, 1) and passes; (98,
    // 50) against (101, 50) gives -3 and fails.
    const QPoint d = innen.center() - aussen.center();
    return qAbs(d.x()) <= 1 && qAbs(d.y()) <= 1;
}

QRect bildschirm()
{
    return QGuiApplication::primaryScreen()->geometry();
}

} // namespace

// Receives what the about box asks the desktop to open.
class Adressempfaenger : public QObject {
    Q_OBJECT
public:
    QList<QUrl> geoeffnet;
public slots:
    // QDesktopServices calls this slot by the name given to setUrlHandler, passing the URL it was
    // asked to open.
    void oeffnen(const QUrl& url) { geoeffnet.append(url); }
};

class TstShellfenster : public QObject {
    Q_OBJECT

    // The owner the windows are placed by.
    std::unique_ptr<QWidget> hauptfenster(const QRect& platz)
    {
        // Owned by the case, so the unique_ptr deletes it when the case returns, before cleanup
        // checks for surviving windows.
        auto w = std::make_unique<QWidget>();
        w->setGeometry(platz);
        w->show();
        return w;
    }

private slots:
    // A display line keeps its text and font; what it paints fits its width:
    // smaller first, then narrower, cut with "…" only as the last resort.
    void fitting_line_shrinks_then_cuts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kleiner");
        QTest::addColumn<bool>("gekuerzt");
        // Every row uses a 90 px wide line in Tahoma 8.25; which rows need shrinking or cutting
        // depends on how wide that font draws these texts.
        QTest::newRow("fits") << "Alarm" << false << false;
        QTest::newRow("a little too long") << "Countdown inaktiv!" << true << false;
        QTest::newRow("far too long") << "Donaudampfschifffahrtsgesellschaftskapitän" << true << true;
    }

    void fitting_line_shrinks_then_cuts()
    {
        QFETCH(QString, text);
        QFETCH(bool, kleiner);
        QFETCH(bool, gekuerzt);
        Passzeile zeile;
        zeile.setFont(Tahoma(8.25));
        zeile.resize(90, 16);
        zeile.setText(text);
        // The set text and font stay unchanged; only gemalte_schrift and gemalter_text reflect the
        // fitting.
        QCOMPARE(zeile.text(), text);
        QCOMPARE(zeile.font().pointSizeF(), 8.25);
        const QFont gemalt = zeile.gemalte_schrift();
        // Counted as smaller when the painted point size is below 8.25 or the stretch is
        // Condensed.
        QCOMPARE(gemalt.pointSizeF() < 8.25 || gemalt.stretch() == QFont::Condensed, kleiner);
        QCOMPARE(zeile.gemalter_text() != text, gekuerzt);
        if (gekuerzt)
            QVERIFY(zeile.gemalter_text().endsWith(QChar(0x2026)));
        // In every row the painted text must fit the 90 px width in the painted font.
        QVERIFY(QFontMetrics(gemalt).horizontalAdvance(zeile.gemalter_text()) <= 90);
        // Painting takes the same way.
        zeile.show();
        // grab() renders the widget, so the paint path runs with the same fitting.
        QVERIFY(!zeile.grab().isNull());
    }

    void initTestCase()
    {
        Fenstertest::anfang();
    }

    void init()
    {
        Fenstertest::fall_anfang();
        // Fixed colours that the about-box checks compare against.
        Mod_Variablen::Farbe_Panel = QColor(10, 20, 30);
        Mod_Variablen::Farbe_Panel_Hintergrund = QColor(200, 210, 220);
        // The debug log is emptied so line counts in the debug cases start at zero.
        Debug_zuruecksetzen();
        // Language files from earlier cases are removed so each language switch starts without
        // them.
        for (const char* d : {"german.lng", "english.lng", "spanish.lng"})
            QFile::remove(pfade::datendatei(QLatin1String(d)));
    }

    void cleanup() { QVERIFY2(Fenstertest::fall_ende(), "a window outlived its case"); }

    void splash_hands_over_and_closes_on_the_third_tick()
    {
        int uebergaben = 0;
        bool sichtbar_bei_uebergabe = false;
        QPointer<Main_SplashScreen> splash;
        // The hand-over callback counts calls and records whether the splash was still visible at
        // that moment; the QPointer turns null if the splash is already gone.
        splash = new Main_SplashScreen(QStringLiteral("526"), [&] {
            ++uebergaben;
            sichtbar_bei_uebergabe = splash && splash->isVisible();
        });
        splash->show();

        QCOMPARE(splash->size(), QSize(px(4830), px(3630)));
        QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash->windowType(), Qt::SplashScreen);
        // The frame is centred on the primary screen.
        QCOMPARE(splash->frameGeometry().center(), bildschirm().center());
        QCOMPARE(text(splash, "lblKopfzeile"), QStringLiteral("pellmark toolbox pro"));
        QCOMPARE(text(splash, "lblV"), QStringLiteral("V"));
        QCOMPARE(text(splash, "lblVersion"), version);
        // The build string passed to the constructor, "526", shows as " [Build:526]".
        QCOMPARE(text(splash, "lblBuild"), QStringLiteral(" [Build:526]"));
        QVERIFY(!text(splash, "lblFusszeile").isEmpty());
        // Every label lies wholly on the picture.
        auto* bild = kind<QLabel>(splash, "Pic");
        // The picture fills the whole splash, and each label's geometry must lie inside it.
        QVERIFY(bild && !bild->pixmap().isNull());
        QCOMPARE(bild->size(), splash->size());
        for (const char* name : {"lblKopfzeile", "lblV", "lblVersion", "lblBuild", "lblFusszeile"})
            QVERIFY2(bild->rect().contains(kind(splash, name)->geometry()), name);

        auto* timer = splash->findChild<QTimer*>(QStringLiteral("Timer_SplashScreen"));
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        // invokeMethod on the timeout signal emits it at once, standing in for the 1000 ms ticks;
        // ticks one and two must leave the splash shown and not hand over.
        for (int tick = 1; tick <= 2; ++tick) {
            QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
            QCOMPARE(uebergaben, 0);
            QVERIFY(splash->isVisible());
        }
        // The third tick hands over while the splash is still visible, then stops the timer and
        // hides it; deletion follows through the event loop, hence QTRY.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(uebergaben, 1);
        QVERIFY(sichtbar_bei_uebergabe);
        QVERIFY(!timer->isActive());
        QVERIFY(!splash->isVisible());
        QTRY_VERIFY(splash.isNull());
    }

    // A locale whose short date has no usual separator (every ar_* locale)
    // makes the start-up show a message; its event loop runs while it is open.
    // Answered after the splash's three seconds, the splash is still there,
    // and it hands over only once the start is complete.
    void a_late_answer_to_a_start_message_keeps_the_splash()
    {
        // The start-up environment replaces the locale, program path and error reporting.
        Startumgebung u;
        u.locale = QStringLiteral("ar_AE.UTF-8");
        u.programmpfad = QStringLiteral("/opt/pellmark toolbox/pellmark-toolbox");
        int meldungen = 0;
        u.fehler_melden = [&](const QString&) {
            ++meldungen;
            QEventLoop offen; // as the message box's own loop
            // 3.5 s is longer than three 1000 ms splash ticks, so the splash's timer runs out
            // while the message is open.
            QTimer::singleShot(3500, &offen, &QEventLoop::quit);
            offen.exec();
        };
        Programm_hochfahren(u, QStringLiteral("1"));
        // No message at all means the host lacks that locale.
        QVERIFY2(meldungen > 0, "the locale ar_AE.UTF-8 is missing (scripts/setup generates it)");
        QPointer<QWidget> splash = offenes_fenster(QStringLiteral("Main_SplashScreen"));
        QVERIFY(splash);
        // When start-up returns, the splash is open and no main window exists yet; within 5 s the
        // splash hands over and the main window is shown.
        QVERIFY(!Hauptfenster());
        QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 5000);
        QVERIFY(Hauptfenster() && Hauptfenster()->isVisible());
        // The modules were registered before the main window came: the
        // module shown is a real tool, not an empty panel.
        QVERIFY(Hauptfenster()->Workspace()->findChild<QPushButton*>());
        fenster_schliessen();
    }

    // A settings file that cannot be written (here it is a folder) is told
    // once, in a message window that names it; the program goes on, and
    // further writes to it say nothing more.
    void a_failed_write_is_told_once()
    {
        // After Schreibfehler_anzeigen(), the failing writes below are reported in a
        // Main_Schreibfehler window.
        Schreibfehler_anzeigen();
        const QString cfg = pfade::datendatei(QStringLiteral("plmk.cfg"));
        QFile::remove(cfg);
        // A folder at the settings file's path makes every write to it fail.
        QVERIFY(QDir().mkpath(cfg));
        // Two failing writes in a row must still give one window that names the path once.
        Einstellung_setzen(QStringLiteral("Programm"), QStringLiteral("Skin"), QStringLiteral("Skin1"));
        Einstellung_setzen(QStringLiteral("Programm"), QStringLiteral("Display"), QStringLiteral("Display2"));
        QTRY_VERIFY(offenes_fenster(QStringLiteral("Main_Schreibfehler")));
        QWidget* meldung = offenes_fenster(QStringLiteral("Main_Schreibfehler"));
        QString texte;
        for (const QLabel* l : meldung->findChildren<QLabel*>())
            texte += l->text();
        QVERIFY2(texte.contains(cfg) && texte.contains(QLatin1String("cannot be saved")), qPrintable(texte));
        QCOMPARE(texte.count(cfg), 1);
        meldung->close();
        QTRY_VERIFY(!offenes_fenster(QStringLiteral("Main_Schreibfehler")));
        // After that window is closed, a further failing write must open nothing within 50 ms.
        Einstellung_setzen(QStringLiteral("Programm"), QStringLiteral("Skin"), QStringLiteral("Skin2"));
        QTest::qWait(50);
        QVERIFY(!offenes_fenster(QStringLiteral("Main_Schreibfehler")));
        // Both error handlers are cleared and the folder removed, so later cases can read and
        // write plmk.cfg again.
        plmk::plattform::Schreibfehler_festlegen(nullptr);
        plmk::plattform::Lesefehler_festlegen(nullptr);
        QVERIFY(QDir(cfg).removeRecursively());
    }

    void about_box_texts_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("versionswort");
        QTest::newRow("Deutsch") << "Deutsch" << "Über pellmark toolbox" << "Version";
        QTest::newRow("Englisch") << "Englisch" << "About Pellmark Ruzivir" << "Version";
        QTest::newRow("Spanisch") << "Spanisch" << "&Acerca pellmark toolbox***" << "Versión";
    }

    void about_box_texts()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, titel);
        QFETCH(QString, versionswort);
        Sprache_setzen(sprache);
        // QPointer so the case can see the box deleted after OK.
        QPointer<Main_Info> info = new Main_Info(QStringLiteral("526"), nullptr);
        info->show();

        QCOMPARE(info->windowTitle(), titel);
        QCOMPARE(text(info, "lbl_Name"), QStringLiteral("pellmark toolbox pro"));
        // With version "5.3", the English row would expect "Version 5.3 [Build:526]".
        QCOMPARE(text(info, "lbl_Version"), versionswort + u' ' + version + QStringLiteral(" [Build:526]"));
        QCOMPARE(text(info, "cmd_OK"), QStringLiteral("&OK"));
        QCOMPARE(info->size(), QSize(px(3240), px(2580)));
        QVERIFY(!info->isModal());
        // Colours come from the values set in init: window and button use the panel background,
        // the version label the panel colour.
        QCOMPARE(info->palette().color(QPalette::Window), Mod_Variablen::Farbe_Panel_Hintergrund);
        QCOMPARE(kind(info, "lbl_Version")->palette().color(QPalette::WindowText), Mod_Variablen::Farbe_Panel);
        QCOMPARE(kind(info, "cmd_OK")->palette().color(QPalette::Button), Mod_Variablen::Farbe_Panel_Hintergrund);

        // OK hides the box, and deletion follows through the event loop.
        QTest::mouseClick(kind(info, "cmd_OK"), Qt::LeftButton);
        QVERIFY(!info->isVisible());
        QTRY_VERIFY(info.isNull());
    }

    void about_box_link_opens_the_home_page()
    {
        Adressempfaenger empfaenger;
        // https links go to empfaenger.oeffnen instead of a browser; the handler is removed right
        // after the click so later cases are not affected.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &empfaenger, "oeffnen");
        auto* info = new Main_Info(QStringLiteral("1"), nullptr);
        info->show();
        QTest::mouseClick(kind(info, "lbl_URL"), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(empfaenger.geoeffnet, QList<QUrl>{QUrl(Homepage_Adresse)});
        // No override cursor may be left set after the link is opened.
        QVERIFY(!QGuiApplication::overrideCursor());
        info->close();
    }

    void about_box_centres_over_the_main_window_and_stays_on_screen_data()
    {
        QTest::addColumn<QRect>("platz");
        const QRect s = bildschirm();
        // Rows place the owner across screen edges: "right edge" spans s.right() - 40 to s.right()
        // + 79, so 79 px lie off screen, and "top" starts 250 px above the screen top.
        QTest::newRow("middle") << QRect(s.center() - QPoint(60, 150), QSize(120, 300));
        QTest::newRow("right edge") << QRect(s.right() - 40, 200, 120, 300);
        QTest::newRow("left edge") << QRect(s.left() - 80, 200, 120, 300);
        QTest::newRow("bottom right corner") << QRect(s.right() - 30, s.bottom() - 30, 120, 300);
        QTest::newRow("top") << QRect(300, s.top() - 250, 120, 300);
    }

    void about_box_centres_over_the_main_window_and_stays_on_screen()
    {
        QFETCH(QRect, platz);
        auto haupt = hauptfenster(platz);
        auto* info = new Main_Info(QStringLiteral("1"), haupt.get());
        info->show();
        const QRect box = info->frameGeometry();
        QVERIFY2(bildschirm().contains(box), qPrintable(QDebug::toString(box)));
        // Only the middle row checks centring; near an edge the box only has to stay on screen.
        if (QTest::currentDataTag() == QByteArray("middle"))
            QVERIFY(mittig(box, haupt->frameGeometry()));
        info->close();
    }

    void exit_box_width_follows_the_longest_line_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<int>("lange_zeile"); // 0: all short, so the box keeps its first width
        const QString lang = QStringLiteral("If you exit Pellmark Ruzivir all your active modules, sounds, timers and monitors stop now");
        QTest::newRow("short lines") << QStringList{"a", "b", "c"} << 0;
        QTest::newRow("long first line") << QStringList{lang, "active modules will be terminated!", "Sure?"} << 1;
        QTest::newRow("long third line") << QStringList{"x", "", lang + lang.left(10)} << 3;
    }

    void exit_box_width_follows_the_longest_line()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(int, lange_zeile);
        // Shared button texts, which the box must show on its buttons.
        Mod_Variablen::MsgBox_Ja_Text = QStringLiteral("&Ja");
        Mod_Variablen::MsgBox_Nein_Text = QStringLiteral("&Nein");
        auto* box = new Main_Beenden_Msgbox(nullptr, [] {});
        box->Main_Beenden_Msgbox_Caption = QStringLiteral("pellmark toolbox");
        box->Main_Beenden_Msgbox_lbl_Mldg1_Caption = zeilen[0];
        box->Main_Beenden_Msgbox_lbl_Mldg2_Caption = zeilen[1];
        box->Main_Beenden_Msgbox_lbl_Mldg3_Caption = zeilen[2];
        box->zeigen();

        QVERIFY(box->isVisible());
        QVERIFY(!box->isModal());
        QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(box->windowTitle(), QStringLiteral("pellmark toolbox"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(text(box, qPrintable(QStringLiteral("lbl_Mldg%1").arg(i + 1))), zeilen[i]);
        QCOMPARE(text(box, "cmd_Ja"), QStringLiteral("&Ja"));
        QCOMPARE(text(box, "cmd_Nein"), QStringLiteral("&Nein"));

        const int breite = box->width();
        // Short lines keep the box at px(2910); otherwise the width is the long label's width plus
        // px(600) and must exceed px(2910).
        if (lange_zeile == 0) {
            QCOMPARE(breite, px(2910));
        } else {
            QWidget* zeile = kind(box, qPrintable(QStringLiteral("lbl_Mldg%1").arg(lange_zeile)));
            QVERIFY(breite > px(2910));
            QCOMPARE(breite, zeile->width() + px(600));
        }
        QCOMPARE(box->height(), px(1680));

        QWidget* ja = kind(box, "cmd_Ja");
        QWidget* nein = kind(box, "cmd_Nein");
        // Both buttons sit at the same height, px(150) apart; the last check makes the left margin
        // equal the right within a pixel, e.g. width 300, Ja at x 80 and Nein ending at 220 give
        // 80 + 220 = 300.
        QCOMPARE(ja->y(), px(1100));
        QCOMPARE(nein->y(), px(1100));
        QCOMPARE(nein->x() - (ja->geometry().right() + 1), px(150));
        QVERIFY(qAbs((ja->x() + nein->geometry().right() + 1) - breite) <= 1);
        box->close();
    }

    void exit_box_yes_runs_the_exit_once_no_does_not_data()
    {
        QTest::addColumn<QByteArray>("knopf");
        QTest::addColumn<int>("aufrufe");
        QTest::newRow("yes") << QByteArray("cmd_Ja") << 1;
        QTest::newRow("no") << QByteArray("cmd_Nein") << 0;
    }

    void exit_box_yes_runs_the_exit_once_no_does_not()
    {
        QFETCH(QByteArray, knopf);
        QFETCH(int, aufrufe);
        int ende = 0;
        // Ja must run the exit callback once and Nein never; either way the box hides and is
        // deleted.
        QPointer<Main_Beenden_Msgbox> box = new Main_Beenden_Msgbox(nullptr, [&] { ++ende; });
        box->zeigen();
        QTest::mouseClick(kind(box, knopf.constData()), Qt::LeftButton);
        QCOMPARE(ende, aufrufe);
        QVERIFY(!box->isVisible());
        QTRY_VERIFY(box.isNull());
    }

    void exit_box_survives_an_exit_routine_that_closes_every_window()
    {
        int ende = 0;
        QPointer<Main_Beenden_Msgbox> box;
        // The exit routine closes every top-level window, the box included, from inside its own Ja
        // click; the box must still end up deleted.
        box = new Main_Beenden_Msgbox(nullptr, [&] {
            ++ende;
            for (QWidget* w : QApplication::topLevelWidgets())
                w->close();
        });
        box->zeigen();
        QTest::mouseClick(kind(box, "cmd_Ja"), Qt::LeftButton);
        QCOMPARE(ende, 1);
        QTRY_VERIFY(box.isNull());
    }

    void debug_window_lists_earlier_and_new_lines()
    {
        // With Debugmodus on, entries are recorded, and one made before the window opens must show
        // in its list.
        Mod_Variablen::Debugmodus = true;
        Debug_Eintrag(QStringLiteral("Main_Hauptfenster"), QStringLiteral("Form_Load"));
        auto* debug = new Main_Debug();
        debug->show();
        QCOMPARE(debug->windowTitle(), QStringLiteral("Debug"));
        QCOMPARE(text(debug, "cmd_Clear"), QStringLiteral("Löschen"));
        auto* liste = kind<QListWidget>(debug, "List_Debug");
        // Two lines: the earlier entry and the window's own Form_Load.
        QCOMPARE(liste->count(), 2);
        QVERIFY(liste->item(0)->text().endsWith(QStringLiteral(": Main_Hauptfenster: Form_Load")));
        QVERIFY(liste->item(1)->text().endsWith(QStringLiteral(": Main_Debug: Form_Load")));

        Debug_Eintrag(QStringLiteral("Tool_Alarm"), QStringLiteral("Form_Load"));
        QCOMPARE(liste->count(), 3);
        // New entries reach the open window at once, matching the stored log's last line.
        QCOMPARE(liste->item(2)->text(), Debug_Zeilen().last());

        // Clear empties only the list; the stored log keeps its lines.
        QTest::mouseClick(kind(debug, "cmd_Clear"), Qt::LeftButton);
        QCOMPARE(liste->count(), 0);
        Debug_Eintrag(QStringLiteral("Tool_Uhrzeit"), QStringLiteral("Form_Load"));
        QCOMPARE(liste->count(), 1);

        // Gone, it no longer receives lines.
        delete debug;
        Debug_Eintrag(QStringLiteral("Tool_Datum"), QStringLiteral("Form_Load"));
        // Five stored lines: Main_Hauptfenster, Main_Debug Form_Load, Tool_Alarm, Tool_Uhrzeit and
        // Tool_Datum; the clear removed none and deleting the window added none.
        QCOMPARE(Debug_Zeilen().size(), 5);
    }

    // The time stamp comes from the program's clock: a set or simulated clock
    // shows in the log as it shows in the tools.
    void debug_line_carries_the_program_clock_time()
    {
        Mod_Variablen::Debugmodus = true;
        // The fake clock starts at 03:07:09 and Uhr_Ersatz puts it in place for this scope;
        // advancing it by 3600 * 1000 ms moves it one hour to 04:07:09.
        Fake_Uhr uhr;
        uhr.zeit = QDateTime(QDate(2025, 6, 10), QTime(3, 7, 9));
        Uhr_Ersatz ersatz(&uhr);
        Debug_Eintrag(QStringLiteral("Tool_Alarm"), QStringLiteral("Form_Load"));
        uhr.weiter(3600 * 1000);
        Debug_Eintrag(QStringLiteral("Tool_Datum"), QStringLiteral("Form_Load"));
        QCOMPARE(Debug_Zeilen(),
                 QStringList({Lange_Zeit(QTime(3, 7, 9)) + QStringLiteral(": Tool_Alarm: Form_Load"),
                              Lange_Zeit(QTime(4, 7, 9)) + QStringLiteral(": Tool_Datum: Form_Load")}));
    }

    void debug_window_asks_debug_ende_before_it_closes()
    {
        Mod_Variablen::Debugmodus = true;
        QPointer<Main_Debug> debug = new Main_Debug();
        debug->show();
        auto* liste = kind<QListWidget>(debug, "List_Debug");

        struct Gesehen {
            QString text;
            bool fenster_sichtbar = false;
            QString letzte_zeile;
        };
        std::optional<Gesehen> gesehen;
        QTimer suchen;
        suchen.setInterval(10);
        // schliessen() shows a QMessageBox and waits in its own event loop; this timer runs in
        // that loop every 10 ms, records the text, whether the debug window is still shown and the
        // last list line, then presses OK.
        connect(&suchen, &QTimer::timeout, this, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* frage = qobject_cast<QMessageBox*>(w);
                if (!frage || !frage->isVisible())
                    continue;
                gesehen = Gesehen{frage->text(), debug && debug->isVisible(),
                                  liste->count() ? liste->item(liste->count() - 1)->text() : QString()};
                frage->button(QMessageBox::Ok)->click();
                suchen.stop();
            }
        });
        suchen.start();
        debug->schliessen(Schliessgrund::Programm);
        // Stopped again in case no message box ever appeared.
        suchen.stop();

        QVERIFY(gesehen.has_value());
        QCOMPARE(gesehen->text, QStringLiteral("Debug Ende"));
        QVERIFY(gesehen->fenster_sichtbar);
        // The closing query was already logged when the message was shown.
        QVERIFY(gesehen->letzte_zeile.endsWith(QStringLiteral(": Main_Debug: Form_QueryUnload   0   1")));
        QVERIFY(debug && !debug->isVisible());
        delete debug;
    }

    void translation_window_language_buttons_data()
    {
        QTest::addColumn<QByteArray>("knopf");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("beenden");
        QTest::newRow("Deutsch") << QByteArray("cmd_Deutsch") << "Deutsch" << "german.lng" << "&Beenden";
        QTest::newRow("Spanisch") << QByteArray("cmd_Spanisch") << "Spanisch" << "spanish.lng" << "&Salir";
        QTest::newRow("Englisch") << QByteArray("cmd_Englisch") << "Englisch" << "english.lng" << "&Exit";
    }

    void translation_window_language_buttons()
    {
        QFETCH(QByteArray, knopf);
        QFETCH(QString, sprache);
        QFETCH(QString, datei);
        QFETCH(QString, beenden);
        // Start from a language other than the row's, so every button gets pressed.
        Sprache_setzen(sprache == u"Deutsch" ? QStringLiteral("Englisch") : QStringLiteral("Deutsch"));
        auto haupt = hauptfenster(QRect(100, 100, 200, 400));
        QLabel ziel;
        // The label's callback refills it with the Main_Menue mnuBeenden text when program texts
        // are set, so its text shows the active language.
        Textziel_registrieren(Textziel::Programm, QStringLiteral("Test"), &ziel,
                              [&] { ziel.setText(Sprachtext(QStringLiteral("Main_Menue"), QStringLiteral("mnuBeenden"))); });
        int menue = 0;
        int modulwechsel = 0;
        // Counts the module switches that the language change triggers.
        Modulwechsel_festlegen([&] { ++modulwechsel; });
        // The second argument is the menu callback counted in menue.
        auto* fenster = new Main_Uebersetzung(haupt.get(), [&] { ++menue; });
        fenster->show();

        QCOMPARE(fenster->windowTitle(), QStringLiteral("Übersetzung"));
        QCOMPARE(fenster->windowType(), Qt::Tool);
        QCOMPARE(text(fenster, "cmd_Reload"), QStringLiteral("&Reload lng-Datei"));
        QCOMPARE(text(fenster, "cmd_Deutsch"), QStringLiteral("&Deutsch"));
        QCOMPARE(text(fenster, "cmd_Englisch"), QStringLiteral("&Englisch"));
        QCOMPARE(text(fenster, "cmd_Spanisch"), QStringLiteral("&Spanisch"));
        // The tool window is centred over its owner.
        QVERIFY(mittig(fenster->frameGeometry(), haupt->frameGeometry()));

        QTest::mouseClick(kind(fenster, knopf.constData()), Qt::LeftButton);
        // A click sets the language and its file, retitles the registered label, calls the menu
        // callback once and triggers at least one module switch.
        QCOMPARE(Mod_Variablen::Sprache, sprache);
        QCOMPARE(Mod_Variablen::Sprachdatei, datei);
        QCOMPARE(ziel.text(), beenden);
        QCOMPARE(menue, 1);
        QVERIFY(modulwechsel >= 1);
        // Only the button for the active language is disabled.
        for (const char* k : {"cmd_Deutsch", "cmd_Englisch", "cmd_Spanisch"})
            QCOMPARE(kind(fenster, k)->isEnabled(), QByteArray(k) != knopf);
        delete fenster;
    }

    void translation_window_reload_shows_a_hand_edit()
    {
        // With English active its button is disabled; Programmtexte_setzen fills the label with
        // the English exit text.
        Sprache_setzen(QStringLiteral("Englisch"));
        QLabel ziel;
        std::optional<Qt::CursorShape> zeiger;
        Textziel_registrieren(Textziel::Programm, QStringLiteral("Test"), &ziel, [&] {
            ziel.setText(Sprachtext(QStringLiteral("Main_Menue"), QStringLiteral("mnuBeenden")));
            // The override cursor is recorded while the refresh runs.
            const QCursor* c = QGuiApplication::overrideCursor();
            zeiger = c ? std::optional(c->shape()) : std::nullopt;
        });
        int modulwechsel = 0;
        Modulwechsel_festlegen([&] { ++modulwechsel; });
        auto* fenster = new Main_Uebersetzung(nullptr, [] {});
        fenster->show();
        QVERIFY(!kind(fenster, "cmd_Englisch")->isEnabled());
        Programmtexte_setzen(QStringLiteral("Test"));
        QCOMPARE(ziel.text(), QStringLiteral("&Exit"));

        // A hand-edited file with a [Main_Menue] section and CRLF line ends replaces the language
        // file, and Reload must read it again.
        anlegen(Sprachdateipfad(), "[Main_Menue]\r\nmnuBeenden=&Quit\r\n");
        QTest::mouseClick(kind(fenster, "cmd_Reload"), Qt::LeftButton);
        QCOMPARE(ziel.text(), QStringLiteral("&Quit"));
        // The wait cursor was set during the refresh and is removed afterwards; the language stays
        // English and one module switch follows.
        QCOMPARE(zeiger, std::optional(Qt::WaitCursor));
        QCOMPARE(modulwechsel, 1);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(Mod_Variablen::Sprache, QStringLiteral("Englisch"));
        delete fenster;
    }
};

QTEST_MAIN(TstShellfenster)
#include "tst_shellfenster.moc"
