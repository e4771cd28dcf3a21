#pragma once
// The program-wide variables, set by the start-up and the shell and read
// everywhere. Each one is set only by the operation that owns it.

#include <QColor>
#include <QString>

namespace Mod_Variablen {

// The variables with the values of a fresh process, written once here; the
// names below refer into one instance, so a reset is one assignment.
struct Werte {
    // Command line
    bool Debugmodus = false;
    bool Uebersetzungsmodus = false;
    bool Autorun = false;

    // Profile
    QString Benutzerprofil;
    bool Userprofil_Status = true;

    // Shell state
    bool Autostart = false;
    bool Vordergrund_Modus = false;
    bool Systray_Modus = false;

    // Language
    QString Sprache = QStringLiteral("Englisch");
    QString Sprachdatei = QStringLiteral("english.lng");
    QString Hilfedatei = QStringLiteral("Help.html");
    QString Update_Seite;

    // Look
    QString Skin = QStringLiteral("Skin3");
    QString Display = QStringLiteral("Display1");
    QColor Farbe_Display;
    QColor Farbe_Display2;
    QColor Farbe_Display_Hintergrund;
    QColor Farbe_Panel;
    QColor Farbe_Panel_Hintergrund;
    QColor Farbe_Feld;
    QColor Farbe_Feld_Hintergrund;

    // Shared button texts of the message and input windows
    QString MsgBox_OK_Text = QStringLiteral("OK");
    QString MsgBox_Ja_Text = QStringLiteral("&Yes");
    QString MsgBox_Nein_Text = QStringLiteral("&No");
    QString Input_OK_Text = QStringLiteral("&OK");
    QString Input_Abbrechen_Text = QStringLiteral("&Cancel");

    // Locale
    QString Sprachkennung;
    QString Datum_Trennzeichen = QStringLiteral("/");
    int Position_Tag = 2;
    int Position_Monat = 1;
    int Position_Jahr = 3;
    QString Zeit_Trennzeichen = QStringLiteral(":");
    int Laenge_Mittlere_Zeit = 8;
};

inline Werte werte;

// The names the program uses (grouped as above).
inline bool& Debugmodus = werte.Debugmodus;
inline bool& Uebersetzungsmodus = werte.Uebersetzungsmodus;
inline bool& Autorun = werte.Autorun;

inline QString& Benutzerprofil = werte.Benutzerprofil;
inline bool& Userprofil_Status = werte.Userprofil_Status;

inline bool& Autostart = werte.Autostart;
inline bool& Vordergrund_Modus = werte.Vordergrund_Modus;
inline bool& Systray_Modus = werte.Systray_Modus;

inline QString& Sprache = werte.Sprache;
inline QString& Sprachdatei = werte.Sprachdatei;
inline QString& Hilfedatei = werte.Hilfedatei;
inline QString& Update_Seite = werte.Update_Seite;

inline QString& Skin = werte.Skin;
inline QString& Display = werte.Display;
inline QColor& Farbe_Display = werte.Farbe_Display;
inline QColor& Farbe_Display2 = werte.Farbe_Display2;
inline QColor& Farbe_Display_Hintergrund = werte.Farbe_Display_Hintergrund;
inline QColor& Farbe_Panel = werte.Farbe_Panel;
inline QColor& Farbe_Panel_Hintergrund = werte.Farbe_Panel_Hintergrund;
inline QColor& Farbe_Feld = werte.Farbe_Feld;
inline QColor& Farbe_Feld_Hintergrund = werte.Farbe_Feld_Hintergrund;

inline QString& MsgBox_OK_Text = werte.MsgBox_OK_Text;
inline QString& MsgBox_Ja_Text = werte.MsgBox_Ja_Text;
inline QString& MsgBox_Nein_Text = werte.MsgBox_Nein_Text;
inline QString& Input_OK_Text = werte.Input_OK_Text;
inline QString& Input_Abbrechen_Text = werte.Input_Abbrechen_Text;

inline QString& Sprachkennung = werte.Sprachkennung;
inline QString& Datum_Trennzeichen = werte.Datum_Trennzeichen;
inline int& Position_Tag = werte.Position_Tag;
inline int& Position_Monat = werte.Position_Monat;
inline int& Position_Jahr = werte.Position_Jahr;
inline QString& Zeit_Trennzeichen = werte.Zeit_Trennzeichen;
inline int& Laenge_Mittlere_Zeit = werte.Laenge_Mittlere_Zeit;

// Back to the values of a fresh process (used by tests between cases).
void zuruecksetzen();

} // namespace Mod_Variablen
