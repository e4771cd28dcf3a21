#include "Module_anmelden.h"

#include "Tool_CD_Player.h"

#include "Mod_Module.h"

namespace plmk {

void CD_Player_anmelden()
{
    Modulfabrik_registrieren(QStringLiteral("CD-Player"), [] { return new Tool_CD_Player; });
}

} // namespace plmk
