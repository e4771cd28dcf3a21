// The tolerant line reader: any bytes read; no line holds a line break;
// writing the lines back as UTF-8 with CR LF and reading again gives the
// same lines; a refused line is counted and the lines after it are kept.

#include "zeilenleser.h"
#include "pruefen.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const auto alle = plmk::plattform::zeilen_lesen(bytes);
    QByteArray neu;
    for (const QString& z : alle.zeilen) {
        PLMK_PRUEFEN(!z.contains(u'\n'), "a line holds a line feed");

        neu += z.toUtf8() + "\r\n";
    }
    PLMK_PRUEFEN(plmk::plattform::zeilen_lesen(neu).zeilen == alle.zeilen, "lines change when written and read again");

    // Refuse every line that starts with '#': the others are kept, in order.
    const auto gefiltert
        = plmk::plattform::zeilen_lesen(bytes, [](const QString& z) { return !z.startsWith(u'#'); });
    QStringList erwartet;
    int weg = 0;
    for (const QString& z : alle.zeilen)
        z.startsWith(u'#') ? void(++weg) : erwartet.append(z);
    PLMK_PRUEFEN(gefiltert.zeilen == erwartet && gefiltert.uebersprungen == weg, "refusing a line lost others");
    return 0;
}
