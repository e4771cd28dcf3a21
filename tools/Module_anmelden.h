#pragma once

namespace plmk {

// Registers the window factories of every built tool with the module host.
void Module_anmelden();

// Each tool group registers its own.
void Uhrmodule_anmelden();      // clock, world clock
void Datumsmodule_anmelden();   // date, calendar (with the three-month window)
void Alarmmodule_anmelden();    // alarm, countdown, stopwatch
void Bildschirmmodule_anmelden(); // colour picker, magnifier, screenshot
void CD_Player_anmelden();       // CD player
void Isdnmodule_anmelden();     // call monitor

} // namespace plmk
