// The CD player's rules as tables: time texts, the disc identity, the mode
// number and the playlist's source, next and previous, the repeat cycle, the
// random order, moving a program row, the 5-percent grid, volume and
// balance steps on the CD audio line.

#include "cd_mixer_logik.h"
#include "cd_player_logik.h"
#include "cd_playlist.h"
#include "cd_programm.h"
#include "cd_werte.h"
#include "fake_cdlaufwerk.h"
#include "fake_cd_mischer.h"

#include <QtTest>

using namespace plmk;
using namespace plmk::testhilfen;

namespace {

// A playlist whose list holds the tracks given (after the placeholder).
CD_Playlist playlist_aus(const QList<int>& tracks)
{
    // The empty entry at index 0 matches what Playlist_fuellen leaves first (checked in
    // mode_number), so real tracks sit at positions 1 to n; for {3, 1, 2} the list is [{},
    // {"3",3}, {"1",1}, {"2",2}].
    CD_Playlist p;
    p.List_Playlist = {CD_Listeneintrag{}};
    for (int t : tracks)
        p.List_Playlist.append({QString::number(t), t});
    return p;
}

// Keeps only the track numbers, so comparisons ignore the entry texts; callers pass mid(1) to
// leave out the empty head entry.
QList<int> tracks_von(const CD_Liste& liste)
{
    QList<int> t;
    for (const CD_Listeneintrag& e : liste)
        t.append(e.track);
    return t;
}

// A source of random numbers that hands out the given ones in turn.
CD_Playlist::Zufall folge(QList<double> zahlen)
{
    // The lambda owns its copy of the numbers and its own counter, and the modulo repeats the
    // sequence without end, so a one-number source returns that number forever; an empty list
    // gives 0.0 on every draw rather than indexing out of range.
    return [zahlen, i = 0]() mutable { return zahlen.isEmpty() ? 0.0 : zahlen[i++ % zahlen.size()]; };
}

// Only the three repeat flags are set; every other mode keeps the value a default CD_Modi has.
CD_Modi wiederholung(const QString& on, const QString& eins, const QString& alle)
{
    CD_Modi m;
    m.Mode_RepeatOn = on;
    m.Mode_Repeat1 = eins;
    m.Mode_RepeatAll = alle;
    return m;
}

} // namespace

