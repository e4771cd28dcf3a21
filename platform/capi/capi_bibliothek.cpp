// The CAPI driver service on the system's driver library, libcapi20.so.3.
// The library is opened at run time, so the program builds, starts and runs
// its tests on machines without any ISDN support; a machine without the
// library gets the null backend.

#include "capi.h"

#include <dlfcn.h>

namespace plmk::plattform {

namespace {

// The library's four calls and its installation check, as the library
// exports them: results are CAPI values, messages are the standard's byte
// records. The library has no message buffer size argument (it sizes the
// buffer itself).
using Register_t = unsigned (*)(unsigned verbindungen, unsigned datenbloecke, unsigned blockgroesse,
                                unsigned* appl_id);
using Release_t = unsigned (*)(unsigned appl_id);
using Put_t = unsigned (*)(unsigned appl_id, unsigned char* nachricht);
using Get_t = unsigned (*)(unsigned appl_id, unsigned char** nachricht);
using Installed_t = unsigned (*)();

class Bibliotheks_Treiber : public Capi_Treiber {
public:
    Register_t anmelden = nullptr;
    Release_t abmelden = nullptr;
    Put_t senden = nullptr;
    Get_t holen = nullptr;
    Installed_t installiert = nullptr; // optional

    quint32 registrieren(quint32, quint32 verbindungen, quint32 datenbloecke, quint32 blockgroesse,
                         quint32* appl_id) override
    {
        if (appl_id)
            *appl_id = 0;
        // Without a controller the library answers "not installed" here
        // rather than failing somewhere later.
        if (installiert) {
            const unsigned r = installiert();
            if (r != capi_wert::Kein_Fehler)
                return r;
        }
        unsigned id = 0;
        const unsigned r = anmelden(verbindungen, datenbloecke, blockgroesse, &id);
        if (appl_id && r == capi_wert::Kein_Fehler)
            *appl_id = id;
        return r;
    }

    quint32 nachricht_senden(quint32 appl_id, const QByteArray& nachricht) override
    {
        // The library reads as many bytes as the message's length field
        // says: never hand it one that claims more than it holds.
        if (nachricht.size() < 8)
            return capi_wert::Nachricht_ungueltig;
        const auto* b = reinterpret_cast<const unsigned char*>(nachricht.constData());
        if ((b[0] | (b[1] << 8)) != nachricht.size())
            return capi_wert::Nachricht_ungueltig;
        QByteArray kopie = nachricht; // the library's argument is not const
        return senden(appl_id, reinterpret_cast<unsigned char*>(kopie.data()));
    }

    quint32 nachricht_holen(quint32 appl_id, QByteArray* nachricht) override
    {
        if (nachricht)
            nachricht->clear();
        unsigned char* puffer = nullptr;
        const unsigned r = holen(appl_id, &puffer);
        if (r != capi_wert::Kein_Fehler)
            return r;
        if (!puffer)
            return capi_wert::Warteschlange_leer;
        // The message stays in the library's buffer only until the next
        // call: copy as many bytes as its length field says. A length below
        // the header's 8 bytes is copied as it is; the message layer drops it.
        const int laenge = puffer[0] | (puffer[1] << 8);
        if (nachricht)
            *nachricht = QByteArray(reinterpret_cast<const char*>(puffer), qMax(laenge, 2));
        return r;
    }

    quint32 freigeben(quint32 appl_id) override { return abmelden(appl_id); }
};

template <class F>
F aufloesen(void* bibliothek, const char* name)
{
    return reinterpret_cast<F>(dlsym(bibliothek, name));
}

} // namespace

std::unique_ptr<Capi_Treiber> Bibliotheks_Capi(const char* datei)
{
    void* bibliothek = dlopen(datei, RTLD_NOW | RTLD_LOCAL);
    if (!bibliothek)
        return nullptr;
    auto t = std::make_unique<Bibliotheks_Treiber>();
    t->anmelden = aufloesen<Register_t>(bibliothek, "capi20_register");
    t->abmelden = aufloesen<Release_t>(bibliothek, "capi20_release");
    t->senden = aufloesen<Put_t>(bibliothek, "capi20_put_message");
    t->holen = aufloesen<Get_t>(bibliothek, "capi20_get_message");
    t->installiert = aufloesen<Installed_t>(bibliothek, "capi20_isinstalled");
    if (!t->anmelden || !t->abmelden || !t->senden || !t->holen) {
        dlclose(bibliothek);
        return nullptr;
    }
    // The library stays loaded for the rest of the run: drivers keep
    // threads and file handles that do not survive being unloaded.
    return t;
}

} // namespace plmk::plattform
