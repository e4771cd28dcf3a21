/*
 * Looks up the fixed colour sets of the three skins and two display styles by exact name, and
 * copies a found set into the shared colours of Mod_Variablen. The lookups return a pointer into
 * their table, or nullptr for any other name. Skin_gueltig and Display_gueltig use that result to
 * pick a default name, and Skin_Farben_setzen uses it to decide which groups of shared colours it
 * overwrites.
 */
#include "Mod_Skin_Farben.h"

#include "Mod_Variablen.h"

namespace plmk {

namespace {

const Skinfarben skins[] = {
    {"Skin1", {192, 192, 192}, {36, 34, 48}, {50, 50, 50}, {141, 154, 130}, {42, 40, 61}, {192, 192, 192}},
    {"Skin2", {192, 192, 192}, {132, 93, 88}, {50, 50, 50}, {211, 214, 200}, {141, 154, 130}, {50, 50, 50}},
    {"Skin3", {85, 86, 87}, {162, 163, 165}, {50, 50, 50}, {231, 234, 220}, {175, 179, 182}, {15, 16, 17}},
};

const Displayfarben displays[] = {
    {"Display1", {50, 50, 50}, {110, 110, 110}, {141, 154, 130}},
    {"Display2", {138, 138, 138}, {100, 100, 100}, {10, 10, 10}},
};

} // namespace

const Skinfarben* Skinfarben_zu(const QString& skin)
{
    // The match is exact and case-sensitive, so "skin3" finds nothing.
    for (const Skinfarben& s : skins) {
        if (skin == QLatin1String(s.name))
            return &s;
    }
    return nullptr;
}

const Displayfarben* Displayfarben_zu(const QString& display)
{
    for (const Displayfarben& d : displays) {
        if (display == QLatin1String(d.name))
            return &d;
    }
    return nullptr;
}

QString Skin_gueltig(const QString& skin)
{
    return Skinfarben_zu(skin) ? skin : QStringLiteral("Skin3");
}

QString Display_gueltig(const QString& display)
{
    return Displayfarben_zu(display) ? display : QStringLiteral("Display1");
}

void Skin_Farben_setzen(const QString& skin, const QString& display)
{
    // A name that is none of the known ones keeps the colours in force; before
    // any were set, those of the default look, never black on black.
    const Skinfarben* s = Skinfarben_zu(skin);
    // A default QColor is invalid, so an invalid panel colour means no skin has been set yet.
    // Example: "Skin9" at start gives Skin3's colours, but "Skin9" after Skin1 leaves Skin1's
    // colours.
    if (!s && !Mod_Variablen::Farbe_Panel.isValid())
        s = Skinfarben_zu(QStringLiteral("Skin3"));
    const Displayfarben* d = Displayfarben_zu(display);
    if (!d && !Mod_Variablen::Farbe_Display.isValid())
        d = Displayfarben_zu(QStringLiteral("Display1"));
    // Only four skin fields go to the shared colours; the module list's two colours are not copied
    // here.
    if (s) {
        Mod_Variablen::Farbe_Panel = s->panel;
        Mod_Variablen::Farbe_Panel_Hintergrund = s->panel_hintergrund;
        Mod_Variablen::Farbe_Feld = s->feld;
        Mod_Variablen::Farbe_Feld_Hintergrund = s->feld_hintergrund;
    }
    if (d) {
        Mod_Variablen::Farbe_Display = d->display;
        Mod_Variablen::Farbe_Display2 = d->display2;
        Mod_Variablen::Farbe_Display_Hintergrund = d->display_hintergrund;
    }
}

} // namespace plmk
