#pragma once
// Reads the program's line-based data files (call log, phone book): lines end
// in CR LF or LF; each line is UTF-8 where its bytes are valid UTF-8, else
// Windows-1252, so a file edited with an old Windows editor still reads. A
// line the caller's check refuses is skipped and counted; the lines after it
// are kept.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace plmk::plattform {

struct Gelesene_Zeilen {
    QStringList zeilen;   // the accepted lines, in file order, without line ends
    int uebersprungen = 0; // lines the check refused
    bool gelesen = true;  // false when the file could not be opened
    bool abgeschnitten = false; // the file was larger than the limit: only its start was read
    QString grund;        // why it was not read whole
};

// True when the line is good. An empty check takes every line.
using Zeilenpruefung = std::function<bool(const QString& zeile)>;

// Hands every line of the bytes to the caller, decoded, in file order.
void zeilen_durchgehen(const QByteArray& bytes, const std::function<void(QString&& zeile)>& jede);

// The bytes split into lines. A final line end does not start a further line;
// a lone CR inside a line is kept as it is.
Gelesene_Zeilen zeilen_lesen(const QByteArray& bytes, const Zeilenpruefung& pruefung = {});

// The same for a data file, read through datei_lesen (at most `hoechstens`
// bytes; the lines up to the last whole one). A missing, unreadable or
// refused file gives no lines and gelesen false.
Gelesene_Zeilen datei_zeilen_lesen(const QString& pfad, qint64 hoechstens, const Zeilenpruefung& pruefung = {});

} // namespace plmk::plattform
