#include "zeitzonen.h"

#include "Mod_Variablen.h"
#include "Mod_Sprache.h"
#include "Mod_Gebietsschema.h"
#include "uhr.h"
#include "zeitzonenquelle.h"

#include <QLocale>
#include <QTimeZone>

#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/tzfmt.h>
#include <unicode/tznames.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <memory>

namespace plmk {

namespace {

const QString abschnitt = QStringLiteral("Mod_Tool_Weltzeituhr_Zeitzonen");

std::array<Zonendaten, 4> zonenslots; // index 0 unused: slots are numbered 1..3

std::function<void(const QString&)>& melder()
{
    static std::function<void(const QString&)> f;
    return f;
}

bool systemzone_fehler_gemeldet = false;

void melden(const QString& schluessel)
{
    const QString text = Sprachtext(abschnitt, schluessel);
    if (melder())
        melder()(text);
}

// "/usr/share/zoneinfo/Europe/Berlin", "../usr/share/zoneinfo/posix/Europe/Berlin"
// -> "Europe/Berlin"; empty when the path does not lead into a zoneinfo folder.
QString id_aus_pfad(const QString& pfad)
{
    const int i = pfad.lastIndexOf(QLatin1String("zoneinfo/"));
    if (i < 0)
        return {};
    QString id = pfad.mid(i + 9);
    for (const char* vorsatz : {"posix/", "right/"}) {
        if (id.startsWith(QLatin1String(vorsatz)))
            id = id.mid(int(qstrlen(vorsatz)));
    }
    return id;
}

bool bekannt(const QString& id)
{
    return !id.isEmpty() && QTimeZone(id.toUtf8()).isValid();
}

QString utf8(const icu::UnicodeString& text)
{
    std::string s;
    text.toUTF8String(s);
    return QString::fromStdString(s).trimmed();
}

QString icu_name(const QString& id, bool sommer, const QByteArray& sprache)
{
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id.toStdString())));
    icu::UnicodeString kennung;
    if (!zone || zone->getID(kennung) == icu::UnicodeString("Etc/Unknown"))
        return {};
    icu::UnicodeString name;
    zone->getDisplayName(sommer, icu::TimeZone::LONG, icu::Locale(sprache.constData()), name);
    return utf8(name);
}

QString zonenname(const QTimeZone& tz, const QString& id, bool sommer, const QByteArray& sprache)
{
    QString name = icu_name(id, sommer, sprache);
    if (name.isEmpty()) // a zone ICU does not know (a POSIX rule in TZ)
        name = tz.displayName(sommer ? QTimeZone::DaylightTime : QTimeZone::StandardTime, QTimeZone::LongName,
                              QLocale(QString::fromLatin1(sprache)));
    return name;
}

// ICU's name tables for one language. The system zone is evaluated every few
// seconds, so they are made once per language rather than at each call.
struct Namenstafeln {
    QByteArray sprache;
    std::unique_ptr<icu::TimeZoneNames> namen;
    std::unique_ptr<icu::TimeZoneFormat> format;
};

const Namenstafeln& namenstafeln(const QByteArray& sprache)
{
    static Namenstafeln t;
    if (t.sprache != sprache || !t.namen) {
        const icu::Locale ort(sprache.constData());
        UErrorCode fehler = U_ZERO_ERROR;
        t.namen.reset(icu::TimeZoneNames::createInstance(ort, fehler));
        if (U_FAILURE(fehler))
            t.namen.reset();
        fehler = U_ZERO_ERROR;
        t.format.reset(icu::TimeZoneFormat::createInstance(ort, fehler));
        if (U_FAILURE(fehler))
            t.format.reset();
        t.sprache = sprache;
    }
    return t;
}

