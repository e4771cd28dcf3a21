/*
 * Gives the window thread a player that never blocks. Each call, under Innen::m, queues a Befehl
 * for the current Sitzung's worker and sets stand to what the call implies, so stand() answers at
 * once. The worker, started with a session's first command, empties the queue, drives a Cd_Strom
 * through one pass of its pa_mainloop and publishes the Cd_Strom's snapshot through melden. stop
 * and zuruecksetzen only mark the session halted and move it to alte, which later calls hand to
 * pulse::beendete_einsammeln and the destructor joins.
 */
#include "cd_wiedergabe.h"

#include "cd_strom.h"
#include "pulse_verbindung.h"

#include <QtGlobal>

#include <algorithm>
#include <atomic>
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
    // The rest is rounded down to whole frames and kept inside the sector: 10 ms past a sector
    // start gives 1764 bytes.
    const qint64 rest = std::min<qint64>(rest_ms * Cd_Bytes_je_Sekunde / 1000 / 4 * 4, Cd_Sektor_Bytes - 4);
    return sektor * Cd_Sektor_Bytes + rest;
}

qint64 Cd_bytes_ms(qint64 bytes)
{
    bytes = std::max<qint64>(0, bytes);
    const qint64 sektor = bytes / Cd_Sektor_Bytes;
    // Bytes inside a sector turn to ms rounded down: 1764 bytes past a sector start add 10 ms.
    return Cd_ms(sektor) + (bytes % Cd_Sektor_Bytes) * 1000 / Cd_Bytes_je_Sekunde;
}

namespace {

using wiedergabe::Befehl;
using wiedergabe::Cd_Strom;
using wiedergabe::Schnappschuss;
using wiedergabe::Uhr;

// One play session: from the first play or seek to the stop. Its worker owns
// the sound server connection and the main loop.
struct Sitzung {
    std::deque<Befehl> befehle;   // under Innen::m
    pa_mainloop* schleife = nullptr; // under Innen::m
    // Set by the window thread; the loop and the Cd_Strom's halt callback read it.
    std::atomic<bool> halt{false};
    // Set once arbeiten has returned.
    std::atomic<bool> beendet{false};
    std::thread faden;
};

} // namespace

struct Cd_Wiedergabe::Innen {
    mutable std::mutex m;
    Schnappschuss stand;                      // under m
    std::shared_ptr<Sitzung> aktuell;         // under m
    std::vector<std::shared_ptr<Sitzung>> alte; // under m
    // Written on the worker by its Cd_Strom, read by hoerbar().
    std::atomic<bool> hoerbar{false};
    std::mutex lese_sperre; // around every read of a source, see Vorleser

    void wecken(Sitzung& s)
    {
        // Before the worker has made its loop it has not polled yet, so it sees the queue on its
        // first pass.
        if (s.schleife)
            pa_mainloop_wakeup(s.schleife);
    }

    void beenden()
    {
        if (!aktuell)
            return;
        aktuell->halt = true;
        wecken(*aktuell);
        // The session is not joined here; its thread is left to finish on its own.
        alte.push_back(std::move(aktuell));
        aktuell.reset();
    }

    void senden(Befehl b)
    {
        pulse::beendete_einsammeln(alte);
        if (!aktuell) {
            aktuell = std::make_shared<Sitzung>();
            Sitzung* s = aktuell.get();
            // The thread gets a raw pointer; the shared_ptr held in aktuell or alte keeps the
            // Sitzung alive while it is held there.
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
        // A halted session is no longer aktuell, so its last snapshot can't overwrite the stand
        // set by stop.
        if (aktuell.get() == &s && s.befehle.empty())
            stand = neu;
    }

    void arbeiten(Sitzung& s);
};

void Cd_Wiedergabe::Innen::arbeiten(Sitzung& s)
{
    pa_mainloop* ml = pa_mainloop_new();
    // Without a loop the worker ends at once; stand keeps what the calls set.
    if (!ml)
        return;
    {
        std::lock_guard l(m);
        s.schleife = ml;
    }
    // The halt callback lets connecting and opening the stream give up once the session is
    // stopped.
    Cd_Strom strom(ml, [&s] { return s.halt.load(); }, hoerbar, lese_sperre);
    while (!s.halt) {
        std::deque<Befehl> neu;
        {
            std::lock_guard l(m);
            neu.swap(s.befehle);
        }
        for (Befehl& c : neu)
            strom.ausfuehren(c);
        if (s.halt)
            break;
        if (!strom.anlegen())
            break;
        strom.ausfall_pruefen();
        const Cd_Strom::Schritt schritt = strom.weiter();
        if (schritt.melden)
            melden(s, strom.zuletzt());
        // The wait is in µs; -1 sleeps until pa_mainloop_wakeup or a server event.
        if (pa_mainloop_prepare(ml, schritt.warte_ms < 0 ? -1 : schritt.warte_ms * 1000) < 0
            || pa_mainloop_poll(ml) < 0 || pa_mainloop_dispatch(ml) < 0)
            break;
    }
    // The readers call into the loop: gone before it.
    strom.schliessen();
    {
        std::lock_guard l(m);
        // Clearing it under m keeps wecken from calling into the freed loop.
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
        // The sessions are taken out so they are joined without holding m, which workers lock in
        // melden and at their end.
        alle.swap(d->alte);
    }
    for (auto& s : alle) {
        s->halt = true;
        {
            std::lock_guard l(d->m);
            // schleife is read under m, as the worker clears it there.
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
    // laeuft is false: the position holds at von_ms until the worker publishes what the server
    // played.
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
    // The position freezes where the window's clock had it.
    d->stand = {Cd_Modus::Pause, d->stand.jetzt(), Uhr::now(), false, 0};
}

void Cd_Wiedergabe::fortsetzen()
{
    std::lock_guard l(d->m);
    if (d->stand.modus != Cd_Modus::Pause || !d->aktuell)
        return;
    d->senden({Befehl::Art::Fort, {}, 0, 0, false});
    // Resumes from the frozen position, standing until the worker reports.
    d->stand = {Cd_Modus::Spielt, d->stand.position_ms, Uhr::now(), false, 0};
}

void Cd_Wiedergabe::stop()
{
    std::lock_guard l(d->m);
    // Taken before the session goes, so the stop keeps the position the window last saw.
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
