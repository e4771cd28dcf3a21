#include "tools/Module_anmelden.h"

#include "Mod_cCommonDialog.h"
#include "Tool_Farb_Picker.h"
#include "Tool_Lupe.h"
#include "Tool_Screenshot.h"

#include "app/Main_Menue.h"
#include "app/Mod_Module.h"

#include <QRegularExpression>

namespace plmk {

namespace {

// The menu hands its filter in the dialog's own form ("Sounds (*.mp3 *.wav)");
// the wrapper takes "Description|patterns".
QString als_Filtertext(const QString& filter)
{
    static const QRegularExpression form(QStringLiteral("^(.*)\\(([^()]*)\\)\\s*$"));
    const auto treffer = form.match(filter);
    if (!treffer.hasMatch())
        return filter;
    return treffer.captured(1).trimmed() + u'|' +
           treffer.captured(2).split(u' ', Qt::SkipEmptyParts).join(QStringLiteral("; "));
}

// The sound slots' file choice, through the one dialog object of the menu
// (it remembers the last file between calls).
QString Klangdatei_waehlen(const QString& filter)
{
    static Mod_cCommonDialog dialog;
    try {
        return dialog.ShowOpen(QString(), als_Filtertext(filter));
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
