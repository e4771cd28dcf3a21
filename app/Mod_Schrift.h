#pragma once
// The windows' typeface: Tahoma where it is installed, else DejaVu Sans, which
// has close metrics and ships with every desktop.

#include <QFont>

namespace plmk {

QFont Tahoma(qreal punkte, bool fett = false, bool kursiv = false);

} // namespace plmk
