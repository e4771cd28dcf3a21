#include "cd_wiedergabe.h"

#include "pulse_verbindung.h"

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace plmk::plattform {

qint64 Cd_ms_bytes(qint64 ms)
{
    // Sector first, so a track's rounded-down address leads to its first byte.
    const qint64 sektor = Cd_sektor(ms);
    const qint64 rest_ms = std::max<qint64>(0, ms - Cd_ms(sektor));
    const qint64 rest = std::min<qint64>(rest_ms * Cd_Bytes_je_Sekunde / 1000 / 4 * 4, Cd_Sektor_Bytes - 4);
    return sektor * Cd_Sektor_Bytes + rest;
}

qint64 Cd_bytes_ms(qint64 bytes)
{
    bytes = std::max<qint64>(0, bytes);
    const qint64 sektor = bytes / Cd_Sektor_Bytes;
    return Cd_ms(sektor) + (bytes % Cd_Sektor_Bytes) * 1000 / Cd_Bytes_je_Sekunde;
}

namespace {

using Uhr = std::chrono::steady_clock;

qint64 ms_seit(Uhr::time_point t)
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

// Reads a range ahead of the stream, in a thread of its own, into a buffer
// of a few seconds: a drive that is slow to answer (spinning up, reading a
// bad spot again) or a busy machine then costs at most a later start, not a
// gap in the music. The stream takes from the buffer and never waits for
// the source.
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
             std::function<void()> wecken)
        : m_quelle(std::move(quelle)), m_lese_sperre(lese_sperre), m_wecken(std::move(wecken)),
          m_ring(size_t(Vorrat_max)), m_ende(std::max(von, ende))
    {
        m_zu_ende = m_ende <= von;
        if (!m_zu_ende)
            m_faden = std::thread([this, von] { lesen(von); });
        else
            m_beendet = true;
    }
    ~Vorleser()
    {
        aufhoeren();
        if (m_faden.joinable())
            m_faden.join();
    }
    Vorleser(const Vorleser&) = delete;
    Vorleser& operator=(const Vorleser&) = delete;

    // Asks the reader to end after the read it is in; it is not waited for.
    void aufhoeren()
    {
        {
            std::lock_guard l(m_m);
            m_halt = true;
        }
        m_cv.notify_all();
    }
    bool beendet() const { return m_beendet; }

    Lage lage() const
    {
        std::lock_guard l(m_m);
        return {m_menge, m_zu_ende, m_ende};
    }

    // Takes up to max bytes of what was read; answers how many.
    qint64 nehmen(char* ziel, qint64 max)
    {
        bool nachlesen = false;
        qint64 n = 0;
        {
            std::lock_guard l(m_m);
            n = std::min(max, m_menge);
            const qint64 erst = std::min<qint64>(n, qint64(m_ring.size()) - m_kopf);
            std::memcpy(ziel, m_ring.data() + m_kopf, size_t(erst));
            std::memcpy(ziel + erst, m_ring.data(), size_t(n - erst));
            m_kopf = (m_kopf + n) % qint64(m_ring.size());
            m_menge -= n;
            // The stream wants more than there is: wake it at the next block.
            m_hungrig = n < max && !m_zu_ende;
            nachlesen = m_wartet && m_menge <= Nachlesen_ab;
        }
        if (nachlesen)
            m_cv.notify_all();
        return n;
    }

private:
    void lesen(qint64 pos)
    {
        std::vector<char> block(size_t(Block_Sektoren * Cd_Sektor_Bytes));
        const qint64 block_bytes = qint64(block.size());
        bool start_gemeldet = false;
        for (;;) {
            qint64 ende = 0;
            {
                std::unique_lock l(m_m);
                if (m_menge > Vorrat_max - block_bytes) {
                    m_wartet = true;
                    m_cv.wait(l, [this] { return m_halt || m_menge <= Nachlesen_ab; });
                    m_wartet = false;
                }
                if (m_halt)
                    break;
                ende = m_ende;
            }
            const qint64 sektor = pos / Cd_Sektor_Bytes;
            const qint64 versatz = pos % Cd_Sektor_Bytes;
            const int n = int(std::min<qint64>((versatz + ende - pos + Cd_Sektor_Bytes - 1) / Cd_Sektor_Bytes,
                                               Block_Sektoren));
            int gelesen = 0;
            {
                std::lock_guard l(m_lese_sperre);
                if (m_quelle)
                    gelesen = std::clamp(m_quelle->lesen(sektor, n, block.data()), 0, n);
            }
            const qint64 da = std::clamp<qint64>(gelesen * Cd_Sektor_Bytes - versatz, 0, ende - pos);
            bool wecken = false;
            bool fertig = false;
            {
                std::lock_guard l(m_m);
                if (m_halt)
                    break;
                const qint64 frei_ab = (m_kopf + m_menge) % qint64(m_ring.size());
                const qint64 erst = std::min<qint64>(da, qint64(m_ring.size()) - frei_ab);
                std::memcpy(m_ring.data() + frei_ab, block.data() + versatz, size_t(erst));
                std::memcpy(m_ring.data(), block.data() + versatz + erst, size_t(da - erst));
                m_menge += da;
                pos += da;
                // The source ends early (a short file, a read error): so does the range.
                if (gelesen < n && pos < m_ende)
                    m_ende = pos;
                m_zu_ende = fertig = pos >= m_ende;
                if (!start_gemeldet && (m_menge >= Start_Vorrat || m_zu_ende)) {
                    start_gemeldet = true;
                    wecken = true;
                }
                wecken = wecken || m_zu_ende || std::exchange(m_hungrig, false);
            }
            if (wecken && m_wecken)
                m_wecken();
            if (fertig)
                break;
        }
        m_beendet = true;
    }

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

// One play session: from the first play or seek to the stop. Its worker owns
// the sound server connection and the main loop.
struct Sitzung {
    std::deque<Befehl> befehle;   // under Innen::m
    pa_mainloop* schleife = nullptr; // under Innen::m
    std::atomic<bool> halt{false};
    std::atomic<bool> beendet{false};
    std::thread faden;
};

} // namespace

