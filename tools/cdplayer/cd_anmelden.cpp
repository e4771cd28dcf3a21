#include "cd_anmelden.h"

#include "Tool_CD_Player.h"

#include "Mod_Module.h"

namespace plmk {

void CD_Player_anmelden()
{
    Modulfabrik_registrieren(modul::CD_Player, [] { return new Tool_CD_Player; });
}

} // namespace plmk
