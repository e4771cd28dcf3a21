#include "cue_leser.h"
#include "cd_wiedergabe.h"
#include "wave_kopf.h"

#include "datei_lesen.h"
#include "zeilenleser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

// The sheet is read in two steps: its lines give the files and the tracks as
// written (up to the first fault), then the files are measured one after the
// other and laid out on the disc with the silent gaps between them. The first
// fault found is the one told; what comes before it is kept where it is whole.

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

// Where a track's sectors begin in its file: at its pregap when the file
// holds one.
qint64 beginn_von(const Roh_Titel& t)
{
    return t.index0 >= 0 ? t.index0 : t.index1;
}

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

// --- the sheet's lines ------------------------------------------------------

// What the lines of a sheet give, read up to the first fault.
struct Bogen {
    QString cue_pfad;
    QDir ordner; // where the files it names are looked for
    QList<Datei> dateien;
    QList<Roh_Titel> titel;
    QString disc_titel;
    QString disc_interpret;
    QString fehler; // the first fault; later ones are not told

    void melden(const QString& text)
    {
        if (fehler.isEmpty())
            fehler = text;
    }
    void melden_in(int zeile, const QString& text)
    {
        melden(QStringLiteral("CD image %1, line %2: %3").arg(cue_pfad).arg(zeile).arg(text));
    }
};

// FILE name type
void file_zeile(Bogen& b, const QStringList& w, int zeile)
{
    const QString typ = w.size() >= 3 ? w[2].toUpper() : QString();
    if (w.size() < 3 || w[1].isEmpty())
        b.melden_in(zeile, QStringLiteral("FILE needs a name and a type"));
    else if (w[1].contains(QChar(0))) // no file has such a name; Qt would complain of it
        b.melden_in(zeile, QStringLiteral("a FILE name holds a NUL character"));
    else if (typ != u"BINARY" && typ != u"MOTOROLA" && typ != u"WAVE")
        b.melden_in(zeile, QStringLiteral("file type %1 is not read").arg(w[2]));
    else
        b.dateien.append({QDir::cleanPath(b.ordner.absoluteFilePath(w[1])), typ, zeile});
}

// TRACK number mode: in the last FILE named, counting up from 1.
void track_zeile(Bogen& b, const QStringList& w, int zeile)
{
    bool zahl = false;
    const int nummer = w.size() >= 3 ? w[1].toInt(&zahl) : 0;
    if (b.dateien.isEmpty())
        b.melden_in(zeile, QStringLiteral("TRACK before any FILE"));
    else if (!zahl || nummer != int(b.titel.size()) + 1 || nummer > 99)
        b.melden_in(zeile, QStringLiteral("track numbers must count up from 1"));
    else if (!b.titel.isEmpty() && b.titel.last().index1 < 0)
        b.melden_in(zeile, QStringLiteral("track %1 has no INDEX 01").arg(b.titel.last().nummer));
    else
        b.titel.append({nummer, w[2].toUpper() == u"AUDIO", sektor_bytes(w[2]), int(b.dateien.size()) - 1, -1, -1, 0,
                        0, {}, zeile});
}

// INDEX number mm:ss:ff, PREGAP mm:ss:ff, POSTGAP mm:ss:ff of the last TRACK.
// Index numbers past 01 mark nothing the player uses.
void zeit_zeile(Bogen& b, const QString& wort, const QStringList& w, int zeile)
{
    const bool index = wort == u"INDEX";
    const auto zeit = msf(w.value(index ? 2 : 1));
    bool zahl = false;
    const int nr = index ? w.value(1).toInt(&zahl) : 0;
    if (b.titel.isEmpty()) {
        b.melden_in(zeile, QStringLiteral("%1 before any TRACK").arg(wort));
        return;
    }
    if (!zeit || (index && !zahl)) {
        b.melden_in(zeile, QStringLiteral("%1 needs a time mm:ss:ff").arg(wort));
        return;
    }
    Roh_Titel& t = b.titel.last();
    if (index && nr == 0) {
        t.index0 = *zeit;
    } else if (index && nr == 1) {
        // INDEX 00 at the end of the file before: that pregap plays as the
        // end of the track before, this track starts here.
        if (t.datei != int(b.dateien.size()) - 1) {
            t.datei = int(b.dateien.size()) - 1;
            t.index0 = -1;
        }
        t.index1 = *zeit;
    } else if (wort == u"PREGAP") {
        t.pregap = *zeit;
    } else if (wort == u"POSTGAP") {
        t.postgap = *zeit;
    }
}

