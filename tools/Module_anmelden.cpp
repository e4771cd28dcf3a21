#include "Module_anmelden.h"

#include "alarm_anmelden.h"
#include "bildschirm_anmelden.h"
#include "cd_anmelden.h"
#include "datum_anmelden.h"
#include "isdn_anmelden.h"
#include "uhr_anmelden.h"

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
