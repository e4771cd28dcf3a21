/*
 * Passes the platform layer an entry under the given name that runs the program path with the
 * argument /autorun, or removes that entry by name.
 */
#include "Mod_Autostart.h"

#include "autostart.h"

namespace plmk {

void Autostart_eintragen(const QString& name, const QString& programmpfad)
{
    plattform::autostart_eintragen(name, {programmpfad, QStringLiteral("/autorun")});
}

void Autostart_entfernen(const QString& name)
{
    plattform::autostart_entfernen(name);
}

} // namespace plmk