// TITLE and PERFORMER: before the first track the disc's, after it a
// track's title (a track's performer is not shown).
void text_zeile(Bogen& b, const QString& wort, const QStringList& w)
{
    if (wort == u"TITLE") {
        if (!b.titel.isEmpty())
            b.titel.last().titel = w.value(1);
        else
            b.disc_titel = w.value(1);
    } else if (b.titel.isEmpty()) {
        b.disc_interpret = w.value(1);
    }
}

Bogen bogen_lesen(const QByteArray& sheet, const QString& cue_pfad)
{
    Bogen b;
    b.cue_pfad = cue_pfad;
    b.ordner = QFileInfo(cue_pfad).absoluteDir();
    const Gelesene_Zeilen gelesen = zeilen_lesen(sheet);
    for (int z = 0; z < gelesen.zeilen.size() && b.fehler.isEmpty(); ++z) {
        const int zeile = z + 1;
        const QStringList w = woerter(gelesen.zeilen[z]);
        if (w.isEmpty())
            continue;
        const QString wort = w[0].toUpper();
        if (wort == u"FILE")
            file_zeile(b, w, zeile);
        else if (wort == u"TRACK")
            track_zeile(b, w, zeile);
        else if (wort == u"INDEX" || wort == u"PREGAP" || wort == u"POSTGAP")
            zeit_zeile(b, wort, w, zeile);
        else if (wort == u"TITLE" || wort == u"PERFORMER")
            text_zeile(b, wort, w);
        // REM, CATALOG, FLAGS, ISRC, ...: nothing the player uses.
    }
    // A last track without its start is not kept.
    if (!b.titel.isEmpty() && b.titel.last().index1 < 0) {
        b.melden_in(b.titel.last().zeile, QStringLiteral("track %1 has no INDEX 01").arg(b.titel.last().nummer));
        b.titel.removeLast();
    }
    return b;
}

// --- the files on the disc --------------------------------------------------

// Data tracks before the music (a mixed-mode disc) take their place on the
// disc but are no tracks of the player; a data track after music ends the
// audio; a sheet of data alone has none.
struct Datenlage {
    int vorne = 0;         // data tracks before the first audio track
    int ende_nr = 0;       // the data track after the music; 0: none
    bool nur_daten = false;
    int letzte_datei = -1; // the last file with audio
};

Datenlage datenlage(const QList<Roh_Titel>& titel)
{
    Datenlage d;
    while (d.vorne < titel.size() && !titel[d.vorne].audio)
        ++d.vorne;
    for (const Roh_Titel& t : titel)
        if (!t.audio && t.nummer > d.vorne) {
            d.ende_nr = t.nummer;
            break;
        }
    d.nur_daten = !titel.isEmpty() && d.vorne == titel.size();
    d.letzte_datei = titel.isEmpty() ? -1 : titel[d.ende_nr > 0 ? d.ende_nr - 1 : titel.size() - 1].datei;
    return d;
}

// A file's audio as measured.
struct Dateidaten {
    int nr = 0;        // index into the image's files
    qint64 anfang = 0; // first byte of the sectors (after a WAVE header)
    qint64 bytes = 0;
    // Sector sizes follow the tracks' modes: a data track of 2048-byte
    // sectors takes fewer bytes per sector than the audio after it.
    QList<Groesse_ab> groessen;
    qint64 sektoren = 0; // whole sectors in the file
    bool vertauscht = false;
};

