#pragma once
// Start-up: everything between process start and the first window.

#include <QString>
#include <QStringList>
#include <functional>

namespace plmk {

struct Schalter {
    bool debug = false;
    bool translate = false;
    bool autorun = false;
};

// The three switches, searched case-sensitively as substrings of the
// arguments (never of the program's own path).
Schalter Schalter_auswerten(const QStringList& argumente);

// "--help" or "--version" as an argument of its own asks for a text instead
// of a start: the switches, or the version line (help wins when both are
// given). Empty when neither is there. In English: no language file is read
// for it.
QString Auskunft_statt_Start(const QStringList& argumente, const QString& version);

// The name of the logged-in user.
QString Benutzername();

// "Einstellungen Version <major>.<minor> konvertieren".
QString Konvertierungsschluessel();

struct Startumgebung {
    QStringList argumente;          // without the program path
    QString programmpfad;           // the executable, for the autostart entry
    QString locale;                 // the user's locale ("de_AT.UTF-8")
    std::function<void(const QString&)> fehler_melden; // the locale's separator messages
};

// Runs the start-up from the command line to the skin colours: switches,
// profile, one-time settings conversion, autostart refresh, language, locale
// analysis, colours. Sets the program-wide variables.
void Main_Start_laden(const Startumgebung& umgebung);

// The whole start after the single-instance check: the splash on screen at
// once, bare; the start-up above, the program's set-up and the tools'
// registration; then the splash's picture and texts, from which its three
// seconds count. A message the start-up shows runs an event loop, and the
// splash must not hand over to a program that is only half started. After
// the three seconds: the program icon, the tray icon, and the main window
// unless started hidden.
void Programm_hochfahren(const Startumgebung& umgebung, const QString& revision);

} // namespace plmk
