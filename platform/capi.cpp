#include "capi.h"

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
    Capi_Treiber* vorher = ersatz;
    ersatz = treiber;
    return vorher;
}

} // namespace plmk::plattform