// Measures the sheet's file fi; nothing, with the fault told, when it cannot
// be read.
std::optional<Dateidaten> datei_messen(Bogen& b, int fi)
{
    const Datei& datei = b.dateien[fi];
    QFile f(datei.pfad);
    // Only a plain file: a sheet naming a pipe or a device would hang the
    // read (opening a pipe waits for a writer).
    if (!QFileInfo(datei.pfad).isFile() || !f.open(QIODevice::ReadOnly)) {
        b.melden(QStringLiteral("CD image %1: the file %2 is missing").arg(b.cue_pfad, datei.pfad));
        return std::nullopt;
    }
    Dateidaten d;
    d.bytes = f.size();
    d.vertauscht = datei.typ == u"MOTOROLA";
    if (datei.typ == u"WAVE") {
        const auto w = Wave_Daten_lesen(f);
        if (!w) {
            b.melden(QStringLiteral("CD image %1: %2 is not a WAVE file of CD audio (44.1 kHz, 16 bits, stereo)")
                         .arg(b.cue_pfad, datei.pfad));
            return std::nullopt;
        }
        d.anfang = w->anfang;
        d.bytes = w->laenge;
    }
    if (datei.typ != u"WAVE")
        for (const Roh_Titel& t : std::as_const(b.titel))
            if (t.datei == fi) {
                const qint64 beginn = t.index0 >= 0 ? t.index0 : std::max<qint64>(0, t.index1);
                d.groessen.append({d.groessen.isEmpty() ? 0 : std::max(d.groessen.last().ab, beginn), t.sektor_bytes});
            }
    if (d.groessen.isEmpty())
        d.groessen.append({0, Cd_Sektor_Bytes});
    d.sektoren = sektoren_in(d.groessen, d.bytes);
    return d;
}

// Silence before a file sector (a track's INDEX 01 after its PREGAP, the
// next track's start after a POSTGAP, the file's end); one of no length cuts
// the file's data where the sector size changes.
struct Luecke {
    qint64 vor;
    qint64 laenge;
};

// How a file's tracks lie in it.
struct Schnitt {
    QList<Luecke> luecken; // ordered by place in the file
    int behalten = 0;      // the file's first tracks that are whole
    qint64 ende = 0;       // where the last track kept ends in the file
    bool kurz = false;     // the disc ends in this file
};

// The track kept last goes too (where it ends is unknown, or it is cut
// off): the file then ends at its start.
void letzten_abgeben(Schnitt& s, const QList<const Roh_Titel*>& eigene)
{
    if (s.behalten == 0)
        return;
    --s.behalten;
    s.ende = beginn_von(*eigene[s.behalten]);
}

// Checks the file's tracks in order and finds its gaps; a track out of place
// ends the disc before it.
Schnitt schneiden(Bogen& b, const QList<const Roh_Titel*>& eigene, const Dateidaten& d, int vorne_daten,
                  const QString& pfad)
{
    Schnitt s;
    s.ende = d.sektoren;
    qint64 vorige = 0;
    for (int k = 0; k < eigene.size(); ++k) {
        const Roh_Titel& t = *eigene[k];
        const qint64 beginn = beginn_von(t);
        // Also a pregap (INDEX 00) must not reach back into the track before.
        if (beginn < vorige || (t.index0 >= 0 && t.index0 > t.index1)) {
            b.melden(QStringLiteral("CD image %1, line %2: track %3's positions go back")
                         .arg(b.cue_pfad).arg(t.zeile).arg(t.nummer));
            s.ende = 0;
            letzten_abgeben(s, eigene);
            s.kurz = true;
            return s;
        }
        if (!t.audio && t.nummer > vorne_daten) {
            s.ende = std::min(beginn, d.sektoren);
            s.kurz = true;
            return s;
        }
        // The track before is whole only when the file reaches this one.
        if (t.index1 >= d.sektoren || beginn > d.sektoren) {
            b.melden(QStringLiteral("CD image %1: the file %2 is short (%3 sectors; track %4 starts at %5)")
                         .arg(b.cue_pfad, pfad).arg(d.sektoren).arg(t.nummer).arg(t.index1));
            s.ende = beginn;
            if (beginn > d.sektoren)
                letzten_abgeben(s, eigene);
            s.kurz = true;
            return s;
        }
        if (k > 0 && eigene[k - 1]->postgap > 0)
            s.luecken.append({beginn, eigene[k - 1]->postgap});
        if (t.pregap > 0)
            s.luecken.append({t.index1, t.pregap});
        vorige = t.index1;
        ++s.behalten;
    }
    if (!eigene.isEmpty() && eigene.last()->postgap > 0)
        s.luecken.append({d.sektoren, eigene.last()->postgap});
    return s;
}

