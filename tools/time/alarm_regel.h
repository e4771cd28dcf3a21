#pragma once
// When the alarm fires. It fires once per alarm moment: in its minute, or on
// the first check after its moment when that minute was skipped (suspend, the
// start of summer time, a stalled event loop). A repeated hour at the end of
// summer time, or a clock set back within the day, does not fire the same
// moment a second time; a new alarm time fires on the same day.

#include <QDate>
#include <QDateTime>

namespace plmk {

class Alarmregel {
public:
    // Forget the last check (switching on): the first check fires only inside
    // the alarm minute.
    void zuruecksetzen();

    // One check at the local time jetzt for the alarm time stunde:minute.
    // True when the alarm fires now.
    bool pruefen(const QDateTime& jetzt, int stunde, int minute);

    // The first moment of the day whose local time is stunde:minute or later
    // (in a summer-time gap the end of the gap); invalid if the day has none.
    static QDateTime Alarmmoment(const QDate& tag, int stunde, int minute);

private:
    QDateTime m_vorher;  // the last check
    QDateTime m_ausgeloest; // the alarm moment that fired last
    // the alarm moment of one day, worked out once
    QDate m_moment_tag;
    int m_moment_zeit = -1;
    QDateTime m_moment;

    QDateTime moment(const QDate& tag, int stunde, int minute);
};

} // namespace plmk
