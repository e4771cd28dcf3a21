#pragma once

namespace plmk {

// Registers the windows of this group with the module host: alarm, countdown, stopwatch, and the notification sounds.
void Alarmmodule_anmelden();

} // namespace plmk
