#pragma once
// The CAPI driver service: the four calls of the COMMON-ISDN-API 2.0 driver,
// on byte buffers. Messages are the driver's little-endian byte records; the
// call monitor's message layer builds and reads them. Every call answers a
// CAPI result value: 0 for success, else one of the standard's error values.

#include <QByteArray>

namespace plmk::plattform {

// The CAPI result values the program tells apart.
namespace capi_wert {
inline constexpr quint32 Kein_Fehler = 0x0000;
inline constexpr quint32 Registrierung_nicht_installiert = 0x1009; // register: no driver
inline constexpr quint32 Warteschlange_leer = 0x1104;              // get: no message waiting
inline constexpr quint32 Nachricht_nicht_installiert = 0x1109;     // put, get, release: no driver
} // namespace capi_wert

class Capi_Treiber {
public:
    virtual ~Capi_Treiber() = default;

    // CAPI_REGISTER: registers one application with its buffer sizes; on
    // success *appl_id is its application id.
    virtual quint32 registrieren(quint32 puffergroesse, quint32 verbindungen, quint32 datenbloecke,
                                 quint32 blockgroesse, quint32* appl_id) = 0;
    // CAPI_PUT_MESSAGE: hands one message to the driver.
    virtual quint32 nachricht_senden(quint32 appl_id, const QByteArray& nachricht) = 0;
    // CAPI_GET_MESSAGE: takes the next message of the application's queue;
    // on any other result than 0 *nachricht is left empty.
    virtual quint32 nachricht_holen(quint32 appl_id, QByteArray* nachricht) = 0;
    // CAPI_RELEASE: ends the application's registration.
    virtual quint32 freigeben(quint32 appl_id) = 0;
};

// The CAPI driver in use. There is no driver backend yet: the null backend
// answers.
Capi_Treiber& Capi();

// Puts another driver in place (tests, a scripted demo); nullptr goes back to
// the automatic choice. Returns the one replaced (nullptr: the automatic
// choice). The caller keeps ownership.
Capi_Treiber* Capi_ersetzen(Capi_Treiber* treiber);

// The null backend: no driver library. Registering fails as "not installed",
// no message ever arrives, nothing is sent.
Capi_Treiber& Null_Capi();

} // namespace plmk::plattform
