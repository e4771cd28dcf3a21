#pragma once
// Reaching the PulseAudio sound server (PipeWire serves the same API):
// shared by everything that talks to it, the sound slots now, the CD
// player's stream and the mixer later. Each user runs a main loop of its own
// in its own thread; these helpers connect a context on such a loop and wait
// on it, so no user ever blocks the window thread on the server.

#include <pulse/pulseaudio.h>

#include <functional>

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

} // namespace plmk::plattform::pulse
