#pragma once
// The notices the screen tools show instead of a picture when the session does
// not let them read the screen, or when the desktop portal that stands in for
// the reading is missing or refuses.

#include "desktopportal.h"

#include <QString>

namespace plmk {

QString Bildschirm_nicht_lesbar_Text();

// What the user reads after a portal request: empty for a picture or colour
// received and for a request the user cancelled.
QString Portal_Text(plattform::Portalstatus status);

} // namespace plmk
