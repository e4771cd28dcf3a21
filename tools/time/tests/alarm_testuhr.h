#pragma once
// A clock the tests move by hand.

#include "uhr.h"

namespace plmk::test {

struct Testuhr : plattform::Uhr {
    qint64 wand_ms = 0;    // wall clock, ms since the epoch
    qint64 monoton = 1000; // the monotonic clock

    QDateTime jetzt() const override { return QDateTime::fromMSecsSinceEpoch(wand_ms); }
    qint64 monoton_ms() const override { return monoton; }
    bool verstellen(qint64 ms, QString*) override
    {
        wand_ms += ms;
        return true;
    }
    bool simuliert() const override { return true; }

    void setzen(const QString& iso) { wand_ms = QDateTime::fromString(iso, Qt::ISODate).toMSecsSinceEpoch(); }
    void weiter(qint64 ms)
    {
        wand_ms += ms;
        monoton += ms;
    }
};

} // namespace plmk::test
