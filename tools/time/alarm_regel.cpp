#include "alarm_regel.h"

namespace plmk {

void Alarmregel::zuruecksetzen()
{
    m_vorher = QDateTime();
}

QDateTime Alarmregel::Alarmmoment(const QDate& tag, int stunde, int minute)
{
    const QTime ziel(stunde, minute);
    // Walk the day's minutes as instants: local time skips forward in a gap
    // and repeats in the hour after the end of summer time; the first instant
    // that reaches the alarm time is the moment.
    const QDateTime anfang = tag.startOfDay();
    const QDateTime ende = tag.addDays(1).startOfDay();
    if (!anfang.isValid() || !ende.isValid())
        return {};
    // Jump close first (a day has at most 25 hours), then step by minutes.
    qint64 t = anfang.toMSecsSinceEpoch() + qint64(ziel.msecsSinceStartOfDay()) - 2 * 3600 * 1000;
    if (t < anfang.toMSecsSinceEpoch())
        t = anfang.toMSecsSinceEpoch();
    for (; t < ende.toMSecsSinceEpoch(); t += 60 * 1000) {
        const QDateTime d = QDateTime::fromMSecsSinceEpoch(t);
        if (d.date() == tag && d.time() >= ziel) {
            // Back to the exact second where the time begins (whole-hour
            // offsets keep minute steps on the minute; others need this).
            qint64 s = t;
            while (s - 1000 >= anfang.toMSecsSinceEpoch()) {
                const QDateTime v = QDateTime::fromMSecsSinceEpoch(s - 1000);
                if (v.date() != tag || v.time() < ziel)
                    break;
                s -= 1000;
            }
            return QDateTime::fromMSecsSinceEpoch(s);
        }
    }
    return {};
}

QDateTime Alarmregel::moment(const QDate& tag, int stunde, int minute)
{
    const int zeit = stunde * 60 + minute;
    if (m_moment_tag != tag || m_moment_zeit != zeit) {
        m_moment_tag = tag;
        m_moment_zeit = zeit;
        m_moment = Alarmmoment(tag, stunde, minute);
    }
    return m_moment;
}

bool Alarmregel::pruefen(const QDateTime& jetzt_roh, int stunde, int minute)
{
    const QDateTime jetzt = jetzt_roh.toLocalTime();
    const QDateTime vorher = m_vorher;
    m_vorher = jetzt;

    // The days in question: today, and the day of the last check when a
    // day change was skipped (an alarm just before midnight).
    QList<QDate> tage;
    if (vorher.isValid() && vorher.date() < jetzt.date())
        tage.append(vorher.date());
    tage.append(jetzt.date());

    for (const QDate& tag : tage) {
        const QDateTime a = moment(tag, stunde, minute);
        if (!a.isValid() || a > jetzt || a == m_ausgeloest)
            continue;
        const bool in_der_minute = jetzt < a.addSecs(60);
        const bool uebersprungen = vorher.isValid() && vorher < a;
        if (in_der_minute || uebersprungen) {
            m_ausgeloest = a;
            return true;
        }
    }
    return false;
}

} // namespace plmk
