/*
 * Plays sound files, one slot per alias, each play on a worker thread of its own. senden works
 * under the object's mutex: opening records an existing file in the slot, playing stops the slot's
 * current job and starts a fresh Auftrag whose thread runs abspielen, and stopping or closing
 * signals the job and parks it in alte. abspielen decodes the file to float samples, feeds a
 * PulseAudio stream on its own main loop and drains it at the end. It records progress and outcome
 * in the job's Wiedergabestand under the job's mutex, and stand copies that out. The destructor
 * stops every job and joins its thread.
 */
#include "pulse_medien.h"

#include "pulse_verbindung.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sndfile.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace plmk::plattform {

namespace {

// One play of one file. The worker owns its own PulseAudio main loop, so a
// stop from the caller's thread only needs to set a flag and wake it.
struct Auftrag {
    std::string pfad;
    qint64 start_ms = 0;
    std::atomic<bool> halt{false};
    std::atomic<bool> beendet{false};
    std::mutex m;
    // Non-null only while the worker's loop exists, so anhalten never wakes a freed loop.
    pa_mainloop* schleife = nullptr; // under m
    Wiedergabestand stand;           // under m
    std::thread faden;

    // The flag is set before the wakeup, so a blocking pa_mainloop_iterate returns and the worker
    // sees halt on its next check.
    void anhalten()
    {
        halt = true;
        std::lock_guard l(m);
        if (schleife)
            pa_mainloop_wakeup(schleife);
    }
    void setzen(const std::function<void(Wiedergabestand&)>& f)
    {
        std::lock_guard l(m);
        f(stand);
    }
};

// Runs on the worker thread and owns the file, loop, context and stream, all released before it
// returns.
void abspielen(Auftrag* a)
{
    SF_INFO info{};
    SNDFILE* sf = sf_open(a->pfad.c_str(), SFM_READ, &info);
    // Every format value is checked before it reaches the sound library,
    // which aborts the program on a rate or channel count it cannot play (a
    // 768 kHz file, a header claiming 1 GHz): such a file plays nothing, like
    // an unreadable one.
    const bool passt = sf && info.channels >= 1 && info.channels <= int(PA_CHANNELS_MAX) && info.samplerate > 0
        && uint32_t(info.samplerate) <= PA_RATE_MAX;
    // A failed check gives rate and channels of 0, so pa_sample_spec_valid also fails and both
    // cases go down one path.
    const pa_sample_spec format{PA_SAMPLE_FLOAT32LE, passt ? uint32_t(info.samplerate) : 0,
                                passt ? uint8_t(info.channels) : uint8_t(0)};
    if (!passt || !pa_sample_spec_valid(&format)) {
        if (sf)
            sf_close(sf);
        a->setzen([](Wiedergabestand& s) { s.fehler = true; });
        return;
    }
    a->setzen([&](Wiedergabestand& s) {
        s.frames_datei = info.frames;
        s.abtastrate = info.samplerate;
    });
    // The start frame is start_ms * rate / 1000; for example, 1500 ms at 44100 Hz seeks to frame
    // 66150.
    if (a->start_ms > 0)
        sf_seek(sf, a->start_ms * info.samplerate / 1000, SEEK_SET);

    pa_mainloop* ml = pa_mainloop_new();
    {
        std::lock_guard l(a->m);
        // Published under the mutex so a stop from another thread can wake this loop.
        a->schleife = ml;
    }
    // Passed into connecting and stream setup, so a stop while waiting for the server ends the
    // wait.
    const std::function<bool()> halt = [a] { return a->halt.load(); };
    pa_context* ctx = pulse::verbinden(ml, halt);
    pa_stream* st = nullptr;
    bool fehler = ctx == nullptr;
    bool fertig = false;

    if (ctx) {
        // A short buffer keeps a stop quick.
        st = pulse::abspielstrom(ml, ctx, "notification", format, nullptr, 200000, PA_STREAM_ADJUST_LATENCY, halt);
        fehler = st == nullptr;
    }

    if (!fehler) {
        // Bytes per frame, for example 8 for stereo float.
        const size_t rahmen = sizeof(float) * size_t(info.channels);
        std::vector<float> puffer;
        bool ende = false;
        while (!a->halt && !ende) {
            if (!PA_STREAM_IS_GOOD(pa_stream_get_state(st))) {
                fehler = true;
                break;
            }
            size_t frei = pa_stream_writable_size(st);
            // size_t(-1) is the library's error value here.
            if (frei == size_t(-1)) {
                fehler = true;
                break;
            }
            // Not even one frame fits, so the loop blocks for one iteration until the server asks
            // for data or anhalten wakes it.
            if (frei < rahmen) {
                if (pa_mainloop_iterate(ml, 1, nullptr) < 0) {
                    fehler = true;
                    break;
                }
                continue;
            }
            // Whole frames only, at most 4096 per write; 32768 writable bytes in stereo gives 4096
            // frames.
            sf_count_t n = sf_count_t(std::min<size_t>(frei / rahmen, 4096));
            puffer.resize(size_t(n) * size_t(info.channels));
            n = sf_readf_float(sf, puffer.data(), n);
            // End of file and read errors both end the feed.
            if (n <= 0) {
                ende = true;
                break;
            }
            if (pa_stream_write(st, puffer.data(), size_t(n) * rahmen, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
                fehler = true;
                break;
            }
            // Counts frames handed to the server, not frames already heard.
            a->setzen([n](Wiedergabestand& s) { s.frames_gespielt += n; });
        }
        // Draining happens only after the whole file was fed; a stop skips it.
        if (ende && !fehler) {
            bool geleert = false;
            bool erfolg = false;
            // The callback gets pointers to locals, which outlive the wait.
            struct Ergebnis {
                bool* geleert;
                bool* erfolg;
            } e{&geleert, &erfolg};
            pa_operation* op = pa_stream_drain(
                st,
                [](pa_stream*, int ok, void* u) {
                    auto* e = static_cast<Ergebnis*>(u);
                    *e->geleert = true;
                    *e->erfolg = ok != 0;
                },
                &e);
            if (op) {
                pulse::warten(
                    ml,
                    [&] {
                        if (geleert)
                            return pulse::Bereit::Ja;
                        return PA_STREAM_IS_GOOD(pa_stream_get_state(st)) ? pulse::Bereit::Noch_nicht
                                                                          : pulse::Bereit::Fehler;
                    },
                    halt);
                // Cancelling an unfinished drain keeps its callback from firing later on locals
                // that are gone.
                if (!geleert)
                    pa_operation_cancel(op);
                pa_operation_unref(op);
            }
            fertig = geleert && erfolg;
            // A stop during the drain leaves fertig false without counting as an error.
            fehler = !fertig && !a->halt;
        }
    }

    pulse::strom_schliessen(st);
    pulse::trennen(ctx);
    {
        // schleife is cleared under the lock before the loop is freed below, so a concurrent
        // anhalten cannot wake it.
        std::lock_guard l(a->m);
        a->schleife = nullptr;
        a->stand.fehler = fehler;
        a->stand.fertig = fertig;
    }
    pa_mainloop_free(ml);
    sf_close(sf);
}

} // namespace

struct Pulse_Medien::Innen {
    struct Platz {
        QString pfad; // the open file; empty when closed or the open failed
        bool offen = false;
        std::shared_ptr<Auftrag> auftrag;
    };
    mutable std::mutex m;
    QHash<QString, Platz> plaetze; // by alias, case-insensitive like the aliases
    // Stopped jobs whose threads are not joined yet; the shared_ptr keeps each one alive because
    // its thread holds only a raw pointer.
    std::vector<std::shared_ptr<Auftrag>> alte;

