#include "telefonbuch.h"

#include "Mod_Debug.h"
#include "Mod_Sprache.h"
#include "datei_lesen.h"
#include "datei_schreiben.h"
#include "pfade.h"
#include "zeilenleser.h"

#include <QFileInfo>

#include <algorithm>

namespace plmk {

namespace {

const QString abschnitt_anruf = QStringLiteral("Tool_ISDN_Monitor_Anruf");
const QString abschnitt_buch = QStringLiteral("Tool_ISDN_Monitor_Telefonbuch");

bool nur_ziffern(QStringView s)
{
    if (s.isEmpty())
        return false;
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QString Namensliste::Zeile(const QString& name, const QString& nummer)
{
    return QString(name).append(trenner).append(nummer);
}

QString Namensliste::Splitter(QStringView zeile, int feld)
{
    const qsizetype stelle = zeile.indexOf(trenner);
    if (feld == 0)
        return (stelle < 0 ? zeile : zeile.left(stelle)).toString();
    if (stelle < 0)
        return {};
    // Field 1 ends at a further separator, as a split would cut it.
    QStringView rest = zeile.mid(stelle + trenner.size());
    const qsizetype ende = rest.indexOf(trenner);
    return (ende < 0 ? rest : rest.left(ende)).toString();
}

Eintragsfehler Namensliste::name_pruefen(const QString& name)
{
    if (name.contains(u"+-+") || name.contains(u'\n') || name.contains(u'\r'))
        return Eintragsfehler::Name_mit_Trenner;
    if (name.trimmed().isEmpty())
        return Eintragsfehler::Name_leer;
    return Eintragsfehler::Keiner;
}

Eintragsfehler Namensliste::nummer_pruefen(const QString& nummer)
{
    return nur_ziffern(nummer) ? Eintragsfehler::Keiner : Eintragsfehler::Nummer_ungueltig;
}

Eintragsfehler Namensliste::pruefen(const QString& name, const QString& nummer) const
{
    if (const auto f = name_pruefen(name); f != Eintragsfehler::Keiner)
        return f;
    if (const auto f = nummer_pruefen(nummer); f != Eintragsfehler::Keiner)
        return f;
    return gefunden(nummer) ? Eintragsfehler::Nummer_doppelt : Eintragsfehler::Keiner;
}

bool Namensliste::vor(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

int Namensliste::ListeRead(const QString& pfad)
{
    const int uebersprungen = datei_lesen(pfad);
    // Also after a failed read: unchanged, the list must not replace a file
    // it could not read.
    m_gelesen_aus = pfad;
    m_geaendert = false;
    return uebersprungen;
}

int Namensliste::datei_lesen(const QString& pfad)
{
    leeren();
    m_unvollstaendig.clear();
    plattform::Gelesene_Datei datei = plattform::datei_lesen(pfad, plattform::groesste_namensliste);
    if (datei.zustand == plattform::Gelesene_Datei::Zustand::Fehlt)
        return plattform::datei_schreiben(pfad, {}) ? 0 : -1;
    if (!datei.gelesen())
        return -1;
    QString unvollstaendig;
    if (datei.zustand == plattform::Gelesene_Datei::Zustand::Abgeschnitten) {
        // Not rewritten: that would drop the rest. A line cut short is no line.
        unvollstaendig = datei.grund;
        datei.bytes.truncate(datei.bytes.lastIndexOf('\n') + 1);
    }
    const int uebersprungen = Liste_aus_bytes(datei.bytes);
    m_unvollstaendig = unvollstaendig;
    return uebersprungen;
}

int Namensliste::Liste_aus_bytes(const QByteArray& bytes)
{
    leeren();
    m_gelesen_aus.clear();
    m_unvollstaendig.clear();
    m_geaendert = false;
    // Empty lines are passed over, not counted as bad; they and the bad
    // lines are kept for a rewrite.
    auto gelesen = plattform::zeilen_lesen(
        bytes,
        [](const QString& zeile) {
            const qsizetype stelle = zeile.indexOf(trenner);
            if (stelle < 0 || name_pruefen(zeile.left(stelle)) != Eintragsfehler::Keiner)
                return false;
            return nur_ziffern(QStringView(zeile).mid(stelle + trenner.size()));
        },
        plattform::Bytes::behalten);
    m_eintraege.reserve(gelesen.zeilen.size());
    for (qsizetype i = 0; i < gelesen.zeilen.size(); ++i)
        m_eintraege.append(Eintrag{std::move(gelesen.zeilen[i]), std::move(gelesen.bytes[i])});
    m_rest = std::move(gelesen.rest);
    // Every line takes its sorted place, as in a sorted list box; the lines
    // skipped before an entry go with it.
    std::stable_sort(m_eintraege.begin(), m_eintraege.end(),
                     [](const Eintrag& a, const Eintrag& b) { return vor(a.zeile, b.zeile); });
    return gelesen.uebersprungen;
}

QByteArray Namensliste::Dateiinhalt() const
{
    plattform::Zeilenschreiber datei;
    for (const Eintrag& e : m_eintraege)
        datei.zeile(e.zeile, e.gelesen);
    datei.bytes(m_rest);
    return std::move(datei).ergebnis();
}

bool Namensliste::ListeSave(const QString& pfad, QString* fehler) const
{
    if (!m_geaendert && !m_gelesen_aus.isEmpty() && pfad == m_gelesen_aus)
        return true;
    if (!m_unvollstaendig.isEmpty()) {
        if (fehler)
            *fehler = m_unvollstaendig;
        return false;
    }
    return plattform::datei_schreiben(pfad, Dateiinhalt(), fehler);
}

QString Namensliste::Anzeigezeile(int i) const
{
    return name(i) + u'\t' + nummer(i);
}

int Namensliste::einfuegen(const QString& name, const QString& nummer, Eintragsfehler* fehler)
{
    const Eintragsfehler f = pruefen(name, nummer);
    if (fehler)
        *fehler = f;
    if (f != Eintragsfehler::Keiner)
        return -1;
    const QString z = Zeile(name, nummer);
    const auto stelle = std::upper_bound(m_eintraege.begin(), m_eintraege.end(), z,
                                         [](const QString& a, const Eintrag& b) { return vor(a, b.zeile); });
    const int index = int(stelle - m_eintraege.begin());
    m_eintraege.insert(index, Eintrag{z, {}});
    m_geaendert = true;
    return index;
}

Eintragsfehler Namensliste::aendern(int i, const QString& name, const QString& nummer)
{
    if (i < 0 || i >= anzahl())
        return Eintragsfehler::Keiner;
    if (name_pruefen(name) == Eintragsfehler::Name_mit_Trenner)
        return Eintragsfehler::Name_mit_Trenner;
    if (const auto f = nummer_pruefen(nummer); f != Eintragsfehler::Keiner)
        return f;
    Eintrag& e = m_eintraege[i];
    const QString z = Zeile(name, nummer);
    if (z != e.zeile) {
        e.zeile = z;
        e.gelesen.eigene.clear(); // written anew, the lines before it stay
        m_geaendert = true;
    }
    return Eintragsfehler::Keiner;
}

int Namensliste::loeschen(int i)
{
    if (i < 0 || i >= anzahl())
        return -1;
    // The skipped lines before it stay where they stood: before the next.
    QByteArray& danach = i + 1 < anzahl() ? m_eintraege[i + 1].gelesen.davor : m_rest;
    danach.prepend(m_eintraege.at(i).gelesen.davor);
    m_eintraege.removeAt(i);
    m_geaendert = true;
    return std::min(i, anzahl() - 1);
}

void Namensliste::leeren()
{
    m_eintraege.clear();
    m_rest.clear();
    m_geaendert = true;
}

int Namensliste::finden(const QString& nummer) const
{
    for (int i = anzahl() - 1; i >= 0; --i)
        if (Splitter(zeile(i), 1) == nummer)
            return i;
    return -1;
}

QString Telefonbuchnummer(const QString& anrufer)
{
    return anrufer.startsWith(u'+') ? QStringLiteral("00") + anrufer.mid(1) : anrufer;
}

QString Telefonbuecher::Telefonbuchdatei()
{
    return pfade::datendatei(QStringLiteral("telbuch.dat"));
}

QString Telefonbuecher::MSN_Datei()
{
    return pfade::datendatei(QStringLiteral("msn.dat"));
}

QString Telefonbuecher::Telefonbuch_Anrufer_suchen(const QString& nummer, int flag) const
{
    if (nummer == u"0") {
        if (flag == -1)
            return Sprachtext(abschnitt_anruf, QStringLiteral("Bezeichner_Anrufer_ohne_Nummer"));
        if (flag == 0)
            return Sprachtext(abschnitt_anruf, QStringLiteral("Bezeichner_Anrufer_ohne_Nummer_kurz"));
        return {};
    }
    if (const int i = anrufer.finden(Telefonbuchnummer(nummer)); i >= 0)
        return anrufer.name(i);
    if (flag == -1)
        return Sprachtext(abschnitt_anruf, QStringLiteral("Bezeichner_Anrufer_nicht_im_Telefonbuch"));
    if (flag == 0)
        return Sprachtext(abschnitt_anruf, QStringLiteral("Bezeichner_Anrufer_nicht_im_Telefonbuch_kurz"));
    return {};
}

QString Telefonbuecher::Telefonbuch_MSN_suchen(const QString& msn, int flag) const
{
    const int i = msn_liste.finden(msn);
    if (i < 0)
        return msn;
    if (flag == -1)
        return msn_liste.name(i) + QStringLiteral(" [") + msn + u']';
    if (flag == 0)
        return msn_liste.name(i);
    return msn;
}

namespace {
void laden(Namensliste& liste, const QString& pfad)
{
    const int uebersprungen = liste.ListeRead(pfad);
    const QString datei = QFileInfo(pfad).fileName();
    if (uebersprungen > 0)
        Debug_Eintrag(QStringLiteral("Tool_ISDN_Monitor"),
                      QStringLiteral("%1: %2 bad lines skipped").arg(datei).arg(uebersprungen));
    else if (uebersprungen < 0)
        Debug_Eintrag(QStringLiteral("Tool_ISDN_Monitor"), QStringLiteral("%1: cannot be read").arg(datei));
}
} // namespace

void Telefonbuecher::Telefonbuch_Anrufer_laden(const QString& pfad)
{
    laden(anrufer, pfad);
}

void Telefonbuecher::Telefonbuch_MSN_laden(const QString& pfad)
{
    laden(msn_liste, pfad);
}

Doppelmeldung Doppelmeldung_fuer(const QString& nummer)
{
    Doppelmeldung m;
    m.titel = Sprachtext(abschnitt_buch, QStringLiteral("Tool_ISDN_Monitor_Msgbox_Caption"));
    m.text = Sprachtext(abschnitt_buch, QStringLiteral("Tool_ISDN_Monitor_Msgbox_lbl_Mldg_Caption"))
                 .replace(QStringLiteral("[x]"), nummer);
    m.knopf = Sprachtext(abschnitt_buch, QStringLiteral("Tool_ISDN_Monitor_Msgbox_cmd_OK_Caption"));
    return m;
}

QString Eintragsfehler_text(Eintragsfehler f)
{
    switch (f) {
    case Eintragsfehler::Name_leer:
        return Sprachtext(abschnitt_buch, QStringLiteral("Fehler_Name_leer"));
    case Eintragsfehler::Name_mit_Trenner:
        return Sprachtext(abschnitt_buch, QStringLiteral("Fehler_Name_Trenner"));
    case Eintragsfehler::Nummer_ungueltig:
        return Sprachtext(abschnitt_buch, QStringLiteral("Fehler_Nummer_Ziffern"));
    case Eintragsfehler::Keiner:
    case Eintragsfehler::Nummer_doppelt:
        break;
    }
    return {};
}

} // namespace plmk
