/*
 * Plays a disc image as if it were a CD in the drive. Abbild_Quelle serves raw audio sectors by
 * mapping each sector through the sheet's pieces onto a file offset, or onto silence.
 * Abbild_Laufwerk reads the sheet lazily in laden, builds that source, and hands transport
 * commands to Cd_Wiedergabe after clamping times into the disc's range. Every query goes through
 * bereit, so the first question reads the sheet. Opening the door stops playback and makes the
 * drive report empty until it is closed, which reads the sheet again.
 */
#include "cd_abbild.h"

#include <QFile>

#include <algorithm>
#include <vector>

namespace plmk::plattform {

namespace {

class Abbild_Quelle final : public Cd_Audioquelle {
public:
    // One QFile per file index the pieces refer to; each is opened only at its first read.
    explicit Abbild_Quelle(const Cd_Abbild& a) : m_stuecke(a.stuecke)
    {
        for (const QString& p : a.dateien)
            m_dateien.push_back(std::make_unique<QFile>(p));
        m_gemeldet.assign(m_dateien.size(), false);
    }

    // Returns how many whole sectors were read and stops at the first failure; for example, n = 4
    // with sector + 2 unreadable returns 2.
    int lesen(qint64 sektor, int n, char* puffer) override
    {
        for (int i = 0; i < n; ++i) {
            if (!sektor_lesen(sektor + i, puffer + i * Cd_Sektor_Bytes))
                return i;
        }
        return n;
    }

private:
    bool sektor_lesen(qint64 sektor, char* ziel)
    {
        // A linear search for the piece that covers the sector; a sector outside every piece fails
        // the read.
        const auto it = std::find_if(m_stuecke.cbegin(), m_stuecke.cend(), [sektor](const Cd_Abbild::Stueck& s) {
            return sektor >= s.start && sektor < s.start + s.sektoren;
        });
        if (it == m_stuecke.cend())
            return false;
        // A piece with a negative file index has no file behind it and is served as silence.
        if (it->datei < 0) {
            std::fill(ziel, ziel + Cd_Sektor_Bytes, char(0));
            return true;
        }
        QFile& f = *m_dateien[size_t(it->datei)];
        // The offset is the piece's byte start plus whole sectors into it; for example, start 150
        // and sector 152 read from datei_byte + 2 × Cd_Sektor_Bytes.
        if ((!f.isOpen() && !f.open(QIODevice::ReadOnly)) || !f.seek(it->datei_byte + (sektor - it->start) * Cd_Sektor_Bytes)
            || f.read(ziel, Cd_Sektor_Bytes) != Cd_Sektor_Bytes) {
            // Removed or cut short since the sheet was read: the read ends
            // there, and the player goes on where it can. Told once per file.
            if (!m_gemeldet[size_t(it->datei)]) {
                m_gemeldet[size_t(it->datei)] = true;
                qWarning("CD image: the file %s cannot be read at sector %lld (%s); the track ends there",
                         qPrintable(f.fileName()), static_cast<long long>(sektor),
                         qPrintable(f.isOpen() ? QStringLiteral("cut short or damaged") : f.errorString()));
            }
            f.close(); // a file put back is opened again
            return false;
        }
        // Swaps the two bytes of each 16-bit sample in place.
        if (it->vertauscht)
            for (qint64 k = 0; k < Cd_Sektor_Bytes; k += 2)
                std::swap(ziel[k], ziel[k + 1]);
        return true;
    }