struct Cd_Wiedergabe::Innen {
    mutable std::mutex m;
    Schnappschuss stand;                      // under m
    std::shared_ptr<Sitzung> aktuell;         // under m
    std::vector<std::shared_ptr<Sitzung>> alte; // under m
    std::atomic<bool> hoerbar{false};
    std::mutex lese_sperre; // around every read of a source, see Vorleser

    void wecken(Sitzung& s)
    {
        if (s.schleife)
            pa_mainloop_wakeup(s.schleife);
    }

    void beenden()
    {
        if (!aktuell)
            return;
        aktuell->halt = true;
        wecken(*aktuell);
        alte.push_back(std::move(aktuell));
        aktuell.reset();
    }

    void senden(Befehl b)
    {
        pulse::beendete_einsammeln(alte);
        if (!aktuell) {
            aktuell = std::make_shared<Sitzung>();
            Sitzung* s = aktuell.get();
            aktuell->faden = std::thread([this, s] {
                arbeiten(*s);
                s->beendet = true;
            });
        }
        aktuell->befehle.push_back(std::move(b));
        wecken(*aktuell);
    }

    // The worker's side: publishes only when every command is carried out,
    // so the window thread never sees an older state than it asked for.
    void melden(Sitzung& s, const Schnappschuss& neu)
    {
        std::lock_guard l(m);
        if (aktuell.get() == &s && s.befehle.empty())
            stand = neu;
    }

    void arbeiten(Sitzung& s);
};

namespace {

const pa_sample_spec cd_format{PA_SAMPLE_S16LE, 44100, 2};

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

} // namespace

