#pragma once
#include <QString>

namespace plmk::pfade {

// Folder of the executable, without a trailing slash.
QString programmordner();

// The folder of what the program ships (sounds, help pages): "plmkdata" beside
// the executable.
QString mitgelieferte_daten();

// The file an installation puts beside the executable; a build (or a copy of
// one) has none.
inline constexpr const char* installationsmarke = "installiert";

// Whether the executable is an installed copy: the mark lies beside it.
bool installiert();

// Where settings, language files and logs live. PLMK_DATA_DIR when set; else
// $XDG_DATA_HOME/pellmark-toolbox/plmkdata for an installed copy; else
// "plmkdata" beside the executable when that can be written; else the same
// per-user folder. Only computes the path.
QString datenordner_pfad();

// Makes sure the data folder exists; a per-user folder is seeded with the
// shipped files it lacks. Returns the folder.
QString datenordner_bereitstellen();

// The data folder as prepared by datenordner_bereitstellen (computed on first use).
QString datenordner();

// datenordner() + "/" + name.
QString datendatei(const QString& name);

// The user's copy of a shipped file in the data folder; when it has none (a
// folder never seeded, as with PLMK_DATA_DIR, or a copy deleted) the shipped
// file itself.
QString datendatei_oder_mitgeliefert(const QString& name);

// Forget the cached folder (tests change PLMK_DATA_DIR between cases).
void zuruecksetzen();

} // namespace plmk::pfade
