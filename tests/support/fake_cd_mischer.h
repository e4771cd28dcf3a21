#pragma once
// A CD audio line for tests: it keeps what was set and counts the writes;
// the test changes `pegel`/`ist_stumm` itself to play the desktop's volume
// control. Cd_Mischer_Ersatz puts it in place for a scope.

#include "cd_mischer.h"
#include "ersatz.h"

namespace plmk::testhilfen {

class Fake_Cd_Mischer : public plattform::Cd_Mischer {
public:
    bool da = true;
    plattform::Cd_Pegel werte;
    bool ist_stumm = false;
    int geschrieben = 0;

    bool vorhanden() override { return da; }
    plattform::Cd_Pegel pegel() override { return werte; }
    void pegel_setzen(const plattform::Cd_Pegel& p) override
    {
        ++geschrieben;
        if (da)
            werte = p;
    }
    bool stumm() override { return ist_stumm; }
    void stumm_setzen(bool s) override
    {
        ++geschrieben;
        if (da)
            ist_stumm = s;
    }
};

using Cd_Mischer_Ersatz = Ersatz<&plattform::Cd_Mischer_ersetzen>;

} // namespace plmk::testhilfen
