#pragma once
// The CD audio line on the sound server: volume per channel and mute of the
// CD stream's sink input (the stream of this process that carries
// Cd_Strom_Eigenschaft). A worker thread keeps the connection and follows
// the server's events, so every call answers at once from what is known:
// values set are kept and given to each new CD stream; a change made in the
// desktop's volume control is read back.

#include "cd_mischer.h"

namespace plmk::plattform {

// The line of the sound server; its worker starts at the first call.
Cd_Mischer& Pulse_Cd_Mischer();

} // namespace plmk::plattform
