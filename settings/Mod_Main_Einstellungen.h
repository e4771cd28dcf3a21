#pragma once
// The settings store: every persistent value of the program, read with a
// default that is written back when the key is missing or empty.

#include <QString>

namespace plmk {

// Reads the key; a missing or empty value is replaced by the default, which is
// written to the file and returned. At most 1023 characters come back.
QString Einstellung_lesen(const QString& datei, const QString& abschnitt, const QString& schluessel,
                          const QString& vorgabe);

void Einstellung_schreiben(const QString& datei, const QString& abschnitt, const QString& schluessel,
                           const QString& wert);

void Einstellung_loeschen(const QString& datei, const QString& abschnitt, const QString& schluessel);

void Abschnitt_loeschen(const QString& datei, const QString& abschnitt);

// Creates an empty file in the data folder, truncating one that exists.
void Datei_anlegen(const QString& relativer_pfad);

// "(" + Benutzerprofil + ") " + the section word.
QString Abschnittsname(const QString& wort);

// The settings file "plmk.cfg" in the data folder.
QString Einstellungsdatei();

// Shorthands for the settings file and a profile section.
QString Einstellung(const QString& abschnittswort, const QString& schluessel, const QString& vorgabe);
void Einstellung_setzen(const QString& abschnittswort, const QString& schluessel, const QString& wert);

// On/off values are kept as bool and stored as "An" and "Aus". Only "An", as
// written, reads as on; any other text is off.
bool ist_an(const QString& wert);
QString an_aus(bool an);

// An on/off key of a profile section, read with its default and written.
bool schalter_lesen(const QString& abschnittswort, const QString& schluessel, bool vorgabe);
void schalter_setzen(const QString& abschnittswort, const QString& schluessel, bool an);

} // namespace plmk
