#pragma once
// The CD player without its window: power, the disc's table of contents,
// the transport, the play modes and playlist, the program, the per-disc file
// and the CD audio line. The window creates the timers and calls
// Timer_CD_Player() every second while the power is on and
// Timer_CD_Player_Position() every 100 ms while Positionsuhr_laeuft(); it
// draws through the hooks below.
//
// The drive is spoken to with "cdaudio" media commands through a media
// device (by default the recorder in front of the media router, so the
// debug log and the tests see every command).

#include "cd_info.h"
#include "cd_mixer_logik.h"
#include "cd_playlist.h"
#include "cd_programm.h"
#include "media.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace plmk {

// One track of the disc.
struct UDT_Track {
    qint64 lStart = 0;  // start, ms
    qint64 lLength = 0; // length, ms
    QString sNrText;    // "[07] "
    QString sTimeText;  // " <03:45>"
    QString TrackName;  // title from the disc's file; empty if none

    QString Name() const { return sNrText + TrackName + sTimeText; }
};

// What the display shows, worked out from the state (the window draws it).
struct CD_Anzeige {
    QString text;          // the main line
    QString tip;           // its tool tip (only while a track plays)
    QStringList disc_zeiten;  // position, "-" rest, length of the disc
    QStringList track_zeiten; // the same for the track
    int disc_balken = 0;   // progress bars, 0 … 90 pixels
    int track_balken = 0;
};

// Which controls are enabled.
struct CD_Knoepfe {
    bool cmdPlay = false, cmdPause = false, cmdStop = false;
    bool cmdRew = false, cmdFwd = false, cmdPrev = false, cmdNext = false;
    bool cmdEject = true;
    bool Modusknoepfe = false; // cmdRepeat, cmdProgram, cmdIntro, cmdShuffle, cmdCDInfo
    bool cmdTrackAnwahl = false;
    QList<bool> Tracks; // cmd1 … cmd10
    bool operator==(const CD_Knoepfe&) const = default;
};

// The length of a progress bar: q percent of 90 pixels, where q is the
// percentage of the whole seconds done.
int Balkenlaenge(qint64 erreicht_ms, qint64 ganz_ms);

class CD_Player_Logik {
public:
    // geraet: where the "cdaudio" commands go; nullptr: the recorder of the
    // media commands (Medienrekorder()).
    explicit CD_Player_Logik(plattform::Mediengeraet* geraet = nullptr);
    // The parts below refer to the state above: not to be copied.
    CD_Player_Logik(const CD_Player_Logik&) = delete;
    CD_Player_Logik& operator=(const CD_Player_Logik&) = delete;

    // --- State the player's windows read ---
    bool Mode_Power = false;
    bool CD_Player_View = false;
    int iTracks = 0;    // 0 = no disc
    qint32 DiscID = 0;  // 0 = no disc
    int iTrack = 0;     // current track, 1-based
    qint64 lTotalLength = 0;
    bool bPlaying = false; // also true while paused
    bool bPaused = false;
    QList<UDT_Track> Tracks;  // track i at index i - 1
    QStringList cmbTracks;    // the hidden track list: "(Lied auswählen)", "[01] 03:45", ...
    // The six numbers DiscID is summed from (the debug window shows them):
    // length, tracks, start and length of the first and the last track.
    std::array<qint64, 6> DiscID_Werte{};

    CD_Modi modi;
    int Mode_Nr = 0; // as last computed; picks the playlist's source
    QString Mode_Intro_Sekunden_Default = QStringLiteral("10");

    CD_Info_Speicher info{Mode_Power, DiscID};
    CD_Playlist playlist;
    CD_Programm programm{info};
    CD_Mixer_Logik mixer;

    // --- Hooks of the window (each may be left empty) ---
    std::function<void(int flag)> Display_Show;     // 0: the disc overview, else the track
    std::function<void()> Display_Show_Modus;       // the mode words and menu marks
    std::function<void()> Button_Status_anzeigen;   // power and buttons after Button_Status
    std::function<QStringList()> CD_Text;           // titles on the disc (entry 0 the disc's)
    std::function<QString()> CD_Text_Interpret;     // the disc's artist on the disc