// The zone's names without its state, best first. The system's long names
// carry the state somewhere in the words ("Central European Standard Time",
// "hora estándar de Europa central", "Mittlere Greenwich-Zeit" without any),
// so the zone's own line takes the generic name that has none.
QStringList zonennamen(const QTimeZone& tz, const QString& id, const QByteArray& sprache, const QDateTime& jetzt)
{
    QStringList namen;
    const auto dazu = [&namen](QString name) {
        // A line of its own starts with a capital ("hora de Europa central").
        if (!name.isEmpty())
            name[0] = name[0].toUpper();
        if (!name.isEmpty() && !namen.contains(name))
            namen << name;
    };
    const Namenstafeln& t = namenstafeln(sprache);
    const icu::UnicodeString kennung = icu::UnicodeString::fromUTF8(id.toStdString());
    const UDate datum = UDate(jetzt.toMSecsSinceEpoch());
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(kennung));
    icu::UnicodeString icu_id;
    const bool icu_kennt = zone && zone->getID(icu_id) != icu::UnicodeString("Etc/Unknown");
    if (icu_kennt && t.namen) {
        icu::UnicodeString name;
        // The metazone's generic name, as "Mitteleuropäische Zeit".
        dazu(utf8(t.namen->getDisplayName(kennung, UTZNM_LONG_GENERIC, datum, name)));
    }
    if (icu_kennt && t.format) {
        icu::UnicodeString name;
        UTimeZoneFormatTimeType typ = UTZFMT_TIME_TYPE_UNKNOWN;
        // Without a generic name ICU gives the zone's own one ("India
        // Standard Time") or the region's ("United Kingdom Time"). Where
        // there is one, this form may add the city in summer only.
        if (namen.isEmpty())
            dazu(utf8(t.format->format(UTZFMT_STYLE_GENERIC_LONG, *zone, datum, name, &typ)));
        name.remove();
        dazu(utf8(t.format->format(UTZFMT_STYLE_GENERIC_LOCATION, *zone, datum, name, &typ)));
    }
    if (icu_kennt && t.namen) {
        icu::UnicodeString name;
        dazu(utf8(t.namen->getExemplarLocationName(kennung, name)));
    }
    if (namen.isEmpty()) // a zone ICU does not know (a POSIX rule in TZ)
        dazu(tz.displayName(QTimeZone::GenericTime, QTimeZone::LongName, QLocale(QString::fromLatin1(sprache))));
    // The id's last part ("America/Port_of_Spain" -> "Port of Spain").
    dazu(id.section(u'/', -1).replace(u'_', u' '));
    return namen;
}

// The first change after a moment that goes down (nach_unten) or up.
QDateTime naechster_wechsel(const QTimeZone& tz, const QDateTime& nach, bool nach_unten)
{
    QDateTime ab = nach;
    // Changes of the standard offset alone lie between; a few are enough.
    for (int i = 0; i < 8; ++i) {
        const QTimeZone::OffsetData w = tz.nextTransition(ab);
        if (!w.atUtc.isValid())
            return {};
        const int vorher = tz.offsetFromUtc(w.atUtc.addSecs(-1));
        if (nach_unten ? w.offsetFromUtc < vorher : w.offsetFromUtc > vorher)
            return w.atUtc;
        ab = w.atUtc;
    }
    return {};
}

// The wall clock of a zone at an instant, for an offset in seconds.
QDateTime wanduhr(const QDateTime& utc, int offset_s)
{
    QDateTime w = utc.toUTC().addSecs(offset_s);
    return w;
}

} // namespace

QDateTime Umstellungsdatum_berechnen(const Umstellungsregel& r, int jahr)
{
    if (r.wMonth < 1 || r.wMonth > 12 || r.wDayOfWeek < 0 || r.wDayOfWeek > 6)
        return {};
    const QDate erster(jahr, r.wMonth, 1);
    QDate tag;
    if (r.wDay >= 1 && r.wDay <= 4) {
        const int wt_erster = erster.dayOfWeek() % 7; // 0 = Sunday
        const int erstes_vorkommen = 1 + ((r.wDayOfWeek - wt_erster) % 7 + 7) % 7;
        tag = QDate(jahr, r.wMonth, erstes_vorkommen + 7 * (r.wDay - 1));
        // A fourth occurrence always exists; the rule never asks beyond it.
    } else if (r.wDay == 5) {
        const QDate letzter = erster.addMonths(1).addDays(-1);
        const int zurueck = ((letzter.dayOfWeek() % 7 - r.wDayOfWeek) % 7 + 7) % 7;
        tag = letzter.addDays(-zurueck);
    } else {
        return {};
    }
    const QTime zeit(r.wHour, r.wMinute, r.wSecond);
    if (!tag.isValid() || !zeit.isValid())
        return {};
    return QDateTime(tag, zeit, Qt::UTC);
}

