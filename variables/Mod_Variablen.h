#pragma once
// The program-wide variables, set by the start-up and the shell and read
// everywhere. Each one is set only by the operation that owns it.

#include <QColor>
#include <QString>

namespace Mod_Variablen {

// Command line
inline bool Debugmodus = false;
inline bool Uebersetzungsmodus = false;
inline bool Autorun = false;

// Profile
inline QString Benutzerprofil;
inline QString Userprofil_Status = QStringLiteral("An");

// Shell state
inline QString Autostart = QStringLiteral("Aus");
inline QString Vordergrund_Modus = QStringLiteral("Aus");
inline QString Systray_Modus = QStringLiteral("Aus");

// Language
inline QString Sprache = QStringLiteral("Englisch");
inline QString Sprachdatei = QStringLiteral("english.lng");
inline QString Hilfedatei = QStringLiteral("Help.html");
inline QString Update_Seite;

// Look
inline QString Skin = QStringLiteral("Skin3");
inline QString Display = QStringLiteral("Display1");
inline QColor Farbe_Display;
inline QColor Farbe_Display2;
inline QColor Farbe_Display_Hintergrund;
inline QColor Farbe_Panel;
inline QColor Farbe_Panel_Hintergrund;
inline QColor Farbe_Feld;
inline QColor Farbe_Feld_Hintergrund;

// Shared button texts of the message and input windows
inline QString MsgBox_OK_Text = QStringLiteral("OK");
inline QString MsgBox_Ja_Text = QStringLiteral("&Yes");
inline QString MsgBox_Nein_Text = QStringLiteral("&No");
inline QString Input_OK_Text = QStringLiteral("&OK");
inline QString Input_Abbrechen_Text = QStringLiteral("&Cancel");

// Locale
inline QString Sprachkennung;
inline QString Datum_Trennzeichen = QStringLiteral("/");
inline int Position_Tag = 2;
inline int Position_Monat = 1;
inline int Position_Jahr = 3;
inline QString Zeit_Trennzeichen = QStringLiteral(":");
inline int Laenge_Mittlere_Zeit = 8;

// Back to the values of a fresh process (used by tests between cases).
void zuruecksetzen();

} // namespace Mod_Variablen
