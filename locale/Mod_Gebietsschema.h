#pragma once
// The user's regional formats: analysed once at start, kept in the
// program-wide variables, and used by every tool that shows or builds a date.

#include <QDate>
#include <QString>
#include <QTime>
#include <functional>

#include "gebietsschema_system.h"

namespace plmk {

struct Gebietsanalyse {
    QString Datum_Muster;                 // short date of 1 March 2222 as "t", "m", "j" letters
    QString Datum_Trennzeichen = QStringLiteral("---");
    int Trennzeichen1 = 0;                // 1-based places of the two separators, 0 = none
    int Trennzeichen2 = 0;
    int Position_Tag = 0;                 // 1..3, 0 = not found
    int Position_Monat = 0;
    int Position_Jahr = 0;
    QString Zeit_Trennzeichen = QStringLiteral("---");
    int Laenge_Mittlere_Zeit = 0;
};

// The analysis as a function of the locale's formats.
Gebietsanalyse Gebietsschema_analysieren(const plattform::Systemformate& formate);

// Everything known about the user's locale after Gebietsschema_ermitteln.
struct Gebietsschema {
    QString locale;
    plattform::Systemformate formate;
    plattform::Wochenregel woche;
    Gebietsanalyse analyse;
};
const Gebietsschema& Gebietsschema_aktuell();

// Reads the user's locale, analyses it and sets the program-wide variables.
// An unknown date or time separator is reported through melden with the text
// of the current language (an error message box in the program).
void Gebietsschema_ermitteln(const std::function<void(const QString&)>& melden);
// The same for a given locale name (tests, and the start-up with its locale).
void Gebietsschema_ermitteln(const QString& locale, const std::function<void(const QString&)>& melden);
// The same with the formats given (tests feed formats the machine lacks).
void Gebietsschema_ermitteln(const QString& locale, const plattform::Systemformate& formate,
                             const std::function<void(const QString&)>& melden);

// Windows language id of the user's locale, four hex digits ("0407", "0c07").
QString Sprachkennung();

// The date of day, month and year; invalid when that day does not exist.
QDate Datum_aus_Teilen(int tag, int monat, int jahr);

// Week of the year for a first day of the week (1 = Monday ... 7 = Sunday) and
// the minimal number of days of the first week (4: ISO 8601; 1: the week with
// 1 January).
int Kalenderwoche(const QDate& datum, int erster_wochentag, int mindesttage);
// The same with the rules of the user's locale.
int Kalenderwoche(const QDate& datum);

// The locale's formats of the program's date and time texts.
QString Kurzes_Datum(const QDate& datum);
QString Lange_Zeit(const QTime& zeit);
QString Mittlere_Zeit(const QTime& zeit); // hours and minutes, with AM/PM where the locale has it
QString Kurze_Zeit(const QTime& zeit);    // hours and minutes, 24-hour clock

// strftime format of the medium time for the given formats.
QString mittleres_zeitformat(const plattform::Systemformate& formate);

} // namespace plmk
