#pragma once

namespace plmk {

// Registers the windows of this group with the module host: colour picker, magnifier, screenshot.
void Bildschirmmodule_anmelden();

} // namespace plmk
