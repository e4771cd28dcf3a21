#pragma once

namespace plmk {

// Registers the window factories of every built tool with the module host.
void Module_anmelden();

} // namespace plmk
