/*
 * Runs one thread per Vorleser that fills a ring of Vorrat_max bytes from the source while the
 * worker takes from it with nehmen. The reader sleeps while another block would not fit and
 * resumes once nehmen brings the stock down to Nachlesen_ab. It calls wecken when the start amount
 * is first reached, at the end, and when the stream found the ring short. m_m guards the ring and
 * its flags; lese_sperre keeps reads of the source apart.
 */
#include "cd_vorleser.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace plmk::plattform::wiedergabe {

Vorleser::Vorleser(std::shared_ptr<Cd_Audioquelle> quelle, std::mutex& lese_sperre, qint64 von, qint64 ende,
                   std::function<void()> wecken)
    : m_quelle(std::move(quelle)), m_lese_sperre(lese_sperre), m_wecken(std::move(wecken)),
      m_ring(size_t(Vorrat_max)), m_ende(std::max(von, ende))
{
    // An empty range starts no thread and counts as ended, so leser_weg can free it at once.
    m_zu_ende = m_ende <= von;
    if (!m_zu_ende)
        m_faden = std::thread([this, von] { lesen(von); });
    else
        m_beendet = true;
}

Vorleser::~Vorleser()
{
    // A waiting reader leaves at once; a reader inside a read finishes it before the join returns.
    aufhoeren();
    if (m_faden.joinable())
        m_faden.join();
}

void Vorleser::aufhoeren()
{
    {
        std::lock_guard l(m_m);
        m_halt = true;
    }
    m_cv.notify_all();
}

Vorleser::Lage Vorleser::lage() const
{
    std::lock_guard l(m_m);
    return {m_menge, m_zu_ende, m_ende};
}

qint64 Vorleser::nehmen(char* ziel, qint64 max)
{
    bool nachlesen = false;
    qint64 n = 0;
    {
        std::lock_guard l(m_m);
        n = std::min(max, m_menge);
        // Copies in two parts when the data wraps past the ring's end: with kopf 100 bytes before
        // the end and n 300, 100 come from the tail and 200 from the front.
        const qint64 erst = std::min<qint64>(n, qint64(m_ring.size()) - m_kopf);
        std::memcpy(ziel, m_ring.data() + m_kopf, size_t(erst));
        std::memcpy(ziel + erst, m_ring.data(), size_t(n - erst));
        m_kopf = (m_kopf + n) % qint64(m_ring.size());
        m_menge -= n;
        // The stream wants more than there is: wake it at the next block.
        m_hungrig = n < max && !m_zu_ende;
        // Only a waiting reader needs the signal, and only once the stock has fallen to its waking
        // level.
        nachlesen = m_wartet && m_menge <= Nachlesen_ab;
    }
    if (nachlesen)
        m_cv.notify_all();
    return n;
}

void Vorleser::lesen(qint64 pos)
{
    std::vector<char> block(size_t(Block_Sektoren * Cd_Sektor_Bytes));
    const qint64 block_bytes = qint64(block.size());
    bool start_gemeldet = false;
    for (;;) {
        qint64 ende = 0;
        {
            std::unique_lock l(m_m);
            // Waits when a full block would not fit, so the ring never overflows.
            if (m_menge > Vorrat_max - block_bytes) {
                m_wartet = true;
                m_cv.wait(l, [this] { return m_halt || m_menge <= Nachlesen_ab; });
                m_wartet = false;
            }
            if (m_halt)
                break;
            ende = m_ende;
        }
        const qint64 sektor = pos / Cd_Sektor_Bytes;
        const qint64 versatz = pos % Cd_Sektor_Bytes;
        // The sectors covering the rest of the range from pos's sector, at most Block_Sektoren:
        // offset 100 and 5000 bytes left need (5100 + 2351) / 2352 = 3.
        const int n = int(std::min<qint64>((versatz + ende - pos + Cd_Sektor_Bytes - 1) / Cd_Sektor_Bytes,
                                           Block_Sektoren));
        int gelesen = 0;
        {
            std::lock_guard l(m_lese_sperre);
            if (m_quelle)
                gelesen = std::clamp(m_quelle->lesen(sektor, n, block.data()), 0, n);
        }
        // The part of the first sector before pos and anything past the end are dropped.
        const qint64 da = std::clamp<qint64>(gelesen * Cd_Sektor_Bytes - versatz, 0, ende - pos);
        bool wecken = false;
        bool fertig = false;
        {
            std::lock_guard l(m_m);
            // Halted during the read: the bytes go unused.
            if (m_halt)
                break;
            const qint64 frei_ab = (m_kopf + m_menge) % qint64(m_ring.size());
            const qint64 erst = std::min<qint64>(da, qint64(m_ring.size()) - frei_ab);
            std::memcpy(m_ring.data() + frei_ab, block.data() + versatz, size_t(erst));
            std::memcpy(m_ring.data(), block.data() + versatz + erst, size_t(da - erst));
            m_menge += da;
            pos += da;
            // The source ends early (a short file, a read error): so does the range.
            if (gelesen < n && pos < m_ende)
                m_ende = pos;
            m_zu_ende = fertig = pos >= m_ende;
            if (!start_gemeldet && (m_menge >= Start_Vorrat || m_zu_ende)) {
                start_gemeldet = true;
                wecken = true;
            }
            wecken = wecken || m_zu_ende || std::exchange(m_hungrig, false);
        }
        if (wecken && m_wecken)
            m_wecken();
        if (fertig)
            break;
    }
    // Set last, so leser_weg frees the reader only when the join no longer waits on a read.
    m_beendet = true;
}

} // namespace plmk::plattform::wiedergabe
