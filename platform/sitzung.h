#pragma once
// What kind of desktop session the program runs in. A Wayland session does
// not let programs read the screen, and that holds as well when the program
// talks X11 to XWayland: its reads come back black there.

#include <QString>

namespace plmk::plattform {

struct Sitzungsmerkmale {
    QString plattform;       // Qt's platform plugin ("xcb", "wayland", "offscreen", ...)
    QString wayland_display; // WAYLAND_DISPLAY
    QString sitzungsart;     // XDG_SESSION_TYPE
    bool xwayland = false;   // the X server the program talks to is XWayland
};

// True when the screen belongs to a Wayland compositor.
bool Wayland_Sitzung(const Sitzungsmerkmale& merkmale);

// The marks of this process: the running platform plugin, the environment,
// and (on X11) whether the X server announces itself as XWayland.
Sitzungsmerkmale Sitzungsmerkmale_lesen();

} // namespace plmk::plattform
