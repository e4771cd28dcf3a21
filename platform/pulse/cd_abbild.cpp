#include "cd_abbild.h"
#include "wave_kopf.h"

#include "datei_lesen.h"
#include "zeilenleser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <vector>

namespace plmk::plattform {

namespace {

// A sheet is a few kilobytes; anything much larger is not one.
constexpr qint64 groesste_cue_datei = 1 << 20;

struct Datei {
    QString pfad;
    QString typ; // BINARY, MOTOROLA, WAVE
    int zeile = 0;
};

struct Roh_Titel {
    int nummer = 0;
    bool audio = true;
    qint64 sektor_bytes = Cd_Sektor_Bytes; // a sector's size in the file, by the track's mode
    int datei = 0;
    qint64 index0 = -1; // sectors into the file
    qint64 index1 = -1;
    qint64 pregap = 0;  // silent sectors before INDEX 01
    qint64 postgap = 0; // silent sectors after the track
    QString titel;
    int zeile = 0;
};

// Words of a sheet's line; a quoted word keeps its blanks.
QStringList woerter(const QString& zeile)
{
    QStringList w;
    int i = 0;
    const int n = int(zeile.size());
    while (i < n) {
        while (i < n && zeile[i].isSpace())
            ++i;
        if (i >= n)
            break;
        QString wort;
        if (zeile[i] == u'"') {
            ++i;
            while (i < n && zeile[i] != u'"')
                wort += zeile[i++];
            ++i;
        } else {
            while (i < n && !zeile[i].isSpace())
                wort += zeile[i++];
        }
        w.append(wort);
    }
    return w;
}

// mm:ss:ff to sectors; nothing for a malformed time.
std::optional<qint64> msf(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral("^(\\d{1,3}):(\\d{1,2}):(\\d{1,2})$"));
    const auto t = muster.match(text);
    if (!t.hasMatch())
        return std::nullopt;
    const int m = t.captured(1).toInt(), s = t.captured(2).toInt(), f = t.captured(3).toInt();
    if (s >= 60 || f >= 75)
        return std::nullopt;
    return (qint64(m) * 60 + s) * Cd_Sektoren_je_Sekunde + f;
}

// The bytes a sector of a track takes in its file, by the track's mode.
qint64 sektor_bytes(const QString& modus)
{
    const QString m = modus.toUpper();
    if (m == u"MODE1/2048")
        return 2048;
    if (m == u"MODE2/2336")
        return 2336;
    if (m == u"CDG")
        return 2448;
    return Cd_Sektor_Bytes; // AUDIO, MODE1/2352, MODE2/2352
}

// From file sector `ab` on, each sector takes `groesse` bytes.
struct Groesse_ab {
    qint64 ab = 0;
    qint64 groesse = Cd_Sektor_Bytes;
};

// The whole sectors a file of so many bytes holds.
qint64 sektoren_in(const QList<Groesse_ab>& g, qint64 bytes)
{
    qint64 n = 0;
    for (int k = 0; k < g.size(); ++k) {
        const qint64 platz = k + 1 < g.size() ? g[k + 1].ab - g[k].ab : -1;
        if (platz < 0 || bytes < platz * g[k].groesse)
            return n + bytes / g[k].groesse;
        n += platz;
        bytes -= platz * g[k].groesse;
    }
    return n;
}

// The first byte of a file sector.
qint64 byte_von(const QList<Groesse_ab>& g, qint64 sektor)
{
    qint64 b = 0;
    for (int k = 0; k < g.size() && sektor > g[k].ab; ++k) {
        const qint64 bis = k + 1 < g.size() ? std::min(sektor, g[k + 1].ab) : sektor;
        b += (bis - g[k].ab) * g[k].groesse;
    }
    return b;
}

qint64 groesse_bei(const QList<Groesse_ab>& g, qint64 sektor)
{
    qint64 s = g.first().groesse;
    for (const Groesse_ab& x : g)
        if (x.ab <= sektor)
            s = x.groesse;
    return s;
}

class Abbild_Quelle final : public Cd_Audioquelle {
public:
    explicit Abbild_Quelle(const Cd_Abbild& a) : m_stuecke(a.stuecke)
    {
        for (const QString& p : a.dateien)
            m_dateien.push_back(std::make_unique<QFile>(p));
        m_gemeldet.assign(m_dateien.size(), false);
    }

