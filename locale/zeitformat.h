#pragma once
#include <QDate>
#include <QTime>

#include "gebietsschema_system.h"

namespace plmk {

// Formats a date and time with a strftime format and the names of a locale.
// Covers what the C library's locales use for dates and times: %d %e %m %y %Y
// %C %H %I %k %l %M %S %p %P %a %A %b %B %h %D %F %T %R %r %x %X %n %t %%, the
// E and O modifiers (read as the plain conversion) and the '-', '_', '0' and
// '^' flags. Unknown conversions are copied as they stand.
QString zeit_formatieren(const QString& format, const QDate& datum, const QTime& zeit,
                         const plattform::Systemformate& formate);

} // namespace plmk
