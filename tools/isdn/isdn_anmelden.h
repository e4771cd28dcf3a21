#pragma once

namespace plmk {

// Registers the windows of this group with the module host: call monitor.
void Isdnmodule_anmelden();

} // namespace plmk
