// The settings and language file store: any bytes parse; formatting what was
// parsed is a fixed point and reads the same; a value written reads back as
// the store promises, and every other entry stays as it was.
//
// Input: the file's bytes, optionally followed by "\0\1" and a write request
// "section \1 key \1 value".

#include "ini_datei.h"
#include "pruefen.h"

#include <cstdint>

using plmk::ini::Inhalt;

namespace {

QList<std::tuple<QString, QString, std::optional<QString>>> alle_werte(const Inhalt& d)
{
    QList<std::tuple<QString, QString, std::optional<QString>>> werte;
    for (const QString& a : d.abschnitte()) {
        for (const QString& s : d.schluessel(a))
            werte.append({a, s, d.wert(a, s)});
    }
    return werte;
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

    if (trenner < 0)
        return 0;
    const auto vorher = alle_werte(d);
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
    for (const auto& [a, s, w] : vorher) {
        if (a.compare(abschnitt, Qt::CaseInsensitive) == 0 && s.compare(schluessel, Qt::CaseInsensitive) == 0)
            continue;
        PLMK_PRUEFEN(geschrieben.wert(a, s) == w, QStringLiteral("writing changed [%1] %2").arg(a, s));
    }
    return 0;
}
