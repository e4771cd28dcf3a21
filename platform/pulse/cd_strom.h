#pragma once
// The worker's side of a CD play session: the commands it carries out, the
// range being played, and the stream on the sound server that plays it from
// what a Vorleser read ahead. Without a server (or once it went away) the
// range plays silently: the position moves with the clock.
//
// Used by the session's worker thread only; it owns the worker's main loop.

#include "cd_vorleser.h"
#include "cd_wiedergabe.h"
#include "pulse_verbindung.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace plmk::plattform::wiedergabe {

using Uhr = std::chrono::steady_clock;

inline qint64 ms_seit(Uhr::time_point t)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Uhr::now() - t).count();
}

struct Befehl {
    enum class Art { Bereich, Pause, Fort } art = Art::Bereich;
    std::shared_ptr<Cd_Audioquelle> quelle;
    qint64 von_ms = 0;
    qint64 bis_ms = 0;
    bool spielen = false;
};

// What the window thread reads: a position at a time, moving on with the
// clock while playing, never past what was written.
struct Schnappschuss {
    Cd_Modus modus = Cd_Modus::Gestoppt;
    qint64 position_ms = 0;
    Uhr::time_point zeit{};
    bool laeuft = false;
    qint64 grenze_ms = 0;

    qint64 jetzt() const
    {
        if (!laeuft)
            return position_ms;
        return std::min(position_ms + ms_seit(zeit), grenze_ms);
    }
};

// The worker's state of the range being played.
struct Bereich {
    std::shared_ptr<Cd_Audioquelle> quelle;
    bool da = false;
    bool spielt = false;
    bool fertig = false;
    bool begonnen = false;  // enough read ahead: the stream is written
    qint64 von_ms = 0;
    qint64 ende_ms = 0;
    qint64 basis = 0;       // first byte of the range
    qint64 lesen = 0;       // next byte to write
    qint64 ende = 0;        // first byte after the range
    qint64 geschrieben = 0; // bytes written since the range began
    // silent playing
    qint64 still_ms = 0;
    Uhr::time_point still_seit{};

    // The server's clock may run a little ahead of what it played right
    // after a flush or a cork; so the position counts from an anchor: the
    // address where playing (re)started and what the server had played then.
    qint64 anker_ms = 0;
    qint64 anker_gespielt = 0;
    bool anker_offen = true;

    qint64 position(qint64 gespielt) const
    {
        if (anker_offen)
            return anker_ms;
        const qint64 p = Cd_bytes_ms(Cd_ms_bytes(anker_ms) + std::max<qint64>(0, gespielt - anker_gespielt));
        return std::clamp(std::max(p, anker_ms), von_ms, std::max(von_ms, std::min(ende_ms, Cd_bytes_ms(basis + geschrieben))));
    }
    qint64 still_position() const
    {
        return spielt ? std::min(still_ms + ms_seit(still_seit), ende_ms) : still_ms;
    }
};

class Cd_Strom {
public:
    // Connects to the sound server on the worker's loop (waiting up to 3 s,
    // or until halt() answers true); without an answer the session plays
    // silently. hoerbar tells which; lese_sperre is passed to the readers.
    Cd_Strom(pa_mainloop* schleife, std::function<bool()> halt, std::atomic<bool>& hoerbar, std::mutex& lese_sperre);
    Cd_Strom(const Cd_Strom&) = delete;
    Cd_Strom& operator=(const Cd_Strom&) = delete;

    void ausfuehren(Befehl& c);

    // Opens the stream when a range is to be played and there is none; the
    // session falls silent when the server refuses it. false: halted while
    // waiting for the server.
    bool anlegen();
    // The stream or the connection broke: the session falls silent.
    void ausfall_pruefen();

    // What one pass of the worker's loop leaves: how long the loop may
    // sleep (-1: until woken) and whether the position is to be published.
    struct Schritt {
        int warte_ms = -1;
        bool melden = false;
    };
    // Writes what was read ahead, ends a range played out, finds the position.
    Schritt weiter();
    const Schnappschuss& zuletzt() const { return m_zuletzt; }

    // The readers, the stream and the connection let go; before the loop is
    // freed, as the readers call into it.
    void schliessen();

private:
    void bereich_setzen(Befehl& c);
    void pause();
    void fortsetzen();

    Schritt still_weiter();
    Schritt hoerbar_weiter();
    void vorgelesenes_schreiben();
    void ausgelaufen();
    void position_lesen();

    void leser_weg();
    void leeren_abbrechen();
    void korken(bool an);
    void strom_weg();
    void verstummen();

    pa_mainloop* m_schleife;
    std::function<bool()> m_halt;
    std::atomic<bool>& m_hoerbar;
    std::mutex& m_lese_sperre;
    pa_context* m_ctx = nullptr;
    pa_stream* m_st = nullptr;
    bool m_still = false;

    Bereich m_b;
    Schnappschuss m_zuletzt; // the last position known from the server
    pa_operation* m_leeren = nullptr;
    bool m_geleert = false;
    std::vector<char> m_puffer;
    std::unique_ptr<Vorleser> m_leser;
    std::vector<std::unique_ptr<Vorleser>> m_alte_leser; // put aside, still in a read
};

} // namespace plmk::plattform::wiedergabe
