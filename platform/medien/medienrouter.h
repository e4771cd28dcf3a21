#pragma once
// The media command router: slot commands go to the sound service
// (Programm_Klanggeraet()), "cdaudio" commands to the CD drive service
// (Programm_Cdlaufwerk()). Both are asked for at every command, so a backend put in
// place later (a test's fake) gets the next one. A recorder in front of the
// router sees every command.

#include "cdlaufwerk.h"
#include "media.h"

namespace plmk::plattform {

class Medienrouter : public Mediengeraet {
public:
    qint64 senden(const Medienbefehl& befehl) override;
};

// Carries out a "cdaudio" command on the drive and answers its status number.
qint64 Cd_Befehl_ausfuehren(Cdlaufwerk& laufwerk, const Medienbefehl& befehl);

} // namespace plmk::plattform
