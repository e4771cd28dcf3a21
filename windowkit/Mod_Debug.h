#pragma once
// The debug log: one line per window event, kept only with "/debug".

#include <QString>
#include <QStringList>
#include <functional>

namespace plmk {

// Adds "time: window: event" when Debugmodus is on; the time in the locale's
// long time format.
void Debug_Eintrag(const QString& fenster, const QString& ereignis);

// The log keeps the latest lines only: a day of window events, not a leak.
constexpr qsizetype Debug_Zeilen_hoechstens = 5000;

// The lines so far (the debug window shows them from the start), their times
// in the locale's long time format.
QStringList Debug_Zeilen();

// Called with every new line (the debug window appends it).
void Debug_Zuhoerer_setzen(std::function<void(const QString&)> zuhoerer);

void Debug_zuruecksetzen();

} // namespace plmk
