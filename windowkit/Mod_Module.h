#pragma once
// The module table: the twelve tools, their keys, names and windows.

#include <QString>
#include <QStringList>
#include <functional>

namespace plmk {

class Modulfenster;

struct Modul {
    int nummer;                  // 1..12, the order used throughout the program
    const char* schluessel;      // Modulschluessel, used in the settings
    const char* sprachschluessel;// display name in the section "Main_Hauptfenster"
    const char* fenster;         // the module's main window
    QStringList mitfenster;      // windows closed with the module (its main window included)
};

// The twelve modules in number order.
const QList<Modul>& Module();

// The module of a key ("Alarm") or of a number; nullptr if none.
const Modul* Modul_zu_Schluessel(const QString& schluessel);
const Modul* Modul_zu_Nummer(int nummer);

// Is the module listed ("An" under its key in the section "mnuAnzeigenModul")?
bool Modul_aktiv(const QString& schluessel);
// The order in which the module switch addresses the modules.
const QList<int>& Umschaltreihenfolge();

// How a module's main window is made. A module whose tool is not built yet
// gets an empty panel.
using Modulfabrik = std::function<Modulfenster*()>;
void Modulfabrik_registrieren(const QString& schluessel, Modulfabrik fabrik);
Modulfenster* Modulfenster_erzeugen(const Modul& modul);

} // namespace plmk
