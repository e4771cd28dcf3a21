#include "zeitzonenquelle.h"

#include "dienst.h"

namespace plmk::plattform {

namespace {
constinit Dienst<Zeitzonenquelle> dienst{System_Zeitzonen};
} // namespace

Zeitzonenquelle& Programm_Zeitzonen()
{
    return dienst();
}

Zeitzonenquelle* Zeitzonen_ersetzen(Zeitzonenquelle* quelle)
{
    return dienst.ersetzen(quelle);
}

} // namespace plmk::plattform