    QList<Cd_Abbild::Stueck> m_stuecke;
    std::vector<std::unique_ptr<QFile>> m_dateien;
    std::vector<bool> m_gemeldet;
};

} // namespace

std::shared_ptr<Cd_Audioquelle> Cd_Abbild_Quelle(const Cd_Abbild& abbild)
{
    return std::make_shared<Abbild_Quelle>(abbild);
}

// --- the backend -----------------------------------------------------------

Abbild_Laufwerk::Abbild_Laufwerk(const QString& cue_pfad) : m_pfad(cue_pfad) {}

Abbild_Laufwerk::~Abbild_Laufwerk() = default;

void Abbild_Laufwerk::laden()
{
    m_wiedergabe.stop();
    m_abbild = Cd_Abbild_lesen(m_pfad);
    m_geladen = true;
    // With no tracks there is no source; bereit is then false, so the null source is never played.
    m_quelle = m_abbild.inhalt.titelzahl() > 0 ? Cd_Abbild_Quelle(m_abbild) : nullptr;
    // Puts the playback core back at the start of track 1.
    m_wiedergabe.zuruecksetzen(m_abbild.inhalt.start_ms(1));
    // Told once: a sheet read again with the same fault stays quiet.
    if (!m_abbild.problem.isEmpty() && m_abbild.problem != m_gemeldet)
        qWarning("%s", qPrintable(m_abbild.problem));
    m_gemeldet = m_abbild.problem;
}

bool Abbild_Laufwerk::bereit()
{
    if (!m_geladen)
        laden();
    return !m_tuer_offen && m_abbild.inhalt.titelzahl() > 0;
}

qint64 Abbild_Laufwerk::ende_ms() const
{
    return m_abbild.inhalt.start_ms(1) + m_abbild.inhalt.gesamt_ms();
}

QString Abbild_Laufwerk::problem()
{
    if (!m_geladen)
        laden();
    return m_abbild.problem;
}

bool Abbild_Laufwerk::medium_da()
{
    return bereit();
}

Cd_Inhalt Abbild_Laufwerk::inhalt()
{
    return bereit() ? m_abbild.inhalt : Cd_Inhalt{};
}

Cdlaufwerk::Disc_Text Abbild_Laufwerk::cd_text_disc()
{
    if (!bereit())
        return {};
    return {m_abbild.disc_titel, m_abbild.disc_interpret};
}

QStringList Abbild_Laufwerk::cd_text_titel()
{
    if (!bereit())
        return {};
    const bool irgendeiner = std::any_of(m_abbild.titel.cbegin(), m_abbild.titel.cend(),
                                         [](const QString& t) { return !t.isEmpty(); });
    return irgendeiner ? m_abbild.titel : QStringList{};
}

Cd_Stand Abbild_Laufwerk::stand()
{
    if (m_tuer_offen)
        return {Cd_Modus::Tuer_offen, 0, 0};
    if (!bereit())
        return {};
    const Cd_Wiedergabe::Stand w = m_wiedergabe.stand();
    const Cd_Inhalt& d = m_abbild.inhalt;
    int titel = 1;
    // Picks the last track whose start is at or before the position; for example, starts at 0,
    // 180000 and 400000 ms with position 200000 give track 2.
    while (titel < d.titelzahl() && d.start_ms(titel + 1) <= w.position_ms)
        ++titel;
    return {w.modus, w.position_ms, titel};
}

void Abbild_Laufwerk::tuer_oeffnen()
{
    m_wiedergabe.stop();
    m_tuer_offen = true;
}

void Abbild_Laufwerk::tuer_schliessen()
{
    // Closing a drive that is already closed and loaded does nothing; the first close of a
    // never-loaded drive still reads the sheet.
    if (!m_tuer_offen && m_geladen)
        return;
    m_tuer_offen = false;
    laden(); // the sheet and its files may have changed meanwhile
}

void Abbild_Laufwerk::abspielen(qint64 von_ms, qint64 bis_ms)
{
    if (!bereit())
        return;
    const qint64 ende = ende_ms();
    // The start is clamped between track 1's start and the end. A negative bis means play to the
    // end, and bis never falls below von.
    const qint64 von = std::clamp(von_ms, m_abbild.inhalt.start_ms(1), ende);
    const qint64 bis = bis_ms < 0 ? ende : std::clamp(bis_ms, von, ende);
    m_wiedergabe.abspielen(m_quelle, von, bis);
}

void Abbild_Laufwerk::pause()
{
    if (bereit())
        m_wiedergabe.pause();
}

void Abbild_Laufwerk::fortsetzen()
{
    if (bereit())
        m_wiedergabe.fortsetzen();
}

void Abbild_Laufwerk::stop()
{
    if (bereit())
        m_wiedergabe.stop();
}

void Abbild_Laufwerk::suchen(qint64 ms)
{
    if (!bereit())
        return;
    const qint64 ende = ende_ms();
    // The seek target is clamped the same way, and playback keeps the disc's end as its stopping
    // point.
    m_wiedergabe.suchen(m_quelle, std::clamp(ms, m_abbild.inhalt.start_ms(1), ende), ende);
}

} // namespace plmk::plattform
