// The CD player's windows against the scripted test drive, the fake CD audio
// line and the scripted file dialog: the panel (numbers, transport states,
// enabled buttons, the marker, the mode menus, mute), the program editor,
// the CD information window and the disc image chooser.

#include "Tool_CD_Player.h"
#include "Tool_CD_Player_CD_Info.h"
#include "Tool_CD_Player_Program.h"
#include "cd_werte.h"
#include "cd_fall.h"
#include "fake_cdlaufwerk.h"
#include "fake_cd_mischer.h"
#include "fake_dialoge.h"
#include "fensterhilfen.h"
#include "fenstertest.h"
#include "testhilfen.h"

#include "Mod_Skin.h"
#include "Mod_Variablen.h"
#include "medienrekorder.h"
#include "pfade.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace plmk;
using namespace plmk::testhilfen;

namespace {

// n tracks of three minutes each.
plattform::Cd_Inhalt disc(int n)
{
    QList<qint64> starts;
    for (int i = 0; i < n; ++i)
        starts.append(i * 13500);
    return Testdisc(starts, n * 13500);
}

// A drive whose disc carries titles.
class Laufwerk_mit_Titeln : public Fake_Cdlaufwerk {
public:
    QStringList titel;
    Disc_Text disc;
    QStringList cd_text_titel() override { return medium_da() ? titel : QStringList{}; }
    Disc_Text cd_text_disc() override { return medium_da() ? disc : Disc_Text{}; }
};

// A control of a window; of the player, on its panel too (the test shows
// the panel on its own).
template <typename T = QWidget>
T* teil(QObject* fenster, const char* name)
{
    if (T* t = kind<T>(fenster, name))
        return t;
    if (auto* p = qobject_cast<Tool_CD_Player*>(fenster))
        return kind<T>(p->container(), name);
    return nullptr;
}

// One tick of a timer, as if its interval had passed.
void ticken(QTimer* t)
{
    QMetaObject::invokeMethod(t, "timeout");
}

bool aktiv(const QWidget* w)
{
    return Farbrolle_von(w) == Farbrolle::DisplayText;
}

QLabel* nummer(QObject* p, int i)
{
    return teil<QLabel>(p, QStringLiteral("lbl_Display_Track(%1)").arg(i).toLatin1().constData());
}

QPushButton* knopf(QObject* p, const char* name)
{
    auto* k = teil<QPushButton>(p, name);
    if (!k)
        qFatal("no button %s", name);
    return k;
}

QAction* eintrag(QObject* p, const QString& name)
{
    auto* a = p->findChild<QAction*>(name);
    if (!a)
        qFatal("no menu entry %s", qPrintable(name));
    return a;
}

// The numbers whose label is lit, as "1 2 3".
QString lit(QObject* p)
{
    QStringList an;
    for (int i = 1; i <= 15; ++i)
        if (aktiv(nummer(p, i)))
            an << QString::number(i);
    return an.join(u' ');
}

// The enabled ones of cmd1 … cmd10, as "1 2 3".
QString frei(QObject* p)
{
    QStringList an;
    for (int i = 1; i <= 10; ++i)
        if (knopf(p, QStringLiteral("cmd%1").arg(i).toLatin1().constData())->isEnabled())
            an << QString::number(i);
    return an.join(u' ');
}

} // namespace

class TstCdFenster : public QObject {
    Q_OBJECT

    std::unique_ptr<Cd_Fall> m_fall;
    Laufwerk_mit_Titeln* m_lw = nullptr;

    // The player on its panel, shown, switched on, after its first disc watch tick.
    Tool_CD_Player* player_an()
    {
        auto* p = new Tool_CD_Player;
        p->container()->setParent(nullptr);
        p->container()->show();
        p->aktivieren();
        knopf(p, "cmdAn")->click();
        p->Timer_CD_Player_Timer();
        return p;
    }

