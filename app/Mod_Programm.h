#pragma once
// The program's run: its windows, the tray, the orderly end.

#include "Fenster.h"
#include "Mod_Host.h"

#include <functional>

namespace plmk {

class Main_Hauptfenster;
class Main_Menue;

// The menu window (made on first use).
Main_Menue& Menue();

// The main window if it was loaded; nullptr before.
Main_Hauptfenster* Hauptfenster();

// The main window, loaded (Programm_Starten) if it was not yet; not shown.
Main_Hauptfenster* Hauptfenster_holen();

// From the tray: Systray_Modus off, restore and show the main window.
void Hauptfenster_zeigen();


// Asks whether to end the program (the exit box); its Yes ends it.
void Beenden_fragen();

// The orderly end: stores the state, stops the sounds, removes the tray icon,
// closes every window (each stores its settings) and ends the event loop.
// Runs once; later calls do nothing.
void Programm_Ende(Schliessgrund grund = Schliessgrund::Programm);

// Opens the help page of the current language.
void Hilfe_oeffnen();

// Shows the about box.
void Info_zeigen();

// Shows the translation and debug windows when the switches ask for them.
void Nebenfenster_beim_Start_zeigen(QWidget* hauptfenster);

// Is there a notification area to hide into?
bool Systray_verfuegbar();

// After the splash: the tray icon, and the main window unless started with
// "/autorun" (then the tools that were on switch on in the background).
void Systray_starten();

// Program-wide set-up: an orderly end on SIGTERM, SIGINT, SIGHUP and the
// session's end; F1 opens the help page in every window.
void Programm_einrichten();

// A file the program cannot write (settings, language files, call log,
// phonebook, ...) or a data file it cannot read (or only in part) is told to
// the user once per run in a message window, after the work at hand; the
// program goes on.
void Schreibfehler_anzeigen();

// For tests: forget the windows and the end state.
void Programm_zuruecksetzen();

} // namespace plmk
