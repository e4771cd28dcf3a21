#pragma once
// The phonebook of callers ("telbuch.dat") and the list of the user's own
// numbers ("msn.dat"): one entry a line, "Name +-+Number", kept sorted by the
// whole line without regard to case. The monitor looks callers and called
// numbers up here; the phonebook window edits the same lists.

#include "zeilenleser.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace plmk {

// Why an entry is refused. A name with the separator or a line break, or a
// number with anything but digits, would corrupt the file (a name "A +-+1"
// reads back as a different entry).
enum class Eintragsfehler {
    Keiner,
    Name_leer,
    Name_mit_Trenner,   // contains "+-+" or a line break
    Nummer_ungueltig,   // empty or not only the digits 0-9
    Nummer_doppelt,     // another entry has this number
};

class Namensliste {
public:
    static constexpr QStringView trenner = u" +-+";

    // One stored line; a line without the separator has an empty number.
    static QString Zeile(const QString& name, const QString& nummer);
    static QString Splitter(QStringView zeile, int feld); // 0: name, 1: number

    // The refusals for a new entry: a name that is empty or holds the
    // separator, a number with anything but digits, a number already listed
    // (only the number counts; a name may appear with several numbers).
    static Eintragsfehler name_pruefen(const QString& name);
    static Eintragsfehler nummer_pruefen(const QString& nummer);
    Eintragsfehler pruefen(const QString& name, const QString& nummer) const;

    // Reads the file; a missing file is created empty. Bad lines (no
    // separator, an empty name, a number with anything but digits, a second
    // separator) are skipped and counted, every good line kept. Returns the
    // number of skipped lines, -1 when the file could neither be read nor made.
    int ListeRead(const QString& pfad);
    // The same over the file's bytes; returns the number of skipped lines.
    int Liste_aus_bytes(const QByteArray& bytes);
    // Writes the list whole, replacing the file atomically; the old file stays
    // when that fails (reason in fehler). A list unchanged since it was read
    // from that same file writes nothing: the file holds it already. A file
    // read only in part (larger than plattform::groesste_namensliste) is never
    // rewritten.
    bool ListeSave(const QString& pfad, QString* fehler = nullptr) const;
    // The file's bytes: every entry at its sorted place; the lines the read
    // skipped stay, byte for byte, before the entry they stood before (after
    // the last one at the end); an entry not changed keeps its bytes too.
    QByteArray Dateiinhalt() const;
    // Whether an entry was added, changed or removed since the list was read.
    bool geaendert() const { return m_geaendert; }

    int anzahl() const { return int(m_eintraege.size()); }
    const QString& zeile(int i) const { return m_eintraege.at(i).zeile; }
    QString name(int i) const { return Splitter(zeile(i), 0); }
    QString nummer(int i) const { return Splitter(zeile(i), 1); }
    // The visible item: Name, TAB, Number.
    QString Anzeigezeile(int i) const;

    // Adds at its sorted place after checking; returns the index or -1 with
    // the reason in fehler.
    int einfuegen(const QString& name, const QString& nummer, Eintragsfehler* fehler = nullptr);
    // Changes an entry in place while the user types (it keeps its place
    // until the next load). The name may be empty meanwhile and duplicates are
    // not checked; the separator and non-digits are refused.
    Eintragsfehler aendern(int i, const QString& name, const QString& nummer);
    // Removes the entry; returns the index to select after it: the same
    // index, or the one before when it was the last, -1 when none is left.
    int loeschen(int i);
    void leeren();

    // Lookups: exact comparison of the number, the last match in list order
    // wins. -1 when no entry has the number.
    int finden(const QString& nummer) const;
    bool gefunden(const QString& nummer) const { return finden(nummer) >= 0; }

private:
    struct Eintrag {
        QString zeile;
        plattform::Zeilenbytes gelesen; // what the file held around and for it
    };
    static bool vor(const QString& a, const QString& b);
    int datei_lesen(const QString& pfad);
    QList<Eintrag> m_eintraege;
    QByteArray m_rest;  // skipped lines after the last entry
    QString m_gelesen_aus; // the file the list was read from
    QString m_unvollstaendig; // why the file was read only in part: it is not rewritten
    bool m_geaendert = false;
};

// The number a caller is saved and looked up under: the phonebook holds
// digits, so a leading "+" (an international number as the exchange sends
// it) is written "00"; anything else stays as it is.
QString Telefonbuchnummer(const QString& anrufer);

// The monitor's read-only copies of both lists and its lookups. A caller
// "+49..." is found under "0049...".
class Telefonbuecher {
public:
    static QString Telefonbuchdatei(); // data folder + "telbuch.dat"
    static QString MSN_Datei();        // data folder + "msn.dat"

    // Flags of the lookups: -1 long text, 0 short text.
    QString Telefonbuch_Anrufer_suchen(const QString& nummer, int flag) const;
    bool Telefonbuch_Anrufer_suchen_gefunden(const QString& nummer) const
    {
        return anrufer.gefunden(Telefonbuchnummer(nummer));
    }
    QString Telefonbuch_MSN_suchen(const QString& msn, int flag) const;
    bool Telefonbuch_MSN_suchen_gefunden(const QString& msn) const { return msn_liste.gefunden(msn); }

    // Clear the copy and read its file again; skipped lines go to the debug log.
    void Telefonbuch_Anrufer_laden(const QString& pfad = Telefonbuchdatei());
    void Telefonbuch_MSN_laden(const QString& pfad = MSN_Datei());

    Namensliste anrufer;
    Namensliste msn_liste;
};

// The duplicate-number message in the current language, "[x]" replaced.
struct Doppelmeldung {
    QString titel;
    QString text;
    QString knopf;
};
Doppelmeldung Doppelmeldung_fuer(const QString& nummer);

// What the user is told when an entry is refused for its name or number
// (empty for Keiner and for duplicates, which have their own message).
QString Eintragsfehler_text(Eintragsfehler f);

} // namespace plmk
