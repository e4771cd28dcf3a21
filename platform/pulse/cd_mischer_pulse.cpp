/*
 * Sets and follows the volume and mute of this process's CD playback stream on the PulseAudio
 * server. The public methods run on callers' threads under mutex m. They only record the wanted
 * values with pending flags and wake the worker thread, which is started on first use. The worker
 * owns the connection and its main loop: each loop turn it writes pending values to the stream,
 * and server events bring back values changed elsewhere. Answers from info requests issued before
 * the last write are dropped as stale. When the server is missing or goes away, the worker
 * reconnects after two seconds until the object is destroyed.
 */
#include "cd_mischer_pulse.h"

#include "cd_wiedergabe.h"
#include "pulse_verbindung.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace plmk::plattform {

namespace {

pa_volume_t nach_pulse(int wert)
{
    wert = std::clamp(wert, 0, Cd_Mischer_Hoechstwert);
    // Linear scaling from 0..Cd_Mischer_Hoechstwert to 0..PA_VOLUME_NORM, rounded to the nearest
    // step by adding half the divisor first.
    return pa_volume_t((qint64(wert) * PA_VOLUME_NORM + Cd_Mischer_Hoechstwert / 2) / Cd_Mischer_Hoechstwert);
}

int von_pulse(pa_volume_t v)
{
    // Above 100 % (the desktop allows it) reads as full.
    const qint64 w = (qint64(v) * Cd_Mischer_Hoechstwert + PA_VOLUME_NORM / 2) / PA_VOLUME_NORM;
    return int(std::min<qint64>(w, Cd_Mischer_Hoechstwert));
}

class Pulse_Mischer final : public Cd_Mischer {
public:
    // halt is set under m and the main loop is woken; notify_all ends the two-second retry wait;
    // then the worker is joined.
    ~Pulse_Mischer() override
    {
        {
            std::lock_guard l(m);
            halt = true;
            if (schleife)
                pa_mainloop_wakeup(schleife);
        }
        warten.notify_all();
        if (faden.joinable())
            faden.join();
    }

    bool vorhanden() override
    {
        std::lock_guard l(m);
        // Starting under m keeps two callers from starting two worker threads.
        starten();
        return !getrennt;
    }
    Cd_Pegel pegel() override
    {
        std::lock_guard l(m);
        starten();
        return werte;
    }
    void pegel_setzen(const Cd_Pegel& p) override
    {
        std::lock_guard l(m);
        starten();
        werte = p;
        // The pending flag keeps gefunden from overwriting the value with a reading and makes
        // schreiben send it.
        pegel_offen = true;
        wecken();
    }
    bool stumm() override
    {
        std::lock_guard l(m);
        starten();
        return ist_stumm;
    }
    void stumm_setzen(bool s) override
    {
        std::lock_guard l(m);
        starten();
        ist_stumm = s;
        stumm_offen = true;
        wecken();
    }

private:
    // An info request; answers to requests older than the last write carry
    // values from before it and are not taken.
    struct Anfrage {
        Pulse_Mischer* mischer;
        quint64 nummer;
    };

    void starten()
    {
        if (!faden.joinable())
            faden = std::thread([this] { arbeiten(); });
    }
    void wecken()
    {
        if (schleife)
            pa_mainloop_wakeup(schleife);
    }

    void anfragen(pa_context* ctx, uint32_t index)
    {
        // The heap-allocated Anfrage is the callback's userdata; info frees it at the end of the
        // list, or it is freed here when no operation was created.
        auto* a = new Anfrage{this, ++anfragen_nr};
        pa_operation* op = index == PA_INVALID_INDEX
            ? pa_context_get_sink_input_info_list(ctx, &Pulse_Mischer::info, a)
            : pa_context_get_sink_input_info(ctx, index, &Pulse_Mischer::info, a);
        if (op)
            pa_operation_unref(op);
        else
            delete a;
    }

    static void info(pa_context* ctx, const pa_sink_input_info* i, int ende, void* u)
    {
        auto* a = static_cast<Anfrage*>(u);
        // The callback runs once per entry and then once with ende != 0 (end or error); only that
        // last call frees the Anfrage.
        if (ende != 0 || !i) {
            if (ende != 0)
                delete a;
            return;
        }
        a->mischer->gefunden(ctx, *i, a->nummer);
    }

    void gefunden(pa_context* ctx, const pa_sink_input_info& i, quint64 nummer)
    {
        const char* cd = pa_proplist_gets(i.proplist, Cd_Strom_Eigenschaft);
        const char* pid = pa_proplist_gets(i.proplist, PA_PROP_APPLICATION_PROCESS_ID);
        // Only streams that carry the CD property and whose process id, compared as a string, is
        // this process are taken.
        if (!cd || !pid || std::to_string(getpid()) != pid)
            return;
        std::lock_guard l(m);
        // A different index means a new CD stream: it is adopted, and the values kept are pushed
        // to it instead of being read from it.
        if (i.index != strom) {
            // A new CD stream gets the values kept.
            strom = i.index;
            pegel_offen = stumm_offen = true;
            schreiben(ctx);
            return;
        }
        // For example, a write when anfragen_nr is 5 sets gueltig_ab to 6; the answer to request 5
        // is then dropped and request 6 is taken.
        if (nummer < gueltig_ab)
            return;
        if (!pegel_offen && i.volume.channels >= 1) {
            werte.links = von_pulse(i.volume.values[0]);
            // A mono stream gives both sides from channel 0.
            werte.rechts = von_pulse(i.volume.values[i.volume.channels >= 2 ? 1 : 0]);
        }
        if (!stumm_offen)
            ist_stumm = i.mute != 0;
    }

