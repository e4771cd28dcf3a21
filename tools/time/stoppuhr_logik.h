#pragma once
// The stopwatch's arithmetic: it counts up to 24:00:00 and reads the time
// from a monotonic clock, so late timer ticks do not slow it.

#include <QtGlobal>

namespace plmk {

class Stoppuhrzaehler {
public:
    static constexpr qint64 grenze = 24 * 3600;

    qint64 sekunden(qint64 jetzt_ms) const; // whole seconds, at most 24:00:00
    bool laeuft() const { return m_laeuft; }
    // Stopped with a measurement to clear: started since the last "new".
    bool neu_moeglich() const { return !m_laeuft && m_benutzt; }
    // Stopped at 24:00:00: it cannot start again before "new".
    bool an_der_grenze() const { return !m_laeuft && m_vorher_ms >= grenze * 1000; }

    void starten(qint64 jetzt_ms);
    void anhalten(qint64 jetzt_ms);
    void neu();
    void setzen(qint64 sekunden);

    // While running: true once, when 24:00:00 is reached; then stopped there.
    bool grenze_erreicht(qint64 jetzt_ms);

    qint64 bis_zur_naechsten_sekunde(qint64 jetzt_ms) const;

private:
    qint64 gemessen_ms(qint64 jetzt_ms) const;

    qint64 m_vorher_ms = 0; // measured before the current run
    qint64 m_start_ms = 0;
    bool m_laeuft = false;
    bool m_benutzt = false;
};


} // namespace plmk
