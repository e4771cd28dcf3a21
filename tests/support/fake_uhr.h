#pragma once
// The test clock: it stands still at the instant the test sets and moves only
// when the test moves it; setting it may be refused like on a desktop without
// the right. Uhr_Ersatz puts it in place for a scope.

#include "ersatz.h"
#include "uhr.h"

#include <QDateTime>

namespace plmk::testhilfen {

class Fake_Uhr : public plattform::Uhr {
public:
    QDateTime zeit = QDateTime::fromMSecsSinceEpoch(0); // the instant; read back as local time
    qint64 monoton = 1000;                               // the monotonic clock, ms
    bool verweigern = false;                             // refuse to be set
    QString fehler = QStringLiteral("Interactive authentication required.");

    QDateTime jetzt() const override { return zeit.toLocalTime(); }
    qint64 monoton_ms() const override { return monoton; }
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

    // An instant in ISO form, with its offset ("2025-06-10T07:30:00+02:00").
    void setzen(const QString& iso) { zeit = QDateTime::fromString(iso, Qt::ISODate); }

    // Time passes: the wall clock and the monotonic clock move together.
    void weiter(qint64 ms)
    {
        zeit = zeit.addMSecs(ms);
        monoton += ms;
    }
};

using Uhr_Ersatz = Ersatz<&plattform::Uhr_ersetzen>;

} // namespace plmk::testhilfen
