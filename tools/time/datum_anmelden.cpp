#include "datum_anmelden.h"

#include "Tool_Datum.h"
#include "Tool_Kalender.h"

#include "Mod_Module.h"

namespace plmk {

void Datumsmodule_anmelden()
{
    Modulfabrik_registrieren(modul::Datum, [] { return new Tool_Datum; });
    Modulfabrik_registrieren(modul::Kalender, [] { return new Tool_Kalender; });
}

} // namespace plmk
