/*
 * Carries out the session's commands on the worker thread and drives one playback stream.
 * ausfuehren changes the Bereich, and anlegen opens the stream once a range waits for it. weiter,
 * called once per loop pass, either moves a silent position with the clock or writes what the
 * Vorleser read ahead, drains the stream at the range's end and turns the server's latency into a
 * heard position. Every path ends in m_zuletzt, the Schnappschuss the worker publishes. Only the
 * constructor and verstummen set m_still, and nothing clears it, so a session that falls silent
 * stays silent until it is closed.
 */
#include "cd_strom.h"

namespace plmk::plattform::wiedergabe {

namespace {

// Matches the sectors' layout: 16-bit little-endian stereo at 44.1 kHz, 4 bytes a frame; the
// stream and the latency-to-bytes conversion both use it.
const pa_sample_spec cd_format{PA_SAMPLE_S16LE, 44100, 2};

} // namespace

Cd_Strom::Cd_Strom(pa_mainloop* schleife, std::function<bool()> halt, std::atomic<bool>& hoerbar,
                   std::mutex& lese_sperre)
    : m_schleife(schleife), m_halt(std::move(halt)), m_hoerbar(hoerbar), m_lese_sperre(lese_sperre)
{
    m_ctx = pulse::verbinden(m_schleife, m_halt, 3000);
    // A failed connection makes the whole session silent from the start; m_hoerbar tells the
    // window thread which.
    m_still = m_ctx == nullptr;
    m_hoerbar = !m_still;
}

void Cd_Strom::ausfuehren(Befehl& c)
{
    switch (c.art) {
    case Befehl::Art::Bereich:
        bereich_setzen(c);
        break;
    case Befehl::Art::Pause:
        pause();
        break;
    case Befehl::Art::Fort:
        fortsetzen();
        break;
    }
}

void Cd_Strom::bereich_setzen(Befehl& c)
{
    // A drain still pending belongs to the old range; cancelling it keeps its callback from
    // marking the new range as played out.
    leeren_abbrechen();
    Bereich& b = m_b;
    b.quelle = std::move(c.quelle);
    b.da = true;
    b.fertig = false;
    b.spielt = c.spielen;
    b.von_ms = c.von_ms;
    // An end before the start collapses the range: von 5000 and bis 3000 give ende_ms 5000, so the
    // range ends at once.
    b.ende_ms = std::max(c.von_ms, c.bis_ms);
    b.basis = b.lesen = Cd_ms_bytes(c.von_ms);
    b.ende = std::max(b.basis, Cd_ms_bytes(b.ende_ms));
    b.geschrieben = 0;
    b.still_ms = c.von_ms;
    b.still_seit = Uhr::now();
    // With the anchor open, the position reads as von_ms until the server shows what it played
    // after the new start.
    b.anker_ms = c.von_ms;
    b.anker_offen = true;
    b.begonnen = false;
    // What was read ahead belongs to the old range.
    leser_weg();
    // Silent sessions read nothing; the wakeup lets the reader's news end the worker's poll.
    if (!m_still)
        m_leser = std::make_unique<Vorleser>(b.quelle, m_lese_sperre, b.basis, b.ende,
                                             [ml = m_schleife] { pa_mainloop_wakeup(ml); });
    // laeuft is false, so the window sees von_ms standing still until the server gives a position.
    m_zuletzt = {b.spielt ? Cd_Modus::Spielt : Cd_Modus::Pause, c.von_ms, Uhr::now(), false, c.von_ms};
    if (m_st) {
        // What is still queued belongs to the old range.
        if (pa_operation* op = pa_stream_flush(m_st, nullptr, nullptr))
            pa_operation_unref(op);
        // A seek corks the flushed stream so it refills without sound; a play uncorks it.
        korken(!b.spielt);
    }
}

void Cd_Strom::pause()
{
    // Only while playing, so a second pause keeps the anchor already set.
    if (!m_b.spielt)
        return;
    leeren_abbrechen();
    // The anchor becomes the position heard at the pause: the silent clock, or the last snapshot
    // moved on by the time since.
    m_b.anker_ms = m_still ? m_b.still_position() : m_zuletzt.jetzt();
    m_b.anker_offen = true;
    m_b.still_ms = m_b.still_position();
    m_b.spielt = false;
    korken(true);
}

void Cd_Strom::fortsetzen()
{
    // Nothing to resume without a range or after it played out; only a new Bereich command plays
    // again.
    if (m_b.spielt || !m_b.da || m_b.fertig)
        return;
    m_b.spielt = true;
    // The position holds at anker_ms until position_lesen records what the server had played when
    // playing restarted.
    m_b.anker_offen = true;
    m_b.still_seit = Uhr::now();
    korken(false);
}

bool Cd_Strom::anlegen()
{
    // Answers true with nothing done when silent, without a range, past its end or with a stream
    // already open.
    if (m_still || !m_b.da || m_b.fertig || m_st)
        return true;
    pa_proplist* p = pa_proplist_new();
    pa_proplist_sets(p, PA_PROP_MEDIA_ROLE, "music");
    // This property lets the CD audio line find this stream among the server's sink inputs.
    pa_proplist_sets(p, Cd_Strom_Eigenschaft, "1");
    const auto flags = pa_stream_flags_t(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE
                                         | PA_STREAM_ADJUST_LATENCY | (m_b.spielt ? 0 : PA_STREAM_START_CORKED));
    // A second on the server rides out a worker or a server kept waiting on
    // a busy machine; seeks and pauses stay quick (a seek flushes it, a pause
    // corks it), and the position takes it off.
    m_st = pulse::abspielstrom(m_schleife, m_ctx, "CD", cd_format, p, 1000000, flags, m_halt, 3000);
    pa_proplist_free(p);
    // A refused stream makes the session silent; false stops the worker only when the halt ended
    // the wait.
    if (!m_st) {
        if (m_halt())
            return false;
        verstummen();
    }
    return true;
}

void Cd_Strom::ausfall_pruefen()
{
    // A failed stream or context lets the rest of the range play silently from the position last
    // heard.
    if (m_st && (!PA_STREAM_IS_GOOD(pa_stream_get_state(m_st)) || !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_ctx))))
        verstummen();
}

