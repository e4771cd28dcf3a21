#pragma once
// Shared by the zone, clock and world clock tests: a clock standing still at
// a chosen instant, and TZ set for the length of a scope.

#include "uhr.h"

#include <QDateTime>
#include <optional>

namespace plmk::testhilfen {

class Feste_Uhr : public plattform::Uhr {
public:
    QDateTime zeit;          // the instant; read back as local time
    bool verweigern = false; // refuse to be set, like a desktop without the right
    QString fehler = QStringLiteral("Interactive authentication required.");

    QDateTime jetzt() const override { return zeit.toLocalTime(); }
    qint64 monoton_ms() const override { return 0; }
    bool simuliert() const override { return true; }
    bool verstellen(qint64 ms, QString* f) override
    {
        if (verweigern) {
            if (f)
                *f = fehler;
            return false;
        }
        zeit = zeit.addMSecs(ms);
        return true;
    }
};

// Puts the fake clock in place for a scope.
class Uhr_ersetzen {
public:
    explicit Uhr_ersetzen(plattform::Uhr* uhr) { plattform::Programmuhr_ersetzen(uhr); }
    ~Uhr_ersetzen() { plattform::Programmuhr_ersetzen(nullptr); }
};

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
