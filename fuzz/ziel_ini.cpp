// The settings and language file store: any bytes parse; formatting what was
// parsed is a fixed point and reads the same, in the file's own encoding and
// line ends and in every other the store writes; a value written reads back
// as the store promises, and every other entry stays as it was.
//
// Input: the file's bytes, optionally followed by "\0\1" and a write request
// "section \1 key \1 value".

#include "ini_datei.h"
#include "pruefen.h"

#include <QHash>

#include <cstdint>

using plmk::ini::Inhalt;

namespace {

// The raw text of every entry a read finds, by section and key (folded as
// the store compares them): the first of its name in file order, as a read
// takes it. One pass, so big files keep a run fast.
QHash<QString, QString> erste_eintraege(const Inhalt& d)
{
    QHash<QString, QString> eintraege;
    QString abschnitt;
    bool in_abschnitt = false;
    for (const Inhalt::Zeile& z : d.zeilen()) {
        if (z.art == Inhalt::Zeile::Kopf) {
            abschnitt = z.name().toString().toCaseFolded();
            in_abschnitt = true;
        } else if (in_abschnitt && z.art == Inhalt::Zeile::Eintrag) {
            const QString name = abschnitt + u'\n' + z.name().toString().toCaseFolded();
            if (!eintraege.contains(name))
                eintraege.insert(name, z.roh().toString());
        }
    }
    return eintraege;
}

// What a read gives back for a written value: one line, no NULs, at most
// the read limit long (a surrogate pair is never split).
QString erwartet(QString w)
{
    w.replace(QLatin1String("\r\n"), QLatin1String(" "));
    w.replace(u'\r', u' ');
    w.replace(u'\n', u' ');
    w.remove(QChar(u'\0'));
    if (w.size() > plmk::ini::max_wertlaenge) {
        qsizetype n = plmk::ini::max_wertlaenge;
        if (w.at(n - 1).isHighSurrogate())
            --n;
        w.truncate(n);
    }
    return w;
}

// Names the program itself uses: no brackets, no '=', no line breaks, not
// a comment, not blank at either end, no BOM in front (the reader drops it).
bool brauchbarer_name(const QString& n, bool abschnitt)
{
    if (n.isEmpty() || n.trimmed() != n || n.startsWith(u';') || n.startsWith(u'[') || n.startsWith(QChar(0xFEFF)))
        return false;
    for (QChar c : n) {
        if (c == u'\r' || c == u'\n' || c == QChar(u'\0') || c == u']' || (!abschnitt && c == u'='))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QByteArray alles(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const qsizetype trenner = alles.indexOf(QByteArray("\0\1", 2));
    const QByteArray datei = trenner < 0 ? alles : alles.left(trenner);

    Inhalt d = Inhalt::aus_bytes(datei);
    const QByteArray einmal = d.bytes();
    const Inhalt wieder = Inhalt::aus_bytes(einmal);
    PLMK_PRUEFEN(wieder.bytes() == einmal, "formatting is not a fixed point");
    // Every read is worked out from the parsed lines: the same lines, the
    // same values (checked line by line, which keeps a run fast).
    PLMK_PRUEFEN(wieder.zeilen() == d.zeilen(), "a line parses differently after writing the file");
    PLMK_PRUEFEN(wieder.kodierung() == d.kodierung(), "the file's encoding is not kept");

    // The same lines in another encoding or with other line ends read back
    // the same and keep that encoding (one form an input, by its length: all
    // twelve would make a run a dozen times slower).
    using K = Inhalt::Kodierung;
    using E = Inhalt::Zeilenende;
    const K kodierungen[] = {K::Utf8, K::Utf8_mit_Marke, K::Utf16_le, K::Utf16_be};
    const E enden[] = {E::CrLf, E::Lf, E::Cr};
    const K k = kodierungen[groesse % 4];
    const E e = enden[groesse / 4 % 3];
    Inhalt anders = d;
    anders.form_setzen(k, e);
    const QByteArray b = anders.bytes();
    const Inhalt gelesen = Inhalt::aus_bytes(b);
    const QString form = QStringLiteral("encoding %1, line end %2").arg(int(k)).arg(int(e));
    PLMK_PRUEFEN(gelesen.kodierung() == k, form + QStringLiteral(": the encoding is not kept"));
    PLMK_PRUEFEN(gelesen.zeilen() == d.zeilen(), form + QStringLiteral(": a line parses differently"));
    PLMK_PRUEFEN(gelesen.bytes() == b, form + QStringLiteral(": not a fixed point"));

    if (trenner < 0)
        return 0;
    const auto vorher = erste_eintraege(d);
    const QList<QByteArray> teile = alles.mid(trenner + 2).split('\1');
    if (teile.size() != 3)
        return 0;
    const QString abschnitt = QString::fromUtf8(teile[0]);
    const QString schluessel = QString::fromUtf8(teile[1]);
    const QString wert = QString::fromUtf8(teile[2]);
    if (!brauchbarer_name(abschnitt, true) || !brauchbarer_name(schluessel, false))
        return 0;

    d.setzen(abschnitt, schluessel, wert);
    const Inhalt geschrieben = Inhalt::aus_bytes(d.bytes());
    for (const Inhalt* i : {static_cast<const Inhalt*>(&d), &geschrieben}) {
        PLMK_PRUEFEN(i->wert(abschnitt, schluessel) == erwartet(wert),
                     QStringLiteral("[%1] %2 reads back as \"%3\"")
                         .arg(abschnitt, schluessel, i->wert(abschnitt, schluessel).value_or(QStringLiteral("<none>"))));
    }
    const QString geschrieben_name = abschnitt.toCaseFolded() + u'\n' + schluessel.toCaseFolded();
    const auto nachher = erste_eintraege(geschrieben);
    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it) {
        if (it.key() == geschrieben_name)
            continue;
        PLMK_PRUEFEN(nachher.value(it.key()) == it.value(), QStringLiteral("writing changed %1").arg(it.key()));
    }
    return 0;
}
