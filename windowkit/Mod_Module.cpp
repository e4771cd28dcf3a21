#include "Mod_Module.h"

#include "Modulfenster.h"

#include "Mod_Main_Einstellungen.h"

#include <QHash>

namespace plmk {

namespace {
QStringList namen(std::initializer_list<const char*> liste)
{
    QStringList l;
    for (const char* n : liste)
        l.append(QLatin1String(n));
    return l;
}

QHash<QString, Modulfabrik>& fabriken()
{
    static QHash<QString, Modulfabrik> f;
    return f;
}
} // namespace

const QList<Modul>& Module()
{
    static const QList<Modul> tabelle = {
        {1, modul::Alarm, "Hauptmenü Eintrag Alarm", "Tool_Alarm", namen({"Tool_Alarm", "Tool_Alarm_Input", "Tool_Alarm_Msgbox"})},
        {2, modul::Countdown, "Hauptmenü Eintrag Countdown", "Tool_Countdown",
         namen({"Tool_Countdown", "Tool_Countdown_Input", "Tool_Countdown_Msgbox"})},
        {3, modul::Datum, "Hauptmenü Eintrag Datum", "Tool_Datum", namen({"Tool_Datum"})},
        {4, modul::Farb_Picker, "Hauptmenü Eintrag Farb-Picker", "Tool_Farb_Picker", namen({"Tool_Farb_Picker"})},
        {5, modul::Kalender, "Hauptmenü Eintrag Kalender", "Tool_Kalender",
         namen({"Tool_Kalender", "Tool_Kalender_3MK", "Tool_Kalender_3MK_Filter"})},
        {6, modul::Lupe, "Hauptmenü Eintrag Lupe", "Tool_Lupe", namen({"Tool_Lupe"})},
        {7, modul::Stoppuhr, "Hauptmenü Eintrag Stoppuhr", "Tool_Stoppuhr", namen({"Tool_Stoppuhr", "Tool_Stoppuhr_Msgbox"})},
        {8, modul::Uhrzeit, "Hauptmenü Eintrag Uhrzeit", "Tool_Uhrzeit", namen({"Tool_Uhrzeit"})},
        {9, modul::Weltzeituhr, "Hauptmenü Eintrag Weltzeituhr", "Tool_Weltzeituhr",
         namen({"Tool_Weltzeituhr", "Tool_Weltzeituhr_Zeitzone2"})},
        {10, modul::Screenshot, "Hauptmenü Eintrag Screenshot", "Tool_Screenshot",
         namen({"Tool_Screenshot", "Tool_Screenshot_Anzeigen", "Tool_Screenshot_Drucken",
                "Tool_Screenshot_Msgbox_Ueberschreiben", "Tool_Screenshot_Msgbox_Zwischenablage",
                "Tool_Screenshot_Screen"})},
        {11, modul::ISDN_Monitor, "Hauptmenü Eintrag ISDN-Monitor", "Tool_ISDN_Monitor", namen({"Tool_ISDN_Monitor"})},
        {12, modul::CD_Player, "Hauptmenü Eintrag CD-Player", "Tool_CD_Player",
         namen({"Tool_CD_Player", "Tool_CD_Player_Control_Panel"})},
    };
    return tabelle;
}

int Modulzahl()
{
    return int(Module().size());
}

const Modul* Modul_zu_Schluessel(const QString& schluessel)
{
    for (const Modul& m : Module()) {
        if (schluessel == m.schluessel)
            return &m;
    }
    return nullptr;
}

const Modul* Modul_zu_Nummer(int nummer)
{
    return nummer >= 1 && nummer <= Module().size() ? &Module()[nummer - 1] : nullptr;
}

bool Modul_aktiv(const QString& schluessel)
{
    return schalter_lesen(QStringLiteral("mnuAnzeigenModul"), schluessel, true);
}

const QList<int>& Umschaltreihenfolge()
{
    static const QList<int> reihenfolge = {1, 12, 2, 3, 4, 11, 5, 6, 10, 7, 8, 9};
    return reihenfolge;
}

void Modulfabrik_registrieren(const QString& schluessel, Modulfabrik fabrik)
{
    fabriken().insert(schluessel, std::move(fabrik));
}

namespace {
// A module whose tool is not built yet: an empty panel.
class Leermodul : public Modulfenster {
public:
    explicit Leermodul(const QString& name) : Modulfenster(name) { laden(); }
};
} // namespace

Modulfenster* Modulfenster_erzeugen(const Modul& modul)
{
    const auto it = fabriken().constFind(QString(modul.schluessel));
    if (it != fabriken().constEnd() && *it)
        return (*it)();
    return new Leermodul(QLatin1String(modul.fenster));
}

} // namespace plmk
