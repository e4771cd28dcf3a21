#include "zeilenleser.h"

#include "datei_lesen.h"
#include "textkodierung.h"

#include <algorithm>

namespace plmk::plattform {

namespace {

// Every line with where its bytes lie, line end included.
template <typename F>
void durchgehen(const QByteArray& bytes, F&& jede)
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
        jede(dateitext_dekodieren(QByteArrayView(bytes).sliced(von, ende - von)), anfang, naechste);
        anfang = naechste;
    }
}

// Whether the bytes are what the program writes for the line: UTF-8, CR LF.
bool wie_geschrieben(const QString& zeile, QByteArrayView roh)
{
    if (!roh.endsWith("\r\n"))
        return false;
    roh.chop(2);
    // Plain ASCII (most lines) decodes one byte to one character.
    if (roh.size() == zeile.size()
        && std::all_of(roh.begin(), roh.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return true;
    return roh == zeile.toUtf8();
}

} // namespace

void zeilen_durchgehen(const QByteArray& bytes, const std::function<void(QString&& zeile)>& jede)
{
    durchgehen(bytes, [&](QString&& zeile, qsizetype, qsizetype) { jede(std::move(zeile)); });
}

Gelesene_Zeilen zeilen_lesen(const QByteArray& bytes, const Zeilenpruefung& pruefung, Bytes bytes_art)
{
    Gelesene_Zeilen ergebnis;
    if (bytes_art == Bytes::verwerfen) {
        zeilen_durchgehen(bytes, [&](QString&& zeile) {
            if (!pruefung || pruefung(zeile))
                ergebnis.zeilen.append(std::move(zeile));
            else
                ++ergebnis.uebersprungen;
        });
        return ergebnis;
    }
    qsizetype davor_ab = 0; // where the lines not taken since the last one taken begin
    durchgehen(bytes, [&](QString&& zeile, qsizetype von, qsizetype bis) {
        if (zeile.isEmpty())
            return;
        if (pruefung && !pruefung(zeile)) {
            ++ergebnis.uebersprungen;
            return;
        }
        const QByteArrayView roh = QByteArrayView(bytes).sliced(von, bis - von);
        Zeilenbytes b;
        b.davor = bytes.sliced(davor_ab, von - davor_ab);
        if (!wie_geschrieben(zeile, roh))
            b.eigene = roh.toByteArray();
        ergebnis.bytes.append(std::move(b));
        ergebnis.zeilen.append(std::move(zeile));
        davor_ab = bis;
    });
    ergebnis.rest = bytes.sliced(davor_ab);
    return ergebnis;
}

Gelesene_Zeilen datei_zeilen_lesen(const QString& pfad, qint64 hoechstens, const Zeilenpruefung& pruefung,
                                   Bytes bytes_art)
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
    Gelesene_Zeilen ergebnis = zeilen_lesen(datei.bytes, pruefung, bytes_art);
    ergebnis.abgeschnitten = abgeschnitten;
    ergebnis.grund = datei.grund;
    return ergebnis;
}

void Zeilenschreiber::zeile_beenden()
{
    if (!m_datei.isEmpty() && !m_datei.endsWith('\n'))
        m_datei += "\r\n";
}

void Zeilenschreiber::bytes(QByteArrayView b)
{
    if (b.isEmpty())
        return;
    zeile_beenden();
    m_datei += b;
}

void Zeilenschreiber::zeile(const QString& zeile, const Zeilenbytes& gelesen)
{
    bytes(gelesen.davor);
    if (!gelesen.eigene.isEmpty()) {
        bytes(gelesen.eigene);
        return;
    }
    zeile_beenden();
    // Encoded straight into the file's buffer: no string per line.
    const qsizetype alt = m_datei.size();
    m_datei.resize(alt + m_utf8.requiredSpace(zeile.size()) + 2);
    char* p = m_utf8.appendToBuffer(m_datei.data() + alt, zeile);
    *p++ = '\r';
    *p++ = '\n';
    m_datei.truncate(p - m_datei.constData());
}

} // namespace plmk::plattform
