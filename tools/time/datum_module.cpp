#include "tools/Module_anmelden.h"

namespace plmk {

void Datumsmodule_anmelden()
{
}

} // namespace plmk
