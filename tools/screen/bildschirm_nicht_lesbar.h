#pragma once
// The notice the screen tools show instead of a picture when the session does
// not let them read the screen.

#include <QString>

namespace plmk {

QString Bildschirm_nicht_lesbar_Text();

} // namespace plmk