QByteArray Zonensprache(const QString& sprache)
{
    const Sprachangaben* s = Sprachangaben_zu(sprache);
    return s ? QByteArray(s->qt_sprache) : QByteArrayLiteral("en");
}

std::optional<Zonendaten> Zone_auswerten(const QString& id, const QDateTime& jetzt, const QByteArray& sprache)
{
    if (id.isEmpty())
        return std::nullopt;
    const QTimeZone tz(id.toUtf8());
    if (!tz.isValid() || !jetzt.isValid())
        return std::nullopt;

    Zonendaten z;
    z.gueltig = true;
    z.id = id;
    z.Name_Normalzeit = zonenname(tz, id, false, sprache);
    z.Name_Sommerzeit = zonenname(tz, id, true, sprache);
    z.Zonennamen = zonennamen(tz, id, sprache, jetzt);

    const int jahr = jetzt.date().year();
    const QDateTime von(QDate(jahr, 1, 1), QTime(0, 0), tz);
    const QDateTime bis(QDate(jahr + 1, 1, 1), QTime(0, 0), tz);
    const QTimeZone::OffsetDataList wechsel = tz.transitions(von, bis);
    const int jetzt_s = tz.offsetFromUtc(jetzt);

    // Summer time is the higher of the year's offsets in a zone that changes
    // for daylight saving at all. Judging by offsets rather than the tzdata
    // flag keeps zones whose data marks winter as the "daylight" part
    // (negative DST, as Europe/Dublin) in normal time in winter, matching the
    // names ICU gives them.
    bool sommerwechsel = tz.daylightTimeOffset(von) != 0 || tz.daylightTimeOffset(jetzt) != 0;
    int klein = std::min(tz.offsetFromUtc(von), jetzt_s);
    int gross = std::max(tz.offsetFromUtc(von), jetzt_s);
    for (const QTimeZone::OffsetData& w : wechsel) {
        sommerwechsel = sommerwechsel || w.daylightTimeOffset != 0;
        klein = std::min(klein, w.offsetFromUtc);
        gross = std::max(gross, w.offsetFromUtc);
    }
    if (!sommerwechsel || klein == gross) {
        z.Offset_Normalzeit = z.Offset_Sommerzeit = jetzt_s / 60;
        return z;
    }
    z.Offset_Normalzeit = klein / 60;
    z.Offset_Sommerzeit = gross / 60;
    z.Sommerzeit_aktiv = jetzt_s == gross;
    // The rule's time is read on the clock as it was before the change.
    const auto auf_der_uhr = [&tz](const QDateTime& utc) {
        return utc.isValid() ? wanduhr(utc, tz.offsetFromUtc(utc.addSecs(-1))) : QDateTime();
    };
    for (const QTimeZone::OffsetData& w : wechsel) {
        const int vorher = tz.offsetFromUtc(w.atUtc.addSecs(-1));
        if (w.offsetFromUtc == gross && vorher < gross && !z.Beginn_Sommerzeit.isValid()) {
            z.Beginn_Sommerzeit = auf_der_uhr(w.atUtc);
            z.Ende_Sommerzeit = auf_der_uhr(naechster_wechsel(tz, w.atUtc, true));
        } else if (w.offsetFromUtc == klein && vorher > klein && !z.Beginn_Normalzeit.isValid()) {
            z.Beginn_Normalzeit = auf_der_uhr(w.atUtc);
            z.Ende_Normalzeit = auf_der_uhr(naechster_wechsel(tz, w.atUtc, false));
        }
    }
    return z;
}

