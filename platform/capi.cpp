#include "capi.h"

#include "dienst.h"

#include <QByteArray>
#include <QString>

namespace plmk::plattform {

namespace {

std::unique_ptr<Capi_Treiber> waehlen()
{
    const QByteArray skript = qgetenv("PLMK_CAPI_SCRIPT");
    if (!skript.isEmpty())
        return Skript_Capi(QString::fromLocal8Bit(skript));
    return Bibliotheks_Capi();
}

Capi_Treiber& standard()
{
    // Chosen once, on first use: loading the driver library costs start-up
    // time and is only needed while the monitor is on.
    static const std::unique_ptr<Capi_Treiber> gewaehlt = waehlen();
    return gewaehlt ? *gewaehlt : Null_Capi();
}

constinit Dienst<Capi_Treiber> dienst{standard};

} // namespace

Capi_Treiber& Programm_Capi()
{
    return dienst();
}

Capi_Treiber* Capi_ersetzen(Capi_Treiber* treiber)
{
    return dienst.ersetzen(treiber);
}

} // namespace plmk::plattform