class TstCdRegeln : public QObject {
    Q_OBJECT

private slots:
    // The rows pin the conversion: whole seconds only (225999 ms is 225 s, so 03:45), minutes are
    // not capped at two digits (6000000 ms is 100 minutes), and negative input reads as zero.
    void time_mmss_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00";
        QTest::newRow("under a second") << qint64(999) << "00:00";
        QTest::newRow("3:45") << qint64(225000) << "03:45";
        QTest::newRow("rounded down") << qint64(225999) << "03:45";
        QTest::newRow("59:59") << qint64(3599999) << "59:59";
        QTest::newRow("100 minutes: three digits") << qint64(6000000) << "100:00";
        QTest::newRow("negative reads as zero") << qint64(-1500) << "00:00";
    }
    void time_mmss()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(Zeit_mmss(ms), text);
    }

    // The track number is padded to two digits in brackets and the time is mm:ss; 61000 ms gives
    // 01:01.
    void track_texts()
    {
        QCOMPARE(Titel_Track_mit_TrackNr_und_TrackZeit(7, QStringLiteral("Intermezzo"), 225000),
                 QStringLiteral("[07] Intermezzo <03:45>"));
        QCOMPARE(Track_Listentext(7, 225000), QStringLiteral("[07] 03:45"));
        QCOMPARE(Track_Listentext(12, 61000), QStringLiteral("[12] 01:01"));
    }

    // Each row: the start sectors and the lead-out, the six numbers as the
    // drive reports them, and their sum.
    void disc_id_data()
    {
        QTest::addColumn<QList<qint64>>("starts");
        QTest::addColumn<qint64>("leadout");
        QTest::addColumn<QList<qint64>>("werte");
        QTest::addColumn<qint32>("discid");
        // Worked sum for this row: 399986 + 2 + 2000 + 200000 + 202000 + 199986 = 1003974.
        QTest::newRow("two tracks from sector 0")
            << QList<qint64>{0, 15000} << qint64(30000)
            << QList<qint64>{399986, 2, 2000, 200000, 202000, 199986} << qint32(1003974);
        // With one track, first and last are the same track, so its start and length appear twice:
        // 299986 + 1 + 2000 + 299986 + 2000 + 299986 = 903959.
        QTest::newRow("one track counts first and last twice")
            << QList<qint64>{0} << qint64(22500)
            << QList<qint64>{299986, 1, 2000, 299986, 2000, 299986} << qint32(903959);
        // Sum: 797560 + 3 + 4426 + 264240 + 548666 + 253320 = 1868215.
        QTest::newRow("first track after sector 0, addresses rounded down")
            << QList<qint64>{182, 20000, 41000} << qint64(60000)
            << QList<qint64>{797560, 3, 4426, 264240, 548666, 253320} << qint32(1868215);
        // With no tracks the count is 0, and all six values and the ID come out 0.
        QTest::newRow("no disc") << QList<qint64>{} << qint64(0) << QList<qint64>{0, 0, 0, 0, 0, 0} << qint32(0);
    }
    void disc_id()
    {
        QFETCH(QList<qint64>, starts);
        QFETCH(qint64, leadout);
        QFETCH(QList<qint64>, werte);
        QFETCH(qint32, discid);
        // The six values are read back through Cd_Inhalt's accessors, with the last track taken as
        // n, the track count.
        const plattform::Cd_Inhalt d = Testdisc(starts, leadout);
        const int n = d.titelzahl();
        QCOMPARE((QList<qint64>{d.gesamt_ms(), n, d.start_ms(1), d.laenge_ms(1), d.start_ms(n), d.laenge_ms(n)}), werte);
        // The ID is checked twice, once from the six numbers and once from the disc itself, so
        // DiscID_berechnen must feed exactly these accessor values into the same sum.
        QCOMPARE(DiscID_aus_Werten(werte[0], werte[1], werte[2], werte[3], werte[4], werte[5]), discid);
        QCOMPARE(DiscID_berechnen(d), discid);
    }

    void disc_id_is_a_32_bit_sum()
    {
        // The sum wraps in 32 bits: 0x7fffffff + 1 becomes 0x80000000, which is negative as
        // qint32, and 0xffffffff + 2 wraps to 1.
        QCOMPARE(DiscID_aus_Werten(0x7fffffff, 1, 0, 0, 0, 0), qint32(0x80000000u));
        QCOMPARE(DiscID_aus_Werten(0xffffffffLL, 2, 0, 0, 0, 0), qint32(1));
    }

    // Each row: repeat, program, intro, shuffle ("" = not read yet), the
    // mode number, and the tracks the playlist then holds. The disc has
    // tracks 1 to 4; the program is 3, 1 (2 and 4 unticked); the random
    // source makes the disc 4 2 1 3 and the program 1 3.
    void mode_number_data()
    {
        // The rows read as bits: repeat 1, program 2, intro 4, shuffle 8, so shuffle program is 2
        // + 8 = 10. Only the exact word "An" sets a bit; empty strings and other spellings count
        // as off.
        QTest::addColumn<QStringList>("modi");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QList<int>>("playlist");
        const QList<int> disc{1, 2, 3, 4}, prog{3, 1}, zufall{4, 2, 1, 3}, progzufall{1, 3};
        QTest::newRow("all off") << QStringList{"Aus", "Aus", "Aus", "Aus"} << 0 << disc;
        QTest::newRow("not read yet") << QStringList{"", "", "", ""} << 0 << disc;
        QTest::newRow("repeat") << QStringList{"An", "Aus", "Aus", "Aus"} << 1 << disc;
        QTest::newRow("program") << QStringList{"Aus", "An", "Aus", "Aus"} << 2 << prog;
        QTest::newRow("repeat program") << QStringList{"An", "An", "Aus", "Aus"} << 3 << prog;
        QTest::newRow("intro") << QStringList{"Aus", "Aus", "An", "Aus"} << 4 << disc;
        QTest::newRow("intro repeat") << QStringList{"An", "Aus", "An", "Aus"} << 5 << disc;
        QTest::newRow("intro program") << QStringList{"Aus", "An", "An", "Aus"} << 6 << prog;
        QTest::newRow("all but shuffle") << QStringList{"An", "An", "An", "Aus"} << 7 << prog;
        QTest::newRow("shuffle") << QStringList{"Aus", "Aus", "Aus", "An"} << 8 << zufall;
        QTest::newRow("shuffle repeat") << QStringList{"An", "Aus", "Aus", "An"} << 9 << zufall;
        QTest::newRow("shuffle program") << QStringList{"Aus", "An", "Aus", "An"} << 10 << progzufall;
        QTest::newRow("shuffle intro") << QStringList{"Aus", "Aus", "An", "An"} << 12 << zufall;
        QTest::newRow("everything") << QStringList{"An", "An", "An", "An"} << 15 << progzufall;
        QTest::newRow("a word other than An counts as off")
            << QStringList{"an", "AN ", "Ein", "1"} << 0 << disc;
    }
    void mode_number()
    {
        QFETCH(QStringList, modi);
        QFETCH(int, nummer);
        QFETCH(QList<int>, playlist);
        CD_Modi m;
        m.Mode_RepeatOn = modi[0];
        m.Mode_Program = modi[1];
        m.Mode_Intro = modi[2];
        m.Mode_Shuffle = modi[3];
        QCOMPARE(m.Mode_Nr(), nummer);

        CD_Playlist p;
        // Three parallel lists: list texts with a head row, titles, and full titles. Because of
        // the head row, track k sits at index k of List_DiscList, which the text check below
        // relies on.
        p.Disclisten_fuellen({"(Lied auswählen)", "[01] 01:00", "[02] 02:00", "[03] 03:00", "[04] 04:00"},
                             {"a", "b", "c", "d"}, {"[01] a <01:00>", "[02] b <02:00>", "[03] c <03:00>", "[04] d <04:00>"});
        // Two tracks ticked in the order 3, 1, which must set Programm_vorhanden.
        p.Program_fuellen({3, 1});
        QVERIFY(p.Programm_vorhanden);
        // Picks 2 of 2 (draws 0.9), then 1; disc: 4, 2, 2 again, 1, 3.
        p.Zufall_setzen(folge({0.9, 0.1}));
        p.ProgramShufflelist_fuellen();
        p.Zufall_setzen(folge({0.8, 0.3, 0.3, 0.0, 0.6}));
        p.Shufflelist_fuellen();
        // The mode number alone chooses which of the filled lists is copied into the playlist.
        p.Playlist_fuellen(nummer);
        // The empty head entry stays first whatever the mode.
        QCOMPARE(p.List_Playlist.first(), CD_Listeneintrag{});
        QCOMPARE(tracks_von(p.List_Playlist.mid(1)), playlist);
        // The entries carry their disc list texts.
        QCOMPARE(p.List_Playlist[1].text, p.List_DiscList[playlist[0]].text);
    }

    // Each row: the repeat state, the playlist position, next or previous,
    // and the position and track afterwards. The playlist is 3 1 2.
    void next_track_data()
    {
        QTest::addColumn<QString>("wiederholen");
        QTest::addColumn<int>("pos");
        QTest::addColumn<bool>("vor");
        QTest::addColumn<int>("neue_pos");
        QTest::addColumn<int>("track");
        // Playlist 3 1 2, so position 1 holds 3, position 2 holds 1 and position 3 holds 2;
        // position 0 means no track. With repeat off, next past the end stops at 0, but previous
        // on the first still wraps to the last. With repeat one the position never moves, and 0
        // stays 0.
        QTest::newRow("off: next from none starts at 1") << "aus" << 0 << true << 1 << 3;
        QTest::newRow("off: previous from none starts at 1") << "aus" << 0 << false << 1 << 3;
        QTest::newRow("off: next in the middle") << "aus" << 1 << true << 2 << 1;
        QTest::newRow("off: next after the last stops") << "aus" << 3 << true << 0 << 0;
        QTest::newRow("off: previous on the first wraps") << "aus" << 1 << false << 3 << 2;
        QTest::newRow("off: previous in the middle") << "aus" << 3 << false << 2 << 1;
        QTest::newRow("all: next after the last starts again") << "alle" << 3 << true << 1 << 3;
        QTest::newRow("all: previous on the first wraps") << "alle" << 1 << false << 3 << 2;
        QTest::newRow("all: next in the middle") << "alle" << 2 << true << 3 << 2;
        QTest::newRow("one: next keeps the track") << "eins" << 2 << true << 2 << 1;
        QTest::newRow("one: next on the last keeps it") << "eins" << 3 << true << 3 << 2;
        QTest::newRow("one: previous keeps the track") << "eins" << 1 << false << 1 << 3;
        QTest::newRow("one: from none stays none") << "eins" << 0 << true << 0 << 0;
    }
    void next_track()
    {
        QFETCH(QString, wiederholen);
        QFETCH(int, pos);
        QFETCH(bool, vor);
        QFETCH(int, neue_pos);
        QFETCH(int, track);
        CD_Modi m;
        // Any word other than "aus" or "eins" maps to Alle.
        m.wiederholung_setzen(wiederholen == u"aus"    ? CD_Modi::Wiederholung::Aus
                              : wiederholen == u"eins" ? CD_Modi::Wiederholung::Eins
                                                       : CD_Modi::Wiederholung::Alle);
        CD_Playlist p = playlist_aus({3, 1, 2});
        p.Playlist_Pos = pos;
        // Forward and backward are separate flags, and here exactly one is set; the result is the
        // track at the new position, or 0 for none.
        QCOMPARE(p.Next_Track_Playlist(vor, !vor, m), track);
        QCOMPARE(p.Playlist_Pos, neue_pos);
    }

    void empty_playlist_gives_no_track()
    {
        // Only the head entry exists, so both directions give 0, even with a position that lies
        // past the list.
        CD_Playlist p = playlist_aus({});
        const CD_Modi m = wiederholung("Aus", "Aus", "Aus");
        QCOMPARE(p.Next_Track_Playlist(true, false, m), 0);
        p.Playlist_Pos = 1;
        QCOMPARE(p.Next_Track_Playlist(false, true, m), 0);
    }

    void place_in_the_playlist()
    {
        // The list is [head, 3, 1, 3, 2]: track 3 stands at positions 1 and 3.
        CD_Playlist p = playlist_aus({3, 1, 3, 2});
        QCOMPARE(p.Pos_Track_in_Playlist(3), 3); // the last place holding it
        QCOMPARE(p.Pos_Track_in_Playlist(2), 4);
        QCOMPARE(p.Pos_Track_in_Playlist(4), 0);
        QCOMPARE(p.Pos_Track_in_Playlist(0), 0); // the placeholder is no place
        QVERIFY(p.Track_in_Playlist(1));
        QVERIFY(!p.Track_in_Playlist(5));
    }

    // Each row: the three repeat flags before a click and after it.
    void repeat_click_data()
    {
        QTest::addColumn<QStringList>("vorher");
        QTest::addColumn<QStringList>("nachher");
        // Flag order is RepeatOn, Repeat1, RepeatAll. Off is read from RepeatOn alone; with
        // RepeatOn set, exactly one of the other two names the state. Both set, or flags not yet
        // read, leave everything as it was.
        QTest::newRow("off to one") << QStringList{"Aus", "Aus", "Aus"} << QStringList{"An", "An", "Aus"};
        QTest::newRow("off (other flags ignored) to one") << QStringList{"Aus", "An", "An"} << QStringList{"An", "An", "Aus"};
        QTest::newRow("one to all") << QStringList{"An", "An", "Aus"} << QStringList{"An", "Aus", "An"};
        QTest::newRow("all to off") << QStringList{"An", "Aus", "An"} << QStringList{"Aus", "Aus", "Aus"};
        QTest::newRow("both on: no state, unchanged") << QStringList{"An", "An", "An"} << QStringList{"An", "An", "An"};
        QTest::newRow("not read yet: unchanged") << QStringList{"", "", ""} << QStringList{"", "", ""};
    }
    void repeat_click()
    {
        QFETCH(QStringList, vorher);
        QFETCH(QStringList, nachher);
        CD_Modi m = wiederholung(vorher[0], vorher[1], vorher[2]);
        m.Repeat_Klick();
        QCOMPARE((QStringList{m.Mode_RepeatOn, m.Mode_Repeat1, m.Mode_RepeatAll}), nachher);
    }

    void shuffle_order_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<double>>("zahlen");
        QTest::addColumn<QList<int>>("folge");
        // The rows fit track = floor(x * n) + 1, held within 1 to n: 0.5 * 4 = 2 gives 3, 0.0
        // gives 1, 0.99 * 4 = 3.96 gives 4, and 0.3 * 4 = 1.2 gives 2.
        QTest::newRow("every draw new") << 4 << QList<double>{0.5, 0.0, 0.99, 0.3} << QList<int>{3, 1, 4, 2};
        // 0.1 * 3 gives 1; the second 0.1 and 0.2 (0.6) both give 1 again and are drawn anew; 0.9
        // gives 3 and 0.5 gives 2.
        QTest::newRow("repeats drawn again") << 3 << QList<double>{0.1, 0.1, 0.2, 0.9, 0.5} << QList<int>{1, 3, 2};
        QTest::newRow("a source stuck on one number still ends") << 3 << QList<double>{0.5} << QList<int>{2, 1, 3};
        // 1.0 would give 3 and is held at 2; -0.5 is held at 1.
        QTest::newRow("out of range numbers are held in") << 2 << QList<double>{1.0, -0.5} << QList<int>{2, 1};
        QTest::newRow("nothing to draw") << 0 << QList<double>{0.5} << QList<int>{};
    }
    void shuffle_order()
    {
        QFETCH(int, n);
        QFETCH(QList<double>, zahlen);
        QFETCH(QList<int>, folge);
        CD_Playlist p;
        // Inside this test the fetched local named folge hides the helper, so ::folge names the
        // file's function.
        p.Zufall_setzen(plmk::CD_Playlist::Zufall(::folge(zahlen)));
        QCOMPARE(p.Zufallsfolge(n), folge);
    }

    void own_shuffle_draws_each_track_once()
    {
        CD_Playlist p;
        // Without Zufall_setzen the playlist uses its own source; each of 20 rounds must still be
        // a permutation of 1 to 12.
        for (int runde = 0; runde < 20; ++runde) {
            QList<int> f = p.Zufallsfolge(12);
            std::sort(f.begin(), f.end());
            QCOMPARE(f, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        }
    }

    // Each row: the move (von, nach, selection mode), the rows after it,
    // the index returned and the selection (it starts at 9 to show
    // "unchanged"). The list is a b c d.
    void moving_a_row_data()
    {
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("nach");
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("zeilen");
        QTest::addColumn<int>("ergebnis");
        QTest::addColumn<int>("auswahl");
        // nach is the row the item is put before, and -1 means the end. Moving a down to nach 2
        // lands it at index 1, before c once a has left. nach equal to von or to von + 1 changes
        // nothing and returns 0, a nach out of range returns -1, and a von below 0 returns 0. In
        // these rows, selection mode 2 selects the new index, mode 1 clears to -1, and mode 3
        // selects von.
        QTest::newRow("up one") << 2 << 1 << 2 << "acbd" << 1 << 1;
        QTest::newRow("to the top") << 3 << 0 << 2 << "dabc" << 0 << 0;
        QTest::newRow("down: before the row at nach") << 0 << 2 << 2 << "bacd" << 1 << 1;
        QTest::newRow("to the end with -1") << 1 << -1 << 2 << "acdb" << 3 << 3;
        QTest::newRow("last row to the end") << 3 << -1 << 2 << "abcd" << 3 << 3;
        QTest::newRow("nach = von: nothing") << 1 << 1 << 2 << "abcd" << 0 << 9;
        QTest::newRow("nach = von + 1: nothing") << 1 << 2 << 2 << "abcd" << 0 << 9;
        QTest::newRow("nach past the rows: nothing") << 1 << 4 << 2 << "abcd" << -1 << 9;
        QTest::newRow("nach below -1: nothing") << 1 << -2 << 2 << "abcd" << -1 << 9;
        QTest::newRow("von below 0: nothing") << -1 << 2 << 2 << "abcd" << 0 << 9;
        QTest::newRow("selection mode 1: none") << 2 << 0 << 1 << "cabd" << 0 << -1;
        QTest::newRow("selection mode 3: row von") << 3 << 1 << 3 << "adbc" << 1 << 3;
    }
    void moving_a_row()
    {
        QFETCH(int, von);
        QFETCH(int, nach);
        QFETCH(int, modus);
        QFETCH(QString, zeilen);
        QFETCH(int, ergebnis);
        QFETCH(int, auswahl);
        // QChar rows let the result be compared as one string, such as "acbd".
        QList<QChar> liste{u'a', u'b', u'c', u'd'};
        // 9 is no valid row, so any write to the selection shows.
        int wahl = 9;
        QCOMPARE(MoveListItem(liste, von, nach, modus, wahl), ergebnis);
        QCOMPARE(QString(liste.constData(), liste.size()), zeilen);
        QCOMPARE(wahl, auswahl);
    }

    // The program editor's arrows (no disc: nothing is stored). Each row:
    // the selected row, up or down, the track order after it, the
    // selection, and whether the arrows are enabled afterwards.
    void program_arrows_data()
    {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<bool>("hoch");
        QTest::addColumn<QList<int>>("tracks");
        QTest::addColumn<int>("auswahl");
        QTest::addColumn<bool>("hoch_aktiv");
        QTest::addColumn<bool>("runter_aktiv");
        // In these rows the selection follows the moved row. Up is disabled on row 0 and down on
        // the last row; with no row selected, both stay enabled.
        QTest::newRow("second row up") << 1 << true << QList<int>{2, 1, 3, 4} << 0 << false << true;
        QTest::newRow("first row up: stays") << 0 << true << QList<int>{1, 2, 3, 4} << 0 << false << true;
        QTest::newRow("first row down") << 0 << false << QList<int>{2, 1, 3, 4} << 1 << true << true;
        QTest::newRow("second-to-last down goes to the end") << 2 << false << QList<int>{1, 2, 4, 3} << 3 << true << false;
        QTest::newRow("last row down: stays") << 3 << false << QList<int>{1, 2, 3, 4} << 3 << true << false;
        QTest::newRow("no row selected: nothing moves") << -1 << true << QList<int>{1, 2, 3, 4} << -1 << true << true;
    }
    void program_arrows()
    {
        QFETCH(int, zeile);
        QFETCH(bool, hoch);
        QFETCH(QList<int>, tracks);
        QFETCH(int, auswahl);
        QFETCH(bool, hoch_aktiv);
        QFETCH(bool, runter_aktiv);
        const bool power = false;
        const qint32 discid = 0;
        CD_Info_Speicher speicher(power, discid);
        CD_Programm p(speicher);
        // Four rows, tracks 1 to 4, all ticked, with the selection starting at row 0.
        p.laden(4);
        QCOMPARE(p.ListIndex, 0);
        p.ankreuzen(1, false); // track 2 unticked: the tick moves with its row
        p.ListIndex = zeile;
        hoch ? p.hoch() : p.runter();
        QList<int> t;
        for (const CD_Programmzeile& z : p.zeilen) {
            t.append(z.track);
            QCOMPARE(z.an, z.track != 2);
        }
        QCOMPARE(t, tracks);
        QCOMPARE(p.ListIndex, auswahl);
        QCOMPARE(p.hoch_moeglich(), hoch_aktiv);
        QCOMPARE(p.runter_moeglich(), runter_aktiv);
        // Programm() holds only the ticked tracks: 3 of the 4.
        QCOMPARE(p.Programm().size(), 3);
    }

    void percent_rounding_data()
    {
        QTest::addColumn<double>("ganzes");
        QTest::addColumn<double>("teil");
        QTest::addColumn<int>("prozent");
        // The share is taken as a percent, rounded half to even, then snapped to the nearest
        // multiple of 5: 62 to 60, 63 to 65, 67 to 70.
        QTest::newRow("62 down") << 100.0 << 62.0 << 60;
        QTest::newRow("63 to 65") << 100.0 << 63.0 << 65;
        QTest::newRow("66 to 65") << 100.0 << 66.0 << 65;
        QTest::newRow("67 up") << 100.0 << 67.0 << 70;
        QTest::newRow("98 to 100") << 100.0 << 98.0 << 100;
        QTest::newRow("whole") << 100.0 << 100.0 << 100;
        QTest::newRow("nothing") << 100.0 << 0.0 << 0;
        // 40000 / 65535 * 100 is about 61.04, which rounds to 61 and then to 60.
        QTest::newRow("61.0 of the line's bound") << 65535.0 << 40000.0 << 60;
        QTest::newRow("25.0") << 40000.0 << 10000.0 << 25;
        // 12.5 rounds to even 12, which is nearer 10 than 15.
        QTest::newRow("12.5 rounds to even 12, then down") << 100.0 << 12.5 << 10;
        QTest::newRow("2.5 rounds to even 2") << 100.0 << 2.5 << 0;
        QTest::newRow("3.5 rounds to even 4") << 100.0 << 3.5 << 5;
        // A whole of zero gives 0 instead of dividing by zero.
        QTest::newRow("no whole") << 0.0 << 5.0 << 0;
    }
    void percent_rounding()
    {
        QFETCH(double, ganzes);
        QFETCH(double, teil);
        QFETCH(int, prozent);
        QCOMPARE(Prozent_runden(ganzes, teil), prozent);
    }

    // Each row: both channels on the line, the button, whether it acted,
    // the channels written and what is read back (percent, left, right).
    void volume_and_balance_data()
    {
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("rechts");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<bool>("wirkt");
        QTest::addColumn<int>("neu_links");
        QTest::addColumn<int>("neu_rechts");
        QTest::addColumn<QList<int>>("gelesen");
        // 65535 is the line's top value; 5 percent of it is 3276.75, stored as 3277, and 95
        // percent is 62258.25, stored as 62258.
        const int M = 65535;
        // The louder channel sets the volume percent, and the quieter one's shortfall is the
        // balance, in 5-percent steps: right at 5 means left sits at 95 percent.
        QTest::newRow("centre, right") << M << M << "rechts" << true << 62258 << M << QList<int>{100, 0, 5};
        QTest::newRow("left 5, right: centre") << M << 62258 << "rechts" << true << M << M << QList<int>{100, 0, 0};
        // 40000 reads as 60 percent, and 30000 / 40000 = 75 percent, so the balance is left 25.
        // One step right writes the louder channel snapped to the grid (39321, 60 percent) and the
        // other at 80 percent of it: 31456.8, stored as 31457.
        QTest::newRow("left 25, right: left 20") << 40000 << 30000 << "rechts" << true << 39321 << 31457 << QList<int>{60, 20, 0};
        QTest::newRow("right 100, right: no more") << 0 << M << "rechts" << false << 0 << M << QList<int>{100, 0, 100};
        QTest::newRow("centre, left") << M << M << "links" << true << M << 62258 << QList<int>{100, 5, 0};
        QTest::newRow("right 5, left: centre") << 62258 << M << "links" << true << M << M << QList<int>{100, 0, 0};
        QTest::newRow("left 25, left: left 30") << 40000 << 30000 << "links" << true << 39321 << 27525 << QList<int>{60, 30, 0};
        // The right channel at 3277 is 5 percent, so the balance reads left 95; one more step to
        // the left takes it to 0.
        QTest::newRow("left 95, left: left 100") << M << 3277 << "links" << true << M << 0 << QList<int>{100, 100, 0};
        QTest::newRow("left 100, left: no more") << M << 0 << "links" << false << M << 0 << QList<int>{100, 100, 0};
        QTest::newRow("plus stops at 100") << M << M << "plus" << false << M << M << QList<int>{100, 0, 0};
        QTest::newRow("95 plus") << 62258 << 62258 << "plus" << true << M << M << QList<int>{100, 0, 0};
        QTest::newRow("100 minus") << M << M << "minus" << true << 62258 << 62258 << QList<int>{95, 0, 0};
        QTest::newRow("10 minus") << 6554 << 6554 << "minus" << true << 3277 << 3277 << QList<int>{5, 0, 0};
        QTest::newRow("minus stops at 5") << 3277 << 3277 << "minus" << false << 3277 << 3277 << QList<int>{5, 0, 0};
        // Volume drops to 55 percent (36044) while the 75-percent ratio is kept: 36044 * 0.75 =
        // 27033.
        QTest::newRow("minus keeps the balance") << 40000 << 30000 << "minus" << true << 36044 << 27033 << QList<int>{55, 25, 0};
        // 22937 reads as 35 percent. 30 percent of 65535 is 19660.5, and the half rounds to even:
        // 19660.
        QTest::newRow("30 percent: a half rounds to even") << 22937 << 22937 << "minus" << true << 19660 << 19660 << QList<int>{30, 0, 0};
    }
    void volume_and_balance()
    {
        QFETCH(int, links);
        QFETCH(int, rechts);
        QFETCH(QString, knopf);
        QFETCH(bool, wirkt);
        QFETCH(int, neu_links);
        QFETCH(int, neu_rechts);
        QFETCH(QList<int>, gelesen);
        Fake_Cd_Mischer linie;
        Cd_Mischer_Ersatz ersatz{linie};
        linie.werte = {links, rechts};
        CD_Mixer_Logik m;
        // The values are read first, and the write count is taken after reading, so only the
        // button's own write is counted.
        m.Volume_lesen();
        const int schreibvorgaenge = linie.geschrieben;
        const bool hat = knopf == u"rechts" ? m.Balance_rechts()
            : knopf == u"links"             ? m.Balance_links()
            : knopf == u"plus"              ? m.Volume_plus()
                                            : m.Volume_minus();
        QCOMPARE(hat, wirkt);
        QCOMPARE(linie.werte, (plattform::Cd_Pegel{neu_links, neu_rechts}));
        // A button that acts writes exactly once; one that does not act writes nothing.
        QCOMPARE(linie.geschrieben - schreibvorgaenge, wirkt ? 1 : 0);
        QCOMPARE((QList<int>{m.Volume_Prozent, m.Bal_Links, m.Bal_Rechts}), gelesen);
    }

    void bar_length_data()
    {
        QTest::addColumn<qint64>("erreicht");
        QTest::addColumn<qint64>("ganz");
        QTest::addColumn<int>("pixel");
        // The rows show a 90-pixel bar for a whole track, counted in whole seconds only and capped
        // at 90; for example, 90999 of 180000 ms is 90 of 180 s, which gives 45. A length under
        // one second gives 0.
        QTest::newRow("nothing yet") << qint64(0) << qint64(180000) << 0;
        QTest::newRow("under a whole second") << qint64(999) << qint64(180000) << 0;
        QTest::newRow("one second of 180: 1 percent, 1 pixel") << qint64(1000) << qint64(180000) << 1;
        QTest::newRow("half") << qint64(90999) << qint64(180000) << 45;
        QTest::newRow("whole seconds only: 89 of 179") << qint64(89999) << qint64(179999) << 45;
        QTest::newRow("the end") << qint64(180000) << qint64(180000) << 90;
        QTest::newRow("past the end") << qint64(200000) << qint64(180000) << 90;
        QTest::newRow("no length") << qint64(5000) << qint64(999) << 0;
    }
    void bar_length()
    {
        QFETCH(qint64, erreicht);
        QFETCH(qint64, ganz);
        QFETCH(int, pixel);
        QCOMPARE(Balkenlaenge(erreicht, ganz), pixel);
    }

    void mixer_texts()
    {
        Fake_Cd_Mischer linie;
        Cd_Mischer_Ersatz ersatz{linie};
        CD_Mixer_Logik m;
        // Default-constructed texts give the strings compared below.
        const CD_Mixer_Texte deutsch;
        linie.werte = {40000, 30000};
        m.Volume_lesen();
        QCOMPARE(m.Volume_Prozent, 60);
        QCOMPARE(m.Volume_Text(deutsch), QStringLiteral("Volume +60"));
        // Left 40000 against right 30000 puts right at 75 percent, which reads as left +25.
        QCOMPARE(m.Pan_Text(deutsch), QStringLiteral("BAL L +25"));
        linie.werte = {30000, 40000};
        m.Volume_lesen();
        QCOMPARE(m.Pan_Text(deutsch), QStringLiteral("BAL R +25"));
        linie.werte = {30000, 30000};
        m.Volume_lesen();
        // Equal channels give the neutral text.
        QCOMPARE(m.Pan_Text(deutsch), QStringLiteral("BAL +/-0"));
    }
};

// The test runs without a GUI application, and the .moc include is needed because the Q_OBJECT
// class lives in this .cpp.
QTEST_GUILESS_MAIN(TstCdRegeln)
#include "tst_cd_regeln.moc"
