#pragma once

namespace plmk {

// Registers the windows of this group with the module host: CD player.
void CD_Player_anmelden();

} // namespace plmk
