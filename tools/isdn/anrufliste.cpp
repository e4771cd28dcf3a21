/*
 * Keeps the call log: a list of log lines, newest first, each ten fields joined by "+-+", read
 * from and rewritten to isdn.log. Calls arrive through Quelle_anschliessen: a call that comes is
 * inserted with status -1 and its source id mapped to the line's running number lfd, and when it
 * ends that number finds the line again to write the final status. Lines that do not parse and
 * bytes past the read limit are kept as bytes, before the next good line or in m_rest, and written
 * back in place. m_index is the current entry and klammer marks the bracketed one; insertions,
 * status changes, deletions and name updates save at once and emit geaendert. The display helpers
 * turn an entry into the texts of the main window and the call window, with names from the
 * phonebooks.
 */
#include "anrufliste.h"

#include "Mod_Debug.h"
#include "Mod_Gebietsschema.h"
#include "Mod_Sprache.h"
#include "anrufquelle.h"
#include "datei_lesen.h"
#include "datei_schreiben.h"
#include "pfade.h"
#include "telefonbuch.h"
#include "uhr.h"
#include "zeilenleser.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace plmk {

namespace {

const QString abschnitt_anruf = QStringLiteral("Tool_ISDN_Monitor_Anruf");
const QString fenster = QStringLiteral("Tool_ISDN_Monitor");
constexpr QStringView feldtrenner = u"+-+";

// Digits only (no sign, no blanks: the log never holds them), at most ten.
bool ziffern_lesen(QStringView s, qint64& wert)
{
    // Ten digits at most keeps the value far inside qint64, so the sum below cannot overflow.
    if (s.isEmpty() || s.size() > 10)
        return false;
    qint64 w = 0;
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            return false;
        w = w * 10 + (c.unicode() - u'0');
    }
    wert = w;
    return true;
}

bool feld(QStringView s, int von, int bis, int& ziel)
{
    qint64 w = 0;
    // Both bounds are inclusive: feld(s, 1, 12, m) takes "1" to "12" and refuses "0" and "13".
    if (!ziffern_lesen(s, w) || w < von || w > bis)
        return false;
    ziel = int(w);
    return true;
}

// The status: a 32-bit integer, "-1" while the call runs.
bool status_lesen(QStringView s, qint32& ziel)
{
    // One leading minus is allowed; "-" alone fails, since no digits follow.
    const bool negativ = s.startsWith(u'-');
    qint64 w = 0;
    if (!ziffern_lesen(negativ ? s.mid(1) : s, w))
        return false;
    if (negativ)
        w = -w;
    // "-2147483648" passes as ten digits within range, "2147483648" fails the range.
    if (w < std::numeric_limits<qint32>::min() || w > std::numeric_limits<qint32>::max())
        return false;
    ziel = qint32(w);
    return true;
}

} // namespace

const Statuseintrag Statustabelle[7] = {
    {0, "Bezeichner_Status_0", nullptr},
    {13059, "Bezeichner_Status_13059", "Bezeichner_Status_13059_kurz"},
    {13060, "Bezeichner_Status_13060", nullptr},
    {13456, "Bezeichner_Status_13456", nullptr},
    {13466, "Bezeichner_Status_13466", nullptr},
    {13471, "Bezeichner_Status_13471", nullptr},
    {13542, "Bezeichner_Status_13542", "Bezeichner_Status_13542_kurz"},
};

QString Status_Text(qint32 code, int flag)
{
    const char* schluessel = "Bezeichner_Status_unbekannt";
    for (const Statuseintrag& e : Statustabelle) {
        if (e.code != code)
            continue;
        // A code with a short text gives the long key for flag -1 and the short key for flag 0;
        // any other flag keeps the unknown key. A code without one gives the long key for every
        // flag, and a code not in the table the unknown key.
        if (!e.kurztext || flag == -1)
            schluessel = e.text;
        else if (flag == 0)
            schluessel = e.kurztext;
        break;
    }
    return Sprachtext(abschnitt_anruf, QString::fromLatin1(schluessel));
}

Anrufliste::Anrufliste(const Telefonbuecher& buch, QObject* parent) : QObject(parent), m_buch(buch) {}

QString Anrufliste::Logdatei()
{
    return pfade::datendatei(QStringLiteral("isdn.log"));
}

