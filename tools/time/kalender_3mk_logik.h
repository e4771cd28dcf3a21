#pragma once
// Rules of the three-month calendar without its window: the size table, the
// place of the reference month, grids and week columns, its stored choices,
// the fold-out panel's screen-edge handling and the fixed colours.

#include <QColor>
#include <QDate>
#include <QPoint>
#include <QRect>
#include <array>
#include <optional>

namespace plmk::dreimonat {

// Geometry of one display size, in twips of the client area.
struct Groesse {
    int breite_zu;                 // window width, panel closed
    int breite_offen;              // window width, panel open
    int hoehe;                     // window height
    int monatsbreite;              // titles, backgrounds, separators, today's lines
    std::array<int, 7> spalte;     // left of day columns and weekday headers 1..7
    int zellenbreite;              // day cells and headers of columns 1..6
    int breite_spalte7;            // column 7 cells, week cells, week-column headers
    int wochenlinie_links;         // the line beside the week column
    int rand_rechts;               // the right border line
    int panel_links;               // left of the panel controls
    std::array<int, 3> blockoben;  // top of blocks A, B, C
    std::array<int, 3> blockhoehe; // height of the block backgrounds
    int kopf_versatz;              // weekday headers, week header and line below the block top
    std::array<int, 3> erste_zeile;// top of the first day row in blocks A, B, C
    int zeilenabstand;             // row pitch
    int wochen_versatz;            // extra offset of week cells below their row top (plus 15)
    int titelhoehe;
    int kopfhoehe;
    int zellenhoehe;
    int wochenlinie_hoehe;
    int heute_oben;                // today's upper line below the cell top
    int heute_unten;               // today's lower line above the cell bottom
    int schrift_woche;
    int schrift_wochenkopf;
    int schrift_tag;
    int schrift_wochentag;
    int schrift_titel;
    int homepage_oben;
};

// The table for display size 1..4; other values give size 4, the default.
const Groesse& Groesse_zu(int anzeigegroesse);

// Top of a day cell (row 1..6) and of a week cell in a block (0..2).
int Zeile_oben(const Groesse& g, int block, int zeile);
int Wochenzelle_oben(const Groesse& g, int block, int zeile);

// The first days of the three months shown for a reference month and its
// place (0 top, 1 middle, 2 bottom); none for another place.
std::optional<std::array<QDate, 3>> Monate_ABC(const QDate& referenz, int position);

// Weekdays are counted 1 = Sunday ... 7 = Saturday here.
int Wochentag_So(const QDate& datum);

// Cell (1..7) of the 1st of a month for a first weekday.
int Startzelle(const QDate& erster, int erster_wochentag);

// Grid column (1..7) of a weekday, and the weekday of a column.
int Spalte(int wochentag, int erster_wochentag);
int Wochentag_der_Spalte(int spalte, int erster_wochentag);

// Week numbers of the six rows of a month; 0 for a row without days.
std::array<int, 6> Wochenspalte(const QDate& erster, int erster_wochentag, int mindesttage);

// The stored choices of the window and its filter.
struct Einstellungen {
    int fensterzustand = 0;        // 0 normal, 1 minimised, 2 maximised
    int x = -1000;                 // twips
    int y = -1000;
    int anzeigegroesse = 4;
    int position = 1;
    int erster_wochentag = 8;      // 8: the locale's
    int jahr = -1, monat = -1, tag = -1; // -1: today
    bool erweiterung = false;
    bool filter_aktiv = false;
    bool filter_heute = true;
    std::array<bool, 7> filter_tage{true, true, true, true, true, false, false}; // Monday .. Sunday
};

// Reads the stored choices; a value out of range gives its default, and a
// reference date that names no day gives today.
Einstellungen Einstellungen_laden();
void Einstellungen_speichern(const Einstellungen& e);

// Where the window goes when the panel opens (twips): its frame, the new
// width and the screen. The right edge is kept on the screen and the bottom
// 500 twips above the screen's, but never past the left or top edge.
struct Ausklappen {
    QPoint platz;
    bool verschoben = false;
};
Ausklappen Ausklappen_berechnen(const QRect& fenster, int neue_breite, const QRect& bildschirm);

// Place of the filter window (twips): 1000 above the button's top, reaching
// 500 right of its left.
QPoint Filterfenster_platz(const QPoint& knopf_im_fenster, const QPoint& fenster, int filter_breite);

// The fixed colours: element 1..15.
struct Farbelement {
    QColor vorder;
    QColor hinter;
};
Farbelement Farbe(int element);
// Element of the day numbers of a weekday (1 = Sunday ... 7 = Saturday).
int Tageselement(int wochentag);

} // namespace plmk::dreimonat
