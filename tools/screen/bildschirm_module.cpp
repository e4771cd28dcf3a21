#include "tools/Module_anmelden.h"

#include "Mod_cCommonDialog.h"
#include "Tool_Farb_Picker.h"
#include "Tool_Lupe.h"
#include "Tool_Screenshot.h"

#include "app/Main_Menue.h"
#include "app/Mod_Module.h"

namespace plmk {

namespace {

// The sound slots' file choice, through the one dialog object of the menu
// (it remembers the last file between calls).
QString Klangdatei_waehlen(const QString& filter)
{
    static Mod_cCommonDialog dialog;
    try {
        return dialog.ShowOpen(QString(), filter);
    } catch (const Dialogfehler& fehler) {
        Dialogfehler_zeigen(fehler);
        return {};
    }
}

} // namespace

void Bildschirmmodule_anmelden()
{
    Modulfabrik_registrieren(QStringLiteral("Color-Picker"), [] { return new Tool_Farb_Picker; });
    Modulfabrik_registrieren(QStringLiteral("Lupe"), [] { return new Tool_Lupe; });
    Modulfabrik_registrieren(QStringLiteral("Screenshot"), [] { return new Tool_Screenshot; });
    Main_Menue::Dateiauswahl = &Klangdatei_waehlen;
}

} // namespace plmk
