#include "Module_anmelden.h"

namespace plmk {

void Module_anmelden()
{
    Uhrmodule_anmelden();
    Datumsmodule_anmelden();
    Alarmmodule_anmelden();
    Bildschirmmodule_anmelden();
    CD_Player_anmelden();
    Isdnmodule_anmelden();
}

} // namespace plmk