    int lesen(qint64 sektor, int n, char* puffer) override
    {
        for (int i = 0; i < n; ++i) {
            if (!sektor_lesen(sektor + i, puffer + i * Cd_Sektor_Bytes))
                return i;
        }
        return n;
    }

private:
    bool sektor_lesen(qint64 sektor, char* ziel)
    {
        const auto it = std::find_if(m_stuecke.cbegin(), m_stuecke.cend(), [sektor](const Cd_Abbild::Stueck& s) {
            return sektor >= s.start && sektor < s.start + s.sektoren;
        });
        if (it == m_stuecke.cend())
            return false;
        if (it->datei < 0) {
            std::fill(ziel, ziel + Cd_Sektor_Bytes, char(0));
            return true;
        }
        QFile& f = *m_dateien[size_t(it->datei)];
        if ((!f.isOpen() && !f.open(QIODevice::ReadOnly)) || !f.seek(it->datei_byte + (sektor - it->start) * Cd_Sektor_Bytes)
            || f.read(ziel, Cd_Sektor_Bytes) != Cd_Sektor_Bytes) {
            // Removed or cut short since the sheet was read: the read ends
            // there, and the player goes on where it can. Told once per file.
            if (!m_gemeldet[size_t(it->datei)]) {
                m_gemeldet[size_t(it->datei)] = true;
                qWarning("CD image: the file %s cannot be read at sector %lld (%s); the track ends there",
                         qPrintable(f.fileName()), static_cast<long long>(sektor),
                         qPrintable(f.isOpen() ? QStringLiteral("cut short or damaged") : f.errorString()));
            }
            f.close(); // a file put back is opened again
            return false;
        }
        if (it->vertauscht)
            for (qint64 k = 0; k < Cd_Sektor_Bytes; k += 2)
                std::swap(ziel[k], ziel[k + 1]);
        return true;
    }

    QList<Cd_Abbild::Stueck> m_stuecke;
    std::vector<std::unique_ptr<QFile>> m_dateien;
    std::vector<bool> m_gemeldet;
};

} // namespace

Cd_Abbild Cd_Abbild_lesen(const QString& cue_pfad)
{
    Cd_Abbild a;
    // Only a regular file, opened without waiting: a sheet that is a pipe
    // would hang the read.
    const Gelesene_Datei datei = datei_lesen(cue_pfad, groesste_cue_datei, Lesart::Fremddatei);
    switch (datei.zustand) {
    case Gelesene_Datei::Zustand::Gelesen:
        return Cd_Abbild_aus_text(datei.bytes, cue_pfad);
    case Gelesene_Datei::Zustand::Fehlt:
        a.problem = QStringLiteral("CD image %1: the CUE sheet is missing").arg(cue_pfad);
        break;
    case Gelesene_Datei::Zustand::Abgeschnitten:
        a.problem = QStringLiteral("CD image %1: too large for a CUE sheet").arg(cue_pfad);
        break;
    case Gelesene_Datei::Zustand::Abgelehnt:
        a.problem = QStringLiteral("CD image %1: the CUE sheet cannot be read (%2)").arg(cue_pfad, datei.grund);
        break;
    }
    return a;
}