void Cd_Wiedergabe::Innen::arbeiten(Sitzung& s)
{
    pa_mainloop* ml = pa_mainloop_new();
    if (!ml)
        return;
    {
        std::lock_guard l(m);
        s.schleife = ml;
    }
    const std::function<bool()> halt = [&s] { return s.halt.load(); };
    pa_context* ctx = pulse::verbinden(ml, halt, 3000);
    pa_stream* st = nullptr;
    bool still = ctx == nullptr;
    hoerbar = !still;

    Bereich b;
    Schnappschuss zuletzt; // the last position known from the server
    pa_operation* leeren = nullptr;
    bool geleert = false;
    std::vector<char> puffer;
    std::unique_ptr<Vorleser> leser;
    std::vector<std::unique_ptr<Vorleser>> alte_leser; // put aside, still in a read
    const auto leser_weg = [&] {
        if (leser) {
            leser->aufhoeren();
            alte_leser.push_back(std::move(leser));
        }
        std::erase_if(alte_leser, [](const std::unique_ptr<Vorleser>& v) { return v->beendet(); });
    };

    const auto leeren_abbrechen = [&] {
        if (leeren) {
            pa_operation_cancel(leeren);
            pa_operation_unref(leeren);
            leeren = nullptr;
        }
        geleert = false;
    };
    const auto korken = [&](bool an) {
        if (st)
            if (pa_operation* op = pa_stream_cork(st, an ? 1 : 0, nullptr, nullptr))
                pa_operation_unref(op);
    };
    const auto strom_weg = [&] {
        leeren_abbrechen();
        pulse::strom_schliessen(st);
        st = nullptr;
    };
    // The server went away: play on silently from where the sound stopped.
    const auto verstummen = [&] {
        leser_weg(); // silent playing reads nothing
        strom_weg();
        pulse::trennen(ctx);
        ctx = nullptr;
        still = true;
        hoerbar = false;
        b.still_ms = zuletzt.jetzt();
        b.still_seit = Uhr::now();
    };

    while (!s.halt) {
        std::deque<Befehl> neu;
        {
            std::lock_guard l(m);
            neu.swap(s.befehle);
        }
        for (Befehl& c : neu) {
            switch (c.art) {
            case Befehl::Art::Bereich:
                leeren_abbrechen();
                b.quelle = std::move(c.quelle);
                b.da = true;
                b.fertig = false;
                b.spielt = c.spielen;
                b.von_ms = c.von_ms;
                b.ende_ms = std::max(c.von_ms, c.bis_ms);
                b.basis = b.lesen = Cd_ms_bytes(c.von_ms);
                b.ende = std::max(b.basis, Cd_ms_bytes(b.ende_ms));
                b.geschrieben = 0;
                b.still_ms = c.von_ms;
                b.still_seit = Uhr::now();
                b.anker_ms = c.von_ms;
                b.anker_offen = true;
                b.begonnen = false;
                // What was read ahead belongs to the old range.
                leser_weg();
                if (!still)
                    leser = std::make_unique<Vorleser>(b.quelle, lese_sperre, b.basis, b.ende,
                                                       [ml] { pa_mainloop_wakeup(ml); });
                zuletzt = {b.spielt ? Cd_Modus::Spielt : Cd_Modus::Pause, c.von_ms, Uhr::now(), false, c.von_ms};
                if (st) {
                    // What is still queued belongs to the old range.
                    if (pa_operation* op = pa_stream_flush(st, nullptr, nullptr))
                        pa_operation_unref(op);
                    korken(!b.spielt);
                }
                break;
            case Befehl::Art::Pause:
                if (b.spielt) {
                    leeren_abbrechen();
                    b.anker_ms = still ? b.still_position() : zuletzt.jetzt();
                    b.anker_offen = true;
                    b.still_ms = b.still_position();
                    b.spielt = false;
                    korken(true);
                }
                break;
            case Befehl::Art::Fort:
                if (!b.spielt && b.da && !b.fertig) {
                    b.spielt = true;
                    b.anker_offen = true;
                    b.still_seit = Uhr::now();
                    korken(false);
                }
                break;
            }
        }
        if (s.halt)
            break;

        if (!still && b.da && !b.fertig && !st) {
            pa_proplist* p = pa_proplist_new();
            pa_proplist_sets(p, PA_PROP_MEDIA_ROLE, "music");
            pa_proplist_sets(p, Cd_Strom_Eigenschaft, "1");
            const auto flags = pa_stream_flags_t(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE
                                                 | PA_STREAM_ADJUST_LATENCY
                                                 | (b.spielt ? 0 : PA_STREAM_START_CORKED));
            // A second on the server rides out a worker or a server kept
            // waiting on a busy machine; seeks and pauses stay quick (a seek
            // flushes it, a pause corks it), and the position takes it off.
            st = pulse::abspielstrom(ml, ctx, "CD", cd_format, p, 1000000, flags, halt, 3000);
            pa_proplist_free(p);
            if (!st) {
                if (s.halt)
                    break;
                verstummen();
            }
        }
        if (st && (!PA_STREAM_IS_GOOD(pa_stream_get_state(st)) || !PA_CONTEXT_IS_GOOD(pa_context_get_state(ctx))))
            verstummen();

        int warte_ms = -1;
        if (still) {
            if (b.da && b.spielt && !b.fertig) {
                const qint64 p = b.still_position();
                if (p >= b.ende_ms) {
                    b.fertig = true;
                    b.spielt = false;
                    b.still_ms = b.ende_ms;
                } else {
                    warte_ms = int(std::min<qint64>(b.ende_ms - p, 1000));
                }
            }
            const Cd_Modus modus = b.spielt ? Cd_Modus::Spielt : (b.da && !b.fertig ? Cd_Modus::Pause : Cd_Modus::Gestoppt);
            zuletzt = {modus, b.still_position(), Uhr::now(), b.spielt, b.ende_ms};
            if (b.da)
                melden(s, zuletzt);
        } else if (st && b.da && !b.fertig) {
            // Fill what the server takes from what was read ahead, up to the
            // end; a start waits until enough is read.
            const Vorleser::Lage lage = leser ? leser->lage() : Vorleser::Lage{0, true, b.lesen};
            if (lage.zu_ende && lage.ende < b.ende) {
                // The source ends early (a short file, a read error): so does the play.
                b.ende = lage.ende;
                b.ende_ms = std::max(b.von_ms, Cd_bytes_ms(b.ende));
            }
            b.begonnen = b.begonnen || lage.zu_ende || lage.vorrat >= Vorleser::Start_Vorrat;
            while (b.begonnen && leser && b.lesen < b.ende) {
                const size_t frei = pa_stream_writable_size(st);
                if (frei == size_t(-1) || frei < 4)
                    break;
                const qint64 wollen = std::min<qint64>(qint64(frei), b.ende - b.lesen) / 4 * 4;
                puffer.resize(size_t(wollen));
                const qint64 da = leser->nehmen(puffer.data(), wollen);
                if (da <= 0 || pa_stream_write(st, puffer.data(), size_t(da), nullptr, 0, PA_SEEK_RELATIVE) < 0)
                    break;
                b.lesen += da;
                b.geschrieben += da;
            }
            if (b.spielt && b.lesen >= b.ende && !leeren && !geleert) {
                leeren = pa_stream_drain(
                    st, [](pa_stream*, int, void* u) { *static_cast<bool*>(u) = true; }, &geleert);
            }
            if (geleert) {
                if (leeren) {
                    pa_operation_unref(leeren);
                    leeren = nullptr;
                }
                geleert = false;
                b.fertig = true;
                b.spielt = false;
                korken(true);
                zuletzt = {Cd_Modus::Gestoppt, b.ende_ms, Uhr::now(), false, b.ende_ms};
            } else {
                pa_usec_t lat = 0;
                int negativ = 0;
                const pa_timing_info* ti = pa_stream_get_timing_info(st);
                if (pa_stream_get_latency(st, &lat, &negativ) == 0) {
                    const qint64 offen = negativ ? 0 : qint64(pa_usec_to_bytes(lat, &cd_format));
                    const qint64 gespielt = std::max<qint64>(0, b.geschrieben - offen);
                    if (b.spielt && b.anker_offen && b.begonnen) {
                        b.anker_gespielt = gespielt;
                        b.anker_offen = false;
                    }
                    zuletzt = {b.spielt ? Cd_Modus::Spielt : Cd_Modus::Pause, b.position(gespielt), Uhr::now(),
                               b.spielt && !b.anker_offen && ti && ti->playing, b.position(b.geschrieben)};
                } else {
                    zuletzt.modus = b.spielt ? Cd_Modus::Spielt : Cd_Modus::Pause;
                    zuletzt.position_ms = zuletzt.jetzt();
                    zuletzt.zeit = Uhr::now();
                    zuletzt.laeuft = false;
                }
                if (b.spielt)
                    warte_ms = 100;
            }
            melden(s, zuletzt);
        }

        if (pa_mainloop_prepare(ml, warte_ms < 0 ? -1 : warte_ms * 1000) < 0 || pa_mainloop_poll(ml) < 0
            || pa_mainloop_dispatch(ml) < 0)
            break;
    }

    // The readers call into the loop: gone before it.
    leser.reset();
    alte_leser.clear();
    strom_weg();
    pulse::trennen(ctx);
    {
        std::lock_guard l(m);
        s.schleife = nullptr;
    }
    pa_mainloop_free(ml);
}

