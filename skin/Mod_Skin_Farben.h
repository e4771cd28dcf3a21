#pragma once
// The colour sets of the three skins and the two display styles.

#include <QColor>
#include <QString>

namespace plmk {

struct Skinfarben {
    const char* name;
    QColor panel;             // text of labels, frames, secondary windows
    QColor panel_hintergrund; // button faces, frames, secondary windows
    QColor feld;              // text of text boxes and lists
    QColor feld_hintergrund;
    QColor liste_hintergrund; // the module list
    QColor liste_text;
};

struct Displayfarben {
    const char* name;
    QColor display;            // main display text, lines, markers
    QColor display2;           // secondary display text
    QColor display_hintergrund;
};

// nullptr for a name that is none of "Skin1" to "Skin3" / "Display1", "Display2".
const Skinfarben* Skinfarben_zu(const QString& skin);
const Displayfarben* Displayfarben_zu(const QString& display);

// The name when it is a known skin ("Skin1" to "Skin3") or display style
// ("Display1", "Display2"), else that of the default look ("Skin3",
// "Display1"): a hand-edited value never leaves the windows uncoloured.
QString Skin_gueltig(const QString& skin);
QString Display_gueltig(const QString& display);

// Sets all seven shared colours from a skin and a display style, so that a
// window coloured before the main window (a start in the tray) has them all.
// An unknown name leaves its colours as they are.
void Skin_Farben_setzen(const QString& skin, const QString& display);

} // namespace plmk