QString Anrufliste::Logzeile(const Anruf& a)
{
    // Fields are written in the order name, day, month, year, hour, minute, second, MSN, number,
    // status, numbers without leading zeros.
    const QLatin1String t("+-+");
    QString z;
    // The 48 extra characters cover the nine three-character separators and the numbers.
    z.reserve(a.name.size() + a.msn.size() + a.nummer.size() + 48);
    z += a.name;
    for (int n : {a.tag, a.monat, a.jahr, a.stunde, a.minute, a.sekunde}) {
        z += t;
        z += QString::number(n);
    }
    z += t;
    z += a.msn;
    z += t;
    z += a.nummer;
    z += t;
    z += QString::number(a.status);
    return z;
}

namespace {
// The ten fields of a line as views; false unless there are exactly ten (the
// separator cannot occur inside a field, so more or fewer means damage) and
// the numbers are good: a date that exists, a time of day, a 32-bit status.
bool zerlegen(QStringView zeile, QStringView (&f)[10], Anruf& a)
{
    // The program never writes a control character (a lone CR from a hand
    // edit, a NUL): such a line is a bad one.
    for (QChar c : zeile) {
        if (c.unicode() < 0x20)
            return false;
    }
    int n = 0;
    qsizetype anfang = 0;
    for (;;) {
        const qsizetype stelle = zeile.indexOf(feldtrenner, anfang);
        // The limit is checked before storing, so an eleventh field fails without writing past f;
        // "a+-+b" stops at two fields and fails below.
        if (n == 10)
            return false;
        f[n++] = zeile.mid(anfang, (stelle < 0 ? zeile.size() : stelle) - anfang);
        if (stelle < 0)
            break;
        anfang = stelle + feldtrenner.size();
    }
    // The ranges alone let through a day 31 in a 30-day month; QDate rejects it.
    return n == 10 && feld(f[1], 1, 31, a.tag) && feld(f[2], 1, 12, a.monat) && feld(f[3], 1000, 9999, a.jahr)
        && feld(f[4], 0, 23, a.stunde) && feld(f[5], 0, 59, a.minute) && feld(f[6], 0, 59, a.sekunde)
        && QDate(a.jahr, a.monat, a.tag).isValid() && status_lesen(f[9], a.status);
}
} // namespace

std::optional<Anruf> Anrufliste::Logzeile_lesen(QStringView zeile)
{
    QStringView f[10];
    Anruf a;
    if (!zerlegen(zeile, f, a))
        return std::nullopt;
    // The views point into zeile, so the text fields are copied before it goes.
    a.name = f[0].toString();
    a.msn = f[7].toString();
    a.nummer = f[8].toString();
    return a;
}

Anruf Anrufliste::eintrag(int i) const
{
    // Only lines that parse are ever kept.
    return *Logzeile_lesen(m_eintraege.at(i).zeile);
}

QString Anrufliste::name(int i) const
{
    const QString& z = m_eintraege.at(i).zeile;
    // The name is the text before the first separator, taken without parsing the line.
    return z.left(z.indexOf(feldtrenner));
}

void Anrufliste::setzen(int i, const Anruf& a)
{
    m_eintraege[i].zeile = Logzeile(a);
    m_eintraege[i].gelesen.eigene.clear(); // written anew
}

int Anrufliste::ListeRead(const QString& pfad)
{
    // m_naechste_lfd is not reset, so running numbers stay unique across reads.
    m_pfad = pfad;
    m_eintraege.clear();
    m_rest.clear();
    m_offen.clear();
    m_index = 0;
    m_gezeigt = -1;
    // A missing log is created empty and counts as read with no bad lines.
    if (!QFileInfo::exists(pfad)) {
        if (!plattform::datei_schreiben(pfad, {}, &m_fehler))
            Debug_Eintrag(fenster, QStringLiteral("isdn.log: cannot be made: %1").arg(m_fehler));
        emit geaendert();
        return 0;
    }
    // A log line is about 60 bytes; no more is read than the limit.
    m_eintraege.reserve(qsizetype(std::min(QFileInfo(pfad).size(), plattform::groesste_anrufliste) / 56 + 16));
    // A line is good when it parses; the good lines are kept as they are,
    // the others for a rewrite.
    auto gelesen = plattform::datei_zeilen_lesen(
        pfad, plattform::groesste_anrufliste,
        [](const QString& zeile) {
            QStringView f[10];
            Anruf a;
            return zerlegen(zeile, f, a);
        },
        plattform::Bytes::behalten);
    for (qsizetype i = 0; i < gelesen.zeilen.size(); ++i)
        m_eintraege.append(Anrufsatz{std::move(gelesen.zeilen[i]), std::move(gelesen.bytes[i]), m_naechste_lfd++, false});
    m_rest = std::move(gelesen.rest);
    // A log read only in part is not rewritten: that would drop the rest.
    m_unvollstaendig = gelesen.abgeschnitten ? gelesen.grund : QString();
    // On a failed read the lines taken so far stay in the list and -1 is returned; otherwise the
    // count of skipped lines.
    if (!gelesen.gelesen) {
        Debug_Eintrag(fenster, QStringLiteral("isdn.log: cannot be read: %1").arg(gelesen.grund));
        emit geaendert();
        return -1;
    }
    if (gelesen.uebersprungen > 0)
        Debug_Eintrag(fenster, QStringLiteral("isdn.log: %1 bad lines skipped").arg(gelesen.uebersprungen));
    emit geaendert();
    return gelesen.uebersprungen;
}