std::optional<int> Offset_jetzt(const QString& id, const QDateTime& jetzt)
{
    if (id.isEmpty())
        return std::nullopt;
    const QTimeZone tz(id.toUtf8());
    if (!tz.isValid())
        return std::nullopt;
    return tz.offsetFromUtc(jetzt) / 60;
}

QString Systemzone_id_aus(const std::optional<QString>& tz, const QString& localtime_ziel, const QString& etc_timezone)
{
    if (tz) {
        QString wert = *tz;
        if (wert.startsWith(u':'))
            wert.remove(0, 1);
        if (wert.isEmpty())
            return QStringLiteral("UTC"); // the C library reads an empty TZ as UTC
        const QString id = wert.startsWith(u'/') ? id_aus_pfad(wert) : wert;
        return bekannt(id) ? id : QString();
    }
    const QString aus_link = id_aus_pfad(localtime_ziel);
    if (bekannt(aus_link))
        return aus_link;
    const QString aus_datei = etc_timezone.trimmed();
    if (bekannt(aus_datei))
        return aus_datei;
    const QString qt = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    return bekannt(qt) ? qt : QStringLiteral("UTC");
}

QString Systemzone_id()
{
    const plattform::Systemzonenangaben a = plattform::Programm_Zeitzonen().systemzone();
    return Systemzone_id_aus(a.tz, a.localtime_ziel, a.etc_timezone);
}

QStringList Zeitzonen_auflisten()
{
    QStringList liste;
    // tzdata.zi names every zone ("Z") and every alias ("L"); only the zones
    // are listed, without the old System V names such as "EST5EDT".
    for (const QString& zeile : plattform::Programm_Zeitzonen().zonenliste()) {
        if (!zeile.startsWith(QLatin1String("Z ")))
            continue;
        const QString id = zeile.section(u' ', 1, 1, QString::SectionSkipEmpty);
        if (id.contains(u'/'))
            liste << id;
    }
    if (liste.isEmpty()) {
        for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
            if (id.contains('/'))
                liste << QString::fromUtf8(id);
        }
    }
    liste.removeDuplicates();
    std::sort(liste.begin(), liste.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    if (liste.isEmpty())
        melden(QStringLiteral("Fehler_beim_Öffnen_der_Registry"));
    return liste;
}

Zonendaten& Zonendaten_slot(int slot)
{
    return zonenslots[size_t(std::clamp(slot, 1, 3))];
}

bool Zeitzone_auswerten(const QString& name, bool vorschau)
{
    return Zeitzone_auswerten(name, vorschau, plattform::Programm_Uhr().jetzt());
}

bool Zeitzone_auswerten(const QString& name, bool vorschau, const QDateTime& jetzt)
{
    Zonendaten& ziel = Zonendaten_slot(vorschau ? 3 : 2);
    const std::optional<Zonendaten> z = Zone_auswerten(name.trimmed(), jetzt, Zonensprache(Mod_Variablen::Sprache));
    if (!z) {
        ziel = Zonendaten{};
        ziel.id = name.trimmed();
        return false;
    }
    ziel = *z;
    return true;
}

bool Systemzone_erfassen(int slot)
{
    return Systemzone_erfassen(slot, plattform::Programm_Uhr().jetzt());
}

bool Systemzone_erfassen(int slot, const QDateTime& jetzt)
{
    const std::optional<Zonendaten> z = Zone_auswerten(Systemzone_id(), jetzt, Zonensprache(Mod_Variablen::Sprache));
    if (!z) {
        // Checked every few seconds: say it once, not at every check.
        if (!systemzone_fehler_gemeldet) {
            systemzone_fehler_gemeldet = true;
            melden(QStringLiteral("Fehler_beim_Lesen_der_Zeitzonen"));
        }
        return false;
    }
    systemzone_fehler_gemeldet = false;
    Zonendaten_slot(slot) = *z;
    return true;
}