Cd_Abbild Cd_Abbild_aus_text(const QByteArray& sheet, const QString& cue_pfad)
{
    Cd_Abbild a;
    const QFileInfo cue(cue_pfad);
    const Gelesene_Zeilen gelesen = zeilen_lesen(sheet);

    // The sheet's lines up to the first fault.
    QList<Datei> dateien;
    QList<Roh_Titel> titel;
    QString fehler;
    const auto fehler_in = [&](int zeile, const QString& text) {
        fehler = QStringLiteral("CD image %1, line %2: %3").arg(cue_pfad).arg(zeile).arg(text);
    };
    for (int z = 0; z < gelesen.zeilen.size() && fehler.isEmpty(); ++z) {
        const int zeile = z + 1;
        const QStringList w = woerter(gelesen.zeilen[z]);
        if (w.isEmpty())
            continue;
        const QString wort = w[0].toUpper();
        if (wort == u"FILE") {
            const QString typ = w.size() >= 3 ? w[2].toUpper() : QString();
            if (w.size() < 3 || w[1].isEmpty())
                fehler_in(zeile, QStringLiteral("FILE needs a name and a type"));
            else if (w[1].contains(QChar(0))) // no file has such a name; Qt would complain of it
                fehler_in(zeile, QStringLiteral("a FILE name holds a NUL character"));
            else if (typ != u"BINARY" && typ != u"MOTOROLA" && typ != u"WAVE")
                fehler_in(zeile, QStringLiteral("file type %1 is not read").arg(w[2]));
            else
                dateien.append({QDir::cleanPath(cue.absoluteDir().absoluteFilePath(w[1])), typ, zeile});
        } else if (wort == u"TRACK") {
            bool zahl = false;
            const int nummer = w.size() >= 3 ? w[1].toInt(&zahl) : 0;
            if (dateien.isEmpty())
                fehler_in(zeile, QStringLiteral("TRACK before any FILE"));
            else if (!zahl || nummer != int(titel.size()) + 1 || nummer > 99)
                fehler_in(zeile, QStringLiteral("track numbers must count up from 1"));
            else if (!titel.isEmpty() && titel.last().index1 < 0)
                fehler_in(zeile, QStringLiteral("track %1 has no INDEX 01").arg(titel.last().nummer));
            else
                titel.append({nummer, w[2].toUpper() == u"AUDIO", sektor_bytes(w[2]), int(dateien.size()) - 1, -1, -1,
                              0, 0, {}, zeile});
        } else if (wort == u"INDEX" || wort == u"PREGAP" || wort == u"POSTGAP") {
            const bool index = wort == u"INDEX";
            const auto zeit = msf(w.value(index ? 2 : 1));
            bool zahl = false;
            const int nr = index ? w.value(1).toInt(&zahl) : 0;
            if (titel.isEmpty())
                fehler_in(zeile, QStringLiteral("%1 before any TRACK").arg(wort));
            else if (!zeit || (index && !zahl))
                fehler_in(zeile, QStringLiteral("%1 needs a time mm:ss:ff").arg(wort));
            else if (index && nr == 0)
                titel.last().index0 = *zeit;
            else if (index && nr == 1) {
                // INDEX 00 at the end of the file before: that pregap plays
                // as the end of the track before, this track starts here.
                if (titel.last().datei != int(dateien.size()) - 1) {
                    titel.last().datei = int(dateien.size()) - 1;
                    titel.last().index0 = -1;
                }
                titel.last().index1 = *zeit;
            }
            else if (wort == u"PREGAP")
                titel.last().pregap = *zeit;
            else if (wort == u"POSTGAP")
                titel.last().postgap = *zeit;
        } else if (wort == u"TITLE") {
            if (!titel.isEmpty())
                titel.last().titel = w.value(1);
            else
                a.disc_titel = w.value(1);
        } else if (wort == u"PERFORMER") {
            if (titel.isEmpty())
                a.disc_interpret = w.value(1);
        }
        // REM, a track's PERFORMER, CATALOG, FLAGS, ISRC, ...: nothing the player uses.
    }
    if (fehler.isEmpty() && !titel.isEmpty() && titel.last().index1 < 0)
        fehler_in(titel.last().zeile, QStringLiteral("track %1 has no INDEX 01").arg(titel.last().nummer));
    if (!titel.isEmpty() && titel.last().index1 < 0)
        titel.removeLast();
    // Data tracks before the music (a mixed-mode disc) take their place on
    // the disc but are no tracks of the player; a data track after music
    // ends the audio; a sheet of data alone has none.
    int vorne_daten = 0;
    while (vorne_daten < titel.size() && !titel[vorne_daten].audio)
        ++vorne_daten;
    int daten_nr = 0;
    for (const Roh_Titel& t : titel)
        if (!t.audio && t.nummer > vorne_daten) {
            daten_nr = t.nummer;
            break;
        }
    const bool nur_daten = !titel.isEmpty() && vorne_daten == titel.size();
    if (nur_daten && fehler.isEmpty())
        fehler = QStringLiteral("CD image %1: a data disc, no audio tracks").arg(cue_pfad);
    const int letzte_datei = titel.isEmpty() ? -1 : titel[daten_nr > 0 ? daten_nr - 1 : titel.size() - 1].datei;

    // The files, one after the other, with the silent gaps between.
    qint64 disc = 0;      // disc sector of the next file's first sector
    qint64 leadout = 0;
    for (int fi = 0; fi <= letzte_datei && !nur_daten; ++fi) {
        QList<Roh_Titel*> eigene; // tracks starting in this file, up to the data track
        for (Roh_Titel& t : titel) {
            if (t.datei == fi)
                eigene.append(&t);
            if (t.nummer == daten_nr)
                break;
        }
        const Datei& datei = dateien[fi];
        QFile f(datei.pfad);
        // Only a plain file: a sheet naming a pipe or a device would hang the
        // read (opening a pipe waits for a writer).
        if (!QFileInfo(datei.pfad).isFile() || !f.open(QIODevice::ReadOnly)) {
            if (fehler.isEmpty())
                fehler = QStringLiteral("CD image %1: the file %2 is missing").arg(cue_pfad, datei.pfad);
            break;
        }
        qint64 anfang = 0;
        qint64 bytes = f.size();
        if (datei.typ == u"WAVE") {
            const auto w = Wave_Daten_lesen(f);
            if (!w) {
                if (fehler.isEmpty())
                    fehler = QStringLiteral("CD image %1: %2 is not a WAVE file of CD audio (44.1 kHz, 16 bits, stereo)")
                                 .arg(cue_pfad, datei.pfad);
                break;
            }
            anfang = w->anfang;
            bytes = w->laenge;
        }
        // Sector sizes follow the tracks' modes: a data track of 2048-byte
        // sectors takes fewer bytes per sector than the audio after it.
        QList<Groesse_ab> groessen;
        if (datei.typ != u"WAVE")
            for (const Roh_Titel& t : std::as_const(titel))
                if (t.datei == fi) {
                    const qint64 beginn = t.index0 >= 0 ? t.index0 : std::max<qint64>(0, t.index1);
                    groessen.append({groessen.isEmpty() ? 0 : std::max(groessen.last().ab, beginn), t.sektor_bytes});
                }
        if (groessen.isEmpty())
            groessen.append({0, Cd_Sektor_Bytes});
        const qint64 sektoren = sektoren_in(groessen, bytes);
        const int datei_nr = int(a.dateien.size());
        a.dateien.append(datei.pfad);

        // Gaps: silence before a file sector (a track's INDEX 01 after its
        // PREGAP, the next track's start after a POSTGAP, the file's end).
        struct Luecke {
            qint64 vor;
            qint64 laenge;
        };
        QList<Luecke> luecken;
        bool kurz = false;
        int behalten = 0;
        qint64 ende_in_datei = sektoren; // where the last whole track ends in the file
        qint64 vorige = 0;
        for (int k = 0; k < eigene.size(); ++k) {
            Roh_Titel& t = *eigene[k];
            const qint64 beginn = t.index0 >= 0 ? t.index0 : t.index1;
            // Also a pregap (INDEX 00) must not reach back into the track before.
            if (beginn < vorige || (t.index0 >= 0 && t.index0 > t.index1)) {
                if (fehler.isEmpty())
                    fehler = QStringLiteral("CD image %1, line %2: track %3's positions go back")
                                 .arg(cue_pfad).arg(t.zeile).arg(t.nummer);
                // Where the track before ends is unknown: it goes too.
                ende_in_datei = 0;
                if (behalten > 0) {
                    --behalten;
                    const Roh_Titel& v = *eigene[behalten];
                    ende_in_datei = v.index0 >= 0 ? v.index0 : v.index1;
                }
                kurz = true;
                break;
            }
            if (!t.audio && t.nummer > vorne_daten) {
                ende_in_datei = std::min(beginn, sektoren);
                kurz = true;
                break;
            }
            // The track before is whole only when the file reaches this one.
            if (t.index1 >= sektoren || beginn > sektoren) {
                if (fehler.isEmpty())
                    fehler = QStringLiteral("CD image %1: the file %2 is short (%3 sectors; track %4 starts at %5)")
                                 .arg(cue_pfad, datei.pfad).arg(sektoren).arg(t.nummer).arg(t.index1);
                ende_in_datei = beginn;
                if (beginn > sektoren && behalten > 0) {
                    --behalten; // cut off as well
                    const Roh_Titel& v = *eigene[behalten];
                    ende_in_datei = v.index0 >= 0 ? v.index0 : v.index1;
                }
                kurz = true;
                break;
            }
            if (k > 0 && eigene[k - 1]->postgap > 0)
                luecken.append({beginn, eigene[k - 1]->postgap});
            if (t.pregap > 0)
                luecken.append({t.index1, t.pregap});
            vorige = t.index1;
            ++behalten;
        }
        if (!kurz && !eigene.isEmpty() && eigene.last()->postgap > 0)
            luecken.append({sektoren, eigene.last()->postgap});
        // A piece holds sectors of one size: cut where the size changes.
        for (int k = 1; k < groessen.size(); ++k)
            if (groessen[k].groesse != groessen[k - 1].groesse)
                luecken.append({groessen[k].ab, 0});
        std::stable_sort(luecken.begin(), luecken.end(), [](const Luecke& l, const Luecke& r) { return l.vor < r.vor; });
        if (sektoren == 0 && fehler.isEmpty())
            fehler = QStringLiteral("CD image %1: the file %2 holds no whole sector").arg(cue_pfad, datei.pfad);

        // The disc sector of a file sector: the gaps before it shift it.
        const auto auf_disc = [&](qint64 x) {
            qint64 s = disc + x;
            for (const Luecke& l : luecken)
                if (l.vor <= x)
                    s += l.laenge;
            return s;
        };
        for (int k = 0; k < behalten; ++k)
            if (eigene[k]->nummer > vorne_daten) {
                a.inhalt.starts.append(auf_disc(eigene[k]->index1));
                a.titel.append(eigene[k]->titel);
            }

        // The pieces: file data between the gaps, the gaps silent.
        const bool vertauscht = datei.typ == u"MOTOROLA";
        // Sectors that are no audio (a data track's) are never played; should
        // they be read, they read as silence, not as noise.
        const auto stueck = [&](qint64 start, qint64 von, qint64 n) {
            if (groesse_bei(groessen, von) == Cd_Sektor_Bytes)
                a.stuecke.append({start, n, datei_nr, anfang + byte_von(groessen, von), vertauscht});
            else
                a.stuecke.append({start, n, -1, 0, false});
        };
        qint64 x = 0;
        qint64 cursor = disc;
        for (const Luecke& l : luecken) {
            if (l.vor > ende_in_datei || (kurz && l.vor == ende_in_datei))
                break;
            if (l.vor > x)
                stueck(cursor, x, l.vor - x);
            cursor += l.vor - x;
            if (l.laenge > 0)
                a.stuecke.append({cursor, l.laenge, -1, 0, false});
            cursor += l.laenge;
            x = l.vor;
        }
        if (ende_in_datei > x)
            stueck(cursor, x, ende_in_datei - x);
        const qint64 ende = cursor + std::max<qint64>(0, ende_in_datei - x);
        // What this file holds belongs to the last track kept so far, also
        // when the file's own first track is a data track.
        if (!a.inhalt.starts.isEmpty())
            leadout = ende;
        disc = ende;
        if (kurz)
            break;
    }
    if (titel.isEmpty() && fehler.isEmpty())
        fehler = QStringLiteral("CD image %1: no tracks").arg(cue_pfad);
    if (a.inhalt.starts.isEmpty() && fehler.isEmpty())
        fehler = QStringLiteral("CD image %1: no audio track is whole").arg(cue_pfad);
    a.inhalt.leadout = a.inhalt.starts.isEmpty() ? 0 : leadout;
    if (a.inhalt.starts.isEmpty()) {
        a.titel.clear();
        a.stuecke.clear();
    }
    // A track must hold at least one sector before the next or the lead-out.
    for (int k = 1; k <= a.inhalt.titelzahl(); ++k) {
        const qint64 naechster = k < a.inhalt.titelzahl() ? a.inhalt.starts[k] : a.inhalt.leadout;
        if (naechster <= a.inhalt.starts[k - 1]) {
            if (fehler.isEmpty())
                fehler = QStringLiteral("CD image %1: track %2 is empty").arg(cue_pfad).arg(k);
            a.inhalt.starts.resize(k - 1);
            a.titel.resize(k - 1);
            a.inhalt.leadout = a.inhalt.starts.isEmpty() ? 0 : a.inhalt.starts.last() + 1;
            break;
        }
    }
    // The audio ends at the lead-out: nothing past it is ever read.
    QList<Cd_Abbild::Stueck> bis_zum_ende;
    for (Cd_Abbild::Stueck s : std::as_const(a.stuecke)) {
        if (s.start >= a.inhalt.leadout)
            break;
        s.sektoren = std::min(s.sektoren, a.inhalt.leadout - s.start);
        bis_zum_ende.append(s);
    }
    a.stuecke = bis_zum_ende;
    a.problem = fehler;
    return a;
}