Cd_Strom::Schritt Cd_Strom::weiter()
{
    if (m_still)
        return still_weiter();
    if (m_st && m_b.da && !m_b.fertig)
        return hoerbar_weiter();
    // The default step sleeps until woken and publishes nothing.
    return {};
}

Cd_Strom::Schritt Cd_Strom::still_weiter()
{
    Bereich& b = m_b;
    Schritt schritt;
    if (b.da && b.spielt && !b.fertig) {
        const qint64 p = b.still_position();
        if (p >= b.ende_ms) {
            b.fertig = true;
            b.spielt = false;
            b.still_ms = b.ende_ms;
        } else {
            // Wakes at the end or at least once a second: 400 ms left gives a 400 ms wait.
            schritt.warte_ms = int(std::min<qint64>(b.ende_ms - p, 1000));
        }
    }
    const Cd_Modus modus = b.spielt ? Cd_Modus::Spielt : (b.da && !b.fertig ? Cd_Modus::Pause : Cd_Modus::Gestoppt);
    m_zuletzt = {modus, b.still_position(), Uhr::now(), b.spielt, b.ende_ms};
    schritt.melden = b.da;
    return schritt;
}

Cd_Strom::Schritt Cd_Strom::hoerbar_weiter()
{
    vorgelesenes_schreiben();
    // Once every byte of the range is written, a drain is asked for once; its callback sets
    // m_geleert when the server has played everything.
    if (m_b.spielt && m_b.lesen >= m_b.ende && !m_leeren && !m_geleert) {
        m_leeren = pa_stream_drain(
            m_st, [](pa_stream*, int, void* u) { *static_cast<bool*>(u) = true; }, &m_geleert);
    }
    if (m_geleert) {
        ausgelaufen();
        return {-1, true};
    }
    position_lesen();
    // While playing, wakes every 100 ms to refresh the position; paused, only events wake it.
    return {m_b.spielt ? 100 : -1, true};
}

// Fills what the server takes from what was read ahead, up to the end; a
// start waits until enough is read.
void Cd_Strom::vorgelesenes_schreiben()
{
    Bereich& b = m_b;
    // Without a reader, the range counts as ended at the byte reached.
    const Vorleser::Lage lage = m_leser ? m_leser->lage() : Vorleser::Lage{0, true, b.lesen};
    if (lage.zu_ende && lage.ende < b.ende) {
        // The source ends early (a short file, a read error): so does the play.
        b.ende = lage.ende;
        b.ende_ms = std::max(b.von_ms, Cd_bytes_ms(b.ende));
    }
    // Writing starts once Start_Vorrat is read or the source is done, and stays started for this
    // range.
    b.begonnen = b.begonnen || lage.zu_ende || lage.vorrat >= Vorleser::Start_Vorrat;
    while (b.begonnen && m_leser && b.lesen < b.ende) {
        const size_t frei = pa_stream_writable_size(m_st);
        // size_t(-1) is the library's error answer; fewer than 4 bytes can't hold a frame.
        if (frei == size_t(-1) || frei < 4)
            break;
        // Whole frames only: 10002 bytes free and 20000 left give 10000.
        const qint64 wollen = std::min<qint64>(qint64(frei), b.ende - b.lesen) / 4 * 4;
        m_puffer.resize(size_t(wollen));
        const qint64 da = m_leser->nehmen(m_puffer.data(), wollen);
        // An empty buffer ends the pass; the reader's wakeup on m_hungrig starts the next one.
        if (da <= 0 || pa_stream_write(m_st, m_puffer.data(), size_t(da), nullptr, 0, PA_SEEK_RELATIVE) < 0)
            break;
        b.lesen += da;
        b.geschrieben += da;
    }
}

