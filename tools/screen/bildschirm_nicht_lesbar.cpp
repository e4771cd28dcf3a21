#include "bildschirm_nicht_lesbar.h"

#include "Mod_Sprache.h"

namespace plmk {

QString Bildschirm_nicht_lesbar_Text()
{
    return Sprachtext(QStringLiteral("Mod_Bildschirm"), QStringLiteral("Bildschirm_nicht_lesbar"));
}

} // namespace plmk