std::shared_ptr<Cd_Audioquelle> Cd_Abbild_Quelle(const Cd_Abbild& abbild)
{
    return std::make_shared<Abbild_Quelle>(abbild);
}

// --- the backend -----------------------------------------------------------

Abbild_Laufwerk::Abbild_Laufwerk(const QString& cue_pfad) : m_pfad(cue_pfad) {}

Abbild_Laufwerk::~Abbild_Laufwerk() = default;

void Abbild_Laufwerk::laden()
{
    m_wiedergabe.stop();
    m_abbild = Cd_Abbild_lesen(m_pfad);
    m_geladen = true;
    m_quelle = m_abbild.inhalt.titelzahl() > 0 ? Cd_Abbild_Quelle(m_abbild) : nullptr;
    m_wiedergabe.zuruecksetzen(m_abbild.inhalt.start_ms(1));
    // Told once: a sheet read again with the same fault stays quiet.
    if (!m_abbild.problem.isEmpty() && m_abbild.problem != m_gemeldet)
        qWarning("%s", qPrintable(m_abbild.problem));
    m_gemeldet = m_abbild.problem;
}

bool Abbild_Laufwerk::bereit()
{
    if (!m_geladen)
        laden();
    return !m_tuer_offen && m_abbild.inhalt.titelzahl() > 0;
}

