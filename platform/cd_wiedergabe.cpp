#include "cd_wiedergabe.h"

#include "pulse_verbindung.h"

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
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
            // A short buffer keeps seeks and pauses quick; the position
            // takes it off anyway.
            st = pulse::abspielstrom(ml, ctx, "CD", cd_format, p, 250000, flags, halt, 3000);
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
            // Fill what the server takes, whole sectors read, up to the end.
            while (b.lesen < b.ende) {
                const size_t frei = pa_stream_writable_size(st);
                if (frei == size_t(-1) || frei < 4)
                    break;
                const qint64 sektor = b.lesen / Cd_Sektor_Bytes;
                const qint64 versatz = b.lesen % Cd_Sektor_Bytes;
                const qint64 wollen = std::min<qint64>(qint64(frei), b.ende - b.lesen);
                const int n = int(std::min<qint64>((versatz + wollen + Cd_Sektor_Bytes - 1) / Cd_Sektor_Bytes, 32));
                puffer.resize(size_t(n * Cd_Sektor_Bytes));
                const int gelesen = b.quelle ? std::clamp(b.quelle->lesen(sektor, n, puffer.data()), 0, n) : 0;
                const qint64 da = std::min<qint64>(gelesen * Cd_Sektor_Bytes - versatz, wollen);
                if (da > 0) {
                    if (pa_stream_write(st, puffer.data() + versatz, size_t(da), nullptr, 0, PA_SEEK_RELATIVE) < 0)
                        break;
                    b.lesen += da;
                    b.geschrieben += da;
                }
                if (gelesen < n && b.lesen < b.ende) {
                    // The source ends early (a short file, a read error): so does the play.
                    b.ende = b.lesen;
                    b.ende_ms = std::max(b.von_ms, Cd_bytes_ms(b.ende));
                    break;
                }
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
                    if (b.spielt && b.anker_offen) {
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