QByteArray Anrufliste::Dateiinhalt() const
{
    // Built in one buffer: a log of 100,000 calls is rewritten with every call.
    plattform::Zeilenschreiber datei;
    // A first pass adds up the largest size of every line, so the buffer is reserved only once.
    qsizetype hoechstens = m_rest.size();
    for (const Anrufsatz& s : m_eintraege)
        hoechstens += plattform::Zeilenschreiber::hoechstens(s.zeile, s.gelesen);
    datei.reservieren(hoechstens);
    for (const Anrufsatz& s : m_eintraege)
        datei.zeile(s.zeile, s.gelesen);
    // The kept tail goes after the last call.
    datei.bytes(m_rest);
    return std::move(datei).ergebnis();
}

bool Anrufliste::ListeSave(const QString& pfad, QString* fehler) const
{
    return plattform::datei_schreiben(pfad, Dateiinhalt(), fehler);
}

void Anrufliste::speichern()
{
    // A list never read has no path and is not saved.
    if (m_pfad.isEmpty())
        return;
    // A log read only in part is never written; its reason is reported as the error on each save.
    QString fehler = m_unvollstaendig;
    if (fehler.isEmpty() && ListeSave(m_pfad, &fehler)) {
        m_fehler.clear();
        return;
    }
    m_fehler = fehler;
    Debug_Eintrag(fenster, QStringLiteral("isdn.log: not saved: %1").arg(fehler));
    emit schreiben_fehlgeschlagen(fehler);
}

QString Anrufliste::Anzeigetext(int i) const
{
    const QString n = name(i);
    // The bracketed entry shows "[Name]", any other a leading blank before the name.
    return m_eintraege.at(i).klammer ? u'[' + n + u']' : u' ' + n;
}

void Anrufliste::klammern_bewegen(int vorher, int jetzt, bool war_leer)
{
    if (m_eintraege.isEmpty() || jetzt < 0 || jetzt >= anzahl())
        return;
    // When the list was empty before the insert, vorher names no old entry, so nothing is
    // un-bracketed.
    if (vorher >= 0 && vorher < anzahl() && !war_leer)
        m_eintraege[vorher].klammer = false;
    m_eintraege[jetzt].klammer = true;
}

void Anrufliste::Eintrag_einfuegen(const QString& nummer, const QString& msn, qint32 status, const QDateTime& zeit)
{
    const bool war_leer = m_eintraege.isEmpty();
    const int vorher = m_index + 1; // the old current entry moves down by one
    // A call without a valid time gets the program clock's time.
    const QDateTime t = zeit.isValid() ? zeit.toLocalTime() : plattform::Programm_Uhr().jetzt();

    Anruf a;
    // A number not found in the phonebook is stored as the name itself; name equal to number later
    // marks a caller not in the phonebook.
    if (nummer != u"0")
        a.name = m_buch.Telefonbuch_Anrufer_suchen_gefunden(nummer) ? m_buch.Telefonbuch_Anrufer_suchen(nummer, -1)
                                                                    : nummer;
    else
        a.name = m_buch.Telefonbuch_Anrufer_suchen(nummer, 0);
    a.tag = t.date().day();
    a.monat = t.date().month();
    a.jahr = t.date().year();
    a.stunde = t.time().hour();
    a.minute = t.time().minute();
    a.sekunde = t.time().second();
    a.msn = msn;
    a.nummer = nummer;
    a.status = status;
    m_eintraege.prepend(Anrufsatz{Logzeile(a), {}, m_naechste_lfd++, false});

    // The new call becomes current and shown; the old current entry, e.g. 2, is now at 3 and loses
    // its brackets.
    m_index = 0;
    klammern_bewegen(vorher, 0, war_leer);
    m_gezeigt = 0;
    speichern();
    emit geaendert();
}

void Anrufliste::Neuer_Anruf(quint32 kennung, const QString& anrufer, const QString& msn, const QDateTime& zeit)
{
    Eintrag_einfuegen(anrufer, msn, -1, zeit);
    // The source's id maps to the running number, which stays valid while later calls push the
    // line down.
    m_offen.insert(kennung, m_eintraege.first().lfd);
    emit anruf_eingetragen(0);
}

