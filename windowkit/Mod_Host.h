#pragma once
// What the shell offers the tools: its main window and the program's run.
// The shell installs its services at start (Host_setzen); until then, and in
// a tool's own tests without a shell, there is no main window and the calls
// do nothing.

#include <QString>

#include <functional>

class QWidget;

namespace plmk {

class Modulfenster;

class Hostdienste {
public:
    virtual ~Hostdienste() = default;
    // The main window if it was loaded; null before. The tools' own windows
    // belong to it.
    virtual QWidget* Hauptfenster() = 0;
    // The main window, loaded if it was not yet (not shown); null once the
    // program ends.
    virtual QWidget* Hauptfenster_holen() = 0;
    // Wakes the screen and brings the main window forward, out of the tray.
    virtual void Hauptfenster_hervorholen() = 0;
    // Takes the main window off the screen for a capture (with the wait
    // cursor), and puts it back as it was.
    virtual void Hauptfenster_verbergen() = 0;
    virtual void Hauptfenster_wieder_zeigen() = 0;
    // The module's main window, made if it does not exist yet.
    virtual Modulfenster* Modulfenster_holen(const QString& schluessel) = 0;
    // Has the orderly end begun?
    virtual bool Programm_endet() = 0;
};

// Installs the shell's services (null: none).
void Host_setzen(Hostdienste* dienste);

QWidget* Host_Hauptfenster();
QWidget* Host_Hauptfenster_holen();
void Hauptfenster_hervorholen();
void Hauptfenster_verbergen();
void Hauptfenster_wieder_zeigen();
// Whether the main window is still on the screen (a capture waits for it
// to be gone).
bool Hauptfenster_auf_dem_Schirm();
Modulfenster* Host_Modulfenster(const QString& schluessel);
bool Programm_endet();

// Work for the shell to run: when started with "/autorun" (the tools that
// were on switch on in the background), and at the orderly end before the
// windows close (the sound slots stop their sounds).
void Bei_Autorun(std::function<void()> aufgabe);
void Beim_Programm_Ende(std::function<void()> aufgabe);
void Autorun_Aufgaben_ausfuehren();
void Ende_Aufgaben_ausfuehren();
// For tests: forget the registered work.
void Host_Aufgaben_vergessen();

} // namespace plmk
