/*
 * Converts between sector numbers and millisecond addresses, derives track starts and lengths and
 * the disc length from a table of contents, and sums six of these values into a 32-bit disc
 * identity.
 */
#include "cdlaufwerk.h"

#include <algorithm>

namespace plmk::plattform {

qint64 Cd_ms(qint64 sektor)
{
    // Sector 0 gives (0 + 150) * 1000 / 75 = 2000 ms; sector 1 gives 151000 / 75 = 2013 ms,
    // rounded down.
    return (sektor + Cd_Vorlauf_Sektoren) * 1000 / Cd_Sektoren_je_Sekunde;
}

qint64 Cd_sektor(qint64 ms)
{
    if (ms < 0)
        return 0;
    // The last k with Cd_ms(k - 150) <= ms, that is k * 1000 / 75 < ms + 1:
    // the rounded-down address of a track's start leads back to its sector.
    const qint64 k = ((ms + 1) * Cd_Sektoren_je_Sekunde + 999) / 1000 - 1;
    return std::max<qint64>(0, k - Cd_Vorlauf_Sektoren);
}

namespace {
qint64 sektoren_ms(qint64 n)
{
    return std::max<qint64>(0, n) * 1000 / Cd_Sektoren_je_Sekunde;
}
} // namespace

qint64 Cd_Inhalt::start_ms(int titel) const
{
    if (titel < 1 || titel > titelzahl())
        return 0;
    return Cd_ms(starts[titel - 1]);
}

qint64 Cd_Inhalt::laenge_ms(int titel) const
{
    if (titel < 1 || titel > titelzahl())
        return 0;
    const qint64 start = starts[titel - 1];
    if (titel == titelzahl())
        return sektoren_ms(leadout - start - 1);
    return sektoren_ms(starts[titel] - start);
}

qint64 Cd_Inhalt::gesamt_ms() const
{
    if (starts.isEmpty())
        return 0;
    return sektoren_ms(leadout - starts.first() - 1);
}

quint32 Cd_DiscID(const Cd_Inhalt& d)
{
    const int n = d.titelzahl();
    if (n == 0)
        return 0;
    const qint64 summe = d.gesamt_ms() + n + d.start_ms(1) + d.laenge_ms(1) + d.start_ms(n) + d.laenge_ms(n);
    // Only the low 32 bits of the sum are kept.
    return quint32(summe);
}

} // namespace plmk::plattform
