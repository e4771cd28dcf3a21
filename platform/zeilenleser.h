#pragma once
// Reads the program's line-based data files (call log, phone book): lines end
// in CR LF or LF; each line is UTF-8 where its bytes are valid UTF-8, else
// Windows-1252, so a file edited with an old Windows editor still reads. A
// line the caller's check refuses is skipped and counted; the lines after it
// are kept.

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QStringList>

#include <functional>

namespace plmk::plattform {

// What a reader of a file the program rewrites (call log, phonebook, MSN
// list) keeps of each line it took, so that a rewrite leaves what the program
// did not change as it stood: the lines it refused, and the line's own bytes.
struct Zeilenbytes {
    QByteArray davor;  // the refused and empty lines before it, with their line ends
    QByteArray eigene; // its bytes with the line end; empty when they are as the program writes it
};

struct Gelesene_Zeilen {
    QStringList zeilen;   // the accepted lines, in file order, without line ends
    int uebersprungen = 0; // lines the check refused
    bool gelesen = true;  // false when the file could not be opened
    // Only with Bytes::behalten: one for each accepted line, and the refused
    // and empty lines after the last one.
    QList<Zeilenbytes> bytes;
    QByteArray rest;
    bool abgeschnitten = false; // the file was larger than the limit: only its start was read
    QString grund;        // why it was not read whole
};

// Bytes::behalten: empty lines are passed over (neither checked nor counted)
// and kept, like the refused lines, in `bytes` and `rest`.
enum class Bytes { verwerfen, behalten };

// True when the line is good. An empty check takes every line.
using Zeilenpruefung = std::function<bool(const QString& zeile)>;

// Hands every line of the bytes to the caller, decoded, in file order.
void zeilen_durchgehen(const QByteArray& bytes, const std::function<void(QString&& zeile)>& jede);

// The bytes split into lines. A final line end does not start a further line;
// a lone CR inside a line is kept as it is.
Gelesene_Zeilen zeilen_lesen(const QByteArray& bytes, const Zeilenpruefung& pruefung = {},
                             Bytes bytes_art = Bytes::verwerfen);

// The same for a data file, read through datei_lesen (at most `hoechstens`
// bytes; the lines up to the last whole one). A missing, unreadable or
// refused file gives no lines and gelesen false.
Gelesene_Zeilen datei_zeilen_lesen(const QString& pfad, qint64 hoechstens, const Zeilenpruefung& pruefung = {},
                                   Bytes bytes_art = Bytes::verwerfen);

// Builds a rewritten file: kept bytes go in as they are, a line the program
// made or changed as UTF-8 with CR LF. A kept last line that had no line end
// gets one when more follows.
class Zeilenschreiber {
public:
    // Room for this many bytes more (a large file is built without growing).
    void reservieren(qsizetype n) { m_datei.reserve(m_datei.size() + n); }
    void bytes(QByteArrayView b);
    void zeile(const QString& zeile, const Zeilenbytes& gelesen);
    QByteArray ergebnis() && { return std::move(m_datei); }

    // The most a line takes: its kept bytes, or UTF-8 and CR LF.
    static qsizetype hoechstens(const QString& zeile, const Zeilenbytes& gelesen)
    {
        return gelesen.davor.size() + 2 + (gelesen.eigene.isEmpty() ? zeile.size() * 3 + 2 : gelesen.eigene.size());
    }

private:
    void zeile_beenden();
    QByteArray m_datei;
    QStringEncoder m_utf8{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
};

} // namespace plmk::plattform
