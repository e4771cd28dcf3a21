#pragma once
// What a caller's number may be, whichever source brought it (the CAPI
// adapter, a router's call monitor): it is listed as the exchange sent it
// ("+4930...", "*31#0301..."), so it must be printable text that cannot break
// the call log's line or its field separator "+-+", and no longer than any
// exchange sends. Needs nothing of the project, like the CAPI codec.

#include <QStringView>

namespace plmk {

// No exchange sends a longer number; a longer one means garbled input.
inline constexpr int Nummer_hoechstens = 32;

inline bool anrufernummer_gueltig(QStringView nummer)
{
    if (nummer.size() > Nummer_hoechstens || nummer.contains(u"+-+"))
        return false;
    for (QChar c : nummer)
        if (c < u' ' || c > u'~')
            return false;
    return true;
}

} // namespace plmk
