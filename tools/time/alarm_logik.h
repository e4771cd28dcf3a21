#pragma once
// The alarm's state: on or off, its time and the user's message, kept in the
// settings section "Tool_Alarm"; and, while on, whether a check fires it.

#include "alarm_regel.h"
#include "benutzermeldung.h"

namespace plmk {

class Alarm {
public:
    Alarm();

    // Reads the alarm time and the message (vorgabe: the default message).
    void laden(const QString& meldung_vorgabe);
    // Whether the alarm was on when the program last ran.
    static bool war_an();

    bool ist_an() const { return m_an; }
    // Both store the status; switched on, the first check fires only inside
    // the alarm minute.
    void einschalten();
    void ausschalten();

    int stunde() const { return m_stunde; }
    int minute() const { return m_minute; }
    // Off only: moves the hour and the minute, each wrapping on its own, and
    // stores them.
    void zeit_aendern(int stunden, int minuten);

    const QString& meldung() const { return m_meldung.text(); }
    void meldung_setzen(const QString& text) { m_meldung.setzen(text); }

    // One check at the local time jetzt: true when the alarm fires now.
    bool pruefen(const QDateTime& jetzt);

private:
    bool m_an = false;
    int m_stunde = 0;
    int m_minute = 0;
    Benutzermeldung m_meldung;
    Alarmregel m_regel;
};

} // namespace plmk
