#pragma once
// What the window tests of the timing tools run in: the test clock and a
// silent sound device, in place for as long as the test object lives.

#include "medienhilfen.h"
#include "testuhr.h"

namespace plmk::testhilfen {

struct Werkzeugumgebung {
    Testuhr uhr;
    Uhr_ersetzen uhr_ersatz{&uhr};
    Stumm stumm;
    Klaenge_ersetzt klang_ersatz{stumm};
};

} // namespace plmk::testhilfen
