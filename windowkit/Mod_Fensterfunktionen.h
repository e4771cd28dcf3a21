#pragma once
// Window functions shared by all windows: always on top, and push buttons that
// never take the keyboard focus.

class QWidget;

namespace plmk {

// Puts the window at the top of the topmost band (an) or back among the
// normal windows, without moving or resizing it, and shows it.
void Vordergrund_setzen(QWidget* fenster, bool an);

// Makes every push button of the window refuse the keyboard focus; clicks still work.
void Buttons_ohne_Fokus(QWidget* fenster);

// Gives every filtered push button its focus behaviour back.
void Buttons_freigeben();

} // namespace plmk