int Anrufliste::index_von(quint64 lfd) const
{
    // Calls still open are near the top.
    for (int i = 0; i < anzahl(); ++i)
        if (m_eintraege.at(i).lfd == lfd)
            return i;
    // -1 when the line is gone, for instance deleted while the call ran.
    return -1;
}

int Anrufliste::Anruf_beendet(quint32 kennung, qint32 grund)
{
    const auto offen = m_offen.constFind(kennung);
    // An id never seen or already ended returns -1 and changes nothing.
    if (offen == m_offen.cend())
        return -1;
    const int i = index_von(offen.value());
    // The id is dropped even when its line is gone, so it cannot be found again.
    m_offen.erase(offen);
    if (i < 0)
        return -1;
    Anruf a = eintrag(i);
    a.status = grund;
    setzen(i, a);
    speichern();
    emit geaendert();
    emit status_eingetragen(i);
    return i;
}

void Anrufliste::Quelle_anschliessen(Anrufquelle& quelle)
{
    connect(&quelle, &Anrufquelle::anruf_kommt, this,
            [this](quint32 kennung, const QString& anrufer, const QString& msn, const QDateTime& zeit) {
                Neuer_Anruf(kennung, anrufer, msn, zeit);
            });
    connect(&quelle, &Anrufquelle::anruf_beendet, this,
            [this](quint32 kennung, int grund) { Anruf_beendet(kennung, grund); });
}

bool Anrufliste::Eintrag_klicken(int index)
{
    if (index < 0 || index >= anzahl())
        return false;
    const int vorher = m_index;
    m_index = index;
    m_gezeigt = index;
    // At the start no entry carries the brackets, so a click on entry 0
    // (already current) must still bracket it.
    if (vorher != index || !m_eintraege.at(index).klammer)
        klammern_bewegen(vorher, index, false);
    emit geaendert();
    return true;
}

bool Anrufliste::hoch()
{
    // Up goes to the newer entry (index 0 is the newest); neither moves past the ends.
    return m_index > 0 && Eintrag_klicken(m_index - 1);
}

bool Anrufliste::runter()
{
    return m_index < anzahl() - 1 && Eintrag_klicken(m_index + 1);
}

void Anrufliste::Eintrag_loeschen(bool einzeln)
{
    if (einzeln) {
        if (m_index < 0 || m_index >= anzahl())
            return;
        // The skipped lines before it stay where they stood: before the next.
        QByteArray& danach = m_index + 1 < anzahl() ? m_eintraege[m_index + 1].gelesen.davor : m_rest;
        danach.prepend(m_eintraege.at(m_index).gelesen.davor);
        m_eintraege.removeAt(m_index);
        // Deleting the last entry makes the one above current; an emptied list has index 0.
        if (m_index == anzahl())
            --m_index;
        if (m_index < 0)
            m_index = 0;
        // Nothing is un-bracketed: the removed entry held the brackets.
        if (!m_eintraege.isEmpty())
            m_eintraege[m_index].klammer = true;
    } else {
        // The calls go; the lines the program could not read stay.
        QByteArray davor;
        // The kept bytes are gathered in file order and put before the tail.
        for (const Anrufsatz& s : std::as_const(m_eintraege))
            davor += s.gelesen.davor;
        m_rest.prepend(davor);
        m_eintraege.clear();
        m_offen.clear();
        m_index = 0;
        emit alle_geloescht();
    }
    m_gezeigt = m_eintraege.isEmpty() ? -1 : 0;
    speichern();
    emit geaendert();
}

bool Anrufliste::Anrufliste_aktualisieren()
{
    bool geaendert_ = false;
    for (int i = 0; i < anzahl(); ++i) {
        Anruf a = eintrag(i);
        // Only entries stored under their number, not found at the time, that the phonebook now
        // knows are renamed.
        if (a.name != a.nummer || !m_buch.Telefonbuch_Anrufer_suchen_gefunden(a.nummer))
            continue;
        a.name = m_buch.Telefonbuch_Anrufer_suchen(a.nummer, -1);
        setzen(i, a);
        m_eintraege[i].klammer = false;
        geaendert_ = true;
    }
    // The file is written and the change signalled only when an entry changed.
    if (geaendert_) {
        speichern();
        emit geaendert();
    }
    return geaendert_;
}

