#pragma once
// Mod_Tool_Weltzeituhr_Zeitzonen: the program's only source of time-zone
// knowledge. Zones come from the system's tzdata (QTimeZone), their long names
// from ICU in the program's language. A zone is always evaluated on its own:
// nothing here ever changes the process's or the system's time zone.
//
// Date-time values of this module are wall-clock readings of a zone without a
// zone attached; they are held as QDateTime in Qt::UTC so that a reading that
// falls into a gap of the local zone stays exactly as read. Invalid = empty.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace plmk {

// A transition rule in the system's classic layout (wYear and wMilliseconds
// are never consulted and therefore left out).
struct Umstellungsregel {
    int wMonth = 0;     // 1..12, 0 = no transition
    int wDayOfWeek = 0; // 0 = Sunday .. 6 = Saturday
    int wDay = 0;       // 1..4 = first..fourth such weekday, 5 = last
    int wHour = 0;
    int wMinute = 0;
    int wSecond = 0;
};

// The moment of a transition in a year, or an empty date-time.
QDateTime Umstellungsdatum_berechnen(const Umstellungsregel& regel, int jahr);

// What is known about one zone at one moment.
struct Zonendaten {
    bool gueltig = false;      // false: never evaluated, or the last evaluation failed
    QString id;                // IANA id
    bool Sommerzeit_aktiv = false;
    QDateTime Beginn_Sommerzeit; // this year's change to summer time, the zone's wall clock
    QDateTime Beginn_Normalzeit; // this year's change back to normal time
    QDateTime Ende_Sommerzeit;   // the first change back to normal time after Beginn_Sommerzeit
    QDateTime Ende_Normalzeit;   // the first change to summer time after Beginn_Normalzeit
    QString Name_Sommerzeit;
    QString Name_Normalzeit;
    // The zone's name without its state, best first: its generic name
    // ("Central European Time"), the region's ("Germany Time"), the city.
    // Never empty for an evaluated zone.
    QStringList Zonennamen;
    int Offset_Sommerzeit = 0; // minutes east of Greenwich
    int Offset_Normalzeit = 0;

    int Offset_aktuell() const { return Sommerzeit_aktiv ? Offset_Sommerzeit : Offset_Normalzeit; }
    QString Name_aktuell() const { return Sommerzeit_aktiv ? Name_Sommerzeit : Name_Normalzeit; }
};

// The ICU language of the program's language ("Deutsch" -> "de", ...).
QByteArray Zonensprache(const QString& sprache);

// Evaluates a zone at a moment, with names in the given ICU language. Nothing
// when the zone is unknown.
std::optional<Zonendaten> Zone_auswerten(const QString& id, const QDateTime& jetzt, const QByteArray& sprache);

// The offset (minutes) of a zone at a moment; nothing for an unknown zone.
std::optional<int> Offset_jetzt(const QString& id, const QDateTime& jetzt);

// The system's zone as it is now, found afresh from what the platform's zone
// source reads (zeitzonenquelle.h): TZ, else the link
// /etc/localtime (resolved to its IANA id), else /etc/timezone, else what Qt
// reports. Empty when TZ names a zone that does not exist.
QString Systemzone_id();

// The same rules on given inputs (tests): the value of TZ (nothing when unset),
// the link target of /etc/localtime (empty when it is no link) and the
// contents of /etc/timezone.
QString Systemzone_id_aus(const std::optional<QString>& tz, const QString& localtime_ziel,
                          const QString& etc_timezone);

// Every canonical zone of the system's tzdata (the zone source's
// "tzdata.zi", else what Qt knows), sorted as the zone list shows it.
QStringList Zeitzonen_auflisten();

// The three slots: 1 system zone, 2 the world clock's zone, 3 the zone
// highlighted in the chooser.
Zonendaten& Zonendaten_slot(int slot);

// Evaluates a zone into slot 3 (Vorschau) or 2. A failed evaluation clears the
// slot (gueltig false), so nothing shows the previous zone's values.
bool Zeitzone_auswerten(const QString& name, bool vorschau);
bool Zeitzone_auswerten(const QString& name, bool vorschau, const QDateTime& jetzt);

// Evaluates the system zone into a slot. On failure the slot keeps its values
// and the user is told once (until the next success).
bool Systemzone_erfassen(int slot);
bool Systemzone_erfassen(int slot, const QDateTime& jetzt);

// How the module's messages reach the user (a message window in the program).
void Zeitzonen_Meldung_festlegen(std::function<void(const QString&)> melden);

// The offset as text: with the prefix "(GMT +01:00)", "(GMT)"; without it
// " +01:00", "00:00". Offsets under an hour keep their sign: " +00:15".
QString GMT_Text(int offset, bool mit_GMT);
QString GMT_Text(int offset, bool mit_GMT, const QString& trenner);

// The same without the prefix and without the leading blank ("+05:30").
QString Unterschied_Text(int offset);

// The moment a clock or date button sets: that local date and time. One that
// does not exist, in the hour skipped when summer time starts, moves on by
// the gap in the direction of the step (02:30 forward becomes 03:30, backward
// 01:30), so a button always moves the clock.
QDateTime Ortszeit_fuer_Schritt(const QDate& datum, const QTime& zeit, int richtung);

// The wall clock of a reading plus offset minutes (the date rolls over).
QDateTime Zeit_in_Zone(int offset);
QDateTime Zeit_in_Zone(int offset, const QDateTime& jetzt);

// The state a zone is in, in the program's language: normal or summer time.
// It stands on its own line under the zone's name.
QString Zonenzustand(const Zonendaten& z);

// A date-time in the locale's general form: short date and long time, the
// date alone at midnight; empty for an empty value.
QString Datum_Zeit_Text(const QDateTime& wert);

// A period from one change to the next, "begin - end", each as short date
// and time (seconds only where a change has them); the end is the first
// change after the begin, so it never reads backwards (a northern winter
// runs into the next year).
QString Zeitraum_Text(const QDateTime& von, const QDateTime& bis);

// The tooltip of a zone's summer/normal time field: in summer time the
// summer period "begin - end"; in normal time the normal period in
// brackets; empty when the zone has no summer time.
QString Sommerzeit_Tooltip(const Zonendaten& z);

} // namespace plmk
