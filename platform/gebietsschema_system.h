#pragma once
#include <QString>
#include <QStringList>

namespace plmk::plattform {

// What the C library's locale data says about dates and times, as strftime
// formats and names (the formats a user sees in the desktop's regional
// settings).
struct Systemformate {
    QString kurzes_datum = QStringLiteral("%m/%d/%y"); // D_FMT
    QString lange_zeit = QStringLiteral("%H:%M:%S");   // T_FMT
    QString am;                                        // AM_STR, empty without 12-hour clock
    QString pm;
    QStringList tage_kurz, tage;     // Sunday first, 7 each
    QStringList monate_kurz, monate; // January first, 12 each
};

// The user's locale for dates and times: LC_ALL, else LC_TIME, else LANG
// ("de_AT.UTF-8"); "C" when none is set.
QString benutzer_locale();

// Formats of a locale; the C locale's when the locale is not installed.
Systemformate systemformate(const QString& locale);

// ICU's form of a POSIX locale name: "de_AT.UTF-8@euro" -> "de_AT"; C -> "en_US".
QByteArray icu_locale(const QString& locale);

// The Windows language id of the locale as four lower-case hex digits ("0c07").
QString sprachkennung(const QString& locale);

// Week rules of the locale: first day of the week (1 = Monday ... 7 = Sunday)
// and the minimal number of days of the year's first week.
struct Wochenregel {
    int erster_wochentag = 1;
    int mindesttage = 4;
};
Wochenregel wochenregel(const QString& locale);

} // namespace plmk::plattform
