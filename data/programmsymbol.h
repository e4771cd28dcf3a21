#pragma once
#include <QIcon>

namespace plmk {

// The program icon, in every size the icon theme gets (16 to 256 pixels),
// taken from the resources built into the program: the tray and all windows
// show the same icon, installed or not.
QIcon Programmsymbol();

} // namespace plmk