void Zeitzonen_Meldung_festlegen(std::function<void(const QString&)> f)
{
    melder() = std::move(f);
}

QString GMT_Text(int offset, bool mit_GMT)
{
    return GMT_Text(offset, mit_GMT, Mod_Variablen::Zeit_Trennzeichen);
}

QString GMT_Text(int offset, bool mit_GMT, const QString& trenner)
{
    QString text;
    if (mit_GMT)
        text = QStringLiteral("(GMT");
    else if (offset == 0)
        text = QStringLiteral("00") + trenner + QStringLiteral("00");
    const int h = offset / 60; // toward zero
    const QString m = QStringLiteral("%1").arg(std::abs(offset - 60 * h), 2, 10, QChar(u'0'));
    const QString stunden = QStringLiteral("%1").arg(std::abs(h), 2, 10, QChar(u'0'));
    // Under an hour the sign comes from the minutes, so +15 and -30 minutes
    // read " +00:15" and " -00:30" rather than nothing.
    if (offset > 0)
        text += QStringLiteral(" +") + stunden + trenner + m;
    else if (offset < 0)
        text += QStringLiteral(" -") + stunden + trenner + m;
    if (mit_GMT)
        text += u')';
    return text;
}

QString Unterschied_Text(int offset)
{
    return GMT_Text(offset, false).trimmed();
}

QDateTime Zeit_in_Zone(int offset)
{
    return Zeit_in_Zone(offset, plattform::Programm_Uhr().jetzt());
}

QDateTime Zeit_in_Zone(int offset, const QDateTime& jetzt)
{
    return QDateTime(jetzt.date(), jetzt.time(), Qt::UTC).addSecs(qint64(offset) * 60);
}

QString Zonenzustand(const Zonendaten& z)
{
    return Sprachtext(abschnitt, z.Sommerzeit_aktiv ? QStringLiteral("Zustand_Sommerzeit")
                                                    : QStringLiteral("Zustand_Normalzeit"));
}

QString Datum_Zeit_Text(const QDateTime& wert)
{
    if (!wert.isValid())
        return {};
    if (wert.time() == QTime(0, 0))
        return Kurzes_Datum(wert.date());
    return Kurzes_Datum(wert.date()) + u' ' + Lange_Zeit(wert.time());
}

namespace {

// A change of time, without seconds where it falls on a whole minute (as
// every change of today's rules does), so a period fits its line in a
// 12-hour locale too.
QString wechsel_text(const QDateTime& wert)
{
    if (!wert.isValid() || wert.time().second() != 0)
        return Datum_Zeit_Text(wert);
    return Kurzes_Datum(wert.date()) + u' ' + Mittlere_Zeit(wert.time());
}

} // namespace

QString Zeitraum_Text(const QDateTime& von, const QDateTime& bis)
{
    return wechsel_text(von) + QStringLiteral(" - ") + wechsel_text(bis);
}

QString Sommerzeit_Tooltip(const Zonendaten& z)
{
    if (z.Sommerzeit_aktiv && z.Beginn_Sommerzeit.isValid())
        return Zeitraum_Text(z.Beginn_Sommerzeit, z.Ende_Sommerzeit);
    if (!z.Sommerzeit_aktiv && z.Beginn_Normalzeit.isValid())
        return u'[' + Zeitraum_Text(z.Beginn_Normalzeit, z.Ende_Normalzeit) + u']';
    return {};
}

} // namespace plmk

namespace plmk {

QDateTime Ortszeit_fuer_Schritt(const QDate& datum, const QTime& zeit, int richtung)
{
    const QDateTime ort(datum, zeit);
    if (ort.isValid())
        return ort;
    // In the gap: read the wall clock with the offset in force on the side
    // the step comes from, which lands on the other side of the gap.
    const QDateTime seite(datum.addDays(richtung >= 0 ? -1 : 1), zeit);
    return QDateTime(datum, zeit, Qt::UTC).addSecs(-seite.offsetFromUtc()).toLocalTime();
}

} // namespace plmk
