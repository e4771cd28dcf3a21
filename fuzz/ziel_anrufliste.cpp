// The call log's lines: any bytes read; a line taken is ten good fields that
// write back to a line reading the same call; what is written never holds
// a line break or a field separator inside a field.

#include "anrufliste.h"
#include "zeilenleser.h"
#include "pruefen.h"

#include <cstdint>

using plmk::Anruf;
using plmk::Anrufliste;

namespace {

bool gleich(const Anruf& a, const Anruf& b)
{
    return a.name == b.name && a.tag == b.tag && a.monat == b.monat && a.jahr == b.jahr && a.stunde == b.stunde
        && a.minute == b.minute && a.sekunde == b.sekunde && a.msn == b.msn && a.nummer == b.nummer
        && a.status == b.status;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    for (const QString& zeile : plmk::plattform::zeilen_lesen(bytes).zeilen) {
        const std::optional<Anruf> a = Anrufliste::Logzeile_lesen(zeile);
        if (!a)
            continue;
        const QString neu = Anrufliste::Logzeile(*a);
        PLMK_PRUEFEN(!neu.contains(u'\n') && !neu.contains(u'\r'), "a log line holds a line break");
        const std::optional<Anruf> b = Anrufliste::Logzeile_lesen(neu);
        PLMK_PRUEFEN(b && gleich(*a, *b), QStringLiteral("\"%1\" reads back differently as \"%2\"").arg(zeile, neu));
        PLMK_PRUEFEN(Anrufliste::Logzeile(*b) == neu, "writing a call is not a fixed point");
    }
    return 0;
}
