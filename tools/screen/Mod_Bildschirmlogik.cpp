#include "Mod_Bildschirmlogik.h"

#include <cmath>

namespace plmk {

QString HTML_Code(const QColor& farbe)
{
    // Each channel becomes two hex digits, padded with zero and upper-cased, e.g. (255,8,0) gives
    // "#FF0800".
    return QStringLiteral("#%1%2%3")
        .arg(farbe.red(), 2, 16, QLatin1Char('0'))
        .arg(farbe.green(), 2, 16, QLatin1Char('0'))
        .arg(farbe.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Rounds to the nearest multiple of 51, the web-safe steps 0 to 255. A remainder of 25 or less
// rounds down and 26 or more rounds up: 127 becomes 102, while 128 becomes 153.
int Websicherer_Wert(int wert)
{
    const int rest = wert % 51;
    return rest < 26 ? wert - rest : wert + 51 - rest;
}

QString Websicherer_Code(const QString& html)
{
    QString code = html;
    if (code.startsWith(u'#'))
        code.remove(0, 1);
    QString ergebnis = QStringLiteral("#");
    for (int i = 0; i < 3; ++i) {
        // Reads each pair of hex digits after an optional "#"; a pair that does not parse counts
        // as 0.
        const int wert = code.mid(i * 2, 2).toInt(nullptr, 16);
        ergebnis += QStringLiteral("%1").arg(Websicherer_Wert(wert), 2, 16, QLatin1Char('0'));
    }
    return ergebnis.toUpper();
}

QString RGB_Werte(const QColor& farbe)
{
    return QStringLiteral("%1,%2,%3").arg(farbe.red()).arg(farbe.green()).arg(farbe.blue());
}

QColor Textfarbe_auf(const QColor& farbe)
{
    // If any channel is at most 100, the colour is inverted, e.g. (50,200,200) gives (205,55,55);
    // otherwise the text is black.
    if (farbe.red() <= 100 || farbe.green() <= 100 || farbe.blue() <= 100)
        return QColor(255 - farbe.red(), 255 - farbe.green(), 255 - farbe.blue());
    return Qt::black;
}

int Quellseite(int ansicht, int zoom)
{
    if (zoom < 1)
        zoom = 1;
    // nearbyint rounds halves to the even neighbour in the default mode.
    return std::max(1, int(std::nearbyint(double(ansicht) / zoom)));
}

QRect Quellrechteck(const QPoint& zeiger, int ansicht, int zoom)
{
    const int w = Quellseite(ansicht, zoom);
    // Centres the square on the pointer; with an odd side such as 37, 18 pixels lie to the left
    // and above.
    return QRect(zeiger.x() - w / 2, zeiger.y() - w / 2, w, w);
}

int Lupe_Faktor_aus_Text(const QString& text)
{
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok);
    if (!ok || wert < Lupe_Faktor_min || wert > Lupe_Faktor_max)
        return Lupe_Faktor_Vorgabe;
    return wert;
}

QString Lupe_Faktor_als_Text(int faktor)
{
    return u' ' + QString::number(faktor);
}

int Neue_Hoehe_Display(int breite, int hoehe)
{
    if (breite <= 0)
        return 4;
    // Scales the height as for a width of 96 and adds 4: width 192 and height 100 give 50 + 4 =
    // 54. A width of zero or less gives 4.
    return int(std::nearbyint(hoehe * (9600.0 / breite) / 100.0)) + 4;
}

QSize Thumbnail_Groesse(const QSize& aufnahme)
{
    if (aufnahme.width() <= 0)
        return {};
    return QSize(Thumbnail_Breite,
                 std::max(1, int(std::nearbyint(aufnahme.height() * (9600.0 / aufnahme.width()) / 100.0))));
}

QString Thumbnail_Tooltip(const QString& vorlage, const QSize& aufnahme, const QString& datum, const QString& zeit)
{
    QString text = vorlage;
    text.replace(QLatin1String("[x]"), QString::number(aufnahme.width()));
    text.replace(QLatin1String("[y]"), QString::number(aufnahme.height()));
    return text + QStringLiteral(" - ") + datum + QStringLiteral(" - ") + zeit;
}

double Rand_in_mm(const QString& text, Randeinheit einheit, const QLocale& gebiet)
{
    const double wert = gebiet.toDouble(text.trimmed());
    // Converts between colour formats, sizes and units for a screen tool. It turns a QColor into a
    // "#RRGGBB" code, a comma list or a contrasting text colour, and rounds each channel of a code
    // to the web-safe steps of 51. It derives the square a magnifier captures around the pointer
    // and parses its zoom factor from text. It scales screenshot sizes for thumbnails, display
    // height and print. Print margins are turned into millimetres and pixels are mapped at 96 per
    // inch. Every function is free-standing and keeps no state.
    switch (einheit) {
    case Randeinheit::Zentimeter:
        return wert * 10.0;
    case Randeinheit::Zoll:
        return wert * 25.4;
    case Randeinheit::Millimeter:
        break;
    }
    return wert;
}

QRectF Druckrechteck(double rand_links_mm, double rand_oben_mm, double offset_links_mm, double offset_oben_mm,
                     const QSize& aufnahme, int prozent)
{
    double x = rand_links_mm - offset_links_mm;
    double y = rand_oben_mm - offset_oben_mm;
    // If the margin minus the offset is smaller than the offset itself, the position becomes 0: a
    // margin of 10 with an offset of 6 gives 4, which is below 6, so 0.
    if (x < offset_links_mm)
        x = 0;
    if (y < offset_oben_mm)
        y = 0;
    // At 96 pixels per inch, 960 pixels at 100 percent round to 254 mm.
    const double mm_pro_pixel = 25.4 / 96.0;
    const double breite = std::round(aufnahme.width() * mm_pro_pixel * prozent / 100.0);
    const double hoehe = std::round(aufnahme.height() * mm_pro_pixel * prozent / 100.0);
    return QRectF(x, y, breite, hoehe);
}

QString Ausgabe_Groesse_Text(int wert, const QString& vor, const QString& nach)
{
    QString text;
    if (!vor.isEmpty())
        text = vor + u' ';
    text += QString::number(wert);
    if (!nach.isEmpty())
        text += u' ' + nach;
    return text;
}

} // namespace plmk
