#include "uhr_anmelden.h"

#include "Tool_Uhrzeit.h"
#include "Tool_Weltzeituhr.h"
#include "zeitzonen.h"

#include "Meldungsfenster.h"
#include "Mod_Module.h"
#include "Mod_Host.h"
#include "Mod_Sprache.h"

#include <QPointer>

namespace plmk {

void Uhrmodule_anmelden()
{
    Modulfabrik_registrieren(modul::Uhrzeit, [] { return new Tool_Uhrzeit; });
    Modulfabrik_registrieren(modul::Weltzeituhr, [] { return new Tool_Weltzeituhr; });
    // The zone module's errors are shown in a message window of its own.
    Zeitzonen_Meldung_festlegen([](const QString& text) {
        static QPointer<Meldungsfenster> fenster;
        Meldungsfenster_zeigen(fenster, QStringLiteral("Mod_Tool_Weltzeituhr_Zeitzonen_Msgbox"),
                               Sprachtext(QStringLiteral("Main_Hauptfenster"), QStringLiteral("Main_Hauptfenster.Caption")),
                               text);
    });
}

} // namespace plmk
