// The router's call-monitor lines: any bytes read; a line taken has an event,
// a date, a number called of digits only and a caller of printable ASCII
// without the log's separator, neither longer than 32 characters, so nothing
// a router sends can put a separator or a line break into the call log.

#include "routerquelle.h"
#include "zeilenleser.h"
#include "pruefen.h"

#include <cstdint>

namespace {

bool ziffern(const QString& t)
{
    for (QChar c : t) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return t.size() <= 32;
}

bool druckbar(const QString& t)
{
    for (QChar c : t) {
        if (c < u' ' || c > u'~')
            return false;
    }
    return t.size() <= 32 && !t.contains(QLatin1String("+-+"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    for (const QString& zeile : plmk::plattform::zeilen_lesen(bytes).zeilen) {
        const auto m = plmk::Routerzeile_lesen(zeile);
        if (!m)
            continue;
        PLMK_PRUEFEN(m->zeit.isValid(), QStringLiteral("\"%1\" taken without a date").arg(zeile));
        PLMK_PRUEFEN(druckbar(m->anrufer) && ziffern(m->msn),
                     QStringLiteral("\"%1\" gives numbers \"%2\", \"%3\"").arg(zeile, m->anrufer, m->msn));
        PLMK_PRUEFEN(m->dauer >= 0, QStringLiteral("\"%1\": negative duration").arg(zeile));
    }
    return 0;
}
