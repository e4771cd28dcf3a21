#pragma once
// Shared by the zone, clock and world clock tests: TZ set for the length of a
// scope, and instants in UTC (the test clock is fake_uhr.h's).

#include "fake_uhr.h"

#include <QDateTime>
#include <optional>

namespace plmk::testhilfen {

class TZ_setzen {
public:
    explicit TZ_setzen(const std::optional<QByteArray>& wert)
        : m_alt(qEnvironmentVariableIsSet("TZ") ? std::optional(qgetenv("TZ")) : std::nullopt)
    {
        wert ? qputenv("TZ", *wert) : qunsetenv("TZ");
    }
    ~TZ_setzen() { m_alt ? qputenv("TZ", *m_alt) : qunsetenv("TZ"); }

private:
    std::optional<QByteArray> m_alt;
};

inline QDateTime utc(int j, int m, int t, int h = 12, int min = 0, int s = 0)
{
    return QDateTime(QDate(j, m, t), QTime(h, min, s), Qt::UTC);
}

} // namespace plmk::testhilfen
