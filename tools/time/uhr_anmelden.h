#pragma once

namespace plmk {

// Registers the windows of this group with the module host: clock, world clock.
void Uhrmodule_anmelden();

} // namespace plmk
