#pragma once
// What every small window that stands on its own beside the main window
// shares, installed with one call:
// - Escape cancels: it closes the window, or leaves the page it is on, and
//   changes nothing. Enter accepts: the window's OK. A push button that has
//   the focus takes Enter itself, as a click, as the desktop does it.
// - Shown while the main window is on the screen, the window belongs to it
//   (transient for it), so the desktop keeps it above the main window and
//   never behind it. Shown while the main window sits in the tray (or before
//   it first shows), the window stands on its own, at the place it gave
//   itself: some desktops would not show a window whose owner is withdrawn.
//   The desktop reads the owner only as it maps a window.
// Keys the window's controls use themselves (Enter in a multi-line box,
// Escape in an open list) stay theirs.

#include <QSize>
#include <Qt>

#include <functional>

class QWidget;

namespace plmk {

// Installs the keys and the owner on the window. An empty action closes the
// window. Called again on the same window, it replaces the actions.
void Nebenfenster_einrichten(QWidget* fenster, std::function<void()> annehmen = {},
                             std::function<void()> abbrechen = {});

// Gives the window the main window as its owner now, if the main window is
// on the screen (at every showing this happens by itself).
void Besitzer_setzen(QWidget* fenster);

// A small window of fixed size with a title and a close box.
constexpr Qt::WindowFlags Festfenster_Flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint
    | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Sets up such a window: destroyed when closed, in the windows' font and
// colour, of the given size (pixels); with the keys and the owner above.
void Festfenster_einrichten(QWidget* fenster, QSize groesse, std::function<void()> annehmen = {},
                            std::function<void()> abbrechen = {});

} // namespace plmk
