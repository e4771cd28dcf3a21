#include "zaehlerzeit.h"

namespace plmk {

QString Zeit_formatieren(qint64 sekunden, const QString& trenner)
{
    const auto zwei = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return zwei(sekunden / 3600) + trenner + zwei(sekunden / 60 % 60) + trenner + zwei(sekunden % 60);
}

} // namespace plmk
