#include "telefonbuch.h"

#include "Mod_Debug.h"
#include "Mod_Sprache.h"
#include "datei_schreiben.h"
#include "pfade.h"
#include "zeilenleser.h"

#include <QFile>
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
    m_zeilen.clear();
    if (!QFileInfo::exists(pfad))
        return plattform::datei_schreiben(pfad, {}) ? 0 : -1;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return -1;
    return Liste_aus_bytes(datei.readAll());
}

int Namensliste::Liste_aus_bytes(const QByteArray& bytes)
{
    m_zeilen.clear();
    const auto gelesen = plattform::zeilen_lesen(bytes, [](const QString& zeile) {
        if (zeile.isEmpty())
            return true; // empty lines are passed over, not counted as bad
        const qsizetype stelle = zeile.indexOf(trenner);
        if (stelle < 0 || name_pruefen(zeile.left(stelle)) != Eintragsfehler::Keiner)
            return false;
        return nur_ziffern(QStringView(zeile).mid(stelle + trenner.size()));
    });
    m_zeilen.reserve(gelesen.zeilen.size());
    for (const QString& z : gelesen.zeilen)
        if (!z.isEmpty())
            m_zeilen.append(z);
    // Every line takes its sorted place, as in a sorted list box.
    std::stable_sort(m_zeilen.begin(), m_zeilen.end(), vor);
    return gelesen.uebersprungen;
}

QByteArray Namensliste::Dateiinhalt() const
{
    QString text;
    for (const QString& z : m_zeilen) {
        text += z;
        text += QLatin1String("\r\n");
    }
    return text.toUtf8();
}

bool Namensliste::ListeSave(const QString& pfad, QString* fehler) const
{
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
    const auto stelle = std::upper_bound(m_zeilen.begin(), m_zeilen.end(), z, vor);
    const int index = int(stelle - m_zeilen.begin());
    m_zeilen.insert(index, z);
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
    m_zeilen[i] = Zeile(name, nummer);
    return Eintragsfehler::Keiner;
}

int Namensliste::loeschen(int i)
{
    if (i < 0 || i >= anzahl())
        return -1;
    m_zeilen.removeAt(i);
    return std::min(i, anzahl() - 1);
}

int Namensliste::finden(const QString& nummer) const
{
    for (int i = anzahl() - 1; i >= 0; --i)
        if (Splitter(m_zeilen.at(i), 1) == nummer)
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