Cd_Wiedergabe::Cd_Wiedergabe() : d(std::make_unique<Innen>()) {}

Cd_Wiedergabe::~Cd_Wiedergabe()
{
    std::vector<std::shared_ptr<Sitzung>> alle;
    {
        std::lock_guard l(d->m);
        d->beenden();
        alle.swap(d->alte);
    }
    for (auto& s : alle) {
        s->halt = true;
        {
            std::lock_guard l(d->m);
            d->wecken(*s);
        }
        if (s->faden.joinable())
            s->faden.join();
    }
}

void Cd_Wiedergabe::abspielen(std::shared_ptr<Cd_Audioquelle> quelle, qint64 von_ms, qint64 bis_ms)
{
    std::lock_guard l(d->m);
    d->senden({Befehl::Art::Bereich, std::move(quelle), von_ms, bis_ms, true});
    d->stand = {Cd_Modus::Spielt, von_ms, Uhr::now(), false, von_ms};
}

void Cd_Wiedergabe::suchen(std::shared_ptr<Cd_Audioquelle> quelle, qint64 ms, qint64 bis_ms)
{
    std::lock_guard l(d->m);
    d->senden({Befehl::Art::Bereich, std::move(quelle), ms, bis_ms, false});
    d->stand = {Cd_Modus::Pause, ms, Uhr::now(), false, ms};
}

