#include "Mod_Variablen.h"

namespace Mod_Variablen {

void zuruecksetzen()
{
    werte = Werte{};
}

} // namespace Mod_Variablen
