#pragma once
// Where the player's own windows stand: "X", "Y", "Width", "Height" (twips,
// "-1000": never placed, or the design size) and "WindowState" in the
// window's settings section, read when it opens and written when it closes.

#include <QSize>
#include <QString>

class QWidget;

namespace plmk {

// Places the window by its stored place and size; below the least size it
// is enlarged to it.
void Fensterplatz_laden(QWidget* fenster, const QString& abschnitt, const QSize& kleinste_px);
void Fensterplatz_speichern(const QWidget* fenster, const QString& abschnitt);

} // namespace plmk
