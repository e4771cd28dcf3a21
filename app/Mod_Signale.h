#pragma once
#include <functional>

namespace plmk {

// Calls handler on the event loop when the process receives SIGTERM, SIGINT
// or SIGHUP (the signal handler itself only writes a byte to a pipe).
void Signale_abfangen(std::function<void(int signal)> handler);

} // namespace plmk
