#include "Mod_Variablen.h"

namespace Mod_Variablen {

void zuruecksetzen()
{
    Debugmodus = Uebersetzungsmodus = Autorun = false;
    Benutzerprofil.clear();
    Userprofil_Status = QStringLiteral("An");
    Autostart = QStringLiteral("Aus");
    Vordergrund_Modus = QStringLiteral("Aus");
    Systray_Modus = QStringLiteral("Aus");
    Sprache = QStringLiteral("Englisch");
    Sprachdatei = QStringLiteral("english.lng");
    Hilfedatei = QStringLiteral("Help.html");
    Update_Seite.clear();
    Skin = QStringLiteral("Skin3");
    Display = QStringLiteral("Display1");
    Farbe_Display = Farbe_Display2 = Farbe_Display_Hintergrund = QColor();
    Farbe_Panel = Farbe_Panel_Hintergrund = Farbe_Feld = Farbe_Feld_Hintergrund = QColor();
    MsgBox_OK_Text = QStringLiteral("OK");
    MsgBox_Ja_Text = QStringLiteral("&Yes");
    MsgBox_Nein_Text = QStringLiteral("&No");
    Input_OK_Text = QStringLiteral("&OK");
    Input_Abbrechen_Text = QStringLiteral("&Cancel");
    Sprachkennung.clear();
    Datum_Trennzeichen = QStringLiteral("/");
    Position_Tag = 2;
    Position_Monat = 1;
    Position_Jahr = 3;
    Zeit_Trennzeichen = QStringLiteral(":");
    Laenge_Mittlere_Zeit = 8;
}

} // namespace Mod_Variablen
