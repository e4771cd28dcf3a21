#pragma once
// The rules of the screen tools without any window: colour texts, the
// magnified view's source rectangle, the screenshot's thumbnail and button
// places, and where a print goes on the paper.

#include <QColor>
#include <QLocale>
#include <QRectF>
#include <QSize>
#include <QString>

namespace plmk {

// --- Colour picker --------------------------------------------------------

// "#RRGGBB", upper case.
QString HTML_Code(const QColor& farbe);

// The web-safe code of an HTML code ("#" optional): each channel moved to the
// nearest multiple of 51 (a remainder of 25 rounds down, 26 up).
QString Websicherer_Code(const QString& html);

// One channel moved to its web-safe step.
int Websicherer_Wert(int wert);

// "255,128,0"
QString RGB_Werte(const QColor& farbe);

// Text colour on a swatch: the inverse when any channel is 100 or less, else black.
QColor Textfarbe_auf(const QColor& farbe);

// --- Magnified views ------------------------------------------------------

// How many screen pixels one side of the view shows: the view's side / zoom,
// rounded to the nearest whole number, halves to the even neighbour.
int Quellseite(int ansicht, int zoom);

// The screen rectangle shown for a pointer at p: w x w with its top-left
// corner w \ 2 left of and above the pointer.
QRect Quellrechteck(const QPoint& zeiger, int ansicht, int zoom);

// The magnifier's factor from its stored text; anything but 2..10 is the default 2.
constexpr int Lupe_Faktor_min = 2;
constexpr int Lupe_Faktor_max = 10;
constexpr int Lupe_Faktor_Vorgabe = 2;
int Lupe_Faktor_aus_Text(const QString& text);
// As the number-to-text conversion writes it: a leading space for the sign.
QString Lupe_Faktor_als_Text(int faktor);

// --- Screenshot -----------------------------------------------------------

constexpr int Thumbnail_Breite = 96;     // pixels of the picture
constexpr int Thumbnail_Hoehe_max = 130; // at load

// The thumbnail box height for a capture: height x (9600 / width) / 100 + 4.
int Neue_Hoehe_Display(int breite, int hoehe);

// The thumbnail picture: 96 pixels wide, the height by the aspect ratio.
QSize Thumbnail_Groesse(const QSize& aufnahme);

// Tops of cmd_Neu, cmd_Screenshot, cmd_Anzeigen, cmd_Kopieren, cmd_Speichern,
// cmd_Bearbeiten, cmd_Drucken below a thumbnail box of height y.
constexpr int Knopf_Abstand[7] = {15, 32, 62, 79, 96, 113, 130};

// "[x]x[y]" with the size filled in, " - ", date, " - ", time.
QString Thumbnail_Tooltip(const QString& vorlage, const QSize& aufnahme, const QString& datum, const QString& zeit);

// --- Printing -------------------------------------------------------------

// The unit codes of the margin lists.
enum class Randeinheit { Zoll = 5, Millimeter = 6, Zentimeter = 7 };

// A margin text in millimetres (cm x 10, inch x 25.4), read as a number of
// the locale; what is not a number reads as 0.
double Rand_in_mm(const QString& text, Randeinheit einheit, const QLocale& gebiet);

// Where the capture goes, in millimetres from the top-left corner of the
// printable area: the margins less the printer's unprintable offsets (a
// margin below twice the offset prints at the edge of the printable area),
// and the capture's size on the screen (96 pixels per inch) times the
// percentage, rounded to whole millimetres.
QRectF Druckrechteck(double rand_links_mm, double rand_oben_mm, double offset_links_mm, double offset_oben_mm,
                     const QSize& aufnahme, int prozent);

// The nine output sizes.
constexpr int Ausgabe_Groessen[9] = {20, 30, 40, 50, 60, 70, 80, 90, 100};

// The text of a size entry: before-text and space (if any), value, space and after-text (if any).
QString Ausgabe_Groesse_Text(int wert, const QString& vor, const QString& nach);

} // namespace plmk
