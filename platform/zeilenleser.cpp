#include "zeilenleser.h"

#include "textkodierung.h"

#include <QFile>

namespace plmk::plattform {

Gelesene_Zeilen zeilen_lesen(const QByteArray& bytes, const Zeilenpruefung& pruefung)
{
    Gelesene_Zeilen ergebnis;
    // A BOM belongs to the file, not to its first line; further down the
    // same bytes are a character of the text and stay.
    qsizetype anfang = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (anfang < bytes.size()) {
        qsizetype ende = bytes.indexOf('\n', anfang);
        const qsizetype naechste = ende < 0 ? bytes.size() : ende + 1;
        if (ende < 0)
            ende = bytes.size();
        else if (ende > anfang && bytes.at(ende - 1) == '\r')
            --ende;
        // Decoded line by line: one line in the old code page must not turn
        // the whole file into it.
        const QString zeile = dateitext_dekodieren(bytes.sliced(anfang, ende - anfang));
        if (!pruefung || pruefung(zeile))
            ergebnis.zeilen.append(zeile);
        else
            ++ergebnis.uebersprungen;
        anfang = naechste;
    }
    return ergebnis;
}

Gelesene_Zeilen datei_zeilen_lesen(const QString& pfad, const Zeilenpruefung& pruefung)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        Gelesene_Zeilen nichts;
        nichts.gelesen = false;
        return nichts;
    }
    return zeilen_lesen(datei.readAll(), pruefung);
}

} // namespace plmk::plattform