void Cd_Wiedergabe::pause()
{
    std::lock_guard l(d->m);
    if (d->stand.modus != Cd_Modus::Spielt || !d->aktuell)
        return;
    d->senden({Befehl::Art::Pause, {}, 0, 0, false});
    d->stand = {Cd_Modus::Pause, d->stand.jetzt(), Uhr::now(), false, 0};
}

void Cd_Wiedergabe::fortsetzen()
{
    std::lock_guard l(d->m);
    if (d->stand.modus != Cd_Modus::Pause || !d->aktuell)
        return;
    d->senden({Befehl::Art::Fort, {}, 0, 0, false});
    d->stand = {Cd_Modus::Spielt, d->stand.position_ms, Uhr::now(), false, 0};
}

void Cd_Wiedergabe::stop()
{
    std::lock_guard l(d->m);
    const qint64 p = d->stand.jetzt();
    d->beenden();
    pulse::beendete_einsammeln(d->alte);
    d->stand = {Cd_Modus::Gestoppt, p, Uhr::now(), false, p};
}

void Cd_Wiedergabe::zuruecksetzen(qint64 ms)
{
    std::lock_guard l(d->m);
    d->beenden();
    pulse::beendete_einsammeln(d->alte);
    d->stand = {Cd_Modus::Gestoppt, ms, Uhr::now(), false, ms};
}

Cd_Wiedergabe::Stand Cd_Wiedergabe::stand() const
{
    std::lock_guard l(d->m);
    return {d->stand.modus, d->stand.jetzt()};
}

bool Cd_Wiedergabe::hoerbar() const
{
    return d->hoerbar;
}

} // namespace plmk::plattform
