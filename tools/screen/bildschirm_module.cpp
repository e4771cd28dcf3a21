#include "tools/Module_anmelden.h"

namespace plmk {

void Bildschirmmodule_anmelden()
{
}

} // namespace plmk
