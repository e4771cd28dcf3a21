#pragma once
// The countdown's arithmetic. The duration is set in whole seconds with
// +/- buttons that wrap each field without carrying into the next; running,
// the remaining time is read from a monotonic clock, so late timer ticks do
// not stretch it.

#include <QtGlobal>

namespace plmk {

class Countdownzaehler {
public:
    static constexpr qint64 hoechstwert = 23 * 3600 + 59 * 60 + 59;

    enum class Feld { Stunde, Minute, Sekunde };

    // The shown remaining time in seconds (a part second counts as a full one).
    qint64 sekunden(qint64 jetzt_ms) const;
    bool laeuft() const { return m_laeuft; }

    // Stopped only: one field up or down, wrapping within the field; "-"
    // does nothing at 00:00:00.
    void plus(Feld f);
    void minus(Feld f);
    void neu();
    void setzen(qint64 sekunden); // tests and the window

    // Start and stop keep the remaining time; starting at 0 does nothing.
    void starten(qint64 jetzt_ms);
    void anhalten(qint64 jetzt_ms);

    // While running: true once, at the check that finds the time run out; the
    // countdown is stopped at 00:00:00 then.
    bool abgelaufen(qint64 jetzt_ms);

    // Milliseconds until the shown time changes next (for the tick timer).
    qint64 bis_zur_naechsten_sekunde(qint64 jetzt_ms) const;

private:
    qint64 rest_ms(qint64 jetzt_ms) const;
    qint64 gezeigt() const; // whole seconds shown while stopped

    qint64 m_rest_ms = 0; // remaining when stopped, or at the start of the run
    qint64 m_start_ms = 0;
    bool m_laeuft = false;
};

} // namespace plmk
