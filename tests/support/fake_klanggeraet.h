#pragma once
// The sound service for tests: a backend that plays nothing, answers 0 and
// keeps the command strings it got, and the guard that puts it in place.
//
//   testhilfen::Fake_Klanggeraet stumm;
//   testhilfen::Klanggeraet_Ersatz ersatz{stumm};

#include "ersatz.h"
#include "media.h"

#include <QStringList>

namespace plmk::testhilfen {

struct Fake_Klanggeraet : plattform::Mediengeraet {
    QStringList befehle;
    qint64 senden(const plattform::Medienbefehl& b) override
    {
        befehle.append(b.text());
        return 0;
    }
};

using Klanggeraet_Ersatz = Ersatz<&plattform::Klanggeraet_ersetzen>;

} // namespace plmk::testhilfen
