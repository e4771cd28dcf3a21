#pragma once
// What the window tests of the timing tools run in: the test clock and a
// silent sound device, in place for as long as the test object lives.

#include "fake_klanggeraet.h"
#include "fake_uhr.h"

namespace plmk::testhilfen {

struct Werkzeugumgebung {
    Fake_Uhr uhr;
    Uhr_Ersatz uhr_ersatz{&uhr};
    Fake_Klanggeraet stumm;
    Klanggeraet_Ersatz klang_ersatz{stumm};
};

} // namespace plmk::testhilfen
