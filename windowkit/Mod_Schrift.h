#pragma once
// The windows' typeface: Tahoma where it is installed, else DejaVu Sans, which
// has close metrics and ships with every desktop.

#include <QFont>

namespace plmk {

QFont Tahoma(qreal punkte, bool fett = false, bool kursiv = false);

// The largest size, in half-point steps down from punkte and stopping at the
// first step of kleinste or less, at which text is at most platz pixels wide
// in schrift.
qreal Passende_Groesse(const QFont& schrift, const QString& text, int platz, qreal punkte, qreal kleinste);

} // namespace plmk
