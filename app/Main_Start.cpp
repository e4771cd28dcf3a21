/*
 * Runs the start-up and writes its results into the Mod_Variablen globals. It parses the switches,
 * chooses the settings profile, runs the one-time conversion, refreshes autostart, picks language
 * and locale, and sets the skin colours. Programm_hochfahren places all of this between showing
 * the bare splash and finishing it, so the splash's countdown begins only after set-up and module
 * registration. Both functions open an ini::Stapel whose scope batches the writes.
 */
#include "Main_Start.h"

#include "Main_SplashScreen.h"
#include "Mod_Debug.h"
#include "Mod_Autostart.h"
#include "Mod_Programm.h"

#include "Module_anmelden.h"
#include "programmsymbol.h"

#include "Mod_Variablen.h"
#include "Mod_Sprache.h"
#include "Mod_Gebietsschema.h"
#include "benutzer.h"
#include "gebietsschema_system.h"
#include "ini_datei.h"
#include "pfade.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Skin_Farben.h"

#include <QApplication>

namespace plmk {

namespace {

const QString programm = QStringLiteral("Programm");

// Locales whose language is German: they start the program in German.
const QStringList deutsche_kennungen = {
    QStringLiteral("0407"), QStringLiteral("1407"), QStringLiteral("1007"),
    QStringLiteral("0c07"), QStringLiteral("0807"),
};

void profil_waehlen()
{
    // Benutzerprofil must hold the user's name before it is read, because the status is looked up
    // in that user's own section. A missing entry reads as on.
    Mod_Variablen::Benutzerprofil = Benutzername();
    // Always the user's own section: it decides which sections the rest uses.
    // Only "Aus" gives up the own sections; any other text keeps them.
    Mod_Variablen::Userprofil_Status =
        Einstellung_lesen(Einstellungsdatei(), u'(' + Mod_Variablen::Benutzerprofil + QStringLiteral(") Programm"),
                          QStringLiteral("Programm_Userprofil_Status"), an_aus(true))
        != an_aus(false);
    if (!Mod_Variablen::Userprofil_Status)
        Mod_Variablen::Benutzerprofil = QStringLiteral("All");
}

void einstellungen_konvertieren()
{
    const QString schluessel = Konvertierungsschluessel();
    // The key names the current major.minor and defaults to true. The first start of a new version
    // therefore runs the clean-up in the settings and both language files, then stores false so
    // later starts skip it.
    if (!schalter_lesen(programm, schluessel, true))
        return;
    Abschnitt_loeschen(Einstellungsdatei(), Abschnittsname(QStringLiteral("Tool_Uhrzeit.")));
    for (const char* sprachdatei : {"english.lng", "german.lng"}) {
        const QString datei = pfade::datendatei(QLatin1String(sprachdatei));
        Abschnitt_loeschen(datei, QStringLiteral("Tool_Uhrzeit."));
        Einstellung_loeschen(datei, QStringLiteral("Main_Info"), QStringLiteral("Main_Info.Caption"));
    }
    Einstellung_loeschen(Einstellungsdatei(), Abschnittsname(QStringLiteral("Tool_Kalender_3MK")),
                         QStringLiteral("Aktiv"));
    schalter_setzen(programm, schluessel, false);
}

void autostart_erneuern(const QString& programmpfad)
{
    Mod_Variablen::Autostart = schalter_lesen(programm, QStringLiteral("Autostart"), false);
    // The old entry is always removed and re-added only when enabled, so the entry follows the
    // current programmpfad.
    Autostart_entfernen(QStringLiteral("pellkit"));
    if (Mod_Variablen::Autostart)
        Autostart_eintragen(QStringLiteral("pellkit"), programmpfad);
}

void sprache_waehlen(const QString& locale)
{
    QString sprache = Einstellung(programm, QStringLiteral("Mod_Sprache.Sprache"), QStringLiteral("-"));
    // "-" is a first start; a name the program does not know (a hand edit) is
    // treated the same, rather than running without any texts.
    if (!Sprachangaben_zu(sprache)) {
        sprache = QStringLiteral("Englisch");
        if (deutsche_kennungen.contains(plattform::sprachkennung(locale)))
            sprache = QStringLiteral("Deutsch");
    }
    Einstellung_setzen(programm, QStringLiteral("Mod_Sprache.Sprache"), sprache);
    Sprache_setzen(sprache);
}

} // namespace

Schalter Schalter_auswerten(const QStringList& argumente)
{
    // Joining with spaces and searching substrings means "/debugger" also sets debug.
    const QString zeile = argumente.join(u' ');
    Schalter s;
    s.debug = zeile.contains(QLatin1String("/debug"));
    s.translate = zeile.contains(QLatin1String("/translate"));
    s.autorun = zeile.contains(QLatin1String("/autorun"));
    return s;
}

QString Auskunft_statt_Start(const QStringList& argumente, const QString& version)
{
    // contains() on the list compares whole arguments, so "--helpme" matches neither check. Help
    // is tested first and wins when both are given.
    if (argumente.contains(QLatin1String("--help")))
        return QStringLiteral(
            "Usage: pellmark-toolbox [/autorun] [/debug] [/translate]\n"
            "A toolbox in the notification area: alarm, countdown, stopwatch, clocks,\n"
            "calendars, colour picker, magnifier, screenshot, call monitor, CD player.\n"
            "\n"
            "  /autorun    start hidden in the tray, alarm and call monitor on if they were\n"
            "  /debug      show the window that logs the program's events\n"
            "  /translate  show the translation window for editing the language file\n"
            "  --help      print this help and end\n"
            "  --version   print the version and end\n");
    if (argumente.contains(QLatin1String("--version")))
        return QStringLiteral("pellmark toolbox %1\n").arg(version);
    return {};
}

QString Benutzername()
{
    return plattform::benutzername();
}

QString Konvertierungsschluessel()
{
    return QStringLiteral("Einstellungen Version %1.%2 konvertieren")
        .arg(PLMK_VERSION_MAJOR)
        .arg(PLMK_VERSION_MINOR);
}

void Main_Start_laden(const Startumgebung& u)
{
    ini::Stapel stapel; // the start-up's writes reach each file in one replacement

    const Schalter s = Schalter_auswerten(u.argumente);
    Mod_Variablen::Debugmodus = s.debug;
    Mod_Variablen::Uebersetzungsmodus = s.translate;
    Mod_Variablen::Autorun = s.autorun;
    Debug_Eintrag(QStringLiteral("Main_Start"), QStringLiteral("Form_Load"));

    profil_waehlen();
    einstellungen_konvertieren();
    autostart_erneuern(u.programmpfad);
    sprache_waehlen(u.locale);
    Gebietsschema_ermitteln(u.locale, u.fehler_melden);

    // Skin and Display fall back to "Skin3" and "Display1" when unset and pass through their
    // validity checks before the colours are set from them.
    Mod_Variablen::Skin = Skin_gueltig(Einstellung(programm, QStringLiteral("Skin"), QStringLiteral("Skin3")));
    Mod_Variablen::Display = Display_gueltig(Einstellung(programm, QStringLiteral("Display"), QStringLiteral("Display1")));
    Skin_Farben_setzen(Mod_Variablen::Skin, Mod_Variablen::Display);

    Debug_Eintrag(QStringLiteral("Main_Start"), QStringLiteral("Form_QueryUnload   0   1"));
}

void Programm_hochfahren(const Startumgebung& umgebung, const QString& revision)
{
    // The icon is made while the splash shows: the splash has none.
    auto* splash = new Main_SplashScreen(revision, [] {
        // This callback runs on the splash's third tick, just before it closes.
        QApplication::setWindowIcon(Programmsymbol());
        Systray_starten();
    });
    // The window goes up bare before any start-up work. fertigstellen comes last, so the three
    // seconds count only from a fully started program.
    splash->vorab_zeigen();
    Schreibfehler_anzeigen();
    // The start-up's settings are written once it is done: on a first start
    // that is two file replacements, each with a sync.
    ini::Stapel stapel;
    Main_Start_laden(umgebung);
    Programm_einrichten();
    Module_anmelden();
    splash->fertigstellen();
}

} // namespace plmk
