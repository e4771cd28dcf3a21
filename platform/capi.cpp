#include "capi.h"

#include <QByteArray>
#include <QString>
#include <utility>

namespace plmk::plattform {

namespace {
Capi_Treiber* ersatz = nullptr;

std::unique_ptr<Capi_Treiber> waehlen()
{
    const QByteArray skript = qgetenv("PLMK_CAPI_SCRIPT");
    if (!skript.isEmpty())
        return Skript_Capi(QString::fromLocal8Bit(skript));
    return Bibliotheks_Capi();
}
} // namespace

Capi_Treiber& Capi()
{
    if (ersatz)
        return *ersatz;
    // Chosen once, on first use: loading the driver library costs start-up
    // time and is only needed while the monitor is on.
    static const std::unique_ptr<Capi_Treiber> gewaehlt = waehlen();
    return gewaehlt ? *gewaehlt : Null_Capi();
}

Capi_Treiber* Capi_ersetzen(Capi_Treiber* treiber)
{
    return std::exchange(ersatz, treiber);
}

} // namespace plmk::plattform
