/*
 * Keeps the stopwatch's time as milliseconds banked from earlier runs plus the span since the
 * current start, always read against a monotonic "now" supplied by the caller and capped at 24
 * hours.
 */
#include "stoppuhr_logik.h"

#include <algorithm>

namespace plmk {

qint64 Stoppuhrzaehler::gemessen_ms(qint64 jetzt_ms) const
{
    // A now earlier than the start adds 0 rather than a negative span.
    const qint64 g = m_vorher_ms + (m_laeuft ? std::max<qint64>(0, jetzt_ms - m_start_ms) : 0);
    return std::min<qint64>(g, grenze * 1000);
}

qint64 Stoppuhrzaehler::sekunden(qint64 jetzt_ms) const
{
    return gemessen_ms(jetzt_ms) / 1000;
}

void Stoppuhrzaehler::starten(qint64 jetzt_ms)
{
    // Starting is refused at the cap until neu or setzen lowers the banked time.
    if (m_laeuft || m_vorher_ms >= grenze * 1000)
        return;
    m_laeuft = true;
    m_benutzt = true;
    m_start_ms = jetzt_ms;
}

void Stoppuhrzaehler::anhalten(qint64 jetzt_ms)
{
    if (!m_laeuft)
        return;
    m_vorher_ms = gemessen_ms(jetzt_ms);
    m_laeuft = false;
}

void Stoppuhrzaehler::neu()
{
    if (m_laeuft)
        return;
    m_vorher_ms = 0;
    m_benutzt = false;
}

void Stoppuhrzaehler::setzen(qint64 sekunden)
{
    m_laeuft = false;
    // setzen(90000) stores 86,400,000 ms, and any run is stopped; m_benutzt is left unchanged.
    m_vorher_ms = std::clamp<qint64>(sekunden, 0, grenze) * 1000;
}

bool Stoppuhrzaehler::grenze_erreicht(qint64 jetzt_ms)
{
    if (!m_laeuft || gemessen_ms(jetzt_ms) < grenze * 1000)
        return false;
    anhalten(jetzt_ms);
    return true;
}

qint64 Stoppuhrzaehler::bis_zur_naechsten_sekunde(qint64 jetzt_ms) const
{
    // With 2300 ms measured, the next tick is 700 ms away; exactly on a whole second the result is
    // 1000, not 0.
    return 1000 - gemessen_ms(jetzt_ms) % 1000;
}

} // namespace plmk
