#pragma once
// Play modes and the playlist: the lists the playlist is built from (disc
// order, the user's program, random orders), the mode number that picks the
// source, and the rules for the next and the previous track.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace plmk {

// The play modes, each "An" or "Aus"; empty until a disc has been read
// (neither on nor off). Stored per disc in the section "Mode".
struct CD_Modi {
    QString Mode_RepeatOn;
    QString Mode_Repeat1;
    QString Mode_RepeatAll;
    QString Mode_Program;
    QString Mode_Intro;
    QString Mode_Intro_Sekunden; // "3", "5" or "10"
    QString Mode_Shuffle;
    QString Mode_Volume; // the ± buttons change the volume
    QString Mode_Pan;    // the ± buttons change the balance

    // The stored keys, in the order they are written.
    static const QStringList& Schluessel();
    QString& wert(const QString& schluessel);
    const QString& wert(const QString& schluessel) const;

    // 1 repeat, 2 program, 4 intro, 8 shuffle.
    int Mode_Nr() const;

    // The three repeat states the flags can form; Ungueltig for any other
    // combination (a hand-edited file, modes not read yet).
    enum class Wiederholung { Aus, Eins, Alle, Ungueltig };
    Wiederholung wiederholung() const;
    void wiederholung_setzen(Wiederholung w);
    // One click of the repeat button: off → one track → all → off; flags that
    // form none of the states stay as they are.
    void Repeat_Klick();
    // One click of the intro or shuffle button: "An" unless it was "An".
    static void umschalten(QString& modus);
};

// An entry of a list: its text and its track number; the placeholder at
// position 0 of some lists has an empty text and track 0.
struct CD_Listeneintrag {
    QString text;
    int track = 0;
    bool operator==(const CD_Listeneintrag&) const = default;
};
using CD_Liste = QList<CD_Listeneintrag>;

class CD_Playlist {
public:
    // A uniform random number in [0, 1). Tests put in their own sequence;
    // nullptr goes back to a generator seeded anew at every rebuild.
    using Zufall = std::function<double()>;
    void Zufall_setzen(Zufall zufall);

    CD_Liste List_DiscList;       // placeholder, then each track's list line
    CD_Liste List_TrackList_Clean; // placeholder, then each track's title
    CD_Liste List_TrackList;      // placeholder, then each track's full name
    CD_Liste List_Program;        // the ticked program rows, in order
    CD_Liste List_ProgramShuffle; // the program in a random order
    CD_Liste List_Shuffle;        // the disc's tracks in a random order
    CD_Liste List_Playlist;       // placeholder, then the source chosen by the mode number

    int Playlist_Pos = 0; // 0 = none
    bool Programm_vorhanden = false;

    // The disc lists from the hidden track list lines (entry 0 the "choose"
    // line), the titles and the full names of tracks 1 … n.
    void Disclisten_fuellen(const QStringList& cmbTracks, const QStringList& titel, const QStringList& namen);
    // The program list from the ticked tracks in program order, with their
    // disc list texts.
    void Program_fuellen(const QList<int>& programm);
    // New random orders of the program and of the disc.
    void ProgramShufflelist_fuellen();
    void Shufflelist_fuellen();
    // The playlist from the source of the mode number.
    void Playlist_fuellen(int Mode_Nr);
    // The playlist becomes the program (the program editor's changes).
    void Programlist_to_Playlist();

    // Moves Playlist_Pos by the rules of next (next) or previous (prev) and
    // returns the track there; 0 tells the caller to stop.
    int Next_Track_Playlist(bool next, bool prev, const CD_Modi& modi);
    // The position Next_Track_Playlist() would move to from pos, without
    // moving; 0 for none.
    int Pos_danach(int pos, bool next, bool prev, const CD_Modi& modi) const;
    // The last playlist position holding the track, 0 if none.
    int Pos_Track_in_Playlist(int track) const;
    bool Track_in_Playlist(int track) const;
    // The track of a playlist position; 0 outside the list.
    int Track_an(int pos) const;

    // The order of n picks drawn by the random rule: each pick 1 … n once.
    QList<int> Zufallsfolge(int n);

private:
    Zufall m_zufall;
    void auf_playlist(const CD_Liste& quelle, bool mit_platzhalter);
};

} // namespace plmk
