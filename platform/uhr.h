#pragma once
// The program's clock. Every tool reads the time here, so tests can put in a
// clock of their own, and the clock and date buttons set the system clock
// through it. With PLMK_SIMULATED_CLOCK=1 setting the clock only shifts a
// clock inside the program: tests and demos never touch the machine's clock.

#include <QDateTime>
#include <QString>

namespace plmk::plattform {

class Uhr {
public:
    virtual ~Uhr() = default;

    // Local date and time now.
    virtual QDateTime jetzt() const = 0;

    // Milliseconds of a clock that only moves forward and keeps counting
    // during suspend (CLOCK_BOOTTIME): for measuring elapsed time.
    virtual qint64 monoton_ms() const = 0;

    // Moves the clock by the given number of milliseconds (the clock and date
    // buttons). Returns false with a message for the user when the system
    // refuses (no right, automatic time synchronisation on).
    virtual bool verstellen(qint64 ms, QString* fehler) = 0;

    // Whether this clock only pretends to set the system clock.
    virtual bool simuliert() const = 0;
};

// The clock in use: the simulated one when PLMK_SIMULATED_CLOCK=1, else the
// system's.
Uhr& Programm_Uhr();

// Puts another clock in place (tests); nullptr goes back to the default. The
// caller keeps ownership. Returns the clock put in place before (nullptr: the
// default), so a scope can give it back.
Uhr* Uhr_ersetzen(Uhr* uhr);

// The backends, for tests that want one explicitly: the system's (uhr_system,
// in the D-Bus target) and the simulated one (uhr_simuliert).
Uhr& Systemuhr();
Uhr& Simulierte_Uhr();

// CLOCK_BOOTTIME in milliseconds: the monotonic clock of both backends.
qint64 Startzeit_ms();

} // namespace plmk::plattform
