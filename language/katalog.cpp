/*
 * Reads the built-in text catalogue from tab-separated rows and finds an entry by section and key
 * regardless of letter case. Each accepted row is appended to m_eintraege in row order, and
 * m_index maps the case-folded "section, separator, key" string to that row's position. standard()
 * and eigene() are each built once from compiled-in resources. suchen asks standard() first and
 * eigene() only when that finds nothing.
 */
#include "katalog.h"

#include <QFile>

namespace plmk {

namespace {
// Appends the case-folded text. ASCII A–Z moves by 32 and other characters fold one by one, so
// "Öffnen" gives "öffnen". On a surrogate, everything this call appended is cut off and the whole
// text is folded at once.
void gefaltet_anhaengen(QString& ziel, const QString& text)
{
    // Sections and keys are nearly all ASCII: fold those letters directly and
    // leave the rest to Qt (a surrogate pair needs the whole string).
    const qsizetype anfang = ziel.size();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            ziel += QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
        } else if (c.isSurrogate()) {
            ziel.truncate(anfang);
            ziel += text.toCaseFolded();
            return;
        } else {
            ziel += QChar(QChar::toCaseFolded(u));
        }
    }
}

QString indexschluessel(const QString& abschnitt, const QString& schluessel)
{
    QString idx;
    idx.reserve(abschnitt.size() + schluessel.size() + 1);
    gefaltet_anhaengen(idx, abschnitt);
    // The separator 0x1f keeps section "ab" with key "c" apart from section "a" with key "bc".
    idx += u'\x1f';
    gefaltet_anhaengen(idx, schluessel);
    return idx;
}
} // namespace

QString Katalogeintrag::vorgabe(const QString& sprache) const
{
    if (sprache == u"Deutsch")
        return deutsch;
    if (sprache == u"Englisch")
        return englisch;
    if (sprache == u"Spanisch")
        return spanisch;
    return {};
}

Katalog Katalog::aus_tabelle(const QString& tabelle, QStringList* fehler)
{
    Katalog k;
    // CR is stripped so CRLF tables read the same. Reported line numbers are n + 1 and count empty
    // lines too.
    const QStringList zeilen = tabelle.split(u'\n');
    for (qsizetype n = 0; n < zeilen.size(); ++n) {
        QString zeile = zeilen[n];
        if (zeile.endsWith(u'\r'))
            zeile.chop(1);
        if (zeile.isEmpty())
            continue;
        const QStringList f = zeile.split(u'\t'); // texts keep their blanks
        // Exactly six fields are needed, with section and key non-empty and a type of "text" or
        // "int"; the three texts may be empty. A five-field row is reported as "line N: " followed
        // by the row.
        const bool ok = f.size() == 6 && !f[0].isEmpty() && !f[1].isEmpty()
            && (f[2] == u"text" || f[2] == u"int");
        if (!ok) {
            if (fehler)
                fehler->append(QStringLiteral("line %1: %2").arg(n + 1).arg(zeile));
            continue;
        }
        const QString idx = indexschluessel(f[0], f[1]);
        // Duplicates are found by folded key, so "A / k" after "a / K" is reported and the first
        // row stays.
        if (k.m_index.contains(idx)) {
            if (fehler)
                fehler->append(QStringLiteral("line %1: duplicate %2 / %3").arg(n + 1).arg(f[0], f[1]));
            continue;
        }
        // The index is inserted before push_back, so the stored size equals the new entry's
        // position.
        k.m_index.insert(idx, qsizetype(k.m_eintraege.size()));
        k.m_eintraege.push_back({f[0], f[1], f[2] == u"int", f[3], f[4], f[5]});
    }
    return k;
}

namespace {
// A resource that does not open is skipped without a report, and row faults are not collected. The
// added '\n' keeps one file's last row from joining the next file's first row.
Katalog aus_dateien(std::initializer_list<const char*> teile)
{
    QString tabelle;
    for (const char* teil : teile) {
        QFile datei(QStringLiteral(":/plmk/catalogue/%1.tsv").arg(QLatin1String(teil)));
        if (datei.open(QIODevice::ReadOnly))
            tabelle += QString::fromUtf8(datei.readAll()) + u'\n';
    }
    return Katalog::aus_tabelle(tabelle);
}
} // namespace

const Katalog& Katalog::standard()
{
    // Built on the first call and kept for the program's run; the pointers returned by finden
    // point into it.
    static const Katalog katalog = aus_dateien({"shell_screen", "time", "cd_isdn"});
    return katalog;
}

const Katalog& Katalog::eigene()
{
    static const Katalog katalog = aus_dateien({"eigene"});
    return katalog;
}

const Katalogeintrag* Katalog::suchen(const QString& abschnitt, const QString& schluessel)
{
    // A key present in both catalogues always resolves to the standard entry.
    if (const Katalogeintrag* e = standard().finden(abschnitt, schluessel))
        return e;
    return eigene().finden(abschnitt, schluessel);
}

const Katalogeintrag* Katalog::finden(const QString& abschnitt, const QString& schluessel) const
{
    const auto it = m_index.constFind(indexschluessel(abschnitt, schluessel));
    return it == m_index.constEnd() ? nullptr : &m_eintraege[size_t(*it)];
}

// Section names in order of first appearance. The back() test skips the contains() scan for
// consecutive rows of one section; a section that reappears later is not added twice.
QStringList Katalog::abschnitte() const
{
    QStringList namen;
    for (const Katalogeintrag& e : m_eintraege) {
        if (namen.isEmpty() || namen.back() != e.abschnitt) {
            if (!namen.contains(e.abschnitt))
                namen.append(e.abschnitt);
        }
    }
    return namen;
}

} // namespace plmk