    // --- Life ---
    // The window's load: reads the power switch, reads the disc when it is
    // on, applies it, prepares the CD audio line.
    void laden();
    // The window's unload: stops the drive.
    void entladen();

    // --- Drive ---
    void CD_Init();
    void Timer_CD_Player();          // disc watch and refresh, every second
    void Timer_CD_Player_Position(); // end of track and intro, every 100 ms
    bool Uhren_laufen() const;       // the one-second timers: power on
    bool Positionsuhr_laeuft() const; // power on and playing, not paused
    void Button_Status();

    void cmdAn();
    void cmdAus();
    void cmdPlay();
    void cmdPause();
    void cmdStop();
    void cmdNext();
    void cmdPrev();
    void cmdRew();
    void cmdFwd();
    void cmdEject();
    void cmdClose();
    void Play_Track();
    // A track button or the track menu: plays the track at its playlist place.
    void Track_waehlen(int track);

    // Start and length of a track; 0 for a track the disc does not have.
    qint64 lStart(int track) const;
    qint64 lLength(int track) const;
    // The drive's position now.
    qint64 Position();

    // --- Display ---
    // The display for flag 0 (the disc overview) or another flag (the
    // current track); kein_disc_text: the no-disc text of the language.
    CD_Anzeige Anzeige(int flag, const QString& kein_disc_text);
    CD_Knoepfe Knoepfe() const;

    // --- Play modes and playlist ---
    void cmdRepeat_Click();
    void cmdIntro_Click();
    void cmdShuffle_Click();
    void mnuRepeat(CD_Modi::Wiederholung gewuenscht);
    // 3, 5 or 10 seconds; 0 turns intro off.
    void mnuIntro(int sekunden);
    void mnuProgram_an();
    void mnuProgram_aus();
    void mnuProgram_edit();
    void Programm_ausfuehren();
    void Listen_aufbauen();
    void Modus_speichern();
    void Modus_laden();
    void Mode_Nr_berechnen();

    // --- Program editor ---
    void Program_Edit_fuellen();
    void Programm_ankreuzen(int zeile, bool an);
    void Programm_auswaehlen(int zeile);
    void Programm_hoch();
    void Programm_runter();
    void Programm_neu();
    void Programm_schliessen();

    // --- Disc information ---
    // A new title for a track: the lists and the track table take it, and
    // every track's title is stored.
    void Track_Titel_setzen(int track, const QString& titel);

    // --- Mixer buttons ---
    void cmdVol_Pan();
    void cmdVol_Pan_Minus();
    void cmdVol_Pan_Plus();
    void cmdMute();
    void Timer_CD_Player_Mute_Check();

private:
    plattform::Mediengeraet* m_geraet;

    qint64 senden(plattform::Medienbefehl::Art art, qint64 zahl = 0);
    qint64 senden(const plattform::Medienbefehl& befehl);
    // Asks the drive for the read speed of the setting "Lesegeschwindigkeit".
    void lesegeschwindigkeit_senden();
    bool ist_track(int track) const { return track >= 1 && track <= iTracks; }
    void auffrischen() { Timer_CD_Player(); }
    void stop_aktion();
    void next_aktion();
    // The current track has ended at position p (disc length laenge).
    void titelende(qint64 p, qint64 laenge);
    // The drive stopped inside the current track: the next readable entry, or stop.
    void nicht_lesbar();
    int m_fehlversuche = 0; // tracks in a row the drive could not read
    void schritt_aktion(bool vor, bool zurueck);
    // Plays the current track (iTrack at the playlist's place) from ms, as
    // far as the playlist runs on along the disc.
    void abspielen_ab(qint64 ms);
    // Where that run ends: the end of the last of the entries from the
    // current place on that each hold the next track on the disc; -1 where
    // it reaches the disc's end.
    qint64 lauf_ende() const;
    qint64 m_bereich_ende = -1; // the end of the range sent; -1: the disc's end
    void anzeigen(int flag);
    void modus_anzeigen();
};

} // namespace plmk
