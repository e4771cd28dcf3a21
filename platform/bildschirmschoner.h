#pragma once
// The screen saver: is it running, and ending it when a tool's event must be
// seen (the alarm, the countdown, the stopwatch's limit).

namespace plmk::plattform {

// Whether the desktop's screen saver (or screen lock's blank screen) is
// running. Asks the freedesktop ScreenSaver service on the session bus;
// false when there is none.
bool Bildschirmschoner_aktiv();

// Ends a running screen saver and restarts the idle time: the ScreenSaver
// service's SimulateUserActivity, else the X server's screen-saver reset.
// Returns quickly when neither is there.
void Bildschirmschoner_beenden();

} // namespace plmk::plattform
