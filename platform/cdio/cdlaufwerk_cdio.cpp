// The CD drive service on the computer's drive: table of contents, door and
// disc changes through libcdio, the audio read with libcdio-paranoia and
// played by the shared playback core. A drive can take seconds to answer (a
// disc spinning up), so a worker thread of the backend does all talking to
// it; the calls answer from what the worker last found, and ask it to look
// again at most once a second (the player's disc watch).

#include "cd_geraet.h"
#include "cd_wiedergabe.h"

#include <QByteArray>

#include <sys/stat.h>

#include <cdio/cdio.h>
#include <cdio/cdtext.h>
#include <cdio/logging.h>
#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace plmk::plattform {

namespace {

using Uhr = std::chrono::steady_clock;

// A named regular file is a disc image (CUE/BIN, cdrdao TOC, NRG): libcdio
// picks its image driver by the file's content. Anything else is a drive.
bool ist_abbild(const QByteArray& geraet)
{
    struct stat st {};
    return ::stat(geraet.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

CdIo_t* cdio_oeffnen(const QByteArray& geraet)
{
    return cdio_open(geraet.constData(), ist_abbild(geraet) ? DRIVER_UNKNOWN : DRIVER_DEVICE);
}

// How often paranoia reads a sector again that will not verify before it
// skips it: a scratch costs a moment of noise, not a stall of the music.
constexpr int paranoia_versuche = 5;

// Asks the drive to read at the factor of audio speed. libcdio's image
// drivers (BIN/CUE, cdrdao TOC, NRG) answer DRIVER_OP_UNSUPPORTED (-2), and
// paranoia's cdio_cddap_speed_set() on them -405 (not supported); a drive
// that cannot answers with an error as well. Either way it reads on at its
// own speed, so the answer is not looked at.
void geschwindigkeit_setzen(CdIo_t* p, int faktor)
{
    if (p && faktor > 0)
        cdio_set_speed(p, faktor);
}

// Audio read digitally; the reader opens the drive a second time, so it
// never shares a handle with the worker.
class Cdio_Quelle final : public Cd_Audioquelle {
public:
    explicit Cdio_Quelle(QByteArray geraet, int geschwindigkeit = 0)
        : m_geraet(std::move(geraet)), m_geschwindigkeit(geschwindigkeit)
    {
    }
    ~Cdio_Quelle() override
    {
        if (m_paranoia)
            cdio_paranoia_free(m_paranoia);
        if (m_laufwerk)
            cdio_cddap_close_no_free_cdio(m_laufwerk);
        if (m_cdio)
            cdio_destroy(m_cdio);
    }

    int lesen(qint64 sektor, int n, char* puffer) override
    {
        if (!oeffnen())
            return 0;
        if (sektor != m_naechster) {
            // Paranoia retries for ever where it can read nothing at all
            // (it has nothing to compare with): an unreadable sector where
            // the reading starts ends it here.
            if (!lesbar(sektor)) {
                m_naechster = -1;
                return 0;
            }
            cdio_paranoia_seek(m_paranoia, int32_t(sektor), SEEK_SET);
        }
        for (int i = 0; i < n; ++i) {
            const int16_t* daten = cdio_paranoia_read_limited(m_paranoia, nullptr, paranoia_versuche);
            if (!daten) {
                m_naechster = -1;
                return i;
            }
            std::memcpy(puffer + i * Cd_Sektor_Bytes, daten, size_t(Cd_Sektor_Bytes));
        }
        m_naechster = sektor + n;
        return n;
    }

private:
    // Whether the drive gives the sector at all (read plainly, once).
    bool lesbar(qint64 sektor)
    {
        char puffer[Cd_Sektor_Bytes];
        return cdio_cddap_read(m_laufwerk, puffer, lsn_t(sektor), 1) == 1;
    }

    bool oeffnen()
    {
        if (m_paranoia)
            return true;
        if (m_versucht)
            return false;
        m_versucht = true;
        m_cdio = cdio_oeffnen(m_geraet);
        if (!m_cdio)
            return false;
        m_laufwerk = cdio_cddap_identify_cdio(m_cdio, CDDA_MESSAGE_FORGETIT, nullptr);
        if (!m_laufwerk || cdio_cddap_open(m_laufwerk) != 0)
            return false;
        // libcdio hands audio over as the drive sends it over MMC, in
        // little-endian samples. Paranoia would guess the order from the
        // music instead, and a disc it cannot read far enough (a scratched
        // or cut-short one) makes it guess big-endian: all noise.
        m_laufwerk->bigendianp = 0;
        if (m_geschwindigkeit > 0)
            cdio_cddap_speed_set(m_laufwerk, m_geschwindigkeit); // see geschwindigkeit_setzen()
        m_paranoia = cdio_paranoia_init(m_laufwerk);
        if (!m_paranoia)
            return false;
        // Corrects what it can, but never stalls the music on a bad spot.
        cdio_paranoia_modeset(m_paranoia, PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP);
        return true;
    }

    QByteArray m_geraet;
    int m_geschwindigkeit;
    bool m_versucht = false;
    CdIo_t* m_cdio = nullptr;
    cdrom_drive_t* m_laufwerk = nullptr;
    cdrom_paranoia_t* m_paranoia = nullptr;
    qint64 m_naechster = -1;
};

// What the worker found on the disc.
struct Befund {
    Cd_Inhalt inhalt;
    QStringList titel;
    Cdlaufwerk::Disc_Text disc;
};

// The audio tracks up to the first data track after them (a data session
// after the music ends the music 11400 sectors before it); data tracks
// before the music (a mixed-mode disc) are passed over. A data disc has
// none; so has a table that cannot be read. erster_audio: the number of the
// first audio track.
Cd_Inhalt audiotitel_lesen(CdIo_t* p, track_t& erster_audio)
{
    Cd_Inhalt inhalt;
    const track_t erster = cdio_get_first_track_num(p);
    const track_t zahl = cdio_get_num_tracks(p);
    if (erster == CDIO_INVALID_TRACK || zahl == CDIO_INVALID_TRACK || zahl == 0)
        return {};
    lsn_t leadout = cdio_get_track_lsn(p, CDIO_CDROM_LEADOUT_TRACK);
    erster_audio = erster;
    for (track_t t = erster; t < erster + zahl; ++t) {
        const lsn_t start = cdio_get_track_lsn(p, t);
        if (start == CDIO_INVALID_LSN)
            break;
        if (cdio_get_track_format(p, t) != TRACK_FORMAT_AUDIO) {
            if (inhalt.starts.isEmpty()) {
                erster_audio = track_t(t + 1);
                continue;
            }
            leadout = start - 11400 <= inhalt.starts.last() ? start : start - 11400;
            break;
        }
        inhalt.starts.append(start);
    }
    if (inhalt.starts.isEmpty() || leadout == CDIO_INVALID_LSN || leadout <= inhalt.starts.last())
        return {};
    inhalt.leadout = leadout;
    return inhalt;
}

// The CD-Text of the disc and of its audio tracks, when it has one.
void cd_text_lesen(CdIo_t* p, track_t erster_audio, Befund& b)
{
    cdtext_t* text = cdio_get_cdtext(p);
    if (!text)
        return;
    bool irgendeiner = false;
    for (int i = 0; i < b.inhalt.titelzahl(); ++i) {
        const char* t = cdtext_get_const(text, CDTEXT_FIELD_TITLE, track_t(erster_audio + i));
        b.titel.append(t ? QString::fromUtf8(t).trimmed() : QString());
        irgendeiner = irgendeiner || !b.titel.last().isEmpty();
    }
    if (!irgendeiner)
        b.titel.clear();
    // Track 0 of the CD-Text is the disc itself.
    const auto feld = [text](cdtext_field_t f) {
        const char* t = cdtext_get_const(text, f, 0);
        return t ? QString::fromUtf8(t).trimmed() : QString();
    };
    b.disc = {feld(CDTEXT_FIELD_TITLE), feld(CDTEXT_FIELD_PERFORMER)};
}

Befund inhalt_lesen(CdIo_t* p)
{
    Befund b;
    track_t erster_audio = 0;
    b.inhalt = audiotitel_lesen(p, erster_audio);
    if (b.inhalt.titelzahl() > 0)
        cd_text_lesen(p, erster_audio, b);
    return b;
}

class Cdio_Laufwerk final : public Cdlaufwerk {
public:
    explicit Cdio_Laufwerk(QByteArray geraet) : m_geraet(std::move(geraet)) {}
    ~Cdio_Laufwerk() override
    {
        {
            std::lock_guard l(m);
            m_halt = true;
        }
        m_wecker.notify_all();
        if (m_faden.joinable())
            m_faden.join();
    }

    bool medium_da() override { return nachsehen(); }
    Cd_Inhalt inhalt() override
    {
        if (!nachsehen())
            return {};
        std::lock_guard l(m);
        return m_befund.inhalt;
    }
    QStringList cd_text_titel() override
    {
        if (!nachsehen())
            return {};
        std::lock_guard l(m);
        return m_befund.titel;
    }
    Disc_Text cd_text_disc() override
    {
        if (!nachsehen())
            return {};
        std::lock_guard l(m);
        return m_befund.disc;
    }
    Cd_Stand stand() override
    {
        const bool da = nachsehen();
        std::lock_guard l(m);
        if (m_tuer_offen)
            return {Cd_Modus::Tuer_offen, 0, 0};
        if (!da)
            return {};
        const Cd_Wiedergabe::Stand w = m_wiedergabe.stand();
        const Cd_Inhalt& d = m_befund.inhalt;
        int titel = 1;
        while (titel < d.titelzahl() && d.start_ms(titel + 1) <= w.position_ms)
            ++titel;
        return {w.modus, w.position_ms, titel};
    }
    void tuer_oeffnen() override
    {
        m_wiedergabe.stop();
        std::lock_guard l(m);
        m_tuer_offen = true;
        m_auftrag_auf = true;
        m_befund = {};
        starten();
        m_wecker.notify_all();
    }
    void tuer_schliessen() override
    {
        std::lock_guard l(m);
        m_tuer_offen = false;
        m_auftrag_zu = true;
        starten();
        m_wecker.notify_all();
    }
    void abspielen(qint64 von_ms, qint64 bis_ms) override
    {
        if (!nachsehen())
            return;
        const auto [von, bis] = bereich(von_ms, bis_ms);
        m_wiedergabe.abspielen(quelle(), von, bis);
    }
    void pause() override { m_wiedergabe.pause(); }
    void fortsetzen() override
    {
        if (nachsehen())
            m_wiedergabe.fortsetzen();
    }
    void stop() override { m_wiedergabe.stop(); }
    void suchen(qint64 ms) override
    {
        if (!nachsehen())
            return;
        const auto [von, bis] = bereich(ms, -1);
        m_wiedergabe.suchen(quelle(), von, bis);
    }
    void lesegeschwindigkeit(int faktor) override
    {
        std::lock_guard l(m);
        if (faktor == m_geschwindigkeit)
            return;
        m_geschwindigkeit = faktor;
        m_auftrag_geschwindigkeit = true;
        starten();
        m_wecker.notify_all();
    }

private:
    std::shared_ptr<Cdio_Quelle> quelle()
    {
        std::lock_guard l(m);
        return std::make_shared<Cdio_Quelle>(m_geraet, m_geschwindigkeit);
    }

    std::pair<qint64, qint64> bereich(qint64 von_ms, qint64 bis_ms)
    {
        std::lock_guard l(m);
        const Cd_Inhalt& d = m_befund.inhalt;
        const qint64 ende = d.start_ms(1) + d.gesamt_ms();
        const qint64 von = std::clamp(von_ms, d.start_ms(1), ende);
        return {von, bis_ms < 0 ? ende : std::clamp(bis_ms, von, ende)};
    }

    // Whether a disc is in, as last found; asks the worker to look again
    // when the last look is a second old. A changed disc stops the play.
    bool nachsehen()
    {
        std::unique_lock l(m);
        starten();
        if (!m_gefragt || Uhr::now() - *m_gefragt >= std::chrono::milliseconds(900)) {
            m_gefragt = Uhr::now();
            m_auftrag_pruefen = true;
            m_wecker.notify_all();
        }
        if (m_gesehen != m_stand_nr) {
            m_gesehen = m_stand_nr;
            const qint64 start = m_befund.inhalt.start_ms(1);
            l.unlock();
            m_wiedergabe.zuruecksetzen(start);
            l.lock();
        }
        return !m_tuer_offen && m_befund.inhalt.titelzahl() > 0;
    }

    // Under m.
    void starten()
    {
        if (!m_faden.joinable())
            m_faden = std::thread([this] { arbeiten(); });
    }

    // What the calls asked the worker for.
    struct Auftrag {
        bool auf = false;
        bool zu = false;
        bool tempo = false;
        int geschwindigkeit = 0;
        bool tuer_offen = false;
    };

    void arbeiten()
    {
        std::unique_lock l(m);
        while (!m_halt) {
            m_wecker.wait(l, [this] {
                return m_halt || m_auftrag_auf || m_auftrag_zu || m_auftrag_pruefen || m_auftrag_geschwindigkeit;
            });
            if (m_halt)
                break;
            const Auftrag auftrag = auftrag_nehmen();
            l.unlock();
            std::optional<Befund> befund = ausfuehren(auftrag);
            l.lock();
            if (befund)
                uebernehmen(std::move(*befund));
        }
        l.unlock();
        if (m_griff)
            cdio_destroy(m_griff);
    }

    // Under m.
    Auftrag auftrag_nehmen()
    {
        Auftrag a;
        a.auf = std::exchange(m_auftrag_auf, false);
        a.zu = std::exchange(m_auftrag_zu, false);
        m_auftrag_pruefen = false;
        a.tempo = std::exchange(m_auftrag_geschwindigkeit, false);
        a.geschwindigkeit = m_geschwindigkeit;
        a.tuer_offen = m_tuer_offen;
        return a;
    }

    // Talks to the drive; answers what it found on the disc when the table
    // was read.
    std::optional<Befund> ausfuehren(const Auftrag& a)
    {
        if (a.auf) {
            tuer_auf();
            return std::nullopt;
        }
        // An image is not put in by hand: it waits for the door to close.
        if (a.tuer_offen && ist_abbild(m_geraet))
            return std::nullopt;
        if (a.zu)
            tuer_zu();
        return disc_ansehen(a.tempo, a.geschwindigkeit);
    }

    void griff_weg()
    {
        if (m_griff) {
            cdio_destroy(m_griff);
            m_griff = nullptr;
        }
    }

    void tuer_auf()
    {
        griff_weg();
        // An image has no door: it is only put aside until closed.
        if (!ist_abbild(m_geraet))
            cdio_eject_media_drive(m_geraet.constData());
        m_neu_lesen = true;
    }

    void tuer_zu()
    {
        griff_weg();
        driver_id_t treiber = DRIVER_DEVICE;
        if (!ist_abbild(m_geraet))
            cdio_close_tray(m_geraet.constData(), &treiber);
        m_neu_lesen = true;
    }

    // Opens the drive when it is not open, sets the read speed of a drive
    // opened anew or when asked, and reads the table of a disc not read yet.
    std::optional<Befund> disc_ansehen(bool tempo, int geschwindigkeit)
    {
        if (!m_griff) {
            m_griff = cdio_oeffnen(m_geraet);
            tempo = true; // a new disc, or the drive opened again
        }
        // The table is read again only when the drive says the disc
        // changed; libcdio keeps the one it read with the handle.
        if (m_griff && !m_neu_lesen && cdio_get_media_changed(m_griff) != 0) {
            cdio_destroy(m_griff);
            m_griff = cdio_oeffnen(m_geraet);
            m_neu_lesen = true;
        }
        if (m_griff && tempo)
            geschwindigkeit_setzen(m_griff, geschwindigkeit);
        if (!m_griff || !m_neu_lesen)
            return std::nullopt;
        Befund befund = inhalt_lesen(m_griff);
        m_neu_lesen = false;
        cdio_get_media_changed(m_griff); // the change just read is seen
        return befund;
    }

    // Under m. A changed table is a new disc for the calls (nachsehen()).
    void uebernehmen(Befund befund)
    {
        if (!(befund.inhalt == m_befund.inhalt)) {
            m_befund = std::move(befund);
            ++m_stand_nr;
        }
        if (m_befund.inhalt.titelzahl() > 0)
            m_tuer_offen = false; // a disc was put in by hand
    }

    const QByteArray m_geraet;
    Cd_Wiedergabe m_wiedergabe;
    std::mutex m;
    std::condition_variable m_wecker;
    std::thread m_faden;
    // under m:
    bool m_halt = false;
    bool m_auftrag_auf = false;
    bool m_auftrag_zu = false;
    bool m_auftrag_pruefen = false;
    bool m_auftrag_geschwindigkeit = false;
    int m_geschwindigkeit = 0;
    bool m_tuer_offen = false;
    Befund m_befund;
    quint64 m_stand_nr = 0;
    quint64 m_gesehen = 0;
    std::optional<Uhr::time_point> m_gefragt;
    // the worker's own:
    CdIo_t* m_griff = nullptr;
    bool m_neu_lesen = true;
};

} // namespace

namespace {
void cdio_leiser()
{
    // Messages of libcdio about a missing drive, or an image driver's
    // warnings, are no business of the log.
    cdio_loglevel_default = CDIO_LOG_ERROR;
}
} // namespace

std::unique_ptr<Cdlaufwerk> Cd_Geraet_oeffnen(const QByteArray& geraet)
{
    cdio_leiser();
    return std::make_unique<Cdio_Laufwerk>(geraet);
}

std::shared_ptr<Cd_Audioquelle> Cd_Geraet_Quelle(const QByteArray& geraet, int geschwindigkeit)
{
    cdio_leiser();
    return std::make_shared<Cdio_Quelle>(geraet, geschwindigkeit);
}

Cdlaufwerk* Cd_Geraet_finden()
{
    cdio_leiser();
    const QByteArray benannt = qgetenv("PLMK_CD_DEVICE");
    if (!benannt.isEmpty()) {
        static Cdio_Laufwerk laufwerk(benannt);
        return &laufwerk;
    }
    char** geraete = cdio_get_devices(DRIVER_DEVICE);
    QByteArray erstes = geraete && geraete[0] ? QByteArray(geraete[0]) : QByteArray();
    cdio_free_device_list(geraete);
    if (erstes.isEmpty())
        return nullptr;
    static Cdio_Laufwerk laufwerk(erstes);
    return &laufwerk;
}

} // namespace plmk::plattform
