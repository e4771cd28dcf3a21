#include "countdown_logik.h"

#include <algorithm>

namespace plmk {

namespace {
qint64 feldwert(qint64 s, Countdownzaehler::Feld f)
{
    switch (f) {
    case Countdownzaehler::Feld::Stunde: return s / 3600;
    case Countdownzaehler::Feld::Minute: return s / 60 % 60;
    case Countdownzaehler::Feld::Sekunde: return s % 60;
    }
    return 0;
}

qint64 einheit(Countdownzaehler::Feld f)
{
    switch (f) {
    case Countdownzaehler::Feld::Stunde: return 3600;
    case Countdownzaehler::Feld::Minute: return 60;
    case Countdownzaehler::Feld::Sekunde: return 1;
    }
    return 1;
}

qint64 obergrenze(Countdownzaehler::Feld f)
{
    return f == Countdownzaehler::Feld::Stunde ? 23 : 59;
}
} // namespace

qint64 Countdownzaehler::rest_ms(qint64 jetzt_ms) const
{
    if (!m_laeuft)
        return m_rest_ms;
    return std::max<qint64>(0, m_rest_ms - (jetzt_ms - m_start_ms));
}

qint64 Countdownzaehler::sekunden(qint64 jetzt_ms) const
{
    return (rest_ms(jetzt_ms) + 999) / 1000;
}

qint64 Countdownzaehler::gezeigt() const
{
    // A pause keeps the part second, and the display rounds it up: the
    // buttons step the seconds the user sees.
    return (m_rest_ms + 999) / 1000;
}

void Countdownzaehler::plus(Feld f)
{
    if (m_laeuft)
        return;
    const qint64 s = gezeigt();
    const qint64 w = feldwert(s, f);
    const qint64 neu = w == obergrenze(f) ? 0 : w + 1;
    m_rest_ms = (s + (neu - w) * einheit(f)) * 1000;
}

void Countdownzaehler::minus(Feld f)
{
    if (m_laeuft || m_rest_ms == 0)
        return;
    const qint64 s = gezeigt();
    const qint64 w = feldwert(s, f);
    const qint64 neu = w == 0 ? obergrenze(f) : w - 1;
    m_rest_ms = (s + (neu - w) * einheit(f)) * 1000;
}

void Countdownzaehler::neu()
{
    if (!m_laeuft)
        m_rest_ms = 0;
}

void Countdownzaehler::setzen(qint64 sekunden)
{
    m_laeuft = false;
    m_rest_ms = std::clamp<qint64>(sekunden, 0, hoechstwert) * 1000;
}

void Countdownzaehler::starten(qint64 jetzt_ms)
{
    if (m_laeuft || m_rest_ms == 0)
        return;
    m_laeuft = true;
    m_start_ms = jetzt_ms;
}

void Countdownzaehler::anhalten(qint64 jetzt_ms)
{
    if (!m_laeuft)
        return;
    m_rest_ms = rest_ms(jetzt_ms);
    m_laeuft = false;
}

bool Countdownzaehler::abgelaufen(qint64 jetzt_ms)
{
    if (!m_laeuft || rest_ms(jetzt_ms) > 0)
        return false;
    m_laeuft = false;
    m_rest_ms = 0;
    return true;
}

qint64 Countdownzaehler::bis_zur_naechsten_sekunde(qint64 jetzt_ms) const
{
    const qint64 r = rest_ms(jetzt_ms) % 1000;
    return r == 0 ? 1000 : r;
}

} // namespace plmk