    QString cdi(Tool_CD_Player* p) const
    {
        return QString::fromUtf8(inhalt(CD_Info_Speicher::datei_fuer(p->logik().DiscID)));
    }

private slots:
    void initTestCase() { Fenstertest::anfang(); }

    void init()
    {
        Fenstertest::fall_anfang();
        m_fall = std::make_unique<Cd_Fall>();
        QVERIFY(m_fall->ordner().isValid());
        m_lw = &m_fall->laufwerk_einsetzen(std::make_unique<Laufwerk_mit_Titeln>());
        m_lw->einlegen(disc(3));
    }

    void cleanup()
    {
        // A failed case leaves its player: it goes before its drive does.
        const bool leer = Fenstertest::fall_ende();
        m_fall.reset();
        m_lw = nullptr;
        QVERIFY2(leer, "a window was left open");
    }

    void power_fills_the_numbers_and_off_stops_everything()
    {
        auto* p = new Tool_CD_Player;
        p->container()->setParent(nullptr);
        p->container()->show();
        p->aktivieren();
        // Off: only the on button, no timer.
        QVERIFY(knopf(p, "cmdAn")->isEnabled());
        QVERIFY(!knopf(p, "cmdAus")->isEnabled());
        QVERIFY(!knopf(p, "cmdEject")->isEnabled());
        QVERIFY(!teil<QTimer>(p, "Timer_CD_Player")->isActive());

        knopf(p, "cmdAn")->click();
        QVERIFY(teil<QTimer>(p, "Timer_CD_Player")->isActive());
        QVERIFY(teil<QTimer>(p, "Timer_CD_Player_Mute_Check")->isActive());
        QVERIFY(!teil<QTimer>(p, "Timer_CD_Player_Position")->isActive());
        // The first tick of the disc watch reads the disc.
        p->Timer_CD_Player_Timer();
        QCOMPARE(lit(p), QStringLiteral("1 2 3"));
        QCOMPARE(frei(p), QStringLiteral("1 2 3"));
        QCOMPARE(teil<QLabel>(p, "lblDisplay")->text(), QStringLiteral("[03] <08:59>"));
        QCOMPARE(nummer(p, 2)->toolTip(), QStringLiteral("[02] 03:00"));
        QVERIFY(!teil<QWidget>(p, "Shape_Display_Track_Marker")->isVisible());
        QVERIFY(aktiv(teil<QLabel>(p, "lbl_Display_Disc")));
        QVERIFY(!aktiv(teil<QLabel>(p, "lbl_Display_Program")));
        QVERIFY(knopf(p, "cmdTrackAnwahl")->isEnabled());
        QVERIFY(eintrag(p, QStringLiteral("mnuTrack(3)"))->isEnabled());
        QVERIFY(!p->findChild<QAction*>(QStringLiteral("mnuTrack(4)")));

        knopf(p, "cmdPlay")->click();
        QVERIFY(teil<QTimer>(p, "Timer_CD_Player_Position")->isActive());
        knopf(p, "cmdAus")->click();
        for (const char* t : {"Timer_CD_Player", "Timer_CD_Player_Position", "Timer_CD_Player_Mute_Check",
                              "Timer_CD_Player_Mute_Blinker"})
            QVERIFY2(!teil<QTimer>(p, t)->isActive(), t);
        QCOMPARE(m_lw->aufrufe.mid(m_lw->aufrufe.size() - 2), (QStringList{"pause", "stop"}));
        for (QPushButton* k : p->container()->findChildren<QPushButton*>())
            QVERIFY2(k->isEnabled() == (k->objectName() == u"cmdAn"), qPrintable(k->objectName()));
        QVERIFY(!teil<QLabel>(p, "lblDisplay")->isVisible());
        QCOMPARE(lit(p), QString());
        delete p;
    }

