#pragma once
// The time of the countdown and the stopwatch as shown.

#include <QString>

namespace plmk {

// hh, mm and ss with two digits each, joined by the separator.
QString Zeit_formatieren(qint64 sekunden, const QString& trenner);

} // namespace plmk
