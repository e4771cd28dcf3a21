#pragma once

namespace plmk {

// Registers the windows of this group with the module host: date, calendar (with the three-month window).
void Datumsmodule_anmelden();

} // namespace plmk
