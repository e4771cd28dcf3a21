/*
 * Brings up a PulseAudio context and playback stream on a caller's main loop, blocking until each
 * is ready. warten drives the loop until a state probe answers, a halt is asked for or the time
 * runs out; verbinden and abspielstrom wait through it on kontext_bereit and strom_bereit. On
 * failure they release what they made, so the caller gets either a ready object or null. trennen
 * and strom_schliessen accept null.
 */
#include "pulse_verbindung.h"

#include <chrono>

namespace plmk::plattform::pulse {

// Returns true only when bereit answers Ja; halt is checked before each probe. A negative frist_ms
// means no limit, with blocking iterations.
bool warten(pa_mainloop* ml, const std::function<Bereit()>& bereit, const std::function<bool()>& halt,
            int frist_ms)
{
    using Uhr = std::chrono::steady_clock;
    const auto ende = Uhr::now() + std::chrono::milliseconds(frist_ms);
    while (!(halt && halt())) {
        switch (bereit()) {
        case Bereit::Ja: return true;
        case Bereit::Fehler: return false;
        case Bereit::Noch_nicht: break;
        }
        if (frist_ms < 0) {
            if (pa_mainloop_iterate(ml, 1, nullptr) < 0)
                return false;
            continue;
        }
        // Time left in microseconds, the unit pa_mainloop_prepare takes; 250 ms left lets the poll
        // wait up to 250000 µs.
        const auto rest = std::chrono::duration_cast<std::chrono::microseconds>(ende - Uhr::now()).count();
        if (rest <= 0)
            return false;
        // One iteration that polls no longer than the time left.
        if (pa_mainloop_prepare(ml, int(rest)) < 0 || pa_mainloop_poll(ml) < 0 || pa_mainloop_dispatch(ml) < 0)
            return false;
    }
    // Reached only through a halt.
    return false;
}

Bereit kontext_bereit(pa_context* ctx)
{
    const pa_context_state_t s = pa_context_get_state(ctx);
    if (s == PA_CONTEXT_READY)
        return Bereit::Ja;
    // States before ready, such as connecting, count as still good.
    return PA_CONTEXT_IS_GOOD(s) ? Bereit::Noch_nicht : Bereit::Fehler;
}

Bereit strom_bereit(pa_stream* st)
{
    const pa_stream_state_t s = pa_stream_get_state(st);
    if (s == PA_STREAM_READY)
        return Bereit::Ja;
    return PA_STREAM_IS_GOOD(s) ? Bereit::Noch_nicht : Bereit::Fehler;
}

pa_context* verbinden(pa_mainloop* ml, const std::function<bool()>& halt, int frist_ms)
{
    pa_context* ctx = pa_context_new(pa_mainloop_get_api(ml), "pellmark toolbox");
    if (!ctx)
        return nullptr;
    // No autospawn: a missing server means silence, never a daemon of ours.
    if (pa_context_connect(ctx, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        pa_context_unref(ctx);
        return nullptr;
    }
    // trennen also disconnects, since the connect had already started.
    if (!warten(ml, [ctx] { return kontext_bereit(ctx); }, halt, frist_ms)) {
        trennen(ctx);
        return nullptr;
    }
    return ctx;
}

void trennen(pa_context* ctx)
{
    if (!ctx)
        return;
    pa_context_disconnect(ctx);
    pa_context_unref(ctx);
}

// A throwaway loop and context: true when a context gets ready within frist_ms, with no halt.
bool server_erreichbar(int frist_ms)
{
    pa_mainloop* ml = pa_mainloop_new();
    if (!ml)
        return false;
    pa_context* ctx = verbinden(ml, {}, frist_ms);
    const bool ok = ctx != nullptr;
    trennen(ctx);
    pa_mainloop_free(ml);
    return ok;
}

pa_stream* abspielstrom(pa_mainloop* ml, pa_context* ctx, const char* name, const pa_sample_spec& format,
                        pa_proplist* eigenschaften, pa_usec_t puffer_us, pa_stream_flags_t flags,
                        const std::function<bool()>& halt, int frist_ms)
{
    pa_stream* st = pa_stream_new_with_proplist(ctx, name, &format, nullptr, eigenschaften);
    if (!st)
        return nullptr;
    pa_buffer_attr attr{};
    attr.maxlength = uint32_t(-1);
    // Target length from the buffer time: 200000 µs of stereo float at 48000 Hz is 9600 frames,
    // 76800 bytes. The other fields at -1 leave the choice to the server.
    attr.tlength = uint32_t(pa_usec_to_bytes(puffer_us, &format));
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    attr.fragsize = uint32_t(-1);
    if (pa_stream_connect_playback(st, nullptr, &attr, flags, nullptr, nullptr) < 0
        || !warten(ml, [st] { return strom_bereit(st); }, halt, frist_ms)) {
        strom_schliessen(st);
        return nullptr;
    }
    return st;
}

void strom_schliessen(pa_stream* st)
{
    if (!st)
        return;
    pa_stream_disconnect(st);
    pa_stream_unref(st);
}

} // namespace plmk::plattform::pulse
