#pragma once
// Reads a range of a disc's audio ahead of the CD stream, in a thread of its
// own, into a buffer of a few seconds: a drive that is slow to answer
// (spinning up, reading a bad spot again) or a busy machine then costs at
// most a later start, not a gap in the music. The stream takes from the
// buffer and never waits for the source.

#include "cd_wiedergabe.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace plmk::plattform::wiedergabe {

class Vorleser {
public:
    // Read no further ahead than this; read again once it has dropped to
    // Nachlesen_ab, so the reader wakes about once a second.
    static constexpr qint64 Vorrat_max = 4 * Cd_Bytes_je_Sekunde;
    static constexpr qint64 Nachlesen_ab = 3 * Cd_Bytes_je_Sekunde;
    // Playing starts with this much read (or the whole range).
    static constexpr qint64 Start_Vorrat = 2 * Cd_Bytes_je_Sekunde;
    static constexpr int Block_Sektoren = 32;

    struct Lage {
        qint64 vorrat = 0;   // bytes read and not yet taken
        bool zu_ende = false; // nothing more comes
        qint64 ende = 0;     // first byte after the range; earlier when the source ended early
    };

    // Reads the bytes [von, ende) of the disc's audio. lese_sperre is held
    // around each read, so the readers of one source never read at once (a
    // reader put aside may still be in its last read). wecken is called from
    // the reader's thread when there is news for the stream.
    Vorleser(std::shared_ptr<Cd_Audioquelle> quelle, std::mutex& lese_sperre, qint64 von, qint64 ende,
             std::function<void()> wecken);
    ~Vorleser();
    Vorleser(const Vorleser&) = delete;
    Vorleser& operator=(const Vorleser&) = delete;

    // Asks the reader to end after the read it is in; it is not waited for.
    void aufhoeren();
    bool beendet() const { return m_beendet; }

    Lage lage() const;

    // Takes up to max bytes of what was read; answers how many.
    qint64 nehmen(char* ziel, qint64 max);

private:
    void lesen(qint64 pos);

    std::shared_ptr<Cd_Audioquelle> m_quelle;
    std::mutex& m_lese_sperre;
    std::function<void()> m_wecken;
    std::thread m_faden;
    std::atomic<bool> m_beendet{false};

    mutable std::mutex m_m;
    std::condition_variable m_cv;
    // under m_m:
    std::vector<char> m_ring;
    qint64 m_kopf = 0;  // first byte not taken
    qint64 m_menge = 0; // bytes read and not taken
    qint64 m_ende = 0;
    bool m_zu_ende = false;
    bool m_halt = false;
    bool m_wartet = false;  // the reader waits for room
    bool m_hungrig = false; // the stream found the buffer empty
};

} // namespace plmk::plattform::wiedergabe
