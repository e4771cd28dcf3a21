#include "zeitzonenquelle.h"

#include <utility>

namespace plmk::plattform {

namespace {
Zeitzonenquelle* ersatz = nullptr;
} // namespace

Zeitzonenquelle& Programm_Zeitzonen()
{
    return ersatz ? *ersatz : System_Zeitzonen();
}

Zeitzonenquelle* Zeitzonen_ersetzen(Zeitzonenquelle* quelle)
{
    return std::exchange(ersatz, quelle);
}

} // namespace plmk::plattform
