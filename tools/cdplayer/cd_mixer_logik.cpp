/*
 * Turns the line's two raw channel levels into a volume percentage and a one-sided balance, both
 * on a 5-percent grid, and turns them back into levels. Each button operation reads the line
 * first, so changes made outside the player count. It then adjusts the percentage fields, writes
 * them, and reads back so the fields match the line. Mute is reconciled with the line by
 * Mute_Check, and the blinker and display counters advance on ticks from the caller's timers.
 */
#include "cd_mixer_logik.h"

#include <algorithm>
#include <cmath>

namespace plmk {

namespace {

// Rounded to a whole number, halves to even.
int gerundet(double x)
{
    return int(std::nearbyint(x));
}
} // namespace

int Prozent_runden(double ganzes, double teil)
{
    // A whole of 0 would divide by zero, so 0 is returned instead.
    if (ganzes == 0)
        return 0;
    const int p = gerundet(teil * 100.0 / ganzes);
    // Example: p 37 gives zehner 30 and einer 7, so 40; p 33 gives 35; p 42 gives 40.
    const int zehner = p - p % 10;
    const int einer = p % 10;
    if (einer <= 2)
        return zehner;
    if (einer <= 6)
        return zehner + 5;
    return zehner + 10;
}

plattform::Cd_Mischer& CD_Mixer_Logik::Linie()
{
    return plattform::Programm_Cd_Mischer();
}

bool CD_Mixer_Logik::Linie_da()
{
    return Linie().vorhanden();
}

void CD_Mixer_Logik::vorbereiten()
{
    Volume_lesen();
    Volume_schreiben();
    Mode_Mute = false;
    Volume_Anzeige = false;
    Pan_Anzeige = false;
    m_blinker_ms = 0;
    m_mute_sichtbar = true;
}

void CD_Mixer_Logik::Volume_lesen()
{
    if (!Linie_da())
        return;
    const plattform::Cd_Pegel p = Linie().pegel();
    Vol_Left = std::clamp(p.links, 0, plattform::Cd_Mischer_Hoechstwert);
    Vol_Right = std::clamp(p.rechts, 0, plattform::Cd_Mischer_Hoechstwert);
    Channel_Max = plattform::Cd_Mischer_Hoechstwert;
    Volume = std::max(Vol_Left, Vol_Right);
    // The quieter channel's shortfall is taken as a percentage of the louder one. Left 100 and
    // right 60 give Bal_Links = Prozent_runden(100, 40) = 40 and Bal_Rechts 0.
    Bal_Links = Vol_Right < Vol_Left ? Prozent_runden(Vol_Left, Vol_Left - Vol_Right) : 0;
    Bal_Rechts = Vol_Left < Vol_Right ? Prozent_runden(Vol_Right, Vol_Right - Vol_Left) : 0;
    Volume_Prozent = Prozent_runden(Channel_Max, Volume);
}

void CD_Mixer_Logik::Volume_schreiben()
{
    if (!Linie_da())
        return;
    // Example: Channel_Max 1000, Volume_Prozent 50 and Bal_Links 40 give r 500, so right becomes
    // 300 and left stays 500.
    const int r = gerundet(double(Channel_Max) * Volume_Prozent / 100.0);
    plattform::Cd_Pegel p{r, r};
    if (Bal_Links > Bal_Rechts)
        p.rechts = gerundet(r - double(r) * Bal_Links / 100.0);
    else if (Bal_Rechts > Bal_Links)
        p.links = gerundet(r - double(r) * Bal_Rechts / 100.0);
    Linie().pegel_setzen(p);
}

bool CD_Mixer_Logik::Volume_minus()
{
    // From 9 or less, no step down is taken, so 5 is the lowest percentage this button reaches.
    if (!Linie_da() || Volume_Prozent <= 9)
        return false;
    Volume_lesen();
    Volume_Prozent = std::max(0, Volume_Prozent - 5);
    Volume_schreiben();
    Volume_lesen();
    return true;
}

bool CD_Mixer_Logik::Volume_plus()
{
    if (!Linie_da() || Volume_Prozent >= 96)
        return false;
    Volume_lesen();
    Volume_Prozent = std::min(100, Volume_Prozent + 5);
    Volume_schreiben();
    Volume_lesen();
    return true;
}

bool CD_Mixer_Logik::Balance_rechts()
{
    if (!Linie_da())
        return false;
    Volume_lesen();
    const int d = Bal_Rechts - Bal_Links;
    // At d 100 the balance is already fully right, and nothing changes.
    if (d < -100 || d > 99)
        return false;
    // Leaning left, the left share shrinks; centred or leaning right, the right share grows. The
    // other share is set to 0, so at most one is ever non-zero.
    if (d == 0) {
        Bal_Links = 0;
        Bal_Rechts = 5;
    } else if (d < 0) {
        Bal_Links -= 5;
        Bal_Rechts = 0;
    } else {
        Bal_Rechts += 5;
        Bal_Links = 0;
    }
    Volume_schreiben();
    Volume_lesen();
    return true;
}

bool CD_Mixer_Logik::Balance_links()
{
    if (!Linie_da())
        return false;
    Volume_lesen();
    const int d = Bal_Rechts - Bal_Links;
    // This mirrors Balance_rechts: at d -100 it stops, and d -95 steps to Bal_Links 100.
    if (d < -95 || d > 100)
        return false;
    if (d == 0) {
        Bal_Links = 5;
        Bal_Rechts = 0;
    } else if (d < 0) {
        Bal_Links += 5;
        Bal_Rechts = 0;
    } else {
        Bal_Rechts -= 5;
        Bal_Links = 0;
    }
    Volume_schreiben();
    Volume_lesen();
    return true;
}

bool CD_Mixer_Logik::plus_aktiv(bool volume_modus) const
{
    return volume_modus ? Volume_Prozent != 100 : Bal_Rechts != 100;
}

bool CD_Mixer_Logik::minus_aktiv(bool volume_modus) const
{
    return volume_modus ? Volume_Prozent != 5 : Bal_Links != 100;
}

bool CD_Mixer_Logik::Mute_Klick()
{
    Mode_Mute = !Mode_Mute;
    // Mode_Mute flips even without a line, but false is returned, so the caller does not store the
    // modes.
    if (!Linie_da())
        return false;
    // The line's current state is read, so a mute set elsewhere is toggled from its real value.
    Linie().stumm_setzen(!Linie().stumm());
    return true;
}

bool CD_Mixer_Logik::Mute_Check()
{
    // Without a line this counts as not muted, so Mode_Mute falls back to off.
    const bool stumm = Linie_da() && Linie().stumm();
    bool geaendert = false;
    if (stumm != Mode_Mute) {
        Mode_Mute = stumm;
        geaendert = true;
    }
    m_mute_sichtbar = true;
    m_blinker_ms = stumm ? 500 : 0;
    return geaendert;
}

void CD_Mixer_Logik::Mute_Blink()
{
    if (Mode_Mute)
        m_mute_sichtbar = !m_mute_sichtbar;
}

void CD_Mixer_Logik::Volume_zeigen()
{
    Volume_Anzeige = true;
    m_volume_zaehler = 0;
}

void CD_Mixer_Logik::Pan_zeigen()
{
    Pan_Anzeige = true;
    m_pan_zaehler = 0;
}

void CD_Mixer_Logik::Volume_Tick()
{
    // Each show call resets the counter to 0; the second tick brings it to 2 and hides the text.
    if (++m_volume_zaehler > 1)
        Volume_Anzeige = false;
}

void CD_Mixer_Logik::Pan_Tick()
{
    if (++m_pan_zaehler > 1)
        Pan_Anzeige = false;
}

QString CD_Mixer_Logik::Volume_Text(const CD_Mixer_Texte& t) const
{
    return t.Volume_vor_Wert + QString::number(Volume_Prozent) + t.Volume_nach_Wert;
}

QString CD_Mixer_Logik::Pan_Text(const CD_Mixer_Texte& t) const
{
    // The sign of the difference picks the side.
    const int d = Bal_Rechts - Bal_Links;
    if (d == 0)
        return t.Pan_0;
    if (d > 0)
        return t.Pan_R_vor_Wert + QString::number(Bal_Rechts) + t.Pan_R_nach_Wert;
    return t.Pan_L_vor_Wert + QString::number(Bal_Links) + t.Pan_L_nach_Wert;
}

} // namespace plmk