// The gaps of a file, the cuts where its sector size changes among them, in
// file order.
void luecken_ordnen(Schnitt& s, const Dateidaten& d)
{
    for (int k = 1; k < d.groessen.size(); ++k)
        if (d.groessen[k].groesse != d.groessen[k - 1].groesse)
            s.luecken.append({d.groessen[k].ab, 0});
    std::stable_sort(s.luecken.begin(), s.luecken.end(),
                     [](const Luecke& l, const Luecke& r) { return l.vor < r.vor; });
}

// The disc sector of a file sector: the gaps before it shift it.
qint64 auf_disc(const Schnitt& s, qint64 disc, qint64 x)
{
    qint64 sektor = disc + x;
    for (const Luecke& l : s.luecken)
        if (l.vor <= x)
            sektor += l.laenge;
    return sektor;
}

// A piece of the file's data. Sectors that are no audio (a data track's) are
// never played; should they be read, they read as silence, not as noise.
Cd_Abbild::Stueck datei_stueck(const Dateidaten& d, qint64 start, qint64 von, qint64 n)
{
    if (groesse_bei(d.groessen, von) == Cd_Sektor_Bytes)
        return {start, n, d.nr, d.anfang + byte_von(d.groessen, von), d.vertauscht};
    return {start, n, -1, 0, false};
}

// The pieces of a file from disc sector `disc` on: its data between the
// gaps, the gaps silent. Answers the disc sector after them.
qint64 stuecke_legen(Cd_Abbild& a, const Schnitt& s, const Dateidaten& d, qint64 disc)
{
    qint64 x = 0;
    qint64 cursor = disc;
    for (const Luecke& l : s.luecken) {
        if (l.vor > s.ende || (s.kurz && l.vor == s.ende))
            break;
        if (l.vor > x)
            a.stuecke.append(datei_stueck(d, cursor, x, l.vor - x));
        cursor += l.vor - x;
        if (l.laenge > 0)
            a.stuecke.append({cursor, l.laenge, -1, 0, false});
        cursor += l.laenge;
        x = l.vor;
    }
    if (s.ende > x)
        a.stuecke.append(datei_stueck(d, cursor, x, s.ende - x));
    return cursor + std::max<qint64>(0, s.ende - x);
}

// The table of contents as it is built, file by file.
struct Aufbau {
    Cd_Abbild a;
    qint64 disc = 0; // disc sector of the next file's first sector
    qint64 leadout = 0;
};

