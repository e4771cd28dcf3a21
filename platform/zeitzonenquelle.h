#pragma once
// Where the system keeps its time zone and its zone database: the readings
// the time-zone module makes sense of. Nothing here interprets them, and
// nothing ever changes the process's or the system's zone.

#include <QString>
#include <QStringList>

#include <optional>

namespace plmk::plattform {

// What names the system's zone, in the order it counts.
struct Systemzonenangaben {
    std::optional<QString> tz; // the value of TZ; nothing when TZ is unset
    QString localtime_ziel;    // where the link /etc/localtime points; read only without TZ, empty when no link
    QString etc_timezone;      // the first line of /etc/timezone; read only when neither tells
};

class Zeitzonenquelle {
public:
    virtual ~Zeitzonenquelle() = default;

    // Read afresh at every call: the user may change the zone while the
    // program runs.
    virtual Systemzonenangaben systemzone() const = 0;

    // The lines of the zone database's "tzdata.zi" (in TZDIR, else
    // /usr/share/zoneinfo); empty when it cannot be read.
    virtual QStringList zonenliste() const = 0;
};

// The source in use: the system's.
Zeitzonenquelle& Programm_Zeitzonen();

// Puts another source in place (tests); nullptr goes back to the system's.
// Returns the one put in place before.
Zeitzonenquelle* Zeitzonen_ersetzen(Zeitzonenquelle* quelle);

// The backend: the environment and the files above (zeitzonenquelle_system).
// A missing file reads as nothing, so it needs no null backend.
Zeitzonenquelle& System_Zeitzonen();

} // namespace plmk::plattform
