#pragma once
// Language texts: lookup with write-back of the built-in default, the language
// table, the routing of texts to the windows and the language switch.

#include <QObject>
#include <QString>
#include <functional>

namespace plmk {

// Reads the key from the language file; a missing or empty text is replaced by
// the default of the given language, written to the file and returned.
QString Sprachtext(const QString& sprache, const QString& datei, const QString& abschnitt,
                   const QString& schluessel, const QString& deutsch, const QString& englisch,
                   const QString& spanisch);

// The same for the current language and file, with the built-in defaults.
QString Sprachtext(const QString& abschnitt, const QString& schluessel);

// A text that must be a whole number (font size, left position, count); a
// translator's value that is not a number gives the built-in default.
int Sprachzahl(const QString& abschnitt, const QString& schluessel);

// The text without its first "&" (the access-key marker).
QString Hotkey_entfernen(const QString& text);

// Full path of the current language file.
QString Sprachdateipfad();

// What belongs to a language: its file, help page, update page, and the
// language code of Qt's own texts (file and print dialogs, standard buttons).
struct Sprachangaben {
    const char* sprache;
    const char* datei;
    const char* hilfe;
    const char* update_seite;
    const char* qt_sprache;
};

// The entry of a language name, or nullptr for any other name.
const Sprachangaben* Sprachangaben_zu(const QString& sprache);

// Sets Sprache and, for the three known names, Sprachdatei, Hilfedatei and
// Update_Seite, and puts Qt's own dialogs into that language. Returns false
// (and sets only Sprache) for any other name.
bool Sprache_setzen(const QString& sprache);

// Text targets. Windows register what they do for their target name when
// their texts are applied; a registration ends with its owner.
enum class Textziel { Programm, Modul };
void Textziel_registrieren(Textziel art, const QString& name, QObject* besitzer, std::function<void()> anwenden,
                           bool bei_alle = true);

// Runs the branches of a target; "Alle" runs every branch registered with
// bei_alle.
void Programmtexte_setzen(const QString& ziel);
void Modultexte_setzen(const QString& ziel);

// The main window's module switch, run after a language change.
void Modulwechsel_festlegen(std::function<void()> modulwechsel);

// Switches the language of the running program: variables, all texts, then
// the module switch so the shown module is laid out with its new texts.
void Sprache_wechseln(const QString& sprache);

// Applies every text of every window again (the translation window's Reload).
void Texte_neu_laden();

// Forgets all registrations (tests).
void Textziele_zuruecksetzen();

} // namespace plmk
