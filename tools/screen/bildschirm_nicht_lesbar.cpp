#include "bildschirm_nicht_lesbar.h"

#include "Mod_Sprache.h"

namespace plmk {

namespace {
const QString abschnitt = QStringLiteral("Mod_Bildschirm");
}

QString Bildschirm_nicht_lesbar_Text()
{
    return Sprachtext(abschnitt, QStringLiteral("Bildschirm_nicht_lesbar"));
}

QString Portal_Text(plattform::Portalstatus status)
{
    switch (status) {
    case plattform::Portalstatus::Fehlt:
        return Sprachtext(abschnitt, QStringLiteral("Portal_fehlt"));
    case plattform::Portalstatus::Abgelehnt:
        return Sprachtext(abschnitt, QStringLiteral("Portal_abgelehnt"));
    case plattform::Portalstatus::Ok:
    case plattform::Portalstatus::Abgebrochen:
        break;
    }
    return {};
}

} // namespace plmk
