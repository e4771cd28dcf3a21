/*
 * Computes the three-month calendar's layout and date rules without any window. A table of four
 * display sizes gives the geometry in twips, and row and week-cell tops are derived from it. A
 * reference month and its position pick three consecutive first-of-month dates, weekday and column
 * arithmetic places each month's days in a 7-by-6 grid, and each grid row gets a week number.
 * Stored choices are read and written in two settings sections, and each value is range-checked on
 * read. The fold-out window position, the filter window position and the fixed colours per element
 * are plain calculations on their arguments.
 */
#include "kalender_3mk_logik.h"

#include "Mod_Gebietsschema.h"
#include "ini_datei.h"
#include "Mod_Main_Einstellungen.h"

namespace plmk::dreimonat {

namespace {

// The four display sizes, column by column of the layout table.
const std::array<Groesse, 4> tabelle = {{
    {6915, 9150, 6515, 6850, {750, 1640, 2530, 3420, 4310, 5200, 6090}, 825, 675, 650, 6850, 7110,
     {0, 1975, 3990}, {1975, 2015, 2545}, 270, {435, 2450, 4425}, 240, 0, 275, 165, 285, 1630, 20, 30,
     10, 7, 11, 7, 11, 5730},
    {7865, 10100, 7280, 7800, {900, 1900, 2900, 3900, 4900, 5900, 6900}, 925, 825, 800, 7800, 8060,
     {0, 2255, 4560}, {2255, 2305, 2835}, 285, {460, 2715, 5020}, 280, 10, 300, 200, 310, 1900, 20, 30,
     11, 8, 13, 8, 12, 6495},
    {8815, 11050, 8230, 8750, {1050, 2150, 3250, 4350, 5450, 6550, 7650}, 1025, 975, 950, 8750, 9010,
     {0, 2540, 5130}, {2540, 2590, 3130}, 315, {495, 3035, 5625}, 330, 20, 325, 225, 380, 2150, 30, 45,
     13, 9, 16, 9, 13, 7445},
    {9765, 12000, 9100, 9700, {1200, 2400, 3600, 4800, 6000, 7200, 8400}, 1125, 1125, 1100, 9700, 9960,
     {0, 2820, 5700}, {2820, 2880, 3420}, 330, {550, 3370, 6260}, 365, 30, 375, 255, 415, 2400, 30, 30,
     16, 10, 18, 10, 14, 8315},
}};

// Einstellungen_laden and Einstellungen_speichern both use these two section names, so a key must
// be renamed in both functions to keep its stored value.
const QString abschnitt = QStringLiteral("Tool_Kalender_3MK");
const QString filterabschnitt = QStringLiteral("Tool_Kalender_3MK_Filter");

// A stored whole number within its range, else the default.
int zahl(const QString& wort, const QString& schluessel, int vorgabe, int von, int bis)
{
    bool ok = false;
    const int wert = Einstellung(wort, schluessel, QString::number(vorgabe)).trimmed().toInt(&ok);
    // A non-number or out-of-range value gives vorgabe, and vorgabe itself is not checked against
    // the range. For example, AnzeigeJahr has default -1 and range 1583..9999, so a missing or bad
    // year comes back as -1, which the loader then treats as "today".
    return ok && wert >= von && wert <= bis ? wert : vorgabe;
}

// The order is Monday to Sunday, matching the indices of Einstellungen::filter_tage; the loader's
// default turns on the first five entries.
const std::array<const char*, 7> filtertage = {"AnzeigeFilter_Montag",     "AnzeigeFilter_Dienstag",
                                               "AnzeigeFilter_Mittwoch",   "AnzeigeFilter_Donnerstag",
                                               "AnzeigeFilter_Freitag",    "AnzeigeFilter_Samstag",
                                               "AnzeigeFilter_Sonntag"};

} // namespace

const Groesse& Groesse_zu(int anzeigegroesse)
{
    // Any value outside 1..4 falls back to the last entry, so both 0 and 7 give tabelle[3].
    if (anzeigegroesse < 1 || anzeigegroesse > 4)
        anzeigegroesse = 4;
    return tabelle[size_t(anzeigegroesse - 1)];
}

int Zeile_oben(const Groesse& g, int block, int zeile)
{
    // Rows count from 1 and block must be 0..2, because it indexes the array without a check. Size
    // 4, block 1, row 3: 3370 + 2 * 365 = 4100.
    return g.erste_zeile[size_t(block)] + (zeile - 1) * g.zeilenabstand;
}

int Wochenzelle_oben(const Groesse& g, int block, int zeile)
{
    // Continuing the example above: 4100 + 30 + 15 = 4145.
    return Zeile_oben(g, block, zeile) + g.wochen_versatz + 15;
}

std::optional<std::array<QDate, 3>> Monate_ABC(const QDate& referenz, int position)
{
    // Position 0 puts the reference month first (A), position 1 puts it in the middle and position
    // 2 puts it last.
    if (position < 0 || position > 2 || !referenz.isValid())
        return std::nullopt;
    // Working from day 1 keeps addMonths from clamping a day such as the 31st to a shorter month.
    const QDate erster = Datum_aus_Teilen(1, referenz.month(), referenz.year());
    const int b = -position;
    // Reference 2025-03-17 with position 1 gives 1 Feb, 1 Mar and 1 Apr; a January reference with
    // position 1 reaches back into December of the year before.
    return std::array<QDate, 3>{erster.addMonths(b), erster.addMonths(b + 1), erster.addMonths(b + 2)};
}

int Wochentag_So(const QDate& datum)
{
    // Qt counts Monday 1 to Sunday 7, so Sunday 7 % 7 + 1 = 1, Monday 2 % 7 + 1 = 2 (wait, 1 % 7 +
    // 1 = 2) and Saturday 6 % 7 + 1 = 7.
    return datum.dayOfWeek() % 7 + 1;
}

int Startzelle(const QDate& erster, int erster_wochentag)
{
    // The +7 keeps the left operand of % from going negative. For 1 June 2025, a Sunday (1), with
    // Monday first (2): (1 - 2 + 7) % 7 + 1 = 7, so the month starts in the last column.
    return (Wochentag_So(erster) - erster_wochentag + 7) % 7 + 1;
}

int Spalte(int wochentag, int erster_wochentag)
{
    // Same arithmetic as Startzelle, but for any weekday: Sunday (1) with Monday first (2) gives
    // column 7.
    return (wochentag - erster_wochentag + 7) % 7 + 1;
}

int Wochentag_der_Spalte(int spalte, int erster_wochentag)
{
    // The inverse of Spalte: column 7 with Monday first gives (2 - 1 + 6) % 7 + 1 = 1, which is
    // Sunday.
    return (erster_wochentag - 1 + spalte - 1) % 7 + 1;
}

std::array<int, 6> Wochenspalte(const QDate& erster, int erster_wochentag, int mindesttage)
{
    // Zero-initialised, so a row that holds no day of the month keeps week 0.
    std::array<int, 6> wochen{};
    if (!erster.isValid())
        return wochen;
    const int s = Startzelle(erster, erster_wochentag);
    const int n = erster.daysInMonth();
    // Maps a grid cell, counted from 1, to its date, or to an invalid QDate when the cell lies
    // before the 1st or after the last day.
    const auto datum = [&](int zelle) -> QDate {
        return zelle >= s && zelle < s + n ? erster.addDays(zelle - s) : QDate();
    };
    // The week function counts Monday as 1, Sunday as 7.
    const int erster_iso = erster_wochentag == 1 ? 7 : erster_wochentag - 1;
    for (int r = 0; r < 6; ++r) {
        // A row is numbered by its first cell, or by its last cell when the month starts mid-row.
        // The first row always reaches day 1 by cell 7, and a trailing row past the month's end is
        // skipped.
        QDate tag = datum(r * 7 + 1);
        if (!tag.isValid())
            tag = datum(r * 7 + 7);
        if (!tag.isValid())
            continue;
        const int w = Kalenderwoche(tag, erster_iso, mindesttage);
        // Any week result of 54 or more is stored as 1.
        wochen[size_t(r)] = w >= 54 ? 1 : w;
    }
    return wochen;
}

Einstellungen Einstellungen_laden()
{
    ini::Stapel stapel; // the defaults of a first read reach the file at once
    Einstellungen e;
    e.fensterzustand = zahl(abschnitt, QStringLiteral("WindowState"), 0, 0, 2);
    e.x = zahl(abschnitt, QStringLiteral("X"), -1000, -10000000, 10000000);
    e.y = zahl(abschnitt, QStringLiteral("Y"), -1000, -10000000, 10000000);
    e.anzeigegroesse = zahl(abschnitt, QStringLiteral("AnzeigeGroeße"), 4, 1, 4);
    e.position = zahl(abschnitt, QStringLiteral("AnzeigePositionAktuellerMonat"), 1, 0, 2);
    e.erster_wochentag = zahl(abschnitt, QStringLiteral("AnzeigeErsterWochentag"), 8, 1, 8);
    e.jahr = zahl(abschnitt, QStringLiteral("AnzeigeJahr"), -1, 1583, 9999);
    e.monat = zahl(abschnitt, QStringLiteral("AnzeigeMonat"), -1, 1, 12);
    e.tag = zahl(abschnitt, QStringLiteral("AnzeigeTag"), -1, 1, 31);
    // If any of the three parts is missing, all three become -1, so a partial date never survives.
    if (e.jahr < 0 || e.monat < 0 || e.tag < 0 || !QDate(e.jahr, e.monat, 1).isValid()) {
        e.jahr = e.monat = e.tag = -1;
    } else {
        // A day past the month's end is clamped: stored 2025/2/31 loads as 28 February.
        e.tag = std::min(e.tag, QDate(e.jahr, e.monat, 1).daysInMonth());
    }
    e.erweiterung = zahl(abschnitt, QStringLiteral("Erweiterung"), 0, 0, 1) == 1;

    e.filter_aktiv = zahl(filterabschnitt, QStringLiteral("AnzeigeFilter"), 0, 0, 1) == 1;
    e.filter_heute = zahl(filterabschnitt, QStringLiteral("AnzeigeFilter_Aktueller_Tag"), 1, 0, 1) == 1;
    for (size_t i = 0; i < 7; ++i) {
        // Monday to Friday default to on, Saturday and Sunday to off, as in the struct's
        // initialiser.
        const int vorgabe = i < 5 ? 1 : 0;
        e.filter_tage[i] = zahl(filterabschnitt, QLatin1String(filtertage[i]), vorgabe, 0, 1) == 1;
    }
    return e;
}

void Einstellungen_speichern(const Einstellungen& e)
{
    // The guard object is kept alive across every write below, as in the loader.
    ini::Stapel stapel;
    const auto setzen = [](const QString& wort, const QString& schluessel, int wert) {
        Einstellung_setzen(wort, schluessel, QString::number(wert));
    };
    setzen(abschnitt, QStringLiteral("WindowState"), e.fensterzustand);
    // X and Y are written only for a normal window, so a minimised or maximised close keeps the
    // last normal position on file.
    if (e.fensterzustand == 0) {
        setzen(abschnitt, QStringLiteral("X"), e.x);
        setzen(abschnitt, QStringLiteral("Y"), e.y);
    }
    setzen(abschnitt, QStringLiteral("Erweiterung"), e.erweiterung ? 1 : 0);
    setzen(abschnitt, QStringLiteral("AnzeigeGroeße"), e.anzeigegroesse);
    setzen(abschnitt, QStringLiteral("AnzeigePositionAktuellerMonat"), e.position);
    setzen(abschnitt, QStringLiteral("AnzeigeErsterWochentag"), e.erster_wochentag);
    // Values are written unchecked: a jahr of -1 is stored as -1, which the loader reads back as
    // out of range and so as its default -1, meaning today.
    setzen(abschnitt, QStringLiteral("AnzeigeJahr"), e.jahr);
    setzen(abschnitt, QStringLiteral("AnzeigeMonat"), e.monat);
    setzen(abschnitt, QStringLiteral("AnzeigeTag"), e.tag);
    setzen(filterabschnitt, QStringLiteral("AnzeigeFilter"), e.filter_aktiv ? 1 : 0);
    setzen(filterabschnitt, QStringLiteral("AnzeigeFilter_Aktueller_Tag"), e.filter_heute ? 1 : 0);
    for (size_t i = 0; i < 7; ++i)
        setzen(filterabschnitt, QLatin1String(filtertage[i]), e.filter_tage[i] ? 1 : 0);
}

Ausklappen Ausklappen_berechnen(const QRect& fenster, int neue_breite, const QRect& bildschirm)
{
    Ausklappen a{fenster.topLeft(), false};
    // right() is the last pixel inside the rectangle, so right() + 1 is the edge just outside it.
    // Screen 0..19199, left 10000, new width 12000: 22000 > 19200, so x becomes max(0, 7200) =
    // 7200; a width wider than the screen pins x to the screen's left.
    if (fenster.left() + neue_breite > bildschirm.right() + 1) {
        // The left edge (with the title bar) must stay reachable.
        a.platz.setX(std::max(bildschirm.left(), bildschirm.right() + 1 - neue_breite));
        a.verschoben = true;
    }
    // The vertical check uses the current frame height, not a new one.
    if (fenster.top() + fenster.height() > bildschirm.bottom() + 1) {
        // Screen top 0 and height 14400, window top 8000 and height 9100: y becomes max(0, 14400 -
        // 9100 - 500) = 4800.
        a.platz.setY(std::max(bildschirm.top(), bildschirm.bottom() + 1 - fenster.height() - 500));
        a.verschoben = true;
    }
    return a;
}

QPoint Filterfenster_platz(const QPoint& knopf_im_fenster, const QPoint& fenster, int filter_breite)
{
    // The button's window offset plus the window's position gives screen coordinates. Button
    // (9960, 7000) in a window at (2000, 1000) with filter width 3000 gives (9460, 7000).
    return {knopf_im_fenster.x() + fenster.x() - filter_breite + 500, knopf_im_fenster.y() + fenster.y() - 1000};
}

Farbelement Farbe(int element)
{
    const QColor schwarz(0, 0, 0), weiss(255, 255, 255), hellgrau(224, 223, 227);
    // Elements 3 and 4 are black on light grey, 14 is grey on white and 15 is red on white; every
    // other value, including any out of range, is black on white.
    switch (element) {
    case 1:
    case 2:
        return {schwarz, weiss};
    case 3:
        return {schwarz, hellgrau};
    case 4:
        return {schwarz, hellgrau};
    case 14:
        return {QColor(128, 128, 128), weiss};
    case 15:
        return {QColor(255, 0, 0), weiss};
    default:
        return {schwarz, weiss}; // 9..13: Monday to Friday
    }
}

// With Farbe, this makes Sunday's numbers red (15), Saturday's grey (14) and Monday to Friday
// black.
int Tageselement(int wochentag)
{
    // Sunday 15, Monday 9 ... Friday 13, Saturday 14.
    return wochentag == 1 ? 15 : wochentag + 7;
}

} // namespace plmk::dreimonat
