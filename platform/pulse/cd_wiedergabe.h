#pragma once
// Playing a disc's audio: what the drive and the image backend share. The
// sectors (44.1 kHz, 16-bit stereo, 2352 bytes each) are read in a worker
// thread and played as the program's one CD stream on the sound server. The
// position is what has been heard: the data still in the server's buffer is
// taken off. Every call returns at once; the worker carries it out.
//
// Without a sound server (or when it goes away) playing goes on silently:
// the position moves with the clock, so the player behaves the same.

#include "cdlaufwerk.h"

#include <memory>

namespace plmk::plattform {

inline constexpr qint64 Cd_Sektor_Bytes = 2352;
inline constexpr qint64 Cd_Bytes_je_Sekunde = 44100 * 4;

// Where the audio comes from. Used by the worker thread only, and kept alive
// by it for as long as it reads.
class Cd_Audioquelle {
public:
    virtual ~Cd_Audioquelle() = default;
    // Reads n sectors from sektor on into puffer (n * 2352 bytes, samples
    // little-endian). Answers how many sectors were read; fewer than n ends
    // the play where the reading stopped.
    virtual int lesen(qint64 sektor, int n, char* puffer) = 0;
};

// The byte of the disc's audio (counted from sector 0) at an address in ms,
// and back. Exact on sector starts: bytes_ms(ms_bytes(Cd_ms(s))) == Cd_ms(s).
qint64 Cd_ms_bytes(qint64 ms);
qint64 Cd_bytes_ms(qint64 bytes);

// The property the CD stream carries on the sound server, so the CD audio
// line finds the stream of this process.
inline constexpr char Cd_Strom_Eigenschaft[] = "pellmark.cd";

class Cd_Wiedergabe {
public:
    Cd_Wiedergabe();
    ~Cd_Wiedergabe(); // stops, and waits for the worker

    struct Stand {
        Cd_Modus modus = Cd_Modus::Gestoppt; // Gestoppt, Spielt or Pause
        qint64 position_ms = 0;
    };

    // Plays from von_ms to bis_ms (both addresses, bis_ms > von_ms).
    void abspielen(std::shared_ptr<Cd_Audioquelle> quelle, qint64 von_ms, qint64 bis_ms);
    // A pause at the address; fortsetzen() plays on to bis_ms.
    void suchen(std::shared_ptr<Cd_Audioquelle> quelle, qint64 ms, qint64 bis_ms);
    void pause();      // only while playing
    void fortsetzen(); // only while paused
    // Ends playing and lets go of the source; the position stays.
    void stop();
    // Stopped at the address, without a source (a disc put in, the door closed).
    void zuruecksetzen(qint64 ms);

    Stand stand() const;
    // Whether the last play reached the sound server (false: silent).
    bool hoerbar() const;

private:
    struct Innen;
    std::unique_ptr<Innen> d;
};

} // namespace plmk::plattform
