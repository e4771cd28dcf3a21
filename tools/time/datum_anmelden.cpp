#include "Module_anmelden.h"

#include "Tool_Datum.h"
#include "Tool_Kalender.h"

#include "Mod_Module.h"

namespace plmk {

void Datumsmodule_anmelden()
{
    Modulfabrik_registrieren(QStringLiteral("Datum"), [] { return new Tool_Datum; });
    Modulfabrik_registrieren(QStringLiteral("Kalender"), [] { return new Tool_Kalender; });
}

} // namespace plmk
