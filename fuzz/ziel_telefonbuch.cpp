// The phonebook and MSN files: any bytes read; every entry kept is a name
// and a number the program would accept; each line is either kept or counted
// as skipped. What is written reads back as the same list with the same
// lines skipped: an unchanged list of entries in their sorted order writes
// the file's own bytes, and a list with an entry added or removed still
// keeps every line the read skipped.

#include "telefonbuch.h"
#include "zeilenleser.h"
#include "pruefen.h"

#include <cstdint>

using plmk::Namensliste;

namespace {

QStringList eintraege(const Namensliste& l)
{
    QStringList z;
    for (int i = 0; i < l.anzahl(); ++i)
        z.append(l.zeile(i));
    return z;
}

// Written and read again: these entries, these lines skipped, and writing
// once more changes nothing.
void liest_zurueck(const Namensliste& liste, int uebersprungen, const char* wann)
{
    const QByteArray geschrieben = liste.Dateiinhalt();
    Namensliste wieder;
    PLMK_PRUEFEN(wieder.Liste_aus_bytes(geschrieben) == uebersprungen,
                 QStringLiteral("%1: the written file skips other lines").arg(QLatin1String(wann)));
    PLMK_PRUEFEN(eintraege(wieder) == eintraege(liste),
                 QStringLiteral("%1: the written file reads as other entries").arg(QLatin1String(wann)));
    PLMK_PRUEFEN(wieder.Dateiinhalt() == geschrieben,
                 QStringLiteral("%1: writing the list is not a fixed point").arg(QLatin1String(wann)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    Namensliste liste;
    const int uebersprungen = liste.Liste_aus_bytes(bytes);
    int zeilen = 0; // empty lines are passed over
    QStringList in_der_datei;
    for (const QString& z : plmk::plattform::zeilen_lesen(bytes).zeilen) {
        zeilen += z.isEmpty() ? 0 : 1;
        in_der_datei.append(z);
    }
    PLMK_PRUEFEN(liste.anzahl() + uebersprungen == zeilen,
                 QStringLiteral("%1 lines, %2 kept, %3 skipped").arg(zeilen).arg(liste.anzahl()).arg(uebersprungen));
    for (int i = 0; i < liste.anzahl(); ++i) {
        PLMK_PRUEFEN(Namensliste::name_pruefen(liste.name(i)) == plmk::Eintragsfehler::Keiner,
                     QStringLiteral("kept a name the program refuses: \"%1\"").arg(liste.name(i)));
        PLMK_PRUEFEN(Namensliste::nummer_pruefen(liste.nummer(i)) == plmk::Eintragsfehler::Keiner,
                     QStringLiteral("kept a number the program refuses: \"%1\"").arg(liste.nummer(i)));
    }
    liest_zurueck(liste, uebersprungen, "unchanged");

    // Entries already in their sorted order: the file comes back as it was.
    QStringList gut;
    for (const QString& z : std::as_const(in_der_datei))
        if (eintraege(liste).contains(z))
            gut.append(z);
    if (gut == eintraege(liste))
        PLMK_PRUEFEN(liste.Dateiinhalt() == bytes, "an unchanged, sorted list does not write the file's bytes");

    // An entry added, then the first one removed: the skipped lines stay.
    QString nummer = QStringLiteral("9");
    while (liste.gefunden(nummer))
        nummer += u'9';
    if (liste.einfuegen(QStringLiteral("Fuzz"), nummer) >= 0)
        liest_zurueck(liste, uebersprungen, "an entry added");
    if (liste.anzahl() > 0) {
        liste.loeschen(0);
        liest_zurueck(liste, uebersprungen, "an entry removed");
    }
    return 0;
}
