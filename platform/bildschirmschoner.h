#pragma once
// The screen saver: is it running, and ending it when a tool's event must be
// seen (the alarm, the countdown, the stopwatch's limit).

namespace plmk::plattform {

class Bildschirmschoner {
public:
    virtual ~Bildschirmschoner() = default;

    // Whether the desktop's screen saver (or screen lock's blank screen) is
    // running.
    virtual bool aktiv() = 0;

    // Ends a running screen saver and restarts the idle time. Returns quickly
    // when there is nothing to end.
    virtual void beenden() = 0;
};

// The screen saver in use: the desktop's (freedesktop ScreenSaver service on
// the session bus, else the X server's own; bildschirmschoner_dbus, in the
// D-Bus target) when the session has a bus or an X display, else the one that
// never runs.
Bildschirmschoner& Programm_Bildschirmschoner();

// Puts another in place (tests); nullptr goes back to the default. The caller
// keeps ownership. Returns the one put in place before (nullptr: the default).
Bildschirmschoner* Bildschirmschoner_ersetzen(Bildschirmschoner* schoner);

// The backends, for tests that want one explicitly.
Bildschirmschoner& Desktop_Bildschirmschoner();
Bildschirmschoner& Null_Bildschirmschoner();

} // namespace plmk::plattform
