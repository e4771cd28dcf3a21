#pragma once
// Reader and writer for profile (INI) files with the classic rules the program's
// files rely on: case-insensitive section and key names, first match wins,
// trimmed values with one pair of quotes stripped, ';' comments, values cut to
// 1023 characters. Files are written as UTF-8 with CR LF and replaced
// atomically; a file that is not valid UTF-8 is read as Windows-1252.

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
    // Parses a file's bytes: CR LF or LF, each line UTF-8 where it is valid,
    // else Windows-1252.
    static Inhalt aus_bytes(const QByteArray& bytes);
    // The file's bytes: UTF-8, every line ended by CR LF.
    QByteArray bytes() const;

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
