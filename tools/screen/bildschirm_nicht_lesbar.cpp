#include "bildschirm_nicht_lesbar.h"

#include "Mod_Variablen.h"
#include "Mod_Sprache.h"

namespace plmk {

QString Bildschirm_nicht_lesbar_Text()
{
    return Sprachtext(Mod_Variablen::Sprache, Sprachdateipfad(), QStringLiteral("Mod_Bildschirm"),
                      QStringLiteral("Bildschirm_nicht_lesbar"),
                      QStringLiteral("Der Bildschirm kann in dieser Sitzung nicht gelesen werden (nur unter X11)."),
                      QStringLiteral("The screen cannot be read in this session (X11 only)."),
                      QStringLiteral("La pantalla no se puede leer en esta sesión (solo X11)."));
}

} // namespace plmk
