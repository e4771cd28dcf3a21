// The system clock. Setting it goes through systemd-timedated, which asks the
// user through polkit; without timedated a process that holds the right sets
// it directly. The only D-Bus user among the clocks: it lives in the D-Bus
// target.

#include "uhr.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDateTime>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace plmk::plattform {

namespace {

class System final : public Uhr {
public:
    QDateTime jetzt() const override { return QDateTime::currentDateTime(); }
    qint64 monoton_ms() const override { return Startzeit_ms(); }
    bool simuliert() const override { return false; }

    bool verstellen(qint64 ms, QString* fehler) override
    {
        QDBusConnection bus = QDBusConnection::systemBus();
        if (bus.isConnected()) {
            QDBusInterface timedate(QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("/org/freedesktop/timedate1"),
                                    QStringLiteral("org.freedesktop.timedate1"), bus);
            if (timedate.isValid()) {
                // Relative: the shift is applied to the clock as it is when the
                // change is made; interactive: polkit may ask for a password,
                // so the answer may take as long as the user types (the
                // default 25 s would report a change that still happens as
                // refused).
                timedate.setTimeout(5 * 60 * 1000);
                QDBusReply<void> antwort = timedate.call(QStringLiteral("SetTime"), qlonglong(ms) * 1000, true, true);
                if (antwort.isValid())
                    return true;
                if (fehler)
                    *fehler = antwort.error().message();
                return false;
            }
        }
        timespec ts{};
        ::clock_gettime(CLOCK_REALTIME, &ts);
        qint64 ns = qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec + ms * 1000000;
        ts.tv_sec = time_t(ns / 1000000000);
        ts.tv_nsec = long(ns % 1000000000);
        if (::clock_settime(CLOCK_REALTIME, &ts) == 0)
            return true;
        if (fehler)
            *fehler = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
};

} // namespace

Uhr& Systemuhr()
{
    static System uhr;
    return uhr;
}

} // namespace plmk::plattform
