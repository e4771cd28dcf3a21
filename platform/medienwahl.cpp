// Which backend serves the sound slots and the CD drive. Lives apart from
// the backends' own targets because it links them all.

#include "cdlaufwerk.h"
#include "media.h"
#include "pulse_medien.h"
#include "pulse_verbindung.h"

#include <chrono>
#include <optional>
#include <utility>

namespace plmk::plattform {

namespace {

Mediengeraet* klang_ersatz = nullptr;
Cdlaufwerk* cd_ersatz = nullptr;

// How long the window thread waits for a server that does not answer at
// once; a missing server answers at once (no socket).
constexpr int frist_ms = 500;

} // namespace

Mediengeraet& Klanggeraet()
{
    if (klang_ersatz)
        return *klang_ersatz;
    static Pulse_Medien pulse; // connects only when a slot plays
    static bool server_da = false;
    static std::optional<std::chrono::steady_clock::time_point> gefragt;
    if (server_da)
        return pulse; // a server that goes away later only silences the plays
    // Not sticky while no server answered: at autostart the program may come
    // up before the sound server.
    const auto jetzt = std::chrono::steady_clock::now();
    if (!gefragt || jetzt - *gefragt >= std::chrono::seconds(1)) {
        gefragt = jetzt;
        server_da = pulse::server_erreichbar(frist_ms);
    }
    return server_da ? static_cast<Mediengeraet&>(pulse) : Null_Klanggeraet();
}

Mediengeraet* Klanggeraet_ersetzen(Mediengeraet* geraet)
{
    return std::exchange(klang_ersatz, geraet);
}

Cdlaufwerk& Cd_Laufwerk()
{
    return cd_ersatz ? *cd_ersatz : Null_Cdlaufwerk();
}

Cdlaufwerk* Cd_Laufwerk_ersetzen(Cdlaufwerk* laufwerk)
{
    return std::exchange(cd_ersatz, laufwerk);
}

} // namespace plmk::plattform
