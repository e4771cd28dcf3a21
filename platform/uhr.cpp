#include "uhr.h"

#include "dienst.h"

#include <ctime>

namespace plmk::plattform {

qint64 Startzeit_ms()
{
    timespec ts{};
    ::clock_gettime(CLOCK_BOOTTIME, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

namespace {

Uhr& standard()
{
    static const bool simuliert = qEnvironmentVariable("PLMK_SIMULATED_CLOCK") == u"1";
    return simuliert ? Simulierte_Uhr() : Systemuhr();
}

constinit Dienst<Uhr> dienst{standard};

} // namespace

Uhr& Programm_Uhr()
{
    return dienst();
}

Uhr* Uhr_ersetzen(Uhr* uhr)
{
    return dienst.ersetzen(uhr);
}

} // namespace plmk::plattform