    static QString schluessel(const QString& alias) { return alias.toLower(); }

    void anhalten(Platz& p)
    {
        if (p.auftrag) {
            p.auftrag->anhalten();
            alte.push_back(std::move(p.auftrag)); // joined later, never waited for here
            p.auftrag.reset();
        }
    }
};

Pulse_Medien::Pulse_Medien() : d(std::make_unique<Innen>()) {}

// Each job is stopped before it is joined, so no join waits for a file to play out.
Pulse_Medien::~Pulse_Medien()
{
    std::lock_guard l(d->m);
    for (auto& p : d->plaetze)
        d->anhalten(p);
    for (auto& a : d->alte) {
        a->anhalten();
        if (a->faden.joinable())
            a->faden.join();
    }
}

// Always answers 0. operator[] creates a slot for any alias, even for a stop on an alias never
// opened.
qint64 Pulse_Medien::senden(const Medienbefehl& b)
{
    using A = Medienbefehl::Art;
    std::lock_guard l(d->m);
    pulse::beendete_einsammeln(d->alte);
    Innen::Platz& p = d->plaetze[Innen::schluessel(b.alias)];
    switch (b.art) {
    case A::Stop:
        d->anhalten(p);
        break;
    case A::Schliessen:
        d->anhalten(p);
        p.offen = false;
        p.pfad.clear();
        break;
    case A::Oeffnen:
        // A second open is ignored while the alias is open.
        if (p.offen)
            break; // the alias is taken until it is closed
        // Only an existing regular file opens the slot; otherwise it stays closed and play
        // requests do nothing.
        if (!b.pfad.isEmpty() && QFileInfo(b.pfad).isFile()) {
            p.offen = true;
            p.pfad = b.pfad;
        }
        break;
    case A::Abspielen_ab: {
        if (!p.offen)
            break;
        // One slot plays one sound at a time: the previous job is stopped first.
        d->anhalten(p);
        auto a = std::make_shared<Auftrag>();
        // encodeName gives the local file-name encoding that sf_open expects.
        a->pfad = QFile::encodeName(p.pfad).toStdString();
        a->start_ms = b.zahl;
        // Set before the thread starts, so stand reports running at once.
        a->stand.laeuft = true;
        Auftrag* roh = a.get();
        a->faden = std::thread([roh] {
            abspielen(roh);
            // laeuft is cleared after abspielen has written its outcome; beendet is set last.
            roh->setzen([](Wiedergabestand& s) { s.laeuft = false; });
            roh->beendet = true;
        });
        p.auftrag = std::move(a);
        break;
    }
    default:
        break; // time format, destination: nothing to do; CD commands: not here
    }
    return 0;
}

// Locks the object's mutex before the job's mutex. It returns the default state when the slot has
// no job, including just after a stop.
Wiedergabestand Pulse_Medien::stand(const QString& alias) const
{
    std::lock_guard l(d->m);
    const auto it = d->plaetze.constFind(Innen::schluessel(alias));
    if (it == d->plaetze.cend() || !it->auftrag)
        return {};
    std::lock_guard l2(it->auftrag->m);
    return it->auftrag->stand;
}

} // namespace plmk::plattform
