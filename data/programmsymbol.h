#pragma once
#include <QIcon>

namespace plmk {

// The program icon in the sizes windows and the tray use (16 to 64 pixels),
// taken from the resources built into the program: the tray and all windows
// show the same icon, installed or not. The icon theme also gets 128 and 256.
QIcon Programmsymbol();

} // namespace plmk