    // Each row: the buttons clicked, then the lit transport words, the
    // enabled buttons among the transport ones, the main line.
    void transport_states_data()
    {
        QTest::addColumn<QStringList>("klicks");
        QTest::addColumn<QString>("woerter");
        QTest::addColumn<QString>("knoepfe");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("stopped") << QStringList{} << "Stop" << "Play" << "[03] <08:59>";
        QTest::newRow("playing") << QStringList{"cmdPlay"} << "Play" << "Pause Stop Prev Rew Fwd Next" << "[01] <00:00>";
        QTest::newRow("paused") << QStringList{"cmdPlay", "cmdPause"} << "Pause" << "Play Stop" << "[01] <00:00>";
        QTest::newRow("resumed") << QStringList{"cmdPlay", "cmdPause", "cmdPlay"} << "Play"
                                 << "Pause Stop Prev Rew Fwd Next" << "[01] <00:00>";
        QTest::newRow("next") << QStringList{"cmdPlay", "cmdNext"} << "Play" << "Pause Stop Prev Rew Fwd Next"
                              << "[02] <00:00>";
        QTest::newRow("stopped again") << QStringList{"cmdPlay", "cmdStop"} << "Stop" << "Play" << "[03] <08:59>";
    }
    void transport_states()
    {
        QFETCH(QStringList, klicks);
        QFETCH(QString, woerter);
        QFETCH(QString, knoepfe);
        QFETCH(QString, zeile);
        Tool_CD_Player* p = player_an();
        for (const QString& k : klicks)
            knopf(p, k.toLatin1().constData())->click();
        QStringList an;
        for (const char* w : {"Play", "Pause", "Stop"}) {
            const bool wort = aktiv(teil<QLabel>(p, ("lbl_Display_" + QByteArray(w)).constData()));
            QCOMPARE(aktiv(teil<QLabel>(p, ("lbl_Display_" + QByteArray(w) + "_Symbol").constData())), wort);
            if (wort)
                an << QLatin1String(w);
        }
        QCOMPARE(an.join(u' '), woerter);
        QStringList frei;
        for (const char* k : {"Play", "Pause", "Stop", "Prev", "Rew", "Fwd", "Next"})
            if (knopf(p, ("cmd" + QByteArray(k)).constData())->isEnabled())
                frei << QLatin1String(k);
        QCOMPARE(frei.join(u' '), knoepfe);
        QCOMPARE(teil<QLabel>(p, "lblDisplay")->text(), zeile);
        // The position timer runs exactly while a track plays.
        QCOMPARE(teil<QTimer>(p, "Timer_CD_Player_Position")->isActive(), woerter == u"Play");
        delete p;
    }

