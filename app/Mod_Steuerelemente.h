#pragma once
// Controls as the tool panels make them: placed in twips, in the panel font,
// coloured by their role.

#include "skin/Mod_Skin.h"

#include <QFont>
#include <QRect>

class QLabel;
class QPushButton;
class QWidget;

namespace plmk {

// A label at (x, y) with size b x h in twips.
QLabel* Anzeigefeld(QWidget* eltern, const char* name, int x, int y, int b, int h, Farbrolle rolle,
                    qreal punkte = 8.25, Qt::Alignment ausrichtung = Qt::AlignCenter);

// A centred line of a display, at a place in pixels.
QLabel* Anzeigezeile(QWidget* eltern, const char* name, const QRect& platz, const QFont& schrift);

// A push button at (x, y) with size b x h in twips.
QPushButton* Schaltflaeche(QWidget* eltern, const char* name, int x, int y, int b, int h);

} // namespace plmk
