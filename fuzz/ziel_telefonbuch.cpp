// The phonebook and MSN files: any bytes read; every entry kept is a name
// and a number the program would accept; what is written reads back as the
// same list; each line is either kept or counted as skipped.

#include "telefonbuch.h"
#include "zeilenleser.h"
#include "pruefen.h"

#include <cstdint>

using plmk::Namensliste;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    Namensliste liste;
    const int uebersprungen = liste.Liste_aus_bytes(bytes);
    int zeilen = 0; // empty lines are passed over
    for (const QString& z : plmk::plattform::zeilen_lesen(bytes).zeilen)
        zeilen += z.isEmpty() ? 0 : 1;
    PLMK_PRUEFEN(liste.anzahl() + uebersprungen == zeilen,
                 QStringLiteral("%1 lines, %2 kept, %3 skipped").arg(zeilen).arg(liste.anzahl()).arg(uebersprungen));
    for (int i = 0; i < liste.anzahl(); ++i) {
        PLMK_PRUEFEN(Namensliste::name_pruefen(liste.name(i)) == plmk::Eintragsfehler::Keiner,
                     QStringLiteral("kept a name the program refuses: \"%1\"").arg(liste.name(i)));
        PLMK_PRUEFEN(Namensliste::nummer_pruefen(liste.nummer(i)) == plmk::Eintragsfehler::Keiner,
                     QStringLiteral("kept a number the program refuses: \"%1\"").arg(liste.nummer(i)));
    }
    const QByteArray geschrieben = liste.Dateiinhalt();
    Namensliste wieder;
    PLMK_PRUEFEN(wieder.Liste_aus_bytes(geschrieben) == 0, "a written file has lines that are skipped");
    PLMK_PRUEFEN(wieder.Dateiinhalt() == geschrieben, "writing the list is not a fixed point");
    return 0;
}