qint64 Abbild_Laufwerk::ende_ms() const
{
    return m_abbild.inhalt.start_ms(1) + m_abbild.inhalt.gesamt_ms();
}

QString Abbild_Laufwerk::problem()
{
    if (!m_geladen)
        laden();
    return m_abbild.problem;
}

bool Abbild_Laufwerk::medium_da()
{
    return bereit();
}

Cd_Inhalt Abbild_Laufwerk::inhalt()
{
    return bereit() ? m_abbild.inhalt : Cd_Inhalt{};
}

Cdlaufwerk::Disc_Text Abbild_Laufwerk::cd_text_disc()
{
    if (!bereit())
        return {};
    return {m_abbild.disc_titel, m_abbild.disc_interpret};
}

QStringList Abbild_Laufwerk::cd_text_titel()
{
    if (!bereit())
        return {};
    const bool irgendeiner = std::any_of(m_abbild.titel.cbegin(), m_abbild.titel.cend(),
                                         [](const QString& t) { return !t.isEmpty(); });
    return irgendeiner ? m_abbild.titel : QStringList{};
}

Cd_Stand Abbild_Laufwerk::stand()
{
    if (m_tuer_offen)
        return {Cd_Modus::Tuer_offen, 0, 0};
    if (!bereit())
        return {};
    const Cd_Wiedergabe::Stand w = m_wiedergabe.stand();
    const Cd_Inhalt& d = m_abbild.inhalt;
    int titel = 1;
    while (titel < d.titelzahl() && d.start_ms(titel + 1) <= w.position_ms)
        ++titel;
    return {w.modus, w.position_ms, titel};
}