    // The pause symbol is the block cut by its two short lines in the
    // display's background: across its middle, two bars, dimmed or lit.
    void pause_symbol_is_two_bars_data()
    {
        QTest::addColumn<QStringList>("klicks");
        QTest::addColumn<bool>("lit");
        QTest::newRow("stopped: dimmed") << QStringList{} << false;
        QTest::newRow("paused: lit") << QStringList{"cmdPlay", "cmdPause"} << true;
    }
    void pause_symbol_is_two_bars()
    {
        QFETCH(QStringList, klicks);
        QFETCH(bool, lit);
        Mod_Variablen::Farbe_Display = QColor(0, 0, 128);
        Mod_Variablen::Farbe_Display2 = QColor(160, 160, 200);
        Mod_Variablen::Farbe_Display_Hintergrund = Qt::white;
        Tool_CD_Player* p = player_an();
        for (const QString& k : klicks)
            knopf(p, k.toLatin1().constData())->click();
        auto* symbol = teil<QLabel>(p, "lbl_Display_Pause_Symbol");
        QCOMPARE(aktiv(symbol), lit);
        for (const char* name : {"Line_Display_Pause_Symbol(1)", "Line_Display_Pause_Symbol(2)"})
            QCOMPARE(Farbrolle_von(teil<QWidget>(p, name)), Farbrolle::DisplayLinieHintergrund);

        auto* display = teil<QLabel>(p, "Display");
        const QImage bild = display->grab().toImage();
        const QColor grund = display->palette().color(QPalette::Window);
        const QColor tinte = symbol->palette().color(QPalette::WindowText);
        QVERIFY(tinte != grund);
        // Runs along the symbol's middle row: '#' ink, '.' background.
        const QRect r = symbol->geometry();
        QString reihe;
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = bild.pixelColor(x, r.center().y());
            const QChar z = c == grund ? u'.' : u'#';
            if (reihe.isEmpty() || reihe.back() != z)
                reihe.append(z);
        }
        QCOMPARE(reihe, QStringLiteral(".#.#."));
        delete p;
    }

    void twenty_tracks_light_14_and_the_rest_marker_follows()
    {
        m_lw->einlegen(disc(20));
        Tool_CD_Player* p = player_an();
        QCOMPARE(lit(p), QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"));
        QCOMPARE(nummer(p, 15)->text(), QStringLiteral("..."));
        QCOMPARE(nummer(p, 15)->toolTip(), QString());
        QCOMPARE(frei(p), QStringLiteral("1 2 3 4 5 6 7 8 9 10"));
        auto* marker = teil<QWidget>(p, "Shape_Display_Track_Marker");
        // The track menu plays track 17; the marker frames "...".
        eintrag(p, QStringLiteral("mnuTrack(17)"))->trigger();
        QCOMPARE(p->logik().iTrack, 17);
        QVERIFY(marker->isVisible());
        QCOMPARE(marker->geometry().topLeft(), nummer(p, 15)->geometry().topLeft());
        knopf(p, "cmd4")->click();
        QCOMPARE(marker->geometry().topLeft(), nummer(p, 4)->geometry().topLeft());
        QCOMPARE(teil<QLabel>(p, "lblDisplay")->text(), QStringLiteral("[04] <00:00>"));
        QCOMPARE(teil<QLabel>(p, "lblDisplay")->toolTip(), QStringLiteral("[04]  <03:00>"));
        knopf(p, "cmdStop")->click();
        QVERIFY(!marker->isVisible());
        delete p;
    }

    void program_with_tracks_2_and_5()
    {
        m_lw->einlegen(disc(6));
        Tool_CD_Player* p = player_an();
        // No program yet is all tracks: program on is offered.
        eintrag(p, QStringLiteral("mnuCD_Player_cmd_Program_edit"))->trigger();
        QVERIFY(!knopf(p, "cmdProgram")->isEnabled());
        QWidget* editor = offenes_fenster(QStringLiteral("Tool_CD_Player_Program"));
        QVERIFY(editor);
        auto* liste = teil<QListWidget>(editor, "List_Program_Edit");
        QCOMPARE(liste->count(), 6);
        QCOMPARE(liste->currentRow(), 0);
        for (int i = 0; i < 6; ++i)
            if (i != 1 && i != 4)
                liste->item(i)->setCheckState(Qt::Unchecked);
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!offenes_fenster(QStringLiteral("Tool_CD_Player_Program")));
        QVERIFY(knopf(p, "cmdProgram")->isEnabled());

        eintrag(p, QStringLiteral("mnuCD_Player_cmd_Program_an"))->trigger();
        QCOMPARE(lit(p), QStringLiteral("2 5"));
        QCOMPARE(frei(p), QStringLiteral("2 5"));
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(eintrag(p, QStringLiteral("mnuTrack(%1)").arg(i))->isEnabled(), i == 2 || i == 5);
        QVERIFY(aktiv(teil<QLabel>(p, "lbl_Display_Program")));
        QVERIFY(!aktiv(teil<QLabel>(p, "lbl_Display_Disc")));
        // While the program is on it cannot be edited or switched on again.
        QVERIFY(eintrag(p, QStringLiteral("mnuCD_Player_cmd_Program_an"))->isChecked());
        QVERIFY(!eintrag(p, QStringLiteral("mnuCD_Player_cmd_Program_edit"))->isEnabled());
        QVERIFY(eintrag(p, QStringLiteral("mnuCD_Player_cmd_Program_aus"))->isEnabled());
        knopf(p, "cmdPlay")->click();
        QCOMPARE(p->logik().iTrack, 2);
        QCOMPARE(teil<QWidget>(p, "Shape_Display_Track_Marker")->geometry().topLeft(), nummer(p, 2)->geometry().topLeft());
        knopf(p, "cmdNext")->click();
        QCOMPARE(p->logik().iTrack, 5);
        delete p;
    }

    void editor_moves_a_row_and_keeps_it()
    {
        Tool_CD_Player* p = player_an();
        eintrag(p, QStringLiteral("mnuCD_Player_cmd_Program_edit"))->trigger();
        QWidget* editor = offenes_fenster(QStringLiteral("Tool_CD_Player_Program"));
        QVERIFY(editor);
        auto* liste = teil<QListWidget>(editor, "List_Program_Edit");
        auto* hoch = knopf(editor, "cmd_hoch");
        auto* runter = knopf(editor, "cmd_runter");
        QVERIFY(!hoch->isEnabled()); // the first row is selected
        QVERIFY(runter->isEnabled());
        liste->item(2)->setCheckState(Qt::Unchecked);
        liste->setCurrentRow(2);
        QVERIFY(hoch->isEnabled());
        QVERIFY(!runter->isEnabled());
        hoch->click();
        QCOMPARE(liste->item(1)->text(), QStringLiteral("[03]  <02:59>"));
        QCOMPARE(liste->item(1)->checkState(), Qt::Unchecked);
        QCOMPARE(liste->item(2)->text(), QStringLiteral("[02]  <03:00>"));
        QCOMPARE(liste->currentRow(), 1);
        QVERIFY2(cdi(p).contains(QStringLiteral("[(test) Pos 2]\r\nTrack=3\r\nStatus=Aus\r\n")), qPrintable(cdi(p)));
        // The down arrow on the second-to-last row moves it to the end.
        runter->click();
        QCOMPARE(liste->item(2)->text(), QStringLiteral("[03]  <02:59>"));
        QTest::keyClick(editor, Qt::Key_Return); // Enter closes too
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!offenes_fenster(QStringLiteral("Tool_CD_Player_Program")));

        // Reopened: the same order with the same ticks.
        eintrag(p, QStringLiteral("mnuCD_Player_cmd_Program_edit"))->trigger();
        editor = offenes_fenster(QStringLiteral("Tool_CD_Player_Program"));
        QVERIFY(editor);
        liste = teil<QListWidget>(editor, "List_Program_Edit");
        QStringList reihe;
        for (int i = 0; i < liste->count(); ++i)
            reihe << liste->item(i)->text().left(4) + (liste->item(i)->checkState() == Qt::Checked ? u'+' : u'-');
        QCOMPARE(reihe, (QStringList{"[01]+", "[02]+", "[03]-"}));
        delete p;
    }

    void info_window_stores_disc_and_track_titles()
    {
        Tool_CD_Player* p = player_an();
        knopf(p, "cmdCDInfo")->click();
        QVERIFY(!knopf(p, "cmdCDInfo")->isEnabled());
        auto* info = qobject_cast<Tool_CD_Player_CD_Info*>(offenes_fenster(QStringLiteral("Tool_CD_Player_CD_Info")));
        QVERIFY(info);
        auto* liste = teil<QListWidget>(info, "List_Track_Info");
        QCOMPARE(liste->count(), 3);
        QCOMPARE(info->Aktueller_Index, -1);

        QTest::keyClicks(teil<QLineEdit>(info, "tb_Interpret"), QStringLiteral("Ensemble"));
        QVERIFY(cdi(p).contains(QStringLiteral("Interpret=Ensemble\r\n")));
        // Typing in a track box before choosing a track stores nothing.
        const QString vorher = cdi(p);
        QTest::keyClicks(teil<QLineEdit>(info, "tb_Track_Titel"), QStringLiteral("x"));
        QCOMPARE(cdi(p), vorher);

        liste->setCurrentRow(1);
        QCOMPARE(info->Aktueller_Index, 1);
        auto* titel = teil<QLineEdit>(info, "tb_Track_Titel");
        titel->clear();
        QTest::keyClicks(titel, QStringLiteral("Intermezzo"));
        QTest::keyClicks(teil<QLineEdit>(info, "tb_Track_Kommentar"), QStringLiteral("live"));
        QCOMPARE(liste->item(1)->text(), QStringLiteral("[02] Intermezzo <03:00>"));
        QVERIFY2(cdi(p).contains(QStringLiteral("[(test) Track 2]\r\nTitel=Intermezzo\r\nKommentar=live\r\n")),
                 qPrintable(cdi(p)));
        // Another track shows its own comment; the first one's stays.
        liste->setCurrentRow(0);
        QCOMPARE(teil<QLineEdit>(info, "tb_Track_Kommentar")->text(), QString());
        liste->setCurrentRow(1);
        QCOMPARE(teil<QLineEdit>(info, "tb_Track_Kommentar")->text(), QStringLiteral("live"));
        // The panel takes the new name at its next refresh.
        p->Timer_CD_Player_Timer();
        QCOMPARE(knopf(p, "cmd2")->toolTip(), QStringLiteral("[02] Intermezzo <03:00>"));
        QCOMPARE(eintrag(p, QStringLiteral("mnuTrack(2)"))->text(), QStringLiteral("[02] Intermezzo <03:00>"));

        QTest::keyClick(info, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!offenes_fenster(QStringLiteral("Tool_CD_Player_CD_Info")));
        QVERIFY(knopf(p, "cmdCDInfo")->isEnabled());
        delete p;
    }

    void no_disc_closes_the_windows_and_empties_the_menu()
    {
        Tool_CD_Player* p = player_an();
        knopf(p, "cmdCDInfo")->click();
        eintrag(p, QStringLiteral("mnuCD_Player_cmd_Program_edit"))->trigger();
        knopf(p, "cmdPlay")->click();
        knopf(p, "cmdEject")->click();
        QCOMPARE(m_lw->aufrufe.last(), QStringLiteral("tuer_oeffnen"));
        p->Timer_CD_Player_Timer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!offenes_fenster(QStringLiteral("Tool_CD_Player_CD_Info")));
        QVERIFY(!offenes_fenster(QStringLiteral("Tool_CD_Player_Program")));
        QCOMPARE(teil<QLabel>(p, "lblDisplay")->text(), QStringLiteral("[NO DISC]"));
        QCOMPARE(lit(p), QString());
        QVERIFY(!p->findChild<QAction*>(QStringLiteral("mnuTrack(1)")));
        QVERIFY(!knopf(p, "cmdTrackAnwahl")->isEnabled());
        QVERIFY(!knopf(p, "cmdPlay")->isEnabled());
        QVERIFY(knopf(p, "cmdClose")->isEnabled());
        // Closing the door brings the disc back at the next tick.
        knopf(p, "cmdClose")->click();
        p->Timer_CD_Player_Timer();
        QCOMPARE(lit(p), QStringLiteral("1 2 3"));
        QVERIFY(p->findChild<QAction*>(QStringLiteral("mnuTrack(3)")));
        delete p;
    }

    // Each row: the mode menu entry, then the repeat word's text and whether
    // it is lit, and whether the intro word is lit.
    void mode_menus_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<bool>("repeat_an");
        QTest::addColumn<bool>("intro_an");
        QTest::newRow("repeat one") << "mnuCD_Player_cmd_Repeat_1" << "Repeat1" << true << false;
        QTest::newRow("repeat all") << "mnuCD_Player_cmd_Repeat_All" << "Repeat" << true << false;
        QTest::newRow("repeat off") << "mnuCD_Player_cmd_Repeat_aus" << "Repeat1" << false << false;
        QTest::newRow("intro 3 s") << "mnuCD_Player_cmd_Intro_3_Sekunden" << "Repeat1" << false << true;
        QTest::newRow("intro off") << "mnuCD_Player_cmd_Intro_aus" << "Repeat1" << false << false;
    }
    void mode_menus()
    {
        QFETCH(QString, eintrag);
        QFETCH(QString, repeat);
        QFETCH(bool, repeat_an);
        QFETCH(bool, intro_an);
        Tool_CD_Player* p = player_an();
        // The modes start off: intro off is the entry in force.
        QVERIFY(::eintrag(p, QStringLiteral("mnuCD_Player_cmd_Intro_aus"))->isChecked());
        if (eintrag == u"mnuCD_Player_cmd_Intro_aus")
            ::eintrag(p, QStringLiteral("mnuCD_Player_cmd_Intro_5_Sekunden"))->trigger();
        QAction* a = ::eintrag(p, eintrag);
        a->trigger();
        QVERIFY(a->isChecked());
        QVERIFY(!a->isEnabled());
        auto* wort = teil<QLabel>(p, "lbl_Display_Repeat");
        QCOMPARE(wort->text(), repeat);
        QCOMPARE(aktiv(wort), repeat_an);
        QCOMPARE(aktiv(teil<QLabel>(p, "lbl_Display_Intro")), intro_an);
        // Next and previous are off while one track repeats.
        knopf(p, "cmdPlay")->click();
        QCOMPARE(knopf(p, "cmdNext")->isEnabled(), eintrag != u"mnuCD_Player_cmd_Repeat_1");
        // Stored with the disc.
        QVERIFY(cdi(p).contains(QStringLiteral("Mode_Intro=%1\r\n").arg(intro_an ? u"An" : u"Aus")));
        delete p;
    }

    void right_click_opens_the_mode_menu()
    {
        Tool_CD_Player* p = player_an();
        auto* menue = teil<QMenu>(p, "mnuCD_Player_Repeat");
        QTest::mousePress(knopf(p, "cmdRepeat"), Qt::RightButton);
        QTRY_VERIFY(menue->isVisible());
        menue->hide();
        QCOMPARE(p->logik().modi.wiederholung(), CD_Modi::Wiederholung::Aus); // the right button does not click
        delete p;
    }

    void mute_set_outside_blinks_the_word()
    {
        Tool_CD_Player* p = player_an();
        auto* wort = teil<QLabel>(p, "lbl_Display_Mute");
        auto* blinker = teil<QTimer>(p, "Timer_CD_Player_Mute_Blinker");
        m_fall->linie().ist_stumm = true;
        p->Timer_CD_Player_Mute_Check_Timer();
        QVERIFY(aktiv(wort));
        QVERIFY(blinker->isActive());
        ticken(blinker);
        QVERIFY(!wort->isVisible());
        ticken(blinker);
        QVERIFY(wort->isVisible());
        m_fall->linie().ist_stumm = false;
        p->Timer_CD_Player_Mute_Check_Timer();
        QVERIFY(!aktiv(wort));
        QVERIFY(!blinker->isActive());
        QVERIFY(wort->isVisible());
        delete p;
    }

    void volume_text_shows_for_two_ticks()
    {
        m_fall->linie().werte = {40000, 30000};
        Tool_CD_Player* p = player_an();
        auto* zeile = teil<QLabel>(p, "lblDisplay");
        knopf(p, "cmdVol_Pan")->click(); // to the balance
        QCOMPARE(knopf(p, "cmdVol_Pan")->text(), QStringLiteral("B&ALANCE"));
        QCOMPARE(zeile->text(), QStringLiteral("Bal L +25"));
        knopf(p, "cmdVol_Pan_Plus")->click();
        QCOMPARE(zeile->text(), QStringLiteral("Bal L +20"));
        // The disc watch leaves the text; two ticks of its timer end it.
        p->Timer_CD_Player_Timer();
        QCOMPARE(zeile->text(), QStringLiteral("Bal L +20"));
        auto* pan = teil<QTimer>(p, "Timer_CD_Player_Pan");
        QVERIFY(pan->isActive());
        ticken(pan);
        ticken(pan);
        QVERIFY(!pan->isActive());
        QCOMPARE(zeile->text(), QStringLiteral("[03] <08:59>"));
        delete p;
    }

    void hidden_panel_keeps_playing_but_does_not_redraw()
    {
        Tool_CD_Player* p = player_an();
        knopf(p, "cmdPlay")->click();
        auto* zeile = teil<QLabel>(p, "lblDisplay");
        p->deaktivieren();
        m_lw->weiter(180000);
        // The position watch still moves on to the next track.
        p->Timer_CD_Player_Position_Timer();
        QCOMPARE(p->logik().iTrack, 2);
        p->Timer_CD_Player_Timer();
        QCOMPARE(zeile->text(), QStringLiteral("[01] <00:00>"));
        p->aktivieren();
        QCOMPARE(zeile->text(), QStringLiteral("[02] <00:00>"));
        delete p;
    }

    void disc_titles_fill_a_new_disc()
    {
        QCOMPARE(CD_Text_fuer_Speicher({}), QStringList{});
        QCOMPARE(CD_Text_fuer_Speicher({"a", "b"}), (QStringList{"", "a", "b"}));
        QCOMPARE(CD_Text_fuer_Speicher({}, QStringLiteral("Album")), QStringList{"Album"});
        m_lw->titel = QStringList{QStringLiteral("Erster"), QString(), QStringLiteral("Dritter")};
        m_lw->disc = {QStringLiteral("Das Album"), QStringLiteral("Die Band")};
        Tool_CD_Player* p = player_an();
        QVERIFY2(cdi(p).contains(QStringLiteral("[(test) Track 1]\r\nTitel=Erster\r\n")), qPrintable(cdi(p)));
        QCOMPARE(p->logik().info.Disc_Wert(QStringLiteral("Titel")), QStringLiteral("Das Album"));
        QCOMPARE(p->logik().info.Disc_Wert(QStringLiteral("Interpret")), QStringLiteral("Die Band"));
        QCOMPARE(knopf(p, "cmd3")->toolTip(), QStringLiteral("[03] Dritter <02:59>"));
        QCOMPARE(knopf(p, "cmd2")->toolTip(), QStringLiteral("[02]  <03:00>"));
        delete p;
    }

    // Each row: the menu the entry is in, the dialog's answer; whether the
    // image was taken.
    void image_chooser_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<bool>("waehlen");
        QTest::newRow("track menu, chosen") << "mnuCD_Player_Abbild" << true;
        QTest::newRow("track menu, cancelled") << "mnuCD_Player_Abbild" << false;
        QTest::newRow("open button's menu, chosen") << "mnuCD_Player_Laufwerk_Abbild" << true;
    }
    void image_chooser()
    {
        QFETCH(QString, eintrag);
        QFETCH(bool, waehlen);
        Fake_Dialoge dialoge;
        Dialoge_Ersatz ersatz{dialoge};
        const QString cue = m_fall->ordner().filePath(QStringLiteral("disc.cue"));
        if (waehlen)
            dialoge.antworten << cue;
        Tool_CD_Player* p = player_an();
        knopf(p, "cmdPlay")->click();
        m_lw->aufrufe.clear();
        ::eintrag(p, eintrag)->trigger();
        QCOMPARE(dialoge.anfragen.size(), 1);
        QVERIFY(!dialoge.anfragen[0].speichern);
        QCOMPARE(dialoge.anfragen[0].filter, QStringList{QStringLiteral("CUE sheets (*.cue)")});
        QCOMPARE(plattform::Cd_Abbild_pfad(), waehlen ? cue : QString());
        // A new disc stops the player and is read at once.
        QCOMPARE(p->logik().bPlaying, !waehlen);
        QCOMPARE(m_lw->aufrufe.contains(QStringLiteral("stop")), waehlen);
        plattform::Cd_Abbild_waehlen(QString());
        delete p;
    }
};

QTEST_MAIN(TstCdFenster)
#include "tst_cd_fenster.moc"
