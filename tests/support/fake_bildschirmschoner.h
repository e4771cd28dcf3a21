#pragma once
// A screen saver the test switches on and off; it counts the questions and
// the requests to end it. Bildschirmschoner_Ersatz puts it in place for a scope.

#include "bildschirmschoner.h"
#include "ersatz.h"

namespace plmk::testhilfen {

class Fake_Bildschirmschoner : public plattform::Bildschirmschoner {
public:
    bool laeuft = false;
    int gefragt = 0;
    int beendet = 0;

    bool aktiv() override
    {
        ++gefragt;
        return laeuft;
    }
    void beenden() override
    {
        ++beendet;
        laeuft = false;
    }
};

using Bildschirmschoner_Ersatz = Ersatz<&plattform::Bildschirmschoner_ersetzen>;

} // namespace plmk::testhilfen
