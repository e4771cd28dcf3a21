#pragma once
#include <QString>

namespace plmk {

// Registers the program to start at login, hidden in the tray: the entry runs
// the program with "/autorun". Failures are ignored.
void Autostart_eintragen(const QString& name, const QString& programmpfad);

// Removes the entry. Failures are ignored.
void Autostart_entfernen(const QString& name);

} // namespace plmk
