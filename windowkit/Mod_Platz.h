#pragma once
// Window places are stored in twips (15 twips = 1 pixel at 96 dpi). A stored
// place of "-1000" in both X and Y means never placed.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace plmk {

constexpr int twips_pro_pixel = 15;
constexpr int nie_platziert = -1000;

constexpr int px(int twips) { return twips / twips_pro_pixel; }
constexpr int twips(int pixel) { return pixel * twips_pro_pixel; }
constexpr QRect px(int x, int y, int breite, int hoehe) { return QRect(px(x), px(y), px(breite), px(hoehe)); }

// Where a window of the given size goes for a stored place (twips), on a
// desktop made of the given screens (pixels; the first is the primary one):
// never placed: centred on the primary screen when it fits, else at 0, 0; a
// place whose left or top edge lies beyond the screen's width or height goes
// to 0 on that axis; a place that lies on no screen at all is centred.
QPoint Platz_berechnen(int x_twips, int y_twips, const QSize& groesse, const QList<QRect>& bildschirme);

// Places a window by Platz_berechnen on the real screens.
void Fenster_platzieren(QWidget* fenster, int x_twips, int y_twips);

// Centres a window over another one and keeps it wholly on the screen.
void Fenster_zentrieren_ueber(QWidget* fenster, const QWidget* ueber);

// Centres a window on the primary screen.
void Fenster_zentrieren(QWidget* fenster);

} // namespace plmk
