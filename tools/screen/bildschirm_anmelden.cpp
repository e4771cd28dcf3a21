#include "bildschirm_anmelden.h"

#include "Tool_Farb_Picker.h"
#include "Tool_Lupe.h"
#include "Tool_Screenshot.h"

#include "Mod_Module.h"

namespace plmk {

void Bildschirmmodule_anmelden()
{
    Modulfabrik_registrieren(modul::Farb_Picker, [] { return new Tool_Farb_Picker; });
    Modulfabrik_registrieren(modul::Lupe, [] { return new Tool_Lupe; });
    Modulfabrik_registrieren(modul::Screenshot, [] { return new Tool_Screenshot; });
}

} // namespace plmk
