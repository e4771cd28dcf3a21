// The key catalogue's table reader: any text reads; every row it takes can
// be found by its section and key with the texts of that row, and every
// other non-empty row is reported, none silently lost.

#include "katalog.h"
#include "pruefen.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QString tabelle = QString::fromUtf8(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    QStringList fehler;
    const plmk::Katalog k = plmk::Katalog::aus_tabelle(tabelle, &fehler);
    for (const plmk::Katalogeintrag& e : k.eintraege()) {
        const plmk::Katalogeintrag* gefunden = k.finden(e.abschnitt, e.schluessel);
        PLMK_PRUEFEN(gefunden && gefunden->deutsch == e.deutsch && gefunden->spanisch == e.spanisch,
                     QStringLiteral("%1 / %2 not found as read").arg(e.abschnitt, e.schluessel));
    }
    qsizetype zeilen = 0;
    for (QString z : tabelle.split(u'\n')) {
        if (z.endsWith(u'\r'))
            z.chop(1);
        if (!z.isEmpty())
            ++zeilen;
    }
    PLMK_PRUEFEN(qsizetype(k.eintraege().size()) + fehler.size() == zeilen, "a row was neither taken nor reported");
    return 0;
}
