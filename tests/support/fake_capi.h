#pragma once
// The CAPI driver service for tests: a driver that keeps every message put
// to it and hands out the messages a test queued, one per get, and the guard
// that puts it in place.
//
//   testhilfen::Fake_Capi capi;
//   capi.eingang.append(connect_ind);
//   testhilfen::Capi_Ersatz ersatz{capi};

#include "capi.h"
#include "ersatz.h"

#include <QList>

namespace plmk::testhilfen {

class Fake_Capi : public plattform::Capi_Treiber {
public:
    quint32 appl_id = 1;                                             // handed out by registrieren
    quint32 registrier_ergebnis = plattform::capi_wert::Kein_Fehler; // what registrieren answers
    QList<QByteArray> eingang;  // the next messages for nachricht_holen
    QList<QByteArray> gesendet; // every message put, in order
    int registrierungen = 0;
    int freigaben = 0;
    QList<quint32> registrier_werte; // the four sizes of the last registration

    quint32 registrieren(quint32 puffer, quint32 verbindungen, quint32 bloecke, quint32 blockgroesse,
                         quint32* id) override
    {
        ++registrierungen;
        registrier_werte = {puffer, verbindungen, bloecke, blockgroesse};
        if (id)
            *id = registrier_ergebnis == plattform::capi_wert::Kein_Fehler ? appl_id : 0;
        return registrier_ergebnis;
    }
    quint32 nachricht_senden(quint32, const QByteArray& nachricht) override
    {
        gesendet.append(nachricht);
        return plattform::capi_wert::Kein_Fehler;
    }
    quint32 nachricht_holen(quint32, QByteArray* nachricht) override
    {
        if (eingang.isEmpty()) {
            if (nachricht)
                nachricht->clear();
            return plattform::capi_wert::Warteschlange_leer;
        }
        const QByteArray n = eingang.takeFirst();
        if (nachricht)
            *nachricht = n;
        return plattform::capi_wert::Kein_Fehler;
    }
    quint32 freigeben(quint32) override
    {
        ++freigaben;
        return plattform::capi_wert::Kein_Fehler;
    }
};

using Capi_Ersatz = Ersatz<&plattform::Capi_ersetzen>;

} // namespace plmk::testhilfen
