// The CD drive service without a drive: no disc, and every command is one
// without effect, so the player shows its empty-drive state.

#include "cdlaufwerk.h"

namespace plmk::plattform {

namespace {
struct Null_Laufwerk : Cdlaufwerk {
    bool medium_da() override { return false; }
    Cd_Inhalt inhalt() override { return {}; }
    Cd_Stand stand() override { return {}; }
    void tuer_oeffnen() override {}
    void tuer_schliessen() override {}
    void abspielen(qint64, qint64) override {}
    void pause() override {}
    void fortsetzen() override {}
    void stop() override {}
    void suchen(qint64) override {}
};
} // namespace

Cdlaufwerk& Null_Cdlaufwerk()
{
    static Null_Laufwerk laufwerk;
    return laufwerk;
}

} // namespace plmk::plattform
