#pragma once
// The module table: the tools, their keys, names and windows. A tool is
// added by a row here; every list of modules in the program follows it.

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <functional>

namespace plmk {

class Modulfenster;

// The module keys, as the settings and the sound slots write them.
namespace modul {
inline constexpr QLatin1String Alarm{"Alarm"};
inline constexpr QLatin1String Countdown{"Countdown"};
inline constexpr QLatin1String Datum{"Datum"};
inline constexpr QLatin1String Farb_Picker{"Color-Picker"};
inline constexpr QLatin1String Kalender{"Kalender"};
inline constexpr QLatin1String Lupe{"Lupe"};
inline constexpr QLatin1String Stoppuhr{"Stoppuhr"};
inline constexpr QLatin1String Uhrzeit{"Uhrzeit"};
inline constexpr QLatin1String Weltzeituhr{"Weltzeituhr"};
inline constexpr QLatin1String Screenshot{"Screenshot"};
inline constexpr QLatin1String ISDN_Monitor{"ISDN-Monitor"};
inline constexpr QLatin1String CD_Player{"CD-Player"};
} // namespace modul

struct Modul {
    int nummer;                  // 1..Modulzahl(), the order used throughout the program
    QLatin1String schluessel;    // Modulschluessel, used in the settings
    const char* sprachschluessel;// display name in the section "Main_Hauptfenster"
    const char* fenster;         // the module's main window
    QStringList mitfenster;      // windows closed with the module (its main window included)
};

// The modules in number order, and how many there are.
const QList<Modul>& Module();
int Modulzahl();

// The module of a key ("Alarm") or of a number; nullptr if none.
const Modul* Modul_zu_Schluessel(const QString& schluessel);
const Modul* Modul_zu_Nummer(int nummer);

// Is the module listed ("An" under its key in the section "mnuAnzeigenModul")?
bool Modul_aktiv(const QString& schluessel);
// The order in which the module switch addresses the modules.
const QList<int>& Umschaltreihenfolge();

// How a module's main window is made. A module whose tool is not built yet
// gets an empty panel.
using Modulfabrik = std::function<Modulfenster*()>;
void Modulfabrik_registrieren(const QString& schluessel, Modulfabrik fabrik);
Modulfenster* Modulfenster_erzeugen(const Modul& modul);

} // namespace plmk
