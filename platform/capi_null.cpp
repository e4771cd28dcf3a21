// The CAPI driver service without a driver library: the call monitor stays
// switched on and silent.

#include "capi.h"

namespace plmk::plattform {

namespace {
struct Null_Treiber : Capi_Treiber {
    quint32 registrieren(quint32, quint32, quint32, quint32, quint32* appl_id) override
    {
        if (appl_id)
            *appl_id = 0;
        return capi_wert::Registrierung_nicht_installiert;
    }
    quint32 nachricht_senden(quint32, const QByteArray&) override { return capi_wert::Nachricht_nicht_installiert; }
    quint32 nachricht_holen(quint32, QByteArray* nachricht) override
    {
        if (nachricht)
            nachricht->clear();
        return capi_wert::Nachricht_nicht_installiert;
    }
    quint32 freigeben(quint32) override { return capi_wert::Nachricht_nicht_installiert; }
};
} // namespace

Capi_Treiber& Null_Capi()
{
    static Null_Treiber treiber;
    return treiber;
}

} // namespace plmk::plattform