    // Under m.
    void schreiben(pa_context* ctx)
    {
        // Until a CD stream is known, pending values stay pending and are written once one
        // appears.
        if (strom == PA_INVALID_INDEX || (!pegel_offen && !stumm_offen))
            return;
        if (pegel_offen) {
            pa_cvolume v;
            pa_cvolume_init(&v);
            v.channels = 2;
            v.values[0] = nach_pulse(werte.links);
            v.values[1] = nach_pulse(werte.rechts);
            if (pa_operation* op = pa_context_set_sink_input_volume(ctx, strom, &v, nullptr, nullptr))
                pa_operation_unref(op);
        }
        if (stumm_offen)
            if (pa_operation* op = pa_context_set_sink_input_mute(ctx, strom, ist_stumm ? 1 : 0, nullptr, nullptr))
                pa_operation_unref(op);
        pegel_offen = stumm_offen = false;
        // Any request issued up to now may carry values from before this write.
        gueltig_ab = anfragen_nr + 1;
    }

    static void ereignis(pa_context* ctx, pa_subscription_event_type_t t, uint32_t index, void* u)
    {
        auto* self = static_cast<Pulse_Mischer*>(u);
        if ((t & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) != PA_SUBSCRIPTION_EVENT_SINK_INPUT)
            return;
        // A removal forgets the stream; a new or changed sink input triggers a fresh info query
        // for that index.
        if ((t & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE) {
            std::lock_guard l(self->m);
            if (index == self->strom)
                self->strom = PA_INVALID_INDEX;
            return;
        }
        self->anfragen(ctx, index);
    }

    void arbeiten()
    {
        while (!halt) {
            verbunden_arbeiten();
            // The server went away or never answered: try again a little later.
            std::unique_lock l(m);
            // Wakes early when halt is set, through the notify in the destructor.
            warten.wait_for(l, std::chrono::seconds(2), [this] { return halt.load(); });
        }
    }

    // One connection to the server, on a main loop of its own, from the
    // connect until the server goes away or the program ends.
    void verbunden_arbeiten()
    {
        pa_mainloop* ml = pa_mainloop_new();
        {
            std::lock_guard l(m);
            // Published under m so wecken and the destructor can wake this loop.
            schleife = ml;
        }
        // The lambda lets the connect attempt see halt.
        pa_context* ctx = pulse::verbinden(ml, [this] { return halt.load(); }, 3000);
        {
            std::lock_guard l(m);
            getrennt = ctx == nullptr;
            strom = PA_INVALID_INDEX;
        }
        if (ctx) {
            folgen(ml, ctx);
            pulse::trennen(ctx);
        }
        {
            std::lock_guard l(m);
            schleife = nullptr;
            // getrennt stays true after a loss, so vorhanden reports false until a reconnect.
            getrennt = true;
            strom = PA_INVALID_INDEX;
        }
        pa_mainloop_free(ml);
    }

    // Follows the server's events on sink inputs, and writes the values set
    // to the CD stream, while the connection lasts.
    void folgen(pa_mainloop* ml, pa_context* ctx)
    {
        pa_context_set_subscribe_callback(ctx, &Pulse_Mischer::ereignis, this);
        if (pa_operation* op = pa_context_subscribe(ctx, PA_SUBSCRIPTION_MASK_SINK_INPUT, nullptr, nullptr))
            pa_operation_unref(op);
        // The subscription covers only later events; this list query finds a stream that exists
        // already.
        anfragen(ctx, PA_INVALID_INDEX); // a CD stream already playing
        while (!halt && PA_CONTEXT_IS_GOOD(pa_context_get_state(ctx))) {
            // Blocks until an event or a wakeup; a negative result ends this connection, and a
            // wakeup from a setter leads straight to schreiben below.
            if (pa_mainloop_iterate(ml, 1, nullptr) < 0)
                break;
            std::lock_guard l(m);
            schreiben(ctx);
        }
    }

    std::mutex m;
    std::condition_variable warten;
    std::thread faden;
    std::atomic<bool> halt{false};
    pa_mainloop* schleife = nullptr; // under m
    // under m:
    Cd_Pegel werte;
    bool ist_stumm = false;
    bool pegel_offen = false;
    bool stumm_offen = false;
    bool getrennt = false;
    uint32_t strom = PA_INVALID_INDEX;
    // the worker's own:
    quint64 anfragen_nr = 0;
    quint64 gueltig_ab = 0;
};

} // namespace

Cd_Mischer& Pulse_Cd_Mischer()
{
    // One mixer for the process; its thread starts at first use and is joined when this static is
    // destroyed at exit.
    static Pulse_Mischer mischer;
    return mischer;
}

} // namespace plmk::plattform
