#include "tools/Module_anmelden.h"

namespace plmk {

void Zaehlmodule_anmelden()
{
}

} // namespace plmk