// The server has played the range to its end.
void Cd_Strom::ausgelaufen()
{
    // The drain is done; releasing it keeps the next range from seeing a finished operation.
    if (m_leeren) {
        pa_operation_unref(m_leeren);
        m_leeren = nullptr;
    }
    m_geleert = false;
    m_b.fertig = true;
    m_b.spielt = false;
    korken(true);
    m_zuletzt = {Cd_Modus::Gestoppt, m_b.ende_ms, Uhr::now(), false, m_b.ende_ms};
}

// The position heard: what was written less what the server still holds.
void Cd_Strom::position_lesen()
{
    Bereich& b = m_b;
    pa_usec_t lat = 0;
    int negativ = 0;
    const pa_timing_info* ti = pa_stream_get_timing_info(m_st);
    if (pa_stream_get_latency(m_st, &lat, &negativ) == 0) {
        // A negative latency counts as nothing held; 300000 bytes written and 0.5 s held (88200
        // bytes) give 211800 played.
        const qint64 offen = negativ ? 0 : qint64(pa_usec_to_bytes(lat, &cd_format));
        const qint64 gespielt = std::max<qint64>(0, b.geschrieben - offen);
        // The first reading after a (re)start, with writing begun, fixes the anchor that later
        // readings count from.
        if (b.spielt && b.anker_offen && b.begonnen) {
            b.anker_gespielt = gespielt;
            b.anker_offen = false;
        }
        // laeuft only once the anchor is fixed and the server reports playing; the limit is what
        // was written, so the window's clock never passes it.
        m_zuletzt = {b.spielt ? Cd_Modus::Spielt : Cd_Modus::Pause, b.position(gespielt), Uhr::now(),
                     b.spielt && !b.anker_offen && ti && ti->playing, b.position(b.geschrieben)};
    } else {
        // Without a latency reading, the position freezes where the window's clock had it.
        m_zuletzt.modus = b.spielt ? Cd_Modus::Spielt : Cd_Modus::Pause;
        m_zuletzt.position_ms = m_zuletzt.jetzt();
        m_zuletzt.zeit = Uhr::now();
        m_zuletzt.laeuft = false;
    }
}

void Cd_Strom::leser_weg()
{
    if (m_leser) {
        m_leser->aufhoeren();
        // A reader's destructor joins its thread, which may still be in a read; it is parked
        // instead of waited for.
        m_alte_leser.push_back(std::move(m_leser));
    }
    // Only readers whose thread has finished are freed, so this never blocks the worker.
    std::erase_if(m_alte_leser, [](const std::unique_ptr<Vorleser>& v) { return v->beendet(); });
}

void Cd_Strom::leeren_abbrechen()
{
    if (m_leeren) {
        pa_operation_cancel(m_leeren);
        pa_operation_unref(m_leeren);
        m_leeren = nullptr;
    }
    m_geleert = false;
}

void Cd_Strom::korken(bool an)
{
    if (m_st)
        if (pa_operation* op = pa_stream_cork(m_st, an ? 1 : 0, nullptr, nullptr))
            pa_operation_unref(op);
}

void Cd_Strom::strom_weg()
{
    leeren_abbrechen();
    pulse::strom_schliessen(m_st);
    m_st = nullptr;
}

// The server went away: play on silently from where the sound stopped.
void Cd_Strom::verstummen()
{
    leser_weg(); // silent playing reads nothing
    strom_weg();
    pulse::trennen(m_ctx);
    m_ctx = nullptr;
    m_still = true;
    m_hoerbar = false;
    // The silent clock takes over from the position last heard, so the range plays on without a
    // jump.
    m_b.still_ms = m_zuletzt.jetzt();
    m_b.still_seit = Uhr::now();
}

void Cd_Strom::schliessen()
{
    // The readers go first: their threads call pa_mainloop_wakeup on the loop, and their
    // destructors join them.
    m_leser.reset();
    m_alte_leser.clear();
    strom_weg();
    pulse::trennen(m_ctx);
    m_ctx = nullptr;
}

} // namespace plmk::plattform::wiedergabe
