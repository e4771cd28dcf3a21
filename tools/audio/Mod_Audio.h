#pragma once
// The notification sounds: three slots ("Alarm", "Countdown",
// "ISDN-Monitor"), each playing its own file under its own alias, so one
// slot's sound never disturbs another's.

#include "klangplatz.h"
#include "medienrekorder.h"

#include <QString>

namespace plmk {

namespace Mod_Audio {
// The alias the operations below act on; set it to the slot's name first.
inline QString Audio_Alias;
} // namespace Mod_Audio

void Audio_Stop();
void Audio_Schliessen();
void Audio_Oeffnen(const QString& pfad);
void Audio_Abspielen(qint64 start_ms);

// A module's event: when its slot is on, its sound starts again from the
// beginning.
void Klang_abspielen(const QString& slot);

// The program's end: all three slots stopped and closed.
void Klaenge_beenden();

// Registers the end of the sounds with the program's end.
void Audio_anmelden();

// Where the commands go: a recorder (it writes each command to the debug
// log) in front of the media router, which hands them to the sound service
// (tests put a fake in with plattform::Klanggeraet_ersetzen).
plattform::Medienrekorder& Medienrekorder();

} // namespace plmk
