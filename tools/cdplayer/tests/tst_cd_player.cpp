// The CD player against the scripted test drive (through the media router),
// the fake CD audio line and a fresh data folder per case: power and the
// table of contents, the transport, discs coming and going, the modes and
// the program stored per disc, the disc information file, and the mixer
// buttons.

#include "cd_player_logik.h"
#include "cd_werte.h"
#include "fake_cdlaufwerk.h"
#include "fake_cd_mischer.h"
#include "testhilfen.h"

#include "Mod_Main_Einstellungen.h"
#include "Mod_Variablen.h"
#include "medienrekorder.h"
#include "medienrouter.h"
#include "pfade.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace plmk;
using namespace plmk::testhilfen;

namespace {

// Three tracks of three minutes: starts 2000, 182000, 362000 ms.
plattform::Cd_Inhalt disc_a()
{
    // The disc most cases run on; the transport rows' positions such as 182000 and 362000 are
    // these track starts, and 539986 is what the player reads as its total length.
    return Testdisc({0, 13500, 27000}, 40500);
}
// Five tracks of three minutes: starts 2000, 182000, 362000, 542000, 722000 ms.
plattform::Cd_Inhalt disc_fuenf()
{
    // Used by range_up_to_the_jump, where programs skip tracks, so a drive range can end before
    // the disc does.
    return Testdisc({0, 13500, 27000, 40500, 54000}, 67500);
}
// Another disc, two tracks.
plattform::Cd_Inhalt disc_b()
{
    // A disc with other tracks and so another disc ID; the cases that swap discs use it to tell
    // apart what belongs to disc_a.
    return Testdisc({0, 15000}, 30000);
}

} // namespace

// Fixture shared by every case: init rebuilds the temporary data folder, the fake drive with
// disc_a in it, the fake line and the recorder log, and cleanup tears them down again. The player
// itself is made per case, usually through player_an, and talks to the drive only through
// m_rekorder.
class TstCdPlayer : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_ordner;
    // The fake drive: einlegen and entnehmen change its disc, weiter moves its position, and
    // aufrufe logs the calls the player made on it, apart from the recorder's command log.
    std::unique_ptr<Fake_Cdlaufwerk> m_lw;
    // Built on *m_lw in init and reset before it in cleanup, so it never outlives the drive it was
    // made from.
    std::unique_ptr<Cdlaufwerk_Ersatz> m_lw_ersatz;
    // A value member reassigned to a fresh Fake_Cd_Mischer in init; cases set werte, da or
    // ist_stumm on it before player_an so that loading sees them.
    Fake_Cd_Mischer m_linie;
    // Built on m_linie in init and reset first in cleanup.
    std::unique_ptr<Cd_Mischer_Ersatz> m_linie_ersatz;
    plattform::Medienrouter m_router;
    // Every player here except the one in track_search_ends_at_a_start_of_0 sends its commands
    // through this recorder, which passes them on to m_router and keeps the text of each for
    // befehle() to check.
    plattform::Medienrekorder m_rekorder{&m_router};

    // A player on the test drive, loaded, switched on, after its first tick.
    std::unique_ptr<CD_Player_Logik> player_an()
    {
        // The recorder, not the router, is handed to the player so that each command it sends
        // lands in the log.
        auto p = std::make_unique<CD_Player_Logik>(&m_rekorder);
        // Load, power on, then one disc watch tick: that tick is what reads the table of contents
        // here, just as a later tick does in empty_drive_then_disc once a disc goes in.
        p->laden();
        p->cmdAn();
        p->Timer_CD_Player();
        return p;
    }

    // Runs a script of the transport tables ("play, weiter 2000, pos", ...)
    // on the player and the test drive; false at a step it does not know.
    bool skript_ausfuehren(CD_Player_Logik& p, const QString& skript)
    {
        // Steps are separated by a comma and a space; within a step the first word is the command
        // and a second word, if any, its number.
        for (const QString& schritt : skript.split(QStringLiteral(", "))) {
            const QStringList w = schritt.split(u' ');
            // QString::split always returns at least one part, so w[0] exists even for an empty
            // step; an empty word matches nothing and makes the script fail.
            const QString& a = w[0];
            // The player's own commands come first, then the two watches, then the drive-side
            // steps: "waehle" and "weiter" need exactly one number, otherwise they fall through to
            // the failing branch, and "halt" stops the drive as if it could not read on.
            if (a == u"play") p.cmdPlay();
            else if (a == u"pause") p.cmdPause();
            else if (a == u"stop") p.cmdStop();
            else if (a == u"next") p.cmdNext();
            else if (a == u"prev") p.cmdPrev();
            else if (a == u"rew") p.cmdRew();
            else if (a == u"fwd") p.cmdFwd();
            else if (a == u"tick") p.Timer_CD_Player();
            else if (a == u"pos") p.Timer_CD_Player_Position();
            else if (a == u"waehle" && w.size() == 2) p.Track_waehlen(w[1].toInt());
            else if (a == u"weiter" && w.size() == 2) m_lw->weiter(w[1].toLongLong());
            else if (a == u"halt") m_lw->anhalten();
            else return false;
        }
        // Only reached when every step was known.
        return true;
    }

    // The commands sent since the last call, without the status queries.
    QStringList befehle()
    {
        // Status queries are dropped because the watches send them on every tick and would drown
        // the commands under test.
        QStringList b;
        for (const QString& s : m_rekorder.befehle())
            if (!s.startsWith(u"status "))
                b.append(s);
        // Clearing the log makes each call see only what was sent since the last one; read_speed
        // relies on this to throw away the switch-on commands before it presses play.
        m_rekorder.leeren();
        return b;
    }

    // The disc information file for a disc ID, read as UTF-8 text, so the cases can look for whole
    // sections and keys in it.
    QString cdi(qint32 discid) const
    {
        return QString::fromUtf8(inhalt(CD_Info_Speicher::datei_fuer(discid)));
    }