// Lays the sheet's file fi on the disc: the starts of its tracks and the
// pieces its audio is read from. Answers whether the disc goes on after it.
bool datei_legen(Bogen& b, const Datenlage& lage, int fi, Aufbau& t)
{
    QList<const Roh_Titel*> eigene; // tracks starting in this file, up to the data track
    for (const Roh_Titel& r : std::as_const(b.titel)) {
        if (r.datei == fi)
            eigene.append(&r);
        if (r.nummer == lage.ende_nr)
            break;
    }
    std::optional<Dateidaten> d = datei_messen(b, fi);
    if (!d)
        return false;
    d->nr = int(t.a.dateien.size());
    t.a.dateien.append(b.dateien[fi].pfad);

    Schnitt s = schneiden(b, eigene, *d, lage.vorne, b.dateien[fi].pfad);
    luecken_ordnen(s, *d);
    if (d->sektoren == 0)
        b.melden(QStringLiteral("CD image %1: the file %2 holds no whole sector").arg(b.cue_pfad, b.dateien[fi].pfad));

    for (int k = 0; k < s.behalten; ++k)
        if (eigene[k]->nummer > lage.vorne) {
            t.a.inhalt.starts.append(auf_disc(s, t.disc, eigene[k]->index1));
            t.a.titel.append(eigene[k]->titel);
        }
    const qint64 ende = stuecke_legen(t.a, s, *d, t.disc);
    // What this file holds belongs to the last track kept so far, also when
    // the file's own first track is a data track.
    if (!t.a.inhalt.starts.isEmpty())
        t.leadout = ende;
    t.disc = ende;
    return !s.kurz;
}

// A track must hold at least one sector before the next or the lead-out:
// the disc ends before an empty one.
void leere_titel_abschneiden(Bogen& b, Cd_Inhalt& inhalt, QStringList& titel)
{
    for (int k = 1; k <= inhalt.titelzahl(); ++k) {
        const qint64 naechster = k < inhalt.titelzahl() ? inhalt.starts[k] : inhalt.leadout;
        if (naechster <= inhalt.starts[k - 1]) {
            b.melden(QStringLiteral("CD image %1: track %2 is empty").arg(b.cue_pfad).arg(k));
            inhalt.starts.resize(k - 1);
            titel.resize(k - 1);
            inhalt.leadout = inhalt.starts.isEmpty() ? 0 : inhalt.starts.last() + 1;
            return;
        }
    }
}

// The audio ends at the lead-out: nothing past it is ever read.
QList<Cd_Abbild::Stueck> bis_zum_leadout(const QList<Cd_Abbild::Stueck>& stuecke, qint64 leadout)
{
    QList<Cd_Abbild::Stueck> bis_zum_ende;
    for (Cd_Abbild::Stueck s : stuecke) {
        if (s.start >= leadout)
            break;
        s.sektoren = std::min(s.sektoren, leadout - s.start);
        bis_zum_ende.append(s);
    }
    return bis_zum_ende;
}

Cd_Abbild abschliessen(Bogen& b, Aufbau& t)
{
    Cd_Abbild& a = t.a;
    if (b.titel.isEmpty())
        b.melden(QStringLiteral("CD image %1: no tracks").arg(b.cue_pfad));
    if (a.inhalt.starts.isEmpty())
        b.melden(QStringLiteral("CD image %1: no audio track is whole").arg(b.cue_pfad));
    a.inhalt.leadout = a.inhalt.starts.isEmpty() ? 0 : t.leadout;
    if (a.inhalt.starts.isEmpty()) {
        a.titel.clear();
        a.stuecke.clear();
    }
    leere_titel_abschneiden(b, a.inhalt, a.titel);
    a.stuecke = bis_zum_leadout(a.stuecke, a.inhalt.leadout);
    a.disc_titel = b.disc_titel;
    a.disc_interpret = b.disc_interpret;
    a.problem = b.fehler;
    return std::move(a);
}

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
    Bogen b = bogen_lesen(sheet, cue_pfad);
    const Datenlage lage = datenlage(b.titel);
    if (lage.nur_daten)
        b.melden(QStringLiteral("CD image %1: a data disc, no audio tracks").arg(cue_pfad));
    Aufbau t;
    for (int fi = 0; fi <= lage.letzte_datei && !lage.nur_daten; ++fi)
        if (!datei_legen(b, lage, fi, t))
            break;
    return abschliessen(b, t);
}

} // namespace plmk::plattform
