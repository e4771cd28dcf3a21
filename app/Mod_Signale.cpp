/*
 * Turns SIGTERM, SIGINT and SIGHUP into calls on the event loop. The signal action writes the
 * signal number as one byte into one end of a socket pair. A QSocketNotifier on the other end
 * reads that byte and calls the stored handler.
 */
#include "Mod_Signale.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace plmk {

namespace {
int paar[2] = {-1, -1};
std::function<void(int)> behandlung;

void signal_empfangen(int nummer)
{
    const char byte = char(nummer);
    [[maybe_unused]] const auto n = ::write(paar[0], &byte, 1);
}
} // namespace

void Signale_abfangen(std::function<void(int)> handler)
{
    behandlung = std::move(handler);
    // A later call only replaces the handler; the pair and the notifier are made once.
    if (paar[0] >= 0)
        return;
    // If the pair cannot be made, no signal action is installed.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paar) != 0)
        return;
    auto* melder = new QSocketNotifier(paar[1], QSocketNotifier::Read);
    QObject::connect(melder, &QSocketNotifier::activated, [] {
        char byte = 0;
        if (::read(paar[1], &byte, 1) == 1 && behandlung)
            behandlung(int(byte));
    });
    struct sigaction aktion {};
    aktion.sa_handler = signal_empfangen;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(s, &aktion, nullptr);
}

} // namespace plmk