private slots:
    void init()
    {
        // A new temporary folder per case keeps the disc files and settings of one case away from
        // the next.
        m_ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(m_ordner->isValid());
        // The variable is set before pfade::zuruecksetzen, so the reset picks up the new folder.
        qputenv("PLMK_DATA_DIR", m_ordner->path().toUtf8());
        pfade::zuruecksetzen();
        pfade::datenordner_bereitstellen();
        Mod_Variablen::zuruecksetzen();
        // The profile name is what shows in the file's section headers, such as "[(test)
        // CD-Info]"; disc_information switches it to "zweite" to get a second set of sections.
        Mod_Variablen::Benutzerprofil = QStringLiteral("test");
        m_lw = std::make_unique<Fake_Cdlaufwerk>();
        // Every case starts with disc_a in the drive; the others put another disc in or take it
        // out themselves.
        m_lw->einlegen(disc_a());
        m_lw_ersatz = std::make_unique<Cdlaufwerk_Ersatz>(*m_lw);
        m_linie = Fake_Cd_Mischer{};
        m_linie_ersatz = std::make_unique<Cd_Mischer_Ersatz>(m_linie);
        // Drops whatever an earlier case left in the recorder's log.
        m_rekorder.leeren();
    }

    void cleanup()
    {
        // The objects built on the fakes go before the fakes, and the temporary folder goes last,
        // which also removes it from the disk.
        m_linie_ersatz.reset();
        m_lw_ersatz.reset();
        m_lw.reset();
        m_ordner.reset();
    }

    // Switching on stores the power mode, reads the disc into tracks, lengths and names, opens the
    // drive and closes it again, and writes a new disc file with empty keys.
    void switching_on_reads_the_disc()
    {
        auto p = player_an();
        QCOMPARE(Einstellung(QStringLiteral("Tool_CD_Player"), QStringLiteral("Mode_Power"), QStringLiteral("?")),
                 QStringLiteral("An"));
        QCOMPARE(p->iTracks, 3);
        QCOMPARE(p->lTotalLength, qint64(539986));
        QCOMPARE(p->DiscID, qint32(1263975));
        QCOMPARE(p->DiscID, DiscID_berechnen(disc_a()));
        QCOMPARE(p->Tracks.size(), 3);
        QCOMPARE(p->Tracks[1].lStart, qint64(182000));
        QCOMPARE(p->Tracks[1].lLength, qint64(180000));
        // With no title, the name is the number, a space, the empty title and a space before the
        // length, hence two spaces; with a title it reads "[02] Zwei  Zeilen <03:00>".
        QCOMPARE(p->Tracks[2].Name(), QStringLiteral("[03]  <02:59>"));
        // Entry 0 of the list is the prompt, so a track's number is also its index in cmbTracks.
        QCOMPARE(p->cmbTracks, (QStringList{"(Lied auswählen)", "[01] 03:00", "[02] 03:00", "[03] 02:59"}));
        // The drive is read with it closed afterwards.
        const QStringList b = befehle();
        // The read begins with stop, close and open, then sets milliseconds as the time format,
        // which is why every position in these cases is in milliseconds.
        QCOMPARE(b.mid(0, 4), (QStringList{"stop cdaudio", "close cdaudio", "open cdaudio",
                                           "set cdaudio time format milliseconds"}));
        QCOMPARE(b.last(), QStringLiteral("close cdaudio"));
        // A disc seen for the first time: all modes off, a 10-second intro,
        // the ± buttons on the volume; its file has the empty disc keys.
        QCOMPARE(p->modi.Mode_RepeatOn, QStringLiteral("Aus"));
        QCOMPARE(p->modi.Mode_Program, QStringLiteral("Aus"));
        QCOMPARE(p->modi.Mode_Intro_Sekunden, QStringLiteral("10"));
        QCOMPARE(p->modi.Mode_Volume, QStringLiteral("An"));
        QCOMPARE(p->modi.Mode_Pan, QStringLiteral("Aus"));
        const QString datei = cdi(p->DiscID);
        QVERIFY2(datei.contains(QStringLiteral("[(test) CD-Info]\r\nTitel=\r\nInterpret=\r\nJahr=\r\nKategorie=\r\n"
                                               "Copyright=\r\nKommentar=\r\n")),
                 qPrintable(datei));
        // Four entries for three tracks: the places count from 1, and places 1 to 3 hold the
        // tracks in disc order.
        QCOMPARE(p->playlist.List_Playlist.size(), 4);
        QCOMPARE(p->playlist.Track_an(1), 1);
        QCOMPARE(p->playlist.Track_an(3), 3);
        // The disc watch runs as soon as the power is on; the position watch only while playing,
        // as transport checks after each row.
        QVERIFY(p->Uhren_laufen());
        QVERIFY(!p->Positionsuhr_laeuft());
    }

    // Loading without switching on reads nothing, sends nothing and starts no watch.
    void switched_off_costs_nothing()
    {
        CD_Player_Logik p(&m_rekorder);
        p.laden();
        QCOMPARE(p.Mode_Power, false);
        // befehle() leaves out status queries, so this shows that loading sent no command to the
        // drive.
        QCOMPARE(befehle(), QStringList{});
        QCOMPARE(m_rekorder.befehle().size(), 0);
        QVERIFY(!p.Uhren_laufen());
        QVERIFY(!p.Positionsuhr_laeuft());
        QCOMPARE(p.iTracks, 0);
        // Nothing is stored without the power.
        QVERIFY(!QFileInfo::exists(CD_Info_Speicher::datei_fuer(DiscID_berechnen(disc_a()))));
    }

    // Switching off pauses and stops the drive, stops both watches and stores the power mode as
    // "Aus".
    void switching_off_stops()
    {
        auto p = player_an();
        p->cmdPlay();
        QVERIFY(p->Positionsuhr_laeuft());
        // Cleared after play so that only the calls made by cmdAus are compared.
        m_lw->aufrufe.clear();
        p->cmdAus();
        QVERIFY(!p->bPlaying);
        QCOMPARE(m_lw->aufrufe, (QStringList{"pause", "stop"}));
        // Switched off, the disc watch leaves the drive alone.
        m_rekorder.leeren();
        m_lw->entnehmen();
        p->Timer_CD_Player();
        QCOMPARE(m_rekorder.befehle(), QStringList{});
        QCOMPARE(p->iTracks, 3);
        QVERIFY(!p->Uhren_laufen());
        QVERIFY(!p->Positionsuhr_laeuft());
        QCOMPARE(Einstellung(QStringLiteral("Tool_CD_Player"), QStringLiteral("Mode_Power"), QStringLiteral("?")),
                 QStringLiteral("Aus"));
    }

    // Each row: the repeat or intro mode, a script of actions ("weiter N":
    // the drive plays on N ms; "tick": the disc watch; "pos": the position
    // watch; "waehle N": track button N), the drive calls it made, and the
    // state afterwards: playing, paused, track, playlist place, position.
    void transport_data()
    {
        // The mode column is empty for none, "alle", "eins", "intro3", or "prog" followed by the
        // ticked track digits; transport decodes it.
        QTest::addColumn<QString>("modus");
        QTest::addColumn<QString>("skript");
        // The expected drive calls joined by "|"; "abspielen A B" plays from A to B, with -1 for
        // no end, which the recorder sends as a play with no "to" part.
        QTest::addColumn<QString>("aufrufe");
        // Four numbers in the order bPlaying, bPaused, iTrack, Playlist_Pos, the same order
        // transport builds them in.
        QTest::addColumn<QList<int>>("zustand");
        // The fake drive's position at the end, in milliseconds.
        QTest::addColumn<qint64>("position");
        // Play starts place 1, which is track 1 at 2000, and the range runs to the disc's end.
        QTest::newRow("play starts entry 1") << "" << "play" << "abspielen 2000 -1" << QList<int>{1, 0, 1, 1} << qint64(2000);
        // Play at 2000, 5000 ms on gives 7000; the 4000 ms while paused leave it at 7000, and the
        // second play resumes there with fortsetzen rather than a new start.
        QTest::newRow("pause keeps the place, play resumes there")
            << "" << "play, weiter 5000, pause, weiter 4000, play" << "abspielen 2000 -1|pause|fortsetzen"
            << QList<int>{1, 0, 1, 1} << qint64(7000);
        QTest::newRow("paused") << "" << "play, weiter 5000, pause" << "abspielen 2000 -1|pause" << QList<int>{1, 1, 1, 1}
                                << qint64(7000);
        // A track button while paused starts track 3 from 362000 and ends the pause.
        QTest::newRow("a track chosen while paused starts from its beginning")
            << "" << "play, weiter 5000, pause, waehle 3" << "abspielen 2000 -1|pause|abspielen 362000 -1"
            << QList<int>{1, 0, 3, 3} << qint64(362000);
        QTest::newRow("next") << "" << "play, next" << "abspielen 2000 -1|abspielen 182000 -1" << QList<int>{1, 0, 2, 2}
                              << qint64(182000);
        // Before place 1 the playlist wraps round to its last place, track 3.
        QTest::newRow("previous on entry 1 goes to the last")
            << "" << "play, prev" << "abspielen 2000 -1|abspielen 362000 -1" << QList<int>{1, 0, 3, 3} << qint64(362000);
        // Next past place 3 pauses and stops the drive; iTrack stays 3 while the playlist place
        // goes back to 0.
        QTest::newRow("next after the last stops")
            << "" << "play, next, next, next" << "abspielen 2000 -1|abspielen 182000 -1|abspielen 362000 -1|pause|stop"
            << QList<int>{0, 0, 3, 0} << qint64(362000);
        // Stop drops the place, so the next play starts at place 1 again rather than at track 2.
        QTest::newRow("stop, then play starts at entry 1 again")
            << "" << "waehle 2, stop, play" << "abspielen 182000 -1|pause|stop|abspielen 2000 -1" << QList<int>{1, 0, 1, 1}
            << qint64(2000);
        // 2999 ms into track 2 is still within its first 3 s, so rewind starts track 2 again at
        // 182000.
        QTest::newRow("rewind in the first 3 s restarts the track")
            << "" << "waehle 2, weiter 2999, rew" << "abspielen 182000 -1|abspielen 182000 -1" << QList<int>{1, 0, 2, 2}
            << qint64(182000);
        // 10000 ms into track 2 the drive is at 192000; rewind takes 3000 off and starts again at
        // 189000.
        QTest::newRow("rewind later goes back 3 s")
            << "" << "waehle 2, weiter 10000, rew" << "abspielen 182000 -1|abspielen 189000 -1" << QList<int>{1, 0, 2, 2}
            << qint64(189000);
        // At 12000, fast forward adds 3000 and plays from 15000.
        QTest::newRow("fast forward goes on 3 s")
            << "" << "play, weiter 10000, fwd" << "abspielen 2000 -1|abspielen 15000 -1" << QList<int>{1, 0, 1, 1}
            << qint64(15000);
        // 177001 ms into track 1, whose length is 180000, is inside the last 3 s, so fast forward
        // starts track 2 at 182000 outright.
        QTest::newRow("fast forward in the last 3 s goes to the next track")
            << "" << "play, weiter 177001, fwd" << "abspielen 2000 -1|abspielen 182000 -1" << QList<int>{1, 0, 2, 2}
            << qint64(182000);
        // At 177000 the plain 3 s step lands exactly at 182000, the start of track 2; the player
        // then learns of the new track only at the next position watch.
        QTest::newRow("fast forward just before the last 3 s: the position watch then moves the playlist on")
            << "" << "play, weiter 177000, fwd, pos" << "abspielen 2000 -1|abspielen 182000 -1"
            << QList<int>{1, 0, 2, 2} << qint64(182000);
        // At 182000 the drive is already inside track 2 and simply plays on, so the position watch
        // moves the place and iTrack without a new start.
        QTest::newRow("the position watch goes on at the track's end, the next track on the disc without a seek")
            << "" << "play, weiter 180000, pos" << "abspielen 2000 -1" << QList<int>{1, 0, 2, 2} << qint64(182000);
        // With tracks 2 and 3 ticked, play starts at 182000 to the disc's end; 180050 ms later the
        // drive is at 362050, inside track 3, and the watch only moves the place to 2.
        QTest::newRow("the next track on the disc in program order without a seek")
            << "prog23" << "play, weiter 180050, pos" << "abspielen 182000 -1" << QList<int>{1, 0, 3, 2}
            << qint64(362050);
        // Tracks 1 and 3 are not neighbours, so the first range ends at 182000; the drive stops
        // there, and the watch starts 362000 with a new call.
        QTest::newRow("a program's jump seeks")
            << "prog13" << "play, weiter 180050, pos" << "abspielen 2000 182000|abspielen 362000 -1"
            << QList<int>{1, 0, 3, 2} << qint64(362000);
        // 1 ms short of track 2 (181999) the watch leaves track 1 and place 1 alone.
        QTest::newRow("the position watch waits before the end")
            << "" << "play, weiter 179999, pos" << "abspielen 2000 -1" << QList<int>{1, 0, 1, 1} << qint64(181999);
        // 362000 plus 178500 puts the drive at 540500, past the total length the player read, and
        // the player still counts it as track 3 playing.
        QTest::newRow("the last track plays to its end, the lead-in counted")
            << "" << "waehle 3, weiter 178500, pos" << "abspielen 362000 -1" << QList<int>{1, 0, 3, 3}
            << qint64(540500);
        // 200000 ms on takes the drive to its end at 541986, which is 539986 plus the 2000 before
        // track 1; with repeat off the watch then pauses and stops.
        QTest::newRow("end of the disc, repeat off: stop")
            << "" << "waehle 3, weiter 200000, pos" << "abspielen 362000 -1|pause|stop" << QList<int>{0, 0, 3, 0}
            << qint64(541986);
        // With repeat all the same end of disc starts place 1 at 2000.
        QTest::newRow("repeat all: the last track's end starts entry 1")
            << "alle" << "waehle 3, weiter 200000, pos" << "abspielen 362000 -1|abspielen 2000 -1"
            << QList<int>{1, 0, 1, 1} << qint64(2000);
        // Repeat one plays track 2 alone, 182000 to 362000, and its end starts the same range
        // again.
        QTest::newRow("repeat one: the track plays again")
            << "eins" << "waehle 2, weiter 180000, pos" << "abspielen 182000 362000|abspielen 182000 362000"
            << QList<int>{1, 0, 2, 2} << qint64(182000);
        // In repeat one, next restarts the current track instead of moving on.
        QTest::newRow("repeat one: next keeps the track")
            << "eins" << "waehle 2, next" << "abspielen 182000 362000|abspielen 182000 362000" << QList<int>{1, 0, 2, 2}
            << qint64(182000);
        // With a 3 s intro, 3501 ms after the start the watch still leaves track 1 playing.
        QTest::newRow("intro 3 s: still playing after 3.501 s")
            << "intro3" << "play, weiter 3501, pos" << "abspielen 2000 -1" << QList<int>{1, 0, 1, 1} << qint64(5501);
        // One more millisecond, 3502, and the watch moves on to track 2.
        QTest::newRow("intro 3 s: the next track after 3.502 s")
            << "intro3" << "play, weiter 3502, pos" << "abspielen 2000 -1|abspielen 182000 -1" << QList<int>{1, 0, 2, 2}
            << qint64(182000);
        // The disc watch and the position watch meeting at a track's end, in
        // both orders: the playlist keeps its place.
        QTest::newRow("while playing the disc watch leaves the track to the playlist")
            << "" << "play, weiter 185000, tick" << "abspielen 2000 -1" << QList<int>{1, 0, 1, 1} << qint64(187000);
        // Once stopped, the disc watch takes the track from the drive's position, 183000, which
        // lies inside track 2.
        QTest::newRow("stopped, the disc watch follows the drive's track")
            << "" << "waehle 2, weiter 1000, stop, tick" << "abspielen 182000 -1|pause|stop" << QList<int>{0, 0, 2, 0}
            << qint64(183000);
        // Each of these rows is added twice, once with the disc watch before the position watch
        // and once after, so neither order may change where the playlist ends up.
        for (const char* folge : {"tick, pos", "pos, tick"}) {
            const QString f = QString::fromLatin1(folge);
            // Track 1 ends at 182000 and the drive stops there; whichever watch runs first, one
            // start of track 3 follows, not two.
            QTest::newRow(qPrintable(QStringLiteral("program 1 3 at track 1's end: ") + f))
                << "prog13" << "play, weiter 180050, " + f << "abspielen 2000 182000|abspielen 362000 -1"
                << QList<int>{1, 0, 3, 2} << qint64(362000);
            // After track 3 has run out the program is over, and the drive ends at its end of
            // disc, 541986, stopped.
            QTest::newRow(qPrintable(QStringLiteral("program 1 3 at the program's end: ") + f))
                << "prog13" << "play, weiter 180050, " + f + ", weiter 179900, " + f + ", weiter 100, " + f
                << "abspielen 2000 182000|abspielen 362000 -1|pause|stop" << QList<int>{0, 0, 3, 0} << qint64(541986);
            // Track 2 then 3 in disc order, then the end of the disc: one pause and stop, however
            // the watches meet.
            QTest::newRow(qPrintable(QStringLiteral("repeat off at the disc's end: ") + f))
                << "" << "waehle 2, weiter 180050, " + f + ", weiter 180000, " + f + ", " + f
                << "abspielen 182000 -1|pause|stop" << QList<int>{0, 0, 3, 0} << qint64(541986);
            // From track 3, 180000 ms reaches the end of the disc, and one start of place 1
            // follows.
            QTest::newRow(qPrintable(QStringLiteral("repeat all at the disc's end: ") + f))
                << "alle" << "waehle 3, weiter 180000, " + f << "abspielen 362000 -1|abspielen 2000 -1"
                << QList<int>{1, 0, 1, 1} << qint64(2000);
        }
        // The drive stopping inside a track: it could not read on.
        QTest::newRow("an unreadable track: the next entry plays")
            << "" << "play, weiter 5000, halt, pos" << "abspielen 2000 -1|abspielen 182000 -1" << QList<int>{1, 0, 2, 2}
            << qint64(182000);
        // A drive that stops at once in the last track leaves nothing to move on to: pause and
        // stop, the second watch changing nothing.
        QTest::newRow("an unreadable last track: stop")
            << "" << "waehle 3, halt, pos, pos" << "abspielen 362000 -1|pause|stop" << QList<int>{0, 0, 3, 0}
            << qint64(362000);
        // In repeat one a track that will not play is not tried again without end; the player
        // stops on track 2.
        QTest::newRow("an unreadable track in repeat one: stop")
            << "eins" << "waehle 2, weiter 1000, halt, pos" << "abspielen 182000 362000|pause|stop"
            << QList<int>{0, 0, 2, 0} << qint64(183000);
        // Four halts: three starts along the disc, one wrap back to 2000, then pause and stop with
        // the place at 0 and iTrack back on 1.
        QTest::newRow("nothing readable in repeat all: each entry tried once, then stop")
            << "alle" << "play, halt, pos, halt, pos, halt, pos, halt, pos"
            << "abspielen 2000 -1|abspielen 182000 -1|abspielen 362000 -1|abspielen 2000 -1|pause|stop"
            << QList<int>{0, 0, 1, 0} << qint64(2000);
        // A paused drive does not move, and the position watch must not take that for a track it
        // could not read.
        QTest::newRow("paused is no read fault")
            << "" << "play, weiter 5000, pause, pos" << "abspielen 2000 -1|pause" << QList<int>{1, 1, 1, 1}
            << qint64(7000);
    }
    void transport()
    {
        QFETCH(QString, modus);
        QFETCH(QString, skript);
        QFETCH(QString, aufrufe);
        QFETCH(QList<int>, zustand);
        QFETCH(qint64, position);
        auto p = player_an();
        // The modes are set before the aufrufe log is cleared, so any drive calls they cause are
        // not compared.
        if (modus == u"alle")
            p->mnuRepeat(CD_Modi::Wiederholung::Alle);
        else if (modus == u"eins")
            p->mnuRepeat(CD_Modi::Wiederholung::Eins);
        else if (modus == u"intro3")
            p->mnuIntro(3);
        else if (modus.startsWith(u"prog")) {
            // On a fresh disc the program rows are tracks 1 to 3 in order, so row r stands for
            // track r + 1; "prog13" ticks rows 0 and 2.
            p->mnuProgram_edit();
            for (int r = 0; r < 3; ++r)
                p->Programm_ankreuzen(r, modus.contains(QString::number(r + 1)));
            p->Programm_schliessen();
            // The program is switched on only after the editor is closed, and it is that order the
            // cases use throughout.
            p->mnuProgram_an();
        }
        m_lw->aufrufe.clear();
        QVERIFY2(skript_ausfuehren(*p, skript), qPrintable(skript));
        QCOMPARE(m_lw->aufrufe.join(u'|'), aufrufe);
        // The bools turn into 0 or 1 in the list, so they can be compared with the int rows.
        QCOMPARE((QList<int>{p->bPlaying, p->bPaused, p->iTrack, p->playlist.Playlist_Pos}), zustand);
        QCOMPARE(m_lw->stand().position_ms, position);
        // The position watch must run exactly while playing and not paused, in every row.
        QCOMPARE(p->Positionsuhr_laeuft(), p->bPlaying && !p->bPaused);
    }

    // How far the drive is sent: as far as the playlist runs on along the
    // disc; where it jumps (or ends before the disc does), the drive stops
    // there by itself and the player seeks on. Each row on a disc of five
    // tracks: the program (empty: none), repeat all, a script as in the
    // transport table, the drive calls, the state and position afterwards
    // (stopped, the track is the drive's: the one starting where it stopped).
    void range_up_to_the_jump_data()
    {
        // The program as track numbers; an empty list leaves program mode off.
        QTest::addColumn<QList<int>>("programm");
        QTest::addColumn<bool>("alle");
        QTest::addColumn<QString>("skript");
        QTest::addColumn<QString>("aufrufe");
        QTest::addColumn<QList<int>>("zustand");
        QTest::addColumn<qint64>("position");
        QTest::newRow("disc order runs to the disc's end")
            << QList<int>{} << false << "play, weiter 180050, pos" << "abspielen 2000 -1" << QList<int>{1, 0, 2, 2}
            << qint64(182050);
        // The first range stops at 182000, the end of track 1, since 3 does not follow 1; the seek
        // to 3 runs only to 542000, the end of track 3 and of the program.
        QTest::newRow("program 1 3: track 1 alone, then a seek to 3, which ends the program")
            << QList<int>{1, 3} << false << "play, weiter 180050, pos"
            << "abspielen 2000 182000|abspielen 362000 542000" << QList<int>{1, 0, 3, 2} << qint64(362000);
        // The drive halts at 542000 by itself; the watch finds the program over and stops, and the
        // stopped player takes track 4, which starts at 542000, as its track.
        QTest::newRow("program 1 3: the drive stops at the program's end by itself")
            << QList<int>{1, 3} << false << "play, weiter 180050, pos, weiter 180050, pos"
            << "abspielen 2000 182000|abspielen 362000 542000|pause|stop" << QList<int>{0, 0, 4, 0}
            << qint64(542000);
        // 1 and 2 run as one range, 2000 to 362000; the first watch only moves to place 2, and the
        // second, at 362000, seeks to 542000 for track 4 up to 722000.
        QTest::newRow("program 1 2 4: on from 1 into 2, stopped at 2's end, then a seek to 4")
            << QList<int>{1, 2, 4} << false << "play, weiter 180050, pos, weiter 180050, pos"
            << "abspielen 2000 362000|abspielen 542000 722000" << QList<int>{1, 0, 4, 3} << qint64(542000);
        // A program of one track gets the range 2000 to 182000 and then stops; iTrack 2 is the
        // track starting where the drive halted.
        QTest::newRow("program 1: stopped at its end, then stop")
            << QList<int>{1} << false << "play, weiter 180050, pos" << "abspielen 2000 182000|pause|stop"
            << QList<int>{0, 0, 2, 0} << qint64(182000);
        // Tracks 4 and 5 run to the disc's end, so the start has no end of range.
        QTest::newRow("program 4 5: to the disc's end")
            << QList<int>{4, 5} << false << "play" << "abspielen 542000 -1" << QList<int>{1, 0, 4, 1}
            << qint64(542000);
        // With repeat all the wrap from 2 back to 1 is a jump, so it is a new start with the same
        // range 2000 to 362000.
        QTest::newRow("program 1 2, repeat all: the wrap is a seek")
            << QList<int>{1, 2} << true << "play, weiter 180050, pos, weiter 180050, pos"
            << "abspielen 2000 362000|abspielen 2000 362000" << QList<int>{1, 0, 1, 1} << qint64(2000);
        // Resuming with fortsetzen keeps the range of the first start, so the drive still stops at
        // 182000 and the seek to 3 follows.
        QTest::newRow("pause and resume keep the range")
            << QList<int>{1, 3} << false << "play, weiter 5000, pause, play, weiter 180050, pos"
            << "abspielen 2000 182000|pause|fortsetzen|abspielen 362000 542000" << QList<int>{1, 0, 3, 2}
            << qint64(362000);
        // Program 1 2 3 5 gives the first range 2000 to 542000, tracks 1 to 3; next starts 182000
        // with the same end, 542000.
        QTest::newRow("next into a run: from 2 on to 3's end")
            << QList<int>{1, 2, 3, 5} << false << "play, next" << "abspielen 2000 542000|abspielen 182000 542000"
            << QList<int>{1, 0, 2, 2} << qint64(182000);
        // 10000 ms in, fast forward plays from 15000 and keeps the range's end at 182000.
        QTest::newRow("fast forward keeps the run")
            << QList<int>{1, 3} << false << "play, weiter 10000, fwd" << "abspielen 2000 182000|abspielen 15000 182000"
            << QList<int>{1, 0, 1, 1} << qint64(15000);
        // A halt 5000 ms into track 1 sends the player to the next entry, track 3, with a range up
        // to its own end, 542000.
        QTest::newRow("an unreadable track: the next entry to its own end")
            << QList<int>{1, 3} << false << "play, weiter 5000, halt, pos"
            << "abspielen 2000 182000|abspielen 362000 542000" << QList<int>{1, 0, 3, 2} << qint64(362000);
    }
    void range_up_to_the_jump()
    {
        QFETCH(QList<int>, programm);
        QFETCH(bool, alle);
        QFETCH(QString, skript);
        QFETCH(QString, aufrufe);
        QFETCH(QList<int>, zustand);
        QFETCH(qint64, position);
        // This test puts the five-track disc in before the player is made, so the first tick reads
        // it.
        m_lw->einlegen(disc_fuenf());
        auto p = player_an();
        QCOMPARE(p->iTracks, 5);
        if (alle)
            p->mnuRepeat(CD_Modi::Wiederholung::Alle);
        if (!programm.isEmpty()) {
            p->mnuProgram_edit();
            // Rows are matched by their track number rather than by index, so the ticking does not
            // rely on the order of the rows.
            for (int r = 0; r < p->programm.zeilen.size(); ++r)
                p->Programm_ankreuzen(r, programm.contains(p->programm.zeilen[r].track));
            p->Programm_schliessen();
            p->mnuProgram_an();
        }
        m_lw->aufrufe.clear();
        QVERIFY2(skript_ausfuehren(*p, skript), qPrintable(skript));
        QCOMPARE(m_lw->aufrufe.join(u'|'), aufrufe);
        QCOMPARE((QList<int>{p->bPlaying, p->bPaused, p->iTrack, p->playlist.Playlist_Pos}), zustand);
        QCOMPARE(m_lw->stand().position_ms, position);
        // The first start as the recorder printed it.
        const QStringList erster = aufrufe.section(u'|', 0, 0).split(u' '); // abspielen, from, to
        // The recorder's log must show the same first start as text: "abspielen 2000 182000"
        // appears as "play cdaudio from 2000 to 182000", and "abspielen 542000 -1" as "play
        // cdaudio from 542000" with no "to".
        const QStringList gesendet = befehle().filter(QStringLiteral("play cdaudio from "));
        QVERIFY(!gesendet.isEmpty());
        QCOMPARE(gesendet.first(), QStringLiteral("play cdaudio from ") + erster[1]
                                       + (erster[2] == u"-1" ? QString() : QStringLiteral(" to ") + erster[2]));
    }

    // A track shorter than the intro: the player goes on at its end rather
    // than waiting for an intro time the track never reaches (at the disc's
    // end it would stay "playing" in silence).
    void intro_longer_than_the_track_data()
    {
        // Empty for repeat off, or "alle" for repeat all.
        QTest::addColumn<QString>("wiederholung");
        QTest::addColumn<QList<int>>("zustand"); // playing, track afterwards
        QTest::newRow("last track, repeat off: stops") << "" << QList<int>{0, 2};
        QTest::newRow("last track, repeat all: entry 1") << "alle" << QList<int>{1, 1};
    }
    void intro_longer_than_the_track()
    {
        QFETCH(QString, wiederholung);
        QFETCH(QList<int>, zustand);
        // Track 2 here is shorter than the 3 s intro, so the intro time can never run out inside
        // it.
        m_lw->einlegen(Testdisc({0, 13500}, 13650)); // track 2: two seconds
        auto p = player_an();
        p->mnuIntro(3);
        if (wiederholung == u"alle")
            p->mnuRepeat(CD_Modi::Wiederholung::Alle);
        p->Track_waehlen(2);
        // 2500 ms on is past the end of the disc, where the drive stops.
        m_lw->weiter(2500); // the drive has reached the disc's end
        p->Timer_CD_Player_Position();
        // With repeat off the player stops and stays on track 2; with repeat all it plays on from
        // track 1.
        QCOMPARE((QList<int>{p->bPlaying, p->iTrack}), zustand);
    }

    // Each row: a script as in the transport table ("aus": power off,
    // "raus": the disc taken out and a tick, "eins": repeat one, "prog 2 3":
    // program mode with tracks 2 and 3), the buttons play, pause, stop, rew,
    // fwd, prev, next, the mode buttons, eject, and track buttons 1 to 3.
    void buttons_data()
    {
        // The steps are a smaller set than skript_ausfuehren's, and buttons reads them itself.
        QTest::addColumn<QString>("skript");
        QTest::addColumn<QString>("knoepfe");
        // Track buttons 1 to 3; the buttons past the disc's three tracks are always checked as
        // off.
        QTest::addColumn<QString>("tracks");
        QTest::newRow("power off: all off") << "aus" << "000000000" << "000";
        // With no disc only eject stays on.
        QTest::newRow("no disc: eject only") << "raus" << "000000001" << "000";
        QTest::newRow("stopped") << "" << "100000011" << "111";
        // While playing, everything but play is on.
        QTest::newRow("playing") << "play" << "011111111" << "111";
        // Paused, play and stop remain, with the mode buttons and eject.
        QTest::newRow("paused: play and stop") << "play, pause" << "101000011" << "111";
        // In repeat one, previous and next are off.
        QTest::newRow("repeat one: no next or previous") << "eins, play" << "011110011" << "111";
        // In program mode only the buttons of the program's tracks, 2 and 3, are on.
        QTest::newRow("program: only its tracks") << "prog 2 3" << "100000011" << "011";
        QTest::newRow("stopped after the last track") << "play, next, next, next" << "100000011" << "111";
    }
    void buttons()
    {
        QFETCH(QString, skript);
        QFETCH(QString, knoepfe);
        QFETCH(QString, tracks);
        auto p = player_an();
        // Empty parts are skipped because the "stopped" row has an empty script, which
        // skript_ausfuehren would reject as a step it does not know.
        for (const QString& schritt : skript.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
            const QStringList w = schritt.split(u' ');
            if (w[0] == u"aus") {
                p->cmdAus();
            } else if (w[0] == u"raus") {
                // The disc goes out and a tick follows, so the player sees the empty drive.
                m_lw->entnehmen();
                p->Timer_CD_Player();
            } else if (w[0] == u"eins") {
                p->mnuRepeat(CD_Modi::Wiederholung::Eins);
            } else if (w[0] == u"prog") {
                p->mnuProgram_edit();
                // Rows 0 to 2 are tracks 1 to 3 on the fresh disc; a row is ticked when its track
                // number is among the step's words.
                for (int r = 0; r < 3; ++r)
                    p->Programm_ankreuzen(r, w.contains(QString::number(r + 1)));
                p->Programm_schliessen();
                p->mnuProgram_an();
            } else if (w[0] == u"play") {
                p->cmdPlay();
            } else if (w[0] == u"pause") {
                p->cmdPause();
            } else if (w[0] == u"next") {
                p->cmdNext();
            } else {
                QFAIL(qPrintable(schritt));
            }
        }
        const CD_Knoepfe k = p->Knoepfe();
        QString ist;
        // The same order as the knoepfe column: play, pause, stop, rewind, fast forward, previous,
        // next, mode buttons, eject.
        for (bool b : {k.cmdPlay, k.cmdPause, k.cmdStop, k.cmdRew, k.cmdFwd, k.cmdPrev, k.cmdNext, k.Modusknoepfe, k.cmdEject})
            ist += b ? u'1' : u'0';
        QCOMPARE(ist, knoepfe);
        // Choosing a track is on exactly when the mode buttons are.
        QCOMPARE(k.cmdTrackAnwahl, k.Modusknoepfe);
        // Ten track buttons whatever the disc holds.
        QCOMPARE(k.Tracks.size(), 10);
        QString t;
        for (int i = 0; i < 3; ++i)
            t += k.Tracks[i] ? u'1' : u'0';
        QCOMPARE(t, tracks);
        QVERIFY(!k.Tracks.mid(3).contains(true));
    }

    void display()
    {
        const QString kein = QStringLiteral("[NO DISC]");
        auto p = player_an();
        // With 0 the text shows the track count and the disc's length, 08:59 for 539986 ms; the
        // disc times read 00:02 for the drive's 2000 ms, and 08:59 minus 00:02 remaining.
        CD_Anzeige a = p->Anzeige(0, kein);
        QCOMPARE(a.text, QStringLiteral("[03] <08:59>"));
        QCOMPARE(a.tip, QString());
        QCOMPARE(a.disc_zeiten, (QStringList{"00:02", "-08:57", "08:59"}));
        QCOMPARE(a.track_zeiten, (QStringList{"00:00", "-00:00", "00:00"}));
        QCOMPARE(a.track_balken, 0);
        // Stopped, the current track: its length.
        QCOMPARE(p->Anzeige(1, kein).text, QStringLiteral("[01] <03:00>"));
        // Playing 90 s into track 2.
        p->Track_waehlen(2);
        // Track 2 starts at 182000, so 90000 ms on puts the drive at 272000.
        m_lw->weiter(90000);
        a = p->Anzeige(1, kein);
        // Playing, the text shows the time into the track, 01:30, and the tip the track's name
        // with its length.
        QCOMPARE(a.text, QStringLiteral("[02] <01:30>"));
        QCOMPARE(a.tip, QStringLiteral("[02]  <03:00>"));
        QCOMPARE(a.track_zeiten, (QStringList{"01:30", "-01:30", "03:00"}));
        QCOMPARE(a.track_balken, 45);
        // 272000 ms is 04:32 into the disc; 539 whole seconds less 272 leaves 267, shown as
        // -04:27.
        QCOMPARE(a.disc_zeiten, (QStringList{"04:32", "-04:27", "08:59"}));
        QCOMPARE(a.disc_balken, 45); // 272 of 539 whole seconds: 50 percent
        m_lw->entnehmen();
        // After the disc is gone the tick clears the track data, so the text falls back to the
        // string passed in.
        p->Timer_CD_Player();
        a = p->Anzeige(0, kein);
        QCOMPARE(a.text, kein);
        QCOMPARE(a.disc_zeiten, (QStringList{"00:00", "-00:00", "00:00"}));
    }

    void eject_and_close()
    {
        auto p = player_an();
        QList<int> anzeigen;
        // Each call records the flag times ten plus the track count at that moment, so the value 0
        // means flag 0 with no tracks.
        p->Display_Show = [&](int flag) { anzeigen.append(flag * 10 + p->iTracks); };
        const qint32 id = p->DiscID;
        p->cmdPlay();
        m_lw->aufrufe.clear();
        anzeigen.clear();
        p->cmdEject();
        // Eject pauses and stops the drive before the door opens.
        QCOMPARE(m_lw->aufrufe, (QStringList{"pause", "stop", "tuer_oeffnen"}));
        QVERIFY(!p->bPlaying);
        // The next tick finds the drive empty: the no-disc display.
        p->Timer_CD_Player();
        // The eject alone leaves the data in place; the tick that finds the drive empty clears the
        // count, the ID and the place.
        QCOMPARE(p->iTracks, 0);
        QCOMPARE(p->DiscID, 0);
        QCOMPARE(p->playlist.Playlist_Pos, 0);
        QCOMPARE(anzeigen.last(), 0);
        // An empty drive is read again every tick.
        m_rekorder.leeren();
        p->Timer_CD_Player();
        // While empty, each tick asks for the number of tracks again, which is how the disc is
        // found once the door shuts.
        QVERIFY(m_rekorder.befehle().contains(QStringLiteral("status cdaudio number of tracks")));
        // Closing brings the disc back at the next tick.
        p->cmdClose();
        QCOMPARE(m_lw->aufrufe.last(), QStringLiteral("tuer_schliessen"));
        p->Timer_CD_Player();
        QCOMPARE(p->iTracks, 3);
        // The same disc read again gives the same ID as before the eject.
        QCOMPARE(p->DiscID, id);
    }

    // Each row: the stored read speed (empty: none stored), the speeds the
    // drive is asked for by play, a track chosen while playing, and a play
    // after a stop; and what the file holds afterwards.
    void read_speed_data()
    {
        // A null string stores nothing, so the player finds no speed in its settings.
        QTest::addColumn<QString>("gespeichert");
        // The speeds the fake drive receives, in call order; a track chosen while playing adds
        // none.
        QTest::addColumn<QList<int>>("gefragt");
        QTest::addColumn<QString>("danach");
        // With nothing stored the player asks for 4, once at play and once at the play after stop,
        // and writes 4 to the settings.
        QTest::newRow("none stored: 4, and it is written") << QString() << QList<int>{4, 4} << "4";
        QTest::newRow("8") << "8" << QList<int>{8, 8} << "8";
        // 0, non-numbers, fractions and negatives send no speed command, and the stored text stays
        // as it was.
        QTest::newRow("0 leaves the drive's own") << "0" << QList<int>{} << "0";
        QTest::newRow("not a number") << "schnell" << QList<int>{} << "schnell";
        QTest::newRow("not whole") << "2.5" << QList<int>{} << "2.5";
        QTest::newRow("negative") << "-4" << QList<int>{} << "-4";
        // The command carries the stored 1000, but the drive is asked for 64.
        QTest::newRow("beyond any drive: the fastest asked for") << "1000" << QList<int>{64, 64} << "1000";
    }
    void read_speed()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QList<int>, gefragt);
        QFETCH(QString, danach);
        const QString abschnitt = QStringLiteral("Tool_CD_Player");
        const QString schluessel = QStringLiteral("Lesegeschwindigkeit");
        // Stored before the player is made, so loading finds it.
        if (!gespeichert.isNull())
            Einstellung_setzen(abschnitt, schluessel, gespeichert);
        auto p = player_an();
        // Switching on alone asks for no speed.
        QCOMPARE(m_lw->geschwindigkeiten, QList<int>{});
        // Drops the switch-on commands from the log, so b holds only what play sent.
        befehle();
        p->cmdPlay();
        const QStringList b = befehle();
        if (gefragt.isEmpty()) {
            QVERIFY2(b.filter(QStringLiteral("speed")).isEmpty(), qPrintable(b.join(u'|')));
        } else {
            // Asked for after the drive is opened, before it plays; the
            // drive service keeps it to what a drive can be asked for.
            QCOMPARE(b.mid(0, 3), (QStringList{"open cdaudio", "set cdaudio time format milliseconds",
                                               QStringLiteral("set cdaudio speed %1")
                                                   .arg(gespeichert.isNull() ? QStringLiteral("4") : gespeichert)}));
            QVERIFY(b.at(3).startsWith(QLatin1String("play cdaudio from ")));
        }
        // Already playing, the drive keeps the speed it was given and nothing is asked again.
        p->Track_waehlen(2); // while playing: the drive has it already
        p->cmdStop();
        // After the stop this play asks again, which gives the second entry of gefragt.
        p->Track_waehlen(3);
        QCOMPARE(m_lw->geschwindigkeiten, gefragt);
        QCOMPARE(Einstellung(abschnitt, schluessel, QStringLiteral("?")), danach);
    }

    void door_during_playback()
    {
        auto p = player_an();
        p->cmdPlay();
        m_lw->weiter(1000);
        p->cmdPause();
        // The door opens on the drive itself, not through cmdEject, so the player learns of it
        // only at the next tick.
        m_lw->tuer_oeffnen(); // pressed on the drive itself
        p->Timer_CD_Player();
        QCOMPARE(p->iTracks, 0);
        QVERIFY(!p->bPlaying);
        // The tick clears both playing and paused, so a later play cannot resume the old disc.
        QVERIFY(!p->bPaused);
        // Another disc: play starts at its first track, nothing is resumed.
        m_lw->einlegen(disc_b());
        p->Timer_CD_Player();
        QCOMPARE(p->iTracks, 2);
        m_lw->aufrufe.clear();
        p->cmdPlay();
        // A fresh start at track 1 of disc_b, 2000, not a fortsetzen.
        QCOMPARE(m_lw->aufrufe, QStringList{"abspielen 2000 -1"});
    }

    void empty_drive_then_disc()
    {
        // The drive is empty before the player is made, so switching on reads no disc.
        m_lw->entnehmen();
        auto p = player_an();
        QCOMPARE(p->iTracks, 0);
        QCOMPARE(p->DiscID, 0);
        // With no tracks play sends no start to the drive and leaves bPlaying off.
        p->cmdPlay(); // nothing to play
        QVERIFY(!p->bPlaying);
        QCOMPARE(m_lw->aufrufe.filter(QStringLiteral("abspielen")), QStringList{});
        m_lw->einlegen(disc_b());
        p->Timer_CD_Player();
        QCOMPARE(p->iTracks, 2);
        // The next tick reads the disc put in, down to its ID.
        QCOMPARE(p->DiscID, qint32(1003974));
    }

    void track_search_ends_at_a_start_of_0()
    {
        // A drive that answers 0 for the start of track 3 of four.
        struct Antworten : plattform::Mediengeraet {
            plattform::Medienrouter router;
            // Only the start of track 3 is answered with 0; every other command goes on to this
            // object's own router, so the drive reads as usual up to that point.
            qint64 senden(const plattform::Medienbefehl& b) override
            {
                if (b.art == plattform::Medienbefehl::Art::Cd_Titelposition && b.zahl == 3)
                    return 0;
                return router.senden(b);
            }
        } geraet;
        m_lw->einlegen(Testdisc({0, 10000, 20000, 30000}, 40000));
        // The player is given this device and not m_rekorder, so none of its commands land in the
        // log.
        CD_Player_Logik p(&geraet);
        p.laden();
        p.cmdAn();
        p.Timer_CD_Player();
        // The track count stops at the track before the 0: two tracks, with the prompt that makes
        // three entries in cmbTracks and three in the playlist.
        QCOMPARE(p.iTracks, 2);
        QCOMPARE(p.cmbTracks.size(), 3);
        QCOMPARE(p.playlist.List_Playlist.size(), 3);
    }

    void modes_per_disc()
    {
        auto p = player_an();
        const qint32 a = p->DiscID;
        // One click turns repeat on in its one-track form, as Mode_Repeat1=An in the file shows.
        p->cmdRepeat_Click();
        p->mnuIntro(5);
        QCOMPARE(p->Mode_Nr, 5);
        // Each change writes the whole Mode section into this disc's file under the profile's
        // name.
        QVERIFY2(cdi(a).contains(QStringLiteral("[(test) Mode]\r\nMode_RepeatOn=An\r\nMode_Repeat1=An\r\n"
                                                "Mode_RepeatAll=Aus\r\nMode_Program=Aus\r\nMode_Intro=An\r\n"
                                                "Mode_Intro_Sekunden=5\r\nMode_Shuffle=Aus\r\nMode_Volume=An\r\n"
                                                "Mode_Pan=Aus\r\n")),
                 qPrintable(cdi(a)));
        // Another disc comes with its own (default) modes ...
        p->cmdEject();
        // The tick after the eject finds the drive empty; the tick after einlegen reads disc_b.
        p->Timer_CD_Player();
        m_lw->einlegen(disc_b());
        p->Timer_CD_Player();
        QCOMPARE(p->modi.Mode_RepeatOn, QStringLiteral("Aus"));
        QCOMPARE(p->modi.Mode_Intro, QStringLiteral("Aus"));
        QCOMPARE(p->modi.Mode_Intro_Sekunden, QStringLiteral("10"));
        // disc_b has no file yet, so its modes start from the defaults seen in
        // switching_on_reads_the_disc.
        QCOMPARE(p->Mode_Nr, 0);
        // ... and the first disc comes back with its own.
        p->cmdEject();
        p->Timer_CD_Player();
        m_lw->einlegen(disc_a());
        p->Timer_CD_Player();
        QCOMPARE(p->modi.Mode_Repeat1, QStringLiteral("An"));
        QCOMPARE(p->modi.Mode_Intro, QStringLiteral("An"));
        QCOMPARE(p->modi.Mode_Intro_Sekunden, QStringLiteral("5"));
        // disc_a's modes come back from its own file, read by its ID.
        QCOMPARE(p->Mode_Nr, 5);
    }

    void modes_from_a_hand_edited_file()
    {
        const QString datei = CD_Info_Speicher::datei_fuer(DiscID_berechnen(disc_a()));
        // The file is written before the player is made, so the first read finds these keys and
        // nothing else.
        anlegen(datei, "[(test) Mode]\r\nMode_Intro_Sekunden=7\r\nMode_Shuffle=An\r\n");
        auto p = player_an();
        // The 7 stored by hand is not kept and the intro falls back to 10 seconds, while
        // Shuffle=An is taken.
        QCOMPARE(p->modi.Mode_Intro_Sekunden, QStringLiteral("10"));
        QCOMPARE(p->modi.Mode_Shuffle, QStringLiteral("An"));
        QCOMPARE(p->Mode_Nr, 8);
    }

    void shuffle_during_playback()
    {
        auto p = player_an();
        p->Track_waehlen(2);
        m_lw->aufrufe.clear();
        // The new order: 3, 2, 1.
        QList<double> zahlen{0.9, 0.5, 0.1};
        p->playlist.Zufall_setzen([zahlen, i = 0]() mutable { return zahlen[i++ % zahlen.size()]; });
        p->cmdShuffle_Click();
        QCOMPARE(p->Mode_Nr, 8);
        QCOMPARE(p->playlist.Track_an(1), 3);
        // Track 2 keeps playing and moves to place 2 in the new order 3, 2, 1.
        QCOMPARE(p->playlist.Playlist_Pos, 2); // the playing track's new place
        // Shuffling while playing sends nothing to the drive.
        QCOMPARE(m_lw->aufrufe, QStringList{}); // it plays on
        QCOMPARE(p->iTrack, 2);
        p->cmdNext();
        // Next goes to place 3, which in the new order is track 1.
        QCOMPARE(p->iTrack, 1);
    }

    void program_is_kept()
    {
        {
            auto p = player_an();
            p->mnuProgram_edit();
            // A new disc: all tracks in order, ticked, the first row selected.
            QCOMPARE(p->programm.zeilen, (QList<CD_Programmzeile>{{1, true}, {2, true}, {3, true}}));
            QCOMPARE(p->programm.ListIndex, 0);
            // Row 2 is track 3; moving it up one gives rows 1, 3, 2, and unticking row 0 leaves
            // only 3 and 2 in the program.
            p->Programm_auswaehlen(2);
            p->Programm_hoch();
            p->Programm_ankreuzen(0, false);
            p->Programm_schliessen();
            p->mnuProgram_an();
            QCOMPARE(p->Mode_Nr, 2);
            QVERIFY(p->playlist.Programm_vorhanden);
            QCOMPARE(p->playlist.Track_an(1), 3);
            QCOMPARE(p->playlist.Track_an(2), 2);
            // Three entries: the place before the first and the two ticked tracks.
            QCOMPARE(p->playlist.List_Playlist.size(), 3);
            // Only the programmed tracks play.
            p->cmdPlay();
            // Play starts with the first track of the program, 3.
            QCOMPARE(p->iTrack, 3);
            // The first player is unloaded before the block ends, and the next one reads what it
            // left in the file.
            p->entladen();
        }
        // The next start reads the same program.
        auto p = player_an();
        QCOMPARE(p->programm.zeilen, (QList<CD_Programmzeile>{{1, false}, {3, true}, {2, true}}));
        // The row selected after moving up, row 1, is read back too.
        QCOMPARE(p->programm.ListIndex, 1);
        QCOMPARE(p->Mode_Nr, 2);
        QCOMPARE(p->playlist.Track_an(1), 3);
        // Unticking all rows leaves no program at the next fill.
        for (int r = 0; r < 3; ++r)
            p->Programm_ankreuzen(r, false);
        // With no row ticked the rebuilt lists hold no program.
        p->Listen_aufbauen();
        QVERIFY(!p->playlist.Programm_vorhanden);
        // New: all tracks in disc order again.
        p->Programm_neu();
        QCOMPARE(p->programm.zeilen, (QList<CD_Programmzeile>{{1, true}, {2, true}, {3, true}}));
        QCOMPARE(p->playlist.Track_an(3), 3);
    }

    void program_from_a_hand_edited_file()
    {
        const QString datei = CD_Info_Speicher::datei_fuer(DiscID_berechnen(disc_a()));
        // Pos 1 names track 9 of a three-track disc, Pos 2 a track that is no number with
        // Status=Aus, and ListIndex=3 is past the last of three rows.
        anlegen(datei, "[(test) Pos 1]\r\nTrack=9\r\n[(test) Pos 2]\r\nTrack=x\r\nStatus=Aus\r\n"
                       "[(test) Pos 3]\r\nTrack=1\r\n[(test) Edit]\r\nListIndex=3\r\n");
        auto p = player_an();
        // Rows 1 and 2 show their own position as the track where the stored one is unusable;
        // Status=Aus unticks row 2, and row 3 keeps track 1 although row 1 holds it as well.
        QCOMPARE(p->programm.zeilen, (QList<CD_Programmzeile>{{1, true}, {2, false}, {1, true}}));
        // A ListIndex beyond the rows is read as no selection, -1.
        QCOMPARE(p->programm.ListIndex, -1);
    }

    void disc_information()
    {
        {
            auto p = player_an();
            // These setters write to the disc file, which the block's end and the next player then
            // prove.
            p->info.Disc_Wert_setzen(QStringLiteral("Interpret"), QStringLiteral("Quartett"));
            // Each of \r and \n becomes a space, so two lines give "Zwei  Zeilen" with two spaces.
            p->Track_Titel_setzen(2, QStringLiteral("Zwei\r\nZeilen"));
            p->info.Track_Kommentar_setzen(1, QStringLiteral("erster"));
            QCOMPARE(p->Tracks[1].Name(), QStringLiteral("[02] Zwei  Zeilen <03:00>"));
            // The title shows at once in the track's name and in the playlist's track list, index
            // 2 for track 2.
            QCOMPARE(p->playlist.List_TrackList[2].text, QStringLiteral("[02] Zwei  Zeilen <03:00>"));
        }
        auto p = player_an();
        QCOMPARE(p->info.Disc_Wert(QStringLiteral("Interpret")), QStringLiteral("Quartett"));
        QCOMPARE(p->playlist.List_TrackList_Clean[2].text, QStringLiteral("Zwei  Zeilen"));
        QCOMPARE(p->Tracks[1].TrackName, QStringLiteral("Zwei  Zeilen"));
        QCOMPARE(p->info.Track_Kommentar(1), QStringLiteral("erster"));
        // A track with no comment reads back as a null string.
        QCOMPARE(p->info.Track_Kommentar(2), QString());
        // Another user keeps other titles in the same file.
        Mod_Variablen::Benutzerprofil = QStringLiteral("zweite");
        auto q = player_an();
        QCOMPARE(q->playlist.List_TrackList_Clean[2].text, QString());
        q->Track_Titel_setzen(2, QStringLiteral("Andere"));
        const QString datei = cdi(q->DiscID);
        // Both profiles' Track 2 sections sit side by side in one file.
        QVERIFY(datei.contains(QStringLiteral("[(test) Track 2]\r\nTitel=Zwei  Zeilen\r\n")));
        QVERIFY(datei.contains(QStringLiteral("[(zweite) Track 2]\r\nTitel=Andere\r\n")));
    }

    // Each row: power and disc; whether the file may be written.
    void nothing_written_without_power_or_disc_data()
    {
        // Whether the player is switched on when the setters are called.
        QTest::addColumn<bool>("strom");
        // Whether the disc stays in the drive.
        QTest::addColumn<bool>("disc");
        QTest::newRow("power off") << false << true;
        QTest::newRow("no disc") << true << false;
    }
    void nothing_written_without_power_or_disc()
    {
        QFETCH(bool, strom);
        QFETCH(bool, disc);
        if (!disc)
            m_lw->entnehmen();
        auto p = player_an();
        if (!strom)
            p->cmdAus();
        // Everything switch-on wrote is removed, so any file found later can only come from the
        // setters below.
        QDir(m_ordner->path()).removeRecursively();
        QDir().mkpath(m_ordner->path());
        const qint32 id = DiscID_berechnen(disc_a());
        p->info.Disc_Wert_setzen(QStringLiteral("Titel"), QStringLiteral("x"));
        p->cmdRepeat_Click();
        p->Modus_speichern();
        p->Track_Titel_setzen(1, QStringLiteral("y"));
        // The setter's value is not even held in memory: reading it back gives an empty string.
        QCOMPARE(p->info.Disc_Wert(QStringLiteral("Titel")), QString());
        QVERIFY(!QFileInfo::exists(CD_Info_Speicher::datei_fuer(id)));
        // Not under disc ID 0 either, which is the ID the player holds with no disc.
        QVERIFY(!QFileInfo::exists(CD_Info_Speicher::datei_fuer(0)));
        QCOMPARE(QDir(m_ordner->path()).entryList(QDir::Files), QStringList{});
    }

    void cd_text_fills_empty_titles()
    {
        auto p = std::make_unique<CD_Player_Logik>(&m_rekorder);
        // The first entry is taken as the album, the rest as track titles in order: an empty one
        // stays empty, a line break becomes a space, and a fourth title on a three-track disc is
        // not stored.
        p->CD_Text = [] { return QStringList{"Album", "Eins", "", "Drei\nzeilig", "Vier ohne Track"}; };
        // The performer is trimmed at both ends and its line break turns into a space, giving "Die
        // Band".
        p->CD_Text_Interpret = [] { return QStringLiteral(" Die\nBand "); };
        p->laden();
        p->cmdAn();
        p->Timer_CD_Player();
        // The disc has no file yet, so the CD text fills the empty title and performer.
        QCOMPARE(p->info.Disc_Wert(QStringLiteral("Titel")), QStringLiteral("Album"));
        QCOMPARE(p->info.Disc_Wert(QStringLiteral("Interpret")), QStringLiteral("Die Band"));
        QCOMPARE(p->playlist.List_TrackList_Clean[1].text, QStringLiteral("Eins"));
        QCOMPARE(p->playlist.List_TrackList_Clean[2].text, QString());
        QCOMPARE(p->playlist.List_TrackList_Clean[3].text, QStringLiteral("Drei zeilig"));
        QCOMPARE(p->Tracks[0].Name(), QStringLiteral("[01] Eins <03:00>"));
        QVERIFY(!cdi(p->DiscID).contains(QStringLiteral("Vier")));
        // The user's title wins over the disc's on the next read.
        p->Track_Titel_setzen(1, QStringLiteral("Meins"));
        p->cmdEject();
        p->Timer_CD_Player();
        p->cmdClose();
        p->Timer_CD_Player();
        // The file's title wins over the CD text's "Eins" on that read.
        QCOMPARE(p->playlist.List_TrackList_Clean[1].text, QStringLiteral("Meins"));
    }

    void cd_text_never_over_an_existing_file()
    {
        const QString datei = CD_Info_Speicher::datei_fuer(DiscID_berechnen(disc_a()));
        // Any existing file keeps the CD text out entirely, even for the track, title and
        // performer this file leaves empty.
        anlegen(datei, "[(test) Track 1]\r\nTitel=Eigener\r\n");
        auto p = std::make_unique<CD_Player_Logik>(&m_rekorder);
        p->CD_Text = [] { return QStringList{"Album", "Eins", "Zwei"}; };
        p->CD_Text_Interpret = [] { return QStringLiteral("Die Band"); };
        p->laden();
        p->cmdAn();
        p->Timer_CD_Player();
        QCOMPARE(p->playlist.List_TrackList_Clean[1].text, QStringLiteral("Eigener"));
        QCOMPARE(p->playlist.List_TrackList_Clean[2].text, QString());
        QCOMPARE(p->info.Disc_Wert(QStringLiteral("Titel")), QString());
        QCOMPARE(p->info.Disc_Wert(QStringLiteral("Interpret")), QString());
    }

    void loading_snaps_the_volume()
    {
        // 40000 and 30000 are the line's left and right levels before the player is loaded.
        m_linie.werte = {40000, 30000};
        auto p = player_an();
        // Loading snaps the levels to 39321, 60 percent of 65535, and 29491, 45 percent; 45 is
        // three quarters of 60, which shows as 25 on the left balance.
        QCOMPARE(m_linie.werte, (plattform::Cd_Pegel{39321, 29491}));
        QCOMPARE(p->mixer.Volume_Prozent, 60);
        QCOMPARE(p->mixer.Bal_Links, 25);
        QCOMPARE(p->mixer.Mode_Mute, false);
    }

    void volume_buttons()
    {
        auto p = player_an();
        // An unchanged line after init is at full volume.
        QCOMPARE(p->mixer.Volume_Prozent, 100);
        p->cmdVol_Pan_Minus();
        // Each press moves the volume by 5 percent; 95 percent of 65535 is 62258 on both channels.
        QCOMPARE(p->mixer.Volume_Prozent, 95);
        QCOMPARE(m_linie.werte, (plattform::Cd_Pegel{62258, 62258}));
        QVERIFY(p->mixer.Volume_Anzeige);
        // The volume text shows, and a 1000 ms timer counts it down.
        QCOMPARE(p->mixer.Volume_Timer_Intervall(), 1000);
        // The text stays two ticks after the last press.
        p->mixer.Volume_Tick();
        QVERIFY(p->mixer.Volume_Anzeige);
        p->mixer.Volume_Tick();
        QVERIFY(!p->mixer.Volume_Anzeige);
        // At the second tick the text hides and the timer's interval goes to 0.
        QCOMPARE(p->mixer.Volume_Timer_Intervall(), 0);
        // To balance: the same buttons move it.
        p->cmdVol_Pan();
        QCOMPARE(p->modi.Mode_Volume, QStringLiteral("Aus"));
        QCOMPARE(p->modi.Mode_Pan, QStringLiteral("An"));
        QVERIFY(p->mixer.Pan_Anzeige);
        p->cmdVol_Pan_Plus();
        p->cmdVol_Pan_Plus();
        // Two presses of 5 each move the balance to the right by 10; the volume stays at 95.
        QCOMPARE(p->mixer.Bal_Rechts, 10);
        QCOMPARE(p->mixer.Volume_Prozent, 95);
        QCOMPARE(p->mixer.Pan_Text({}), QStringLiteral("BAL R +10"));
        // Switching back shows the volume text and hides the balance.
        p->cmdVol_Pan();
        QCOMPARE(p->modi.Mode_Volume, QStringLiteral("An"));
        QVERIFY(p->mixer.Volume_Anzeige);
        QVERIFY(!p->mixer.Pan_Anzeige);
    }

    void mute_follows_the_line()
    {
        auto p = player_an();
        int modusanzeigen = 0;
        // Counts every call that redraws the mode display.
        p->Display_Show_Modus = [&] { ++modusanzeigen; };
        p->cmdMute();
        // The mute button writes mute to the line and redraws the mode display once.
        QVERIFY(m_linie.ist_stumm);
        QCOMPARE(p->mixer.Mode_Mute, true);
        QCOMPARE(modusanzeigen, 1);
        // Unmuted in the desktop's volume control: seen at the next check.
        m_linie.ist_stumm = false;
        // The check reads the line's mute state and follows it in the player.
        p->Timer_CD_Player_Mute_Check();
        QCOMPARE(p->mixer.Mode_Mute, false);
        // Unmuted, the blinker timer does not run.
        QCOMPARE(p->mixer.Mute_Blinker_Intervall(), 0);
        QCOMPARE(modusanzeigen, 2);
        // Muted there: on within a tick, and the word blinks.
        m_linie.ist_stumm = true;
        p->Timer_CD_Player_Mute_Check();
        QCOMPARE(p->mixer.Mode_Mute, true);
        // Muted, the word blinks every 500 ms, starting visible, and each Mute_Blink flips it.
        QCOMPARE(p->mixer.Mute_Blinker_Intervall(), 500);
        QVERIFY(p->mixer.Mute_sichtbar());
        p->mixer.Mute_Blink();
        QVERIFY(!p->mixer.Mute_sichtbar());
        p->mixer.Mute_Blink();
        QVERIFY(p->mixer.Mute_sichtbar());
        p->Timer_CD_Player_Mute_Check();
        // Still three: a check that finds the line as it was does not redraw the mode display
        // again.
        QCOMPARE(modusanzeigen, 3);
    }

    void without_a_line_the_buttons_do_nothing()
    {
        // No line is there, and its levels are set before loading so the player has something to
        // snap if it tried.
        m_linie.da = false;
        m_linie.werte = {40000, 40000};
        auto p = player_an();
        const int geschrieben = m_linie.geschrieben;
        const int prozent = p->mixer.Volume_Prozent;
        p->cmdVol_Pan_Plus();
        p->cmdVol_Pan_Minus();
        p->cmdVol_Pan();
        p->cmdVol_Pan_Plus();
        QCOMPARE(p->mixer.Volume_Prozent, prozent);
        QCOMPARE(p->mixer.Bal_Rechts, 0);
        p->cmdMute();
        // Neither the volume, the balance nor the mute button wrote to the line.
        QCOMPARE(m_linie.geschrieben, geschrieben);
        QVERIFY(!m_linie.ist_stumm);
        // Mute never shows as on.
        p->Timer_CD_Player_Mute_Check();
        QCOMPARE(p->mixer.Mode_Mute, false);
        QCOMPARE(p->mixer.Mute_Blinker_Intervall(), 0);
    }
};

// A test main that needs no GUI; the moc include follows because the class with Q_OBJECT is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TstCdPlayer)
#include "tst_cd_player.moc"
