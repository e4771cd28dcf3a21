#pragma once
// The CD drive service: what the CD player needs from the drive. Times are
// milliseconds of the disc's address (minutes, seconds and frames as
// milliseconds, so the first track of a disc starts at 2000 ms), the unit
// the player works in; a backend converts to the drive's sectors with
// Cd_ms() and Cd_sektor(). Commands without a disc, or on a drive that
// cannot do them, simply do nothing. The media router (medienrouter.h) turns
// the "cdaudio" commands into these calls.

#include <QList>
#include <QString>
#include <QStringList>

namespace plmk::plattform {

// The highest read speed a drive is asked for (a factor of audio speed).
inline constexpr int Cd_Hoechste_Geschwindigkeit = 64;

// Sectors (frames) per second of audio, and the two seconds before sector 0.
inline constexpr qint64 Cd_Sektoren_je_Sekunde = 75;
inline constexpr qint64 Cd_Vorlauf_Sektoren = 150;

// The address of a sector (logical sector number) in ms, rounded down.
qint64 Cd_ms(qint64 sektor);
// The sector holding the address in ms: the last one whose address (as
// Cd_ms() gives it) is at or before ms; never below sector 0.
qint64 Cd_sektor(qint64 ms);

// The disc's table of contents, as the drive reads it: the start sector of
// each track (track 1 first) and of the lead-out.
struct Cd_Inhalt {
    QList<qint64> starts;
    qint64 leadout = 0;

    int titelzahl() const { return int(starts.size()); }
    // Start of track n (1-based); 0 for a track the disc does not have.
    qint64 start_ms(int titel) const;
    // Length of track n: up to the next track's start; the last track one
    // sector short of the lead-out. 0 for a track the disc does not have.
    qint64 laenge_ms(int titel) const;
    // Length of the disc, first track to one sector before the lead-out;
    // 0 without tracks.
    qint64 gesamt_ms() const;

    bool operator==(const Cd_Inhalt&) const = default;
};

// The disc's identity: the length of the disc, the number of tracks, and the
// start and length of the first and of the last track, in ms, added up in 32
// bits (a disc of one track counts its track twice). 0 without tracks.
quint32 Cd_DiscID(const Cd_Inhalt& inhalt);

enum class Cd_Modus { Kein_Medium, Tuer_offen, Gestoppt, Spielt, Pause };

// Where the drive is.
struct Cd_Stand {
    Cd_Modus modus = Cd_Modus::Kein_Medium;
    qint64 position_ms = 0; // current address; 0 without a disc
    int titel = 0;          // track at the position (1-based); 0 without a disc
};

class Cdlaufwerk {
public:
    virtual ~Cdlaufwerk() = default;

    // Whether a disc is in the drive and readable.
    virtual bool medium_da() = 0;
    // The table of contents; empty without a disc. Kept by the backend until
    // the disc changes, so asking often is cheap.
    virtual Cd_Inhalt inhalt() = 0;
    // Mode, position and current track.
    virtual Cd_Stand stand() = 0;

    // Opens the drive's door (ejects the disc); playing stops.
    virtual void tuer_oeffnen() = 0;
    // Closes the drive's door.
    virtual void tuer_schliessen() = 0;

    // Plays from von_ms to bis_ms; a negative bis_ms plays to the end of the disc.
    virtual void abspielen(qint64 von_ms, qint64 bis_ms) = 0;
    // Pauses; the position stays, so fortsetzen() goes on there.
    virtual void pause() = 0;
    // Goes on from the position where pause() stopped.
    virtual void fortsetzen() = 0;
    // Stops playing and lets go of the drive.
    virtual void stop() = 0;
    // Moves to the address without playing (a pause there).
    virtual void suchen(qint64 ms) = 0;

    // The speed to read the disc at while playing, as a factor of audio
    // speed (a low one keeps a drive quiet); 0 leaves the drive at its own.
    // Backends without a drive, or drives that cannot, ignore it. Returns at
    // once: the drive is told by the backend's own thread.
    virtual void lesegeschwindigkeit(int faktor) { (void)faktor; }

    // The track titles the disc itself carries (CD-Text; an image's TITLE
    // lines), track 1 first, an empty text for a track without. Empty when
    // the disc has none.
    virtual QStringList cd_text_titel() { return {}; }
    // The disc's own title and artist from its CD-Text (an image's TITLE and
    // PERFORMER before its first track); empty texts when it has none.
    struct Disc_Text {
        QString titel;
        QString interpret;
    };
    virtual Disc_Text cd_text_disc() { return {}; }
};

// The CD drive service in use, chosen in medienwahl.cpp (plmk_medien): the
// disc image chosen with Cd_Abbild_waehlen() or named by the environment
// variable "PLMK_CD_IMAGE" (a CUE sheet), else the computer's drive when
// there is one (the one "PLMK_CD_DEVICE" names, see cd_geraet.h), else the
// null backend. Nothing touches a drive or a file before the first call.
Cdlaufwerk& Programm_Cdlaufwerk();

// Puts a disc image (a CUE sheet) in place of the drive; an empty path goes
// back to "PLMK_CD_IMAGE" or the drive. Playing stops.
void Cd_Abbild_waehlen(const QString& cue_pfad);
// The CUE sheet in use; empty when no image is.
QString Cd_Abbild_pfad();
// What is wrong with the image in use, as last read (a missing or short
// file, a broken sheet); empty when it is whole or no image is in use. The
// same text went to the log once.
QString Cd_Abbild_Problem();

// Puts another drive in place (tests); nullptr goes back to the automatic
// choice. Returns the one replaced (nullptr: the automatic choice). The
// caller keeps ownership.
Cdlaufwerk* Cdlaufwerk_ersetzen(Cdlaufwerk* laufwerk);

// The null backend: no drive. No disc, every command without effect.
Cdlaufwerk& Null_Cdlaufwerk();

} // namespace plmk::plattform