namespace {
QString datum_text(const Anruf& a, bool mit_wochentag)
{
    const QDate d = Datum_aus_Teilen(a.tag, a.monat, a.jahr);
    if (!mit_wochentag)
        return Kurzes_Datum(d);
    // The locale's names are listed from Sunday.
    const QString tag = Gebietsschema_aktuell().formate.tage_kurz.value(d.dayOfWeek() % 7);
    return tag + u' ' + Kurzes_Datum(d);
}

QString zeit_text(const Anruf& a)
{
    return Lange_Zeit(QTime(a.stunde, a.minute, a.sekunde));
}
} // namespace

Eintragsanzeige Anrufliste::Eintrag_anzeigen(int index) const
{
    Eintragsanzeige z;
    // An index outside the list gives a default-constructed value.
    if (index < 0 || index >= anzahl())
        return z;
    const Anruf a = eintrag(index);
    z.leer = false;
    z.datum = datum_text(a, true);
    z.zeit = zeit_text(a);
    z.msn = Sprachtext(fenster, QStringLiteral("lbl_Display_MSN")) + u' ' + m_buch.Telefonbuch_MSN_suchen(a.msn, 0);
    // Three cases: a call without a number, a number not in the phonebook when stored (name equal
    // to number), and a known caller.
    if (a.nummer == u"0") {
        z.schrift = Eintragsanzeige::Schrift::Ohne_Nummer;
        z.name = m_buch.Telefonbuch_Anrufer_suchen(a.nummer, -1);
        z.nummer = a.name;
    } else if (a.name == a.nummer) {
        z.schrift = Eintragsanzeige::Schrift::Nicht_im_Telefonbuch;
        z.name = m_buch.Telefonbuch_Anrufer_suchen(a.nummer, 0);
        z.nummer = a.nummer;
    } else {
        z.name = a.name;
        z.nummer = a.nummer;
    }
    return z;
}

QString Anrufliste::Eintragstext(int index) const
{
    if (index < 0 || index >= anzahl())
        return {};
    const Anruf a = eintrag(index);
    QString t = a.name;
    // "Name - Number - date - time"; a call without a number leaves the number out.
    if (a.nummer != u"0")
        t += QStringLiteral(" - ") + a.nummer;
    return t + QStringLiteral(" - ") + datum_text(a, false) + QStringLiteral(" - ") + zeit_text(a);
}

Schalterstand Anrufliste::Schalter_aktualisieren(bool monitor_an) const
{
    Schalterstand s;
    // Off, only switching on is offered; on, delete needs entries, up needs a current entry below
    // the newest, down one above the oldest.
    s.an = !monitor_an;
    s.aus = monitor_an;
    if (!monitor_an)
        return s;
    s.telefonbuch = true;
    s.loeschen = !m_eintraege.isEmpty();
    s.hoch = !m_eintraege.isEmpty() && m_index != 0;
    s.runter = !m_eintraege.isEmpty() && m_index + 1 != anzahl();
    return s;
}

Anruffensteranzeige Anrufliste::Anruffenster_anzeigen(int index, int zaehler) const
{
    Anruffensteranzeige z;
    if (index < 0 || index >= anzahl())
        return z;
    const Anruf a = eintrag(index);
    z.leer = false;
    // [x] is the 1-based position, [y] the count: index 0 of 3 calls gives 1 and 3.
    z.position = Sprachtext(QStringLiteral("Tool_ISDN_Monitor_Anruf"), QStringLiteral("lbl_Display_Anruf_Nr_Ausgabe.Caption"))
                     .replace(QStringLiteral("[x]"), QString::number(index + 1))
                     .replace(QStringLiteral("[y]"), QString::number(zaehler));
    z.status = Status_Text(a.status, -1);
    if (a.nummer != u"0") {
        z.name = m_buch.Telefonbuch_Anrufer_suchen(a.nummer, -1);
        z.nummer = a.nummer;
    } else {
        z.name = m_buch.Telefonbuch_Anrufer_suchen(a.nummer, -1);
        z.nummer = m_buch.Telefonbuch_Anrufer_suchen(a.nummer, 0);
    }
    z.datum = datum_text(a, true);
    z.zeit = zeit_text(a);
    z.msn = m_buch.Telefonbuch_MSN_suchen_gefunden(a.msn) ? m_buch.Telefonbuch_MSN_suchen(a.msn, -1) : a.msn;
    // Stepping is offered only with more than one call: back unless at the first, forward unless
    // at the last of zaehler.
    if (zaehler > 1) {
        z.zurueck = index > 0;
        z.vor = index + 1 != zaehler;
    }
    // Save is offered only for a real number the phonebook does not know yet.
    z.speichern = a.nummer != u"0" && !m_buch.Telefonbuch_Anrufer_suchen_gefunden(a.nummer);
    return z;
}

} // namespace plmk
