#include "zeilenleser.h"

#include "datei_lesen.h"
#include "textkodierung.h"


namespace plmk::plattform {

void zeilen_durchgehen(const QByteArray& bytes, const std::function<void(QString&& zeile)>& jede)
{
    qsizetype anfang = 0;
    while (anfang < bytes.size()) {
        qsizetype ende = bytes.indexOf('\n', anfang);
        const qsizetype naechste = ende < 0 ? bytes.size() : ende + 1;
        if (ende < 0)
            ende = bytes.size();
        else if (ende > anfang && bytes.at(ende - 1) == '\r')
            --ende;
        // A BOM is no text: the file's, or one that came with a file joined
        // onto another, at any line's start (several of them, too). Dropped
        // there, a line never starts with one, so lines written back read
        // the same in any order.
        qsizetype von = anfang;
        while (ende - von >= 3 && QByteArrayView(bytes).sliced(von, 3) == "\xEF\xBB\xBF")
            von += 3;
        // Decoded line by line: one line in the old code page must not turn
        // the whole file into it.
        jede(dateitext_dekodieren(QByteArrayView(bytes).sliced(von, ende - von)));
        anfang = naechste;
    }
}

Gelesene_Zeilen zeilen_lesen(const QByteArray& bytes, const Zeilenpruefung& pruefung)
{
    Gelesene_Zeilen ergebnis;
    zeilen_durchgehen(bytes, [&](QString&& zeile) {
        if (!pruefung || pruefung(zeile))
            ergebnis.zeilen.append(std::move(zeile));
        else
            ++ergebnis.uebersprungen;
    });
    return ergebnis;
}

Gelesene_Zeilen datei_zeilen_lesen(const QString& pfad, qint64 hoechstens, const Zeilenpruefung& pruefung)
{
    Gelesene_Datei datei = datei_lesen(pfad, hoechstens);
    if (!datei.gelesen()) {
        Gelesene_Zeilen nichts;
        nichts.gelesen = false;
        nichts.grund = datei.grund;
        return nichts;
    }
    const bool abgeschnitten = datei.zustand == Gelesene_Datei::Zustand::Abgeschnitten;
    if (abgeschnitten) // a line cut short is no line
        datei.bytes.truncate(datei.bytes.lastIndexOf('\n') + 1);
    Gelesene_Zeilen ergebnis = zeilen_lesen(datei.bytes, pruefung);
    ergebnis.abgeschnitten = abgeschnitten;
    ergebnis.grund = datei.grund;
    return ergebnis;
}

} // namespace plmk::plattform
