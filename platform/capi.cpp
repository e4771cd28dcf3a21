#include "capi.h"

#include <utility>

namespace plmk::plattform {

namespace {
Capi_Treiber* ersatz = nullptr;
} // namespace

Capi_Treiber& Capi()
{
    return ersatz ? *ersatz : Null_Capi();
}

Capi_Treiber* Capi_ersetzen(Capi_Treiber* treiber)
{
    return std::exchange(ersatz, treiber);
}

} // namespace plmk::plattform
