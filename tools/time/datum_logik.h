#pragma once
// Rules of the date and calendar tools, without windows: day counts, the
// date buttons' steps, the month grid and the texts built from them.

#include <QDate>
#include <QString>
#include <array>

namespace plmk::datum {

// Days of the year up to and including the date, and the days left after it.
struct Tageszaehlung {
    int vergangen = 0;
    int verbleibend = 0;
};
Tageszaehlung Tage_zaehlen(const QDate& datum);

// "p - r" as the date tool and the tooltips show it.
QString Tage_text(const QDate& datum);

// The six date buttons.
enum class Schritt { TagPlus, TagMinus, MonatPlus, MonatMinus, JahrPlus, JahrMinus };

// The date a button moves to. Month and year steps keep the day where the
// target month has it, else take the month's last day (31 January + 1 month
// is the end of February, 29 February + 1 year is 28 February).
QDate Datum_schritt(const QDate& heute, Schritt schritt);

// The week line of the date tool: "12. KW" in German, "Week 12" otherwise.
QString Wochenzeile(int woche, const QString& bezeichner, const QString& sprache);

// The tooltip of a day: long date, day counts and week.
QString Tages_tooltip(const QDate& datum, int woche, const QString& bezeichner, const QString& sprache);

// The locale's long date (weekday, day, month name, year).
QString Langes_Datum(const QDate& datum);

// Month and year in the locale's names: "mmm yyyy" (kurz) or "mmmm yyyy".
QString Monat_Jahr(const QDate& datum, bool kurz);

// The locale's weekday name of a date, full or abbreviated.
QString Wochentagsname(const QDate& datum, bool kurz = false);

// The month grid of the calendar module: six rows of seven cells; the first
// column is the given first day of the week (1 = Monday ... 7 = Sunday).
struct Monatsblatt {
    QDate erster;   // the 1st of the month
    int start = 0;  // cell of the 1st
    int tage = 0;   // days in the month
    // The date in a cell, invalid for an empty one.
    QDate datum(int zelle) const;
};
Monatsblatt Monatsblatt_berechnen(const QDate& irgendein_tag, int erster_wochentag);

// Header of a grid column: the first `stellen` characters of the abbreviated
// weekday name, in capitals when asked.
QString Kopftext(const QDate& tag_der_spalte, int stellen, bool grossbuchstaben);

// Months the calendars may show.
constexpr int erstes_jahr = 1583;
constexpr int letztes_jahr = 9999;

// The 1st of the month shifted by the given months; the month itself when
// the result would leave the years above.
QDate Monat_verschieben(const QDate& erster, int monate);

} // namespace plmk::datum
