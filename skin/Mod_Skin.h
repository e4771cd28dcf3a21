#pragma once
// Skins and display colours of the windows. Each widget declares a colour role;
// Skin_anwenden colours a window's widgets from their roles and the current
// shared colours, so a window only says what each control is.

#include <QColor>
#include <QPixmap>
#include <QString>
#include <functional>

class QWidget;

namespace plmk {

enum class Farbrolle {
    Keine,
    Panel,          // a module panel: the main window's background, the workspace picture
    Display,        // a display area: display background
    DisplayText,    // text, lines and markers in a display
    DisplayText2,   // secondary display text (messages, symbols, status words)
    DisplayInvers,  // text on a bar of the secondary display colour
    DisplayBalken,  // a bar in the secondary display colour
    DisplayLinie,   // a line or shape border in a display (drawn by the widget in its text colour)
    DisplayLinieHintergrund, // a line in the display background colour
    Beschriftung,   // a label outside displays
    Knopf,          // a push button
    Feld,           // text boxes, list boxes, combo boxes
    Fenster,        // a secondary window, frame or its background box
};

void Farbrolle_setzen(QWidget* widget, Farbrolle rolle);
Farbrolle Farbrolle_von(const QWidget* widget);

// A window that takes part in skinning under its window name; it leaves the
// registry when it is destroyed.
void Skin_registrieren(const QString& fenstername, QWidget* fenster);

// Colours the widgets of the window of that name, or of every registered
// window for "Alle", from their roles.
void Skin_anwenden(const QString& ziel);

// Colours one widget tree now (a window calls this for itself).
void Skin_faerben(QWidget* fenster);

// The skin pictures, painted at their sizes: head 1875 x 810 twips with the
// handle symbols, workspace 1875 x 4560 twips.
QPixmap Skinbild_Kopf(const QString& skin);
QPixmap Skinbild_Workspace(const QString& skin);

// What the main window takes from a skin.
struct Hauptfensteransicht {
    QPixmap kopf;
    QPixmap workspace;
    QColor liste_hintergrund;
    QColor liste_text;
    QColor text;
    QColor hintergrund;
};

// The main window receives its pictures and colours through this.
void Skin_Hauptfenster_festlegen(std::function<void(const Hauptfensteransicht&)> empfaenger);

// The current pictures and colours of the main window.
const Hauptfensteransicht& Skin_Hauptfenster();

// Loads pictures and colours of a skin and display style; an unknown name
// loads the default look's ("Skin3", "Display1").
void Skin_laden(const QString& skin, const QString& display);

// Applies Skin and Display everywhere: pictures, the shown module, the menu
// marks (through the hook) and every window.
void Skin_wechseln();

// Run after Skin_laden by Skin_wechseln: the module switch and the menu refresh.
void Skin_Nachlauf_festlegen(std::function<void()> nachlauf);

} // namespace plmk
