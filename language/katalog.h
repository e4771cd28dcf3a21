#pragma once
// The built-in texts: every section and key of the language files with its
// German, English and Spanish default. The tables themselves are data
// (catalogue/*.tsv, compiled in as resources).

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace plmk {

struct Katalogeintrag {
    QString abschnitt;
    QString schluessel;
    bool zahl = false; // the text must be a whole number (sizes, positions, counts)
    QString deutsch;
    QString englisch;
    QString spanisch;

    // The default of a language name ("Deutsch", "Englisch", "Spanisch");
    // empty for any other name.
    QString vorgabe(const QString& sprache) const;
};

class Katalog {
public:
    // The keys of the language files (catalogue/shell_screen, time, cd_isdn).
    static const Katalog& standard();
    // The program's own keys, texts the keys above lack (catalogue/eigene).
    static const Katalog& eigene();
    // The entry of a key in either of them.
    static const Katalogeintrag* suchen(const QString& abschnitt, const QString& schluessel);

    const std::vector<Katalogeintrag>& eintraege() const { return m_eintraege; }
    const Katalogeintrag* finden(const QString& abschnitt, const QString& schluessel) const;
    QStringList abschnitte() const;

    // Reads rows "section \t key \t text|int \t German \t English \t Spanish".
    // Malformed rows are reported in fehler and skipped.
    static Katalog aus_tabelle(const QString& tabelle, QStringList* fehler = nullptr);

private:
    std::vector<Katalogeintrag> m_eintraege;
    QHash<QString, qsizetype> m_index;
};

} // namespace plmk
