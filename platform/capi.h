#pragma once
// The CAPI driver service: the four calls of the COMMON-ISDN-API 2.0 driver,
// on byte buffers. Messages are the driver's little-endian byte records; the
// call monitor's message layer builds and reads them. Every call answers a
// CAPI result value: 0 for success, else one of the standard's error values.

#include <QByteArray>

#include <memory>

namespace plmk::plattform {

// The CAPI result values the program tells apart.
namespace capi_wert {
inline constexpr quint32 Kein_Fehler = 0x0000;
inline constexpr quint32 Registrierung_nicht_installiert = 0x1009; // register: no driver
inline constexpr quint32 Warteschlange_leer = 0x1104;              // get: no message waiting
inline constexpr quint32 Nachricht_nicht_installiert = 0x1109;     // put, get, release: no driver
inline constexpr quint32 Anwendung_ungueltig = 0x1101;             // put, get, release: wrong ApplID
inline constexpr quint32 Nachricht_ungueltig = 0x1102;             // put: bad command or length
inline constexpr quint32 Controller_ungueltig = 0x2002;            // a conf's info: no such controller or PLCI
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

// The CAPI driver in use, chosen at the first call (the call monitor
// switched on), never at start-up: with PLMK_CAPI_SCRIPT set the scripted
// driver playing that file; else the system's driver library if it loads;
// else the null backend.
Capi_Treiber& Programm_Capi();

// Puts another driver in place (tests, a scripted demo); nullptr goes back to
// the automatic choice. Returns the one replaced (nullptr: the automatic
// choice). The caller keeps ownership.
Capi_Treiber* Capi_ersetzen(Capi_Treiber* treiber);

// The system's driver library (libcapi20.so.3, or the file given) opened
// with dlopen; nullptr when it cannot be loaded or lacks one of the calls.
std::unique_ptr<Capi_Treiber> Bibliotheks_Capi(const char* datei = "libcapi20.so.3");

// The scripted driver playing the script file (capi_skript.h).
std::unique_ptr<Capi_Treiber> Skript_Capi(const QString& pfad);

// The null backend: no driver library. Registering fails as "not installed",
// no message ever arrives, nothing is sent.
Capi_Treiber& Null_Capi();

} // namespace plmk::plattform
