#include "Module_anmelden.h"

namespace plmk {

void Module_anmelden()
{
    Uhrmodule_anmelden();
    Datumsmodule_anmelden();
    Zaehlmodule_anmelden();
    Bildschirmmodule_anmelden();
}

} // namespace plmk
