#pragma once
// The program's state made fresh for each window test: no main window, menu
// or text targets left from the case before, default variables, an empty
// data folder and the default colours.

#include "fenstertest.h"

#include "Mod_Programm.h"
#include "Mod_Skin_Farben.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

namespace plmk::testhilfen {

inline void programm_frisch()
{
    Programm_zuruecksetzen();
    Fenstertest::fall_anfang();
    Mod_Variablen::Benutzerprofil = QStringLiteral("test");
    QDir(pfade::datenordner()).removeRecursively();
    pfade::datenordner_bereitstellen();
    Skin_Farben_setzen(Mod_Variablen::Skin, Mod_Variablen::Display);
}

// Closes every window the case left open, then drops the program's state.
inline void fenster_schliessen()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    Programm_zuruecksetzen();
}

} // namespace plmk::testhilfen
