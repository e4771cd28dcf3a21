#include "ini_datei.h"
#include "datei_lesen.h"
#include "datei_schreiben.h"
#include "zeilenleser.h"

#include <QSet>
#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

#include <mutex>
#include <sys/stat.h>

namespace plmk::ini {

namespace {

using Zeile = Inhalt::Zeile;

Zeile zerlegen(QString text)
{
    Zeile z;
    z.text = std::move(text);
    const QStringView zeile(z.text);
    const auto setzen = [&](QStringView teil, qsizetype& von, qsizetype& laenge) {
        von = teil.isEmpty() ? 0 : teil.data() - zeile.data();
        laenge = teil.size();
    };
    const QStringView t = zeile.trimmed();
    if (t.startsWith(u'[')) {
        z.art = Zeile::Kopf;
        const qsizetype ende = t.indexOf(u']');
        setzen((ende < 0 ? t.sliced(1) : t.sliced(1, ende - 1)).trimmed(), z.name_von, z.name_laenge);
    } else if (!t.startsWith(u';')) {
        const qsizetype gleich = zeile.indexOf(u'=');
        if (gleich > 0) {
            const QStringView schluessel = zeile.left(gleich).trimmed();
            if (!schluessel.isEmpty()) {
                z.art = Zeile::Eintrag;
                setzen(schluessel, z.name_von, z.name_laenge);
                setzen(zeile.sliced(gleich + 1).trimmed(), z.roh_von, z.roh_laenge);
            }
        }
    }
    return z;
}

bool gleich(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QStringView ohne_anfuehrungszeichen(QStringView roh)
{
    if (roh.size() >= 2) {
        const QChar a = roh.front();
        if ((a == u'"' || a == u'\'') && roh.back() == a)
            return roh.sliced(1, roh.size() - 2);
    }
    return roh;
}

// What a read gives back: the value up to its first NUL character, at most
// the read limit long.
QString wert_kuerzen(QStringView wert)
{
    const qsizetype nul = wert.indexOf(QChar(0));
    if (nul >= 0)
        wert.truncate(nul);
    if (wert.size() > max_wertlaenge) {
        qsizetype n = max_wertlaenge;
        if (wert.at(n - 1).isHighSurrogate())
            --n;
        wert.truncate(n);
    }
    return wert.toString();
}

// One line of text: line breaks become blanks, NULs go.
QString einzeilig(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    text.remove(QChar(u'\0'));
    return text;
}

// What goes behind the '=' so that a read gives the value back unchanged:
// blanks at either end or a value that is itself quoted need a pair of quotes.
QString zum_schreiben(const QString& wert)
{
    const QString w = einzeilig(wert);
    const bool blanks = !w.isEmpty() && (w.front().isSpace() || w.back().isSpace());
    const bool zitiert = ohne_anfuehrungszeichen(w) != w;
    return (blanks || zitiert) ? u'"' + w + u'"' : w;
}

struct Stand {
    bool vorhanden = false;
    dev_t geraet = 0;
    ino_t inode = 0;
    off_t groesse = 0;
    timespec zeit{};
    bool operator==(const Stand& o) const
    {
        return vorhanden == o.vorhanden && geraet == o.geraet && inode == o.inode && groesse == o.groesse
            && zeit.tv_sec == o.zeit.tv_sec && zeit.tv_nsec == o.zeit.tv_nsec;
    }
};

Stand stand_von(const QString& pfad)
{
    Stand s;
    struct stat st {};
    if (::stat(QFile::encodeName(pfad).constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        s.vorhanden = true;
        s.geraet = st.st_dev;
        s.inode = st.st_ino;
        s.groesse = st.st_size;
        s.zeit = st.st_mtim;
    }
    return s;
}

struct Dokument {
    Inhalt inhalt;
    Stand stand;
    bool offen = false; // changed in memory, not yet written
    QString unvollstaendig; // why the file was read only in part: it is not rewritten
};

std::recursive_mutex sperre;
QHash<QString, Dokument> dokumente; // parses reused while the file is unchanged
int stapeltiefe = 0;
Dokument einlesen(const QString& pfad, const Stand& stand)
{
    Dokument d;
    d.stand = stand;
    if (!stand.vorhanden)
        return d;
    const plattform::Gelesene_Datei datei = plattform::datei_lesen(pfad, plattform::groesste_profildatei);
    if (!datei.gelesen()) {
        d.stand = Stand{}; // unreadable: as if missing, and read again next time
        return d;
    }
    // A rewrite would drop what was not read.
    if (datei.zustand == plattform::Gelesene_Datei::Zustand::Abgeschnitten)
        d.unvollstaendig = datei.grund;
    // Decoded line by line (UTF-8 where a line is valid, else Windows-1252):
    // one hand-edited line must not change how the others read, nor what is
    // written back.
    d.inhalt = Inhalt::aus_bytes(datei.bytes);
    return d;
}

Dokument& dokument(const QString& pfad)
{
    auto it = dokumente.find(pfad);
    if (it != dokumente.end() && it->offen)
        return *it;
    const Stand jetzt = stand_von(pfad);
    if (it != dokumente.end() && it->stand == jetzt)
        return *it;
    if (dokumente.size() > 16) {
        for (auto i = dokumente.begin(); i != dokumente.end();)
            i = i->offen ? std::next(i) : dokumente.erase(i);
    }
    return dokumente[pfad] = einlesen(pfad, jetzt);
}

bool speichern(const QString& pfad, Dokument& d)
{
    d.offen = false;
    QString grund = d.unvollstaendig;
    if (!grund.isEmpty() || !plattform::datei_schreiben(pfad, d.inhalt.bytes(), &grund)) {
        dokumente.remove(pfad); // the file is as it was: read it again
        plattform::Schreibfehler_melden(pfad, grund);
        return false;
    }
    d.stand = stand_von(pfad);
    return true;
}

// After a change: write now, or leave it to the end of the Stapel.
bool geaendert(const QString& pfad, Dokument& d)
{
    if (stapeltiefe > 0) {
        d.offen = true;
        return true;
    }
    return speichern(pfad, d);
}

} // namespace

namespace {

// The file's line end: the first LF tells CR LF or LF; a file with no LF at
// all but a CR has CR alone (old Macintosh files). Without any: CR LF.
Inhalt::Zeilenende zeilenende_von(QByteArrayView bytes)
{
    const qsizetype lf = bytes.indexOf('\n');
    if (lf >= 0)
        return lf > 0 && bytes.at(lf - 1) == '\r' ? Inhalt::Zeilenende::CrLf : Inhalt::Zeilenende::Lf;
    return bytes.contains('\r') ? Inhalt::Zeilenende::Cr : Inhalt::Zeilenende::CrLf;
}

} // namespace

Inhalt Inhalt::aus_bytes(const QByteArray& bytes)
{
    Inhalt i;
    // A UTF-16 file is read as its text in UTF-8, by the same line rules.
    QByteArray umgesetzt;
    const QByteArray* text = &bytes;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool le = bytes.at(0) == '\xFF';
        i.m_kodierung = le ? Kodierung::Utf16_le : Kodierung::Utf16_be;
        QStringDecoder utf16(le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
        umgesetzt = QString(utf16.decode(QByteArrayView(bytes).sliced(2))).toUtf8();
        text = &umgesetzt;
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        // The mark is no line: a file of the mark alone has none.
        i.m_kodierung = Kodierung::Utf8_mit_Marke;
        umgesetzt = bytes.sliced(3);
        text = &umgesetzt;
    }
    i.m_zeilenende = zeilenende_von(*text);
    if (i.m_zeilenende == Zeilenende::Cr) {
        // No LF anywhere: every CR ends a line.
        if (text != &umgesetzt)
            umgesetzt = bytes;
        umgesetzt.replace('\r', '\n');
        text = &umgesetzt;
    }
    i.m_zeilen.reserve(text->count('\n') + 1);
    plattform::zeilen_durchgehen(*text, [&i](QString&& z) { i.m_zeilen.append(zerlegen(std::move(z))); });
    return i;
}

void Inhalt::form_setzen(Kodierung kodierung, Zeilenende zeilenende)
{
    m_kodierung = kodierung;
    m_zeilenende = zeilenende;
}

QByteArray Inhalt::bytes() const
{
    // A line end that would not read back as one: CR LF instead (a line of
    // an odd file that ends in CR, or holds one in a CR file).
    Zeilenende ende = m_zeilenende;
    if (ende != Zeilenende::CrLf) {
        for (const Zeile& z : m_zeilen) {
            if (ende == Zeilenende::Cr ? z.text.contains(u'\r') : z.text.endsWith(u'\r')) {
                ende = Zeilenende::CrLf;
                break;
            }
        }
    }
    const QLatin1String zeilenende = ende == Zeilenende::CrLf ? QLatin1String("\r\n")
                                       : ende == Zeilenende::Lf   ? QLatin1String("\n")
                                                                  : QLatin1String("\r");
    if (m_kodierung == Kodierung::Utf16_le || m_kodierung == Kodierung::Utf16_be) {
        const bool le = m_kodierung == Kodierung::Utf16_le;
        QString text;
        for (const Zeile& z : m_zeilen)
            text.append(z.text).append(zeilenende);
        QStringEncoder utf16(le ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE, QStringEncoder::Flag::Stateless);
        return QByteArray(le ? "\xFF\xFE" : "\xFE\xFF") + QByteArray(utf16.encode(text));
    }
    // Encoded straight into one buffer: no string per line.
    const QByteArrayView marke = m_kodierung == Kodierung::Utf8_mit_Marke ? "\xEF\xBB\xBF" : "";
    qsizetype laenge = marke.size();
    for (const Zeile& z : m_zeilen)
        laenge += z.text.size() * 3 + 2;
    QByteArray b(laenge, Qt::Uninitialized);
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    char* p = std::copy(marke.begin(), marke.end(), b.data());
    for (const Zeile& z : m_zeilen) {
        p = utf8.appendToBuffer(p, z.text);
        for (char c : zeilenende)
            *p++ = c;
    }
    b.truncate(p - b.data());
    return b;
}

// Index of the first line of the key within a section of that name, or -1.
qsizetype Inhalt::finde_eintrag(const QString& abschnitt, const QString& schluessel) const
{
    bool drin = false;
    for (qsizetype i = 0; i < m_zeilen.size(); ++i) {
        const Zeile& z = m_zeilen[i];
        if (z.art == Zeile::Kopf)
            drin = gleich(z.name(), abschnitt);
        else if (drin && z.art == Zeile::Eintrag && gleich(z.name(), schluessel))
            return i;
    }
    return -1;
}

std::optional<QString> Inhalt::wert(const QString& abschnitt, const QString& schluessel) const
{
    const qsizetype i = finde_eintrag(abschnitt, schluessel);
    if (i < 0)
        return std::nullopt;
    return wert_kuerzen(ohne_anfuehrungszeichen(m_zeilen[i].roh()));
}

bool Inhalt::setzen(const QString& abschnitt, const QString& schluessel, const QString& wert)
{
    const QString s = einzeilig(schluessel).trimmed();
    const QString w = zum_schreiben(wert);
    const Zeile neu = zerlegen(s + u'=' + w);

    const qsizetype i = finde_eintrag(abschnitt, s);
    if (i >= 0) {
        if (m_zeilen[i].roh() == w)
            return false; // nothing would change
        m_zeilen[i] = neu;
        return true;
    }
    // Append to the first section of that name, after its last non-blank line.
    qsizetype kopf = -1;
    for (qsizetype k = 0; k < m_zeilen.size(); ++k) {
        if (m_zeilen[k].art == Zeile::Kopf && gleich(m_zeilen[k].name(), abschnitt)) {
            kopf = k;
            break;
        }
    }
    if (kopf >= 0) {
        qsizetype ende = kopf + 1;
        while (ende < m_zeilen.size() && m_zeilen[ende].art != Zeile::Kopf)
            ++ende;
        qsizetype pos = ende;
        while (pos > kopf + 1 && m_zeilen[pos - 1].text.trimmed().isEmpty())
            --pos;
        m_zeilen.insert(pos, neu);
    } else {
        if (!m_zeilen.isEmpty() && !m_zeilen.back().text.trimmed().isEmpty())
            m_zeilen.append(zerlegen(QString()));
        m_zeilen.append(zerlegen(u'[' + einzeilig(abschnitt).trimmed() + u']'));
        m_zeilen.append(neu);
    }
    return true;
}

bool Inhalt::schluessel_entfernen(const QString& abschnitt, const QString& schluessel)
{
    const qsizetype i = finde_eintrag(abschnitt, schluessel);
    if (i < 0)
        return false;
    m_zeilen.removeAt(i);
    return true;
}

bool Inhalt::abschnitt_entfernen(const QString& abschnitt)
{
    QList<Zeile> rest;
    bool drin = false;
    bool entfernt = false;
    for (const Zeile& z : std::as_const(m_zeilen)) {
        if (z.art == Zeile::Kopf)
            drin = gleich(z.name(), abschnitt);
        if (drin)
            entfernt = true;
        else
            rest.append(z);
    }
    if (entfernt)
        m_zeilen = rest;
    return entfernt;
}

QStringList Inhalt::abschnitte() const
{
    QStringList namen;
    for (const Zeile& z : m_zeilen) {
        if (z.art == Zeile::Kopf && !namen.contains(z.name(), Qt::CaseInsensitive))
            namen.append(z.name().toString());
    }
    return namen;
}

QStringList Inhalt::schluessel(const QString& abschnitt) const
{
    QStringList namen;
    bool drin = false;
    for (const Zeile& z : m_zeilen) {
        if (z.art == Zeile::Kopf)
            drin = gleich(z.name(), abschnitt);
        else if (drin && z.art == Zeile::Eintrag && !namen.contains(z.name(), Qt::CaseInsensitive))
            namen.append(z.name().toString());
    }
    return namen;
}

std::optional<QString> lesen(const QString& pfad, const QString& abschnitt, const QString& schluessel)
{
    std::lock_guard lock(sperre);
    return dokument(pfad).inhalt.wert(abschnitt, schluessel);
}

bool schreiben(const QString& pfad, const QString& abschnitt, const QString& schluessel, const QString& wert)
{
    std::lock_guard lock(sperre);
    Dokument& d = dokument(pfad);
    if (!d.inhalt.setzen(abschnitt, schluessel, wert))
        return true; // nothing would change
    return geaendert(pfad, d);
}

bool schluessel_loeschen(const QString& pfad, const QString& abschnitt, const QString& schluessel)
{
    std::lock_guard lock(sperre);
    Dokument& d = dokument(pfad);
    return d.inhalt.schluessel_entfernen(abschnitt, schluessel) ? geaendert(pfad, d) : true;
}

bool abschnitt_loeschen(const QString& pfad, const QString& abschnitt)
{
    std::lock_guard lock(sperre);
    Dokument& d = dokument(pfad);
    return d.inhalt.abschnitt_entfernen(abschnitt) ? geaendert(pfad, d) : true;
}

QStringList abschnitte(const QString& pfad)
{
    std::lock_guard lock(sperre);
    return dokument(pfad).inhalt.abschnitte();
}

QStringList schluessel(const QString& pfad, const QString& abschnitt)
{
    std::lock_guard lock(sperre);
    return dokument(pfad).inhalt.schluessel(abschnitt);
}

void festschreiben()
{
    std::lock_guard lock(sperre);
    QStringList offene;
    for (auto it = dokumente.cbegin(); it != dokumente.cend(); ++it) {
        if (it->offen)
            offene.append(it.key());
    }
    // speichern drops the entry of a failed write, so look each one up afresh.
    for (const QString& pfad : std::as_const(offene)) {
        auto it = dokumente.find(pfad);
        if (it != dokumente.end())
            speichern(pfad, *it);
    }
}

Stapel::Stapel()
{
    std::lock_guard lock(sperre);
    ++stapeltiefe;
}

Stapel::~Stapel()
{
    std::lock_guard lock(sperre);
    if (--stapeltiefe == 0)
        festschreiben();
}

} // namespace plmk::ini
