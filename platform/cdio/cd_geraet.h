#pragma once
// The computer's CD drive through libcdio (plmk_platform_cd).

#include "cdlaufwerk.h"

#include <QByteArray>

#include <memory>

namespace plmk::plattform {

class Cd_Audioquelle;

// The drive backend on the device named by the environment variable
// "PLMK_CD_DEVICE" when it is set (a device node, or a disc image libcdio
// reads with its own image drivers: CUE/BIN, cdrdao TOC, NRG), else on the
// first drive libcdio lists; nullptr when there is none. Looking costs a few
// file checks; the drive itself is opened at its backend's first use, by a
// worker thread of its own, so no call waits for the drive.
Cdlaufwerk* Cd_Geraet_finden();

// The drive backend on the named device node or disc image.
std::unique_ptr<Cdlaufwerk> Cd_Geraet_oeffnen(const QByteArray& geraet);

// The backend's reader of the audio (libcdio-paranoia) on the named device
// node or disc image; it opens the device at its first read, and asks it
// then for the read speed (a factor of audio speed; 0: the drive's own).
std::shared_ptr<Cd_Audioquelle> Cd_Geraet_Quelle(const QByteArray& geraet, int geschwindigkeit = 0);

} // namespace plmk::plattform
