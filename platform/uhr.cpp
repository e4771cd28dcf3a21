#include "uhr.h"

#include <ctime>
#include <utility>

namespace plmk::plattform {

namespace {
Uhr* ersatz = nullptr;
} // namespace

qint64 Startzeit_ms()
{
    timespec ts{};
    ::clock_gettime(CLOCK_BOOTTIME, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

Uhr& Programmuhr()
{
    if (ersatz)
        return *ersatz;
    static const bool simuliert = qEnvironmentVariable("PLMK_SIMULATED_CLOCK") == u"1";
    return simuliert ? Simulierte_Uhr() : Systemuhr();
}

Uhr* Programmuhr_ersetzen(Uhr* uhr)
{
    return std::exchange(ersatz, uhr);
}

} // namespace plmk::plattform