void Abbild_Laufwerk::tuer_oeffnen()
{
    m_wiedergabe.stop();
    m_tuer_offen = true;
}

void Abbild_Laufwerk::tuer_schliessen()
{
    if (!m_tuer_offen && m_geladen)
        return;
    m_tuer_offen = false;
    laden(); // the sheet and its files may have changed meanwhile
}

void Abbild_Laufwerk::abspielen(qint64 von_ms, qint64 bis_ms)
{
    if (!bereit())
        return;
    const qint64 ende = ende_ms();
    const qint64 von = std::clamp(von_ms, m_abbild.inhalt.start_ms(1), ende);
    const qint64 bis = bis_ms < 0 ? ende : std::clamp(bis_ms, von, ende);
    m_wiedergabe.abspielen(m_quelle, von, bis);
}

void Abbild_Laufwerk::pause()
{
    if (bereit())
        m_wiedergabe.pause();
}

void Abbild_Laufwerk::fortsetzen()
{
    if (bereit())
        m_wiedergabe.fortsetzen();
}

void Abbild_Laufwerk::stop()
{
    if (bereit())
        m_wiedergabe.stop();
}

void Abbild_Laufwerk::suchen(qint64 ms)
{
    if (!bereit())
        return;
    const qint64 ende = ende_ms();
    m_wiedergabe.suchen(m_quelle, std::clamp(ms, m_abbild.inhalt.start_ms(1), ende), ende);
}

} // namespace plmk::plattform
