#pragma once
// A media device for tests: answers nothing and plays nothing; a recorder in
// front of it keeps the command strings.

#include "media.h"

namespace plmk::testhilfen {

struct Stumm : plattform::Mediengeraet {
    qint64 senden(const plattform::Medienbefehl&) override { return 0; }
};

} // namespace plmk::testhilfen
