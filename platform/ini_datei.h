#pragma once
// Reader and writer for profile (INI) files with the classic rules the program's
// files rely on: case-insensitive section and key names, first match wins,
// trimmed values with one pair of quotes stripped, ';' comments, values cut to
// 1023 characters. New files are written as UTF-8 with CR LF; a file from
// elsewhere keeps its encoding (UTF-16 with its byte-order mark, a UTF-8
// mark) and its line ends (CR LF, LF or CR alone) when rewritten. Files are
// replaced atomically; a line that is not valid UTF-8 is read as Windows-1252.

#include <QString>

#include <functional>
#include <QStringList>
#include <optional>

namespace plmk::ini {

inline constexpr int max_wertlaenge = 1023;

// The value of the key, or nothing when the file, the section or the key is
// missing. An empty value comes back as an empty text.
std::optional<QString> lesen(const QString& pfad, const QString& abschnitt, const QString& schluessel);

// Sets key=value: replaces the first line of the key in place, else appends the
// key to its section, else appends the section. Creates the file when its folder
// exists. Line breaks in the value become blanks. A write that changes nothing
// leaves the file untouched. Returns false when the file could not be written.
bool schreiben(const QString& pfad, const QString& abschnitt, const QString& schluessel, const QString& wert);

// Removes the key's line (only the first, as reads only ever see that one).
// A missing file, section or key is left alone and no file is created.
bool schluessel_loeschen(const QString& pfad, const QString& abschnitt, const QString& schluessel);

// Removes every section of that name with all its lines.
bool abschnitt_loeschen(const QString& pfad, const QString& abschnitt);

// The section names in file order (first spelling of each).
QStringList abschnitte(const QString& pfad);

// The key names of a section in file order.
QStringList schluessel(const QString& pfad, const QString& abschnitt);

// A profile file's contents in memory, by the same rules as the file
// functions above, which parse and format through it. Lines that are neither
// a section head nor a key stay as they are.
class Inhalt {
public:
    // How the file is stored, kept when it is written back.
    enum class Kodierung { Utf8, Utf8_mit_Marke, Utf16_le, Utf16_be };
    enum class Zeilenende { CrLf, Lf, Cr };

    // Parses a file's bytes. A byte-order mark FF FE or FE FF: UTF-16 (little
    // or big endian); else each line UTF-8 where it is valid, else
    // Windows-1252. The first line end tells the file's: CR LF or LF, or a
    // lone CR in a file without any LF.
    static Inhalt aus_bytes(const QByteArray& bytes);
    // The file's bytes in its encoding, every line ended by its line end
    // (CR LF where that would not read back: a lone CR that ends a line of a
    // LF file, or is in a line of a CR file).
    QByteArray bytes() const;
    Kodierung kodierung() const { return m_kodierung; }
    Zeilenende zeilenende() const { return m_zeilenende; }
    void form_setzen(Kodierung kodierung, Zeilenende zeilenende);

    std::optional<QString> wert(const QString& abschnitt, const QString& schluessel) const;
    // false when nothing changed.
    bool setzen(const QString& abschnitt, const QString& schluessel, const QString& wert);
    bool schluessel_entfernen(const QString& abschnitt, const QString& schluessel);
    bool abschnitt_entfernen(const QString& abschnitt);
    QStringList abschnitte() const;
    QStringList schluessel(const QString& abschnitt) const;

    struct Zeile {
        enum Art { Sonstige, Kopf, Eintrag };
        QString text; // the line as it stands in the file, without line end
        Art art = Sonstige;
        // Where the parts lie in text (a file has many lines: one string each).
        qsizetype name_von = 0, name_laenge = 0; // section name (Kopf) or key (Eintrag), trimmed
        qsizetype roh_von = 0, roh_laenge = 0;   // Eintrag: text after the first '=', trimmed
        QStringView name() const { return QStringView(text).sliced(name_von, name_laenge); }
        QStringView roh() const { return QStringView(text).sliced(roh_von, roh_laenge); }
        bool operator==(const Zeile&) const = default;
    };
    // The lines as parsed; every read is worked out from them.
    const QList<Zeile>& zeilen() const { return m_zeilen; }

private:
    qsizetype finde_eintrag(const QString& abschnitt, const QString& schluessel) const;
    QList<Zeile> m_zeilen;
    Kodierung m_kodierung = Kodierung::Utf8;
    Zeilenende m_zeilenende = Zeilenende::CrLf;
};

// While a Stapel exists, writes are kept in memory and committed together when
// the outermost Stapel ends: a burst of default write-backs costs one file
// replacement instead of hundreds. Reads inside the burst see the pending
// writes. Use it only around work that runs without returning to the event
// loop, so a hand edit of the file can never fall between write and commit.
class Stapel {
public:
    Stapel();
    ~Stapel();
    Stapel(const Stapel&) = delete;
    Stapel& operator=(const Stapel&) = delete;
};

// Commits pending writes now (also called by the outermost Stapel).
void festschreiben();

// A failed write is told through plattform::Schreibfehler_melden (once per
// file and run); the file keeps what it had and the program goes on. A file
// read only in part (larger than plattform::groesste_profildatei) is never
// rewritten.

} // namespace plmk::ini
