#pragma once
// The computer's CD drive through libcdio (plmk_platform_cd).

#include "cdlaufwerk.h"

namespace plmk::plattform {

// The drive backend when libcdio finds a drive, else nullptr. Looking costs
// a few file checks; the drive itself is opened at its backend's first use,
// by a worker thread of its own, so no call waits for the drive.
Cdlaufwerk* Cd_Geraet_finden();

} // namespace plmk::plattform
