#pragma once
// Reaching the PulseAudio sound server (PipeWire serves the same API):
// shared by everything that talks to it: the sound slots, the CD player's
// stream and the CD audio line. Each user runs a main loop of its own in its
// own thread; these helpers connect a context on such a loop, open a playback
// stream on it and wait on it, so no user ever blocks the window thread on
// the server.

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace plmk::plattform::pulse {

// What a readiness test answers.
enum class Bereit { Ja, Noch_nicht, Fehler };

// Runs the loop until bereit() answers Ja (true) or Fehler (false), until
// halt() asks to stop, or until frist_ms have passed (false; a negative frist
// waits without limit). A stop from another thread sets what halt() reads and
// wakes the loop (pa_mainloop_wakeup).
bool warten(pa_mainloop* schleife, const std::function<Bereit()>& bereit,
            const std::function<bool()>& halt = {}, int frist_ms = -1);

// Readiness of a context and of a stream, for warten().
Bereit kontext_bereit(pa_context* kontext);
Bereit strom_bereit(pa_stream* strom);

// A context on the loop, connected and ready; nullptr when no server answers.
// Never starts a server of its own. halt and frist_ms as for warten().
pa_context* verbinden(pa_mainloop* schleife, const std::function<bool()>& halt = {}, int frist_ms = -1);

// Disconnects and frees a context from verbinden(); nullptr does nothing.
void trennen(pa_context* kontext);

// Whether a sound server answers within frist_ms.
bool server_erreichbar(int frist_ms);

// A playback stream on the context to the default sink (PULSE_SINK or the
// server's), connected and ready; nullptr when the server refuses it or it
// is not ready in time (halt and frist_ms as for warten()). The server keeps
// about puffer_us of it buffered, so a stop or a seek is heard soon.
// eigenschaften may be nullptr; the caller keeps it.
pa_stream* abspielstrom(pa_mainloop* schleife, pa_context* kontext, const char* name, const pa_sample_spec& format,
                        pa_proplist* eigenschaften, pa_usec_t puffer_us, pa_stream_flags_t flags,
                        const std::function<bool()>& halt = {}, int frist_ms = -1);

// Disconnects and frees a stream; nullptr does nothing.
void strom_schliessen(pa_stream* strom);

// The workers that talk to the server each run in a thread of their own and
// are never waited for by the window thread: a stopped one is kept in a list
// and joined here once it has ended (it sets beendet as its last step).
template <class Arbeiter>
void beendete_einsammeln(std::vector<std::shared_ptr<Arbeiter>>& alte)
{
    std::erase_if(alte, [](const std::shared_ptr<Arbeiter>& a) {
        if (!a->beendet)
            return false;
        if (a->faden.joinable())
            a->faden.join();
        return true;
    });
}

} // namespace plmk::plattform::pulse
