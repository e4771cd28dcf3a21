// Which backend serves the sound slots, the CD drive and the CD audio line.
// Lives apart from the backends' own targets because it links them all.

#include "cd_abbild.h"
#include "cd_geraet.h"
#include "cd_mischer.h"
#include "cd_mischer_pulse.h"
#include "cdlaufwerk.h"
#include "dienst.h"
#include "media.h"
#include "pulse_medien.h"
#include "pulse_verbindung.h"

#include <chrono>
#include <memory>
#include <optional>

namespace plmk::plattform {

namespace {

using Uhr = std::chrono::steady_clock;

// Whether a sound server answers: asked again at most once a second while
// none did (at autostart the program may come up before the server), then
// taken as there for good (a server that goes away later only silences).
bool server_da()
{
    static bool da = false;
    static std::optional<Uhr::time_point> gefragt;
    if (da)
        return true;
    const auto jetzt = Uhr::now();
    if (!gefragt || jetzt - *gefragt >= std::chrono::seconds(1)) {
        gefragt = jetzt;
        da = pulse::server_erreichbar(500);
    }
    return da;
}

// The image chosen in the player; empty: the one of PLMK_CD_IMAGE, if any.
QString& abbild_gewaehlt()
{
    static QString pfad;
    return pfad;
}

std::unique_ptr<Abbild_Laufwerk>& abbild()
{
    static std::unique_ptr<Abbild_Laufwerk> a;
    return a;
}

Abbild_Laufwerk* abbild_in_gebrauch()
{
    QString pfad = abbild_gewaehlt();
    if (pfad.isEmpty())
        pfad = qEnvironmentVariable("PLMK_CD_IMAGE");
    auto& a = abbild();
    if (pfad.isEmpty()) {
        a.reset();
        return nullptr;
    }
    if (!a || a->pfad() != pfad)
        a = std::make_unique<Abbild_Laufwerk>(pfad);
    return a.get();
}

Mediengeraet& standard_klang()
{
    static Pulse_Medien pulse; // connects only when a slot plays
    return server_da() ? static_cast<Mediengeraet&>(pulse) : Null_Klanggeraet();
}

Cdlaufwerk& standard_laufwerk()
{
    if (Abbild_Laufwerk* a = abbild_in_gebrauch())
        return *a;
    // A drive plugged in later is found at the next look, a few seconds on.
    static Cdlaufwerk* geraet = nullptr;
    static std::optional<Uhr::time_point> gesucht;
    const auto jetzt = Uhr::now();
    if (!geraet && (!gesucht || jetzt - *gesucht >= std::chrono::seconds(5))) {
        gesucht = jetzt;
        geraet = Cd_Geraet_finden();
    }
    return geraet ? *geraet : Null_Cdlaufwerk();
}

Cd_Mischer& standard_mischer()
{
    return server_da() ? Pulse_Cd_Mischer() : Null_Cd_Mischer();
}

constinit Dienst<Mediengeraet> klang_dienst{standard_klang};
constinit Dienst<Cdlaufwerk> laufwerk_dienst{standard_laufwerk};
constinit Dienst<Cd_Mischer> mischer_dienst{standard_mischer};

} // namespace

Mediengeraet& Programm_Klanggeraet()
{
    return klang_dienst();
}

Mediengeraet* Klanggeraet_ersetzen(Mediengeraet* geraet)
{
    return klang_dienst.ersetzen(geraet);
}

Cdlaufwerk& Programm_Cdlaufwerk()
{
    return laufwerk_dienst();
}

Cdlaufwerk* Cdlaufwerk_ersetzen(Cdlaufwerk* laufwerk)
{
    return laufwerk_dienst.ersetzen(laufwerk);
}

Cd_Mischer& Programm_Cd_Mischer()
{
    return mischer_dienst();
}

Cd_Mischer* Cd_Mischer_ersetzen(Cd_Mischer* mischer)
{
    return mischer_dienst.ersetzen(mischer);
}

void Cd_Abbild_waehlen(const QString& cue_pfad)
{
    if (Abbild_Laufwerk* a = abbild_in_gebrauch())
        a->stop();
    abbild_gewaehlt() = cue_pfad;
}

QString Cd_Abbild_pfad()
{
    const Abbild_Laufwerk* a = abbild_in_gebrauch();
    return a ? a->pfad() : QString();
}

QString Cd_Abbild_Problem()
{
    Abbild_Laufwerk* a = abbild_in_gebrauch();
    return a ? a->problem() : QString();
}

} // namespace plmk::plattform
