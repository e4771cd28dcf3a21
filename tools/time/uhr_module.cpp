#include "tools/Module_anmelden.h"

namespace plmk {

void Uhrmodule_anmelden()
{
}

} // namespace plmk
