#pragma once
// A system whose zone and zone database the test makes up: TZ, the link
// /etc/localtime, /etc/timezone and the lines of "tzdata.zi" are what the
// fields say. Zeitzonen_Ersatz puts it in place for a scope.

#include "ersatz.h"
#include "zeitzonenquelle.h"

namespace plmk::testhilfen {

class Fake_Zeitzonen : public plattform::Zeitzonenquelle {
public:
    plattform::Systemzonenangaben angaben;
    QStringList zeilen; // of "tzdata.zi"; empty: no such file

    plattform::Systemzonenangaben systemzone() const override { return angaben; }
    QStringList zonenliste() const override { return zeilen; }
};

using Zeitzonen_Ersatz = Ersatz<&plattform::Zeitzonen_ersetzen>;

} // namespace plmk::testhilfen
