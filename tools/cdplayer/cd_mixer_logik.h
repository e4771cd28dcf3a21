#pragma once
// Volume, balance and mute of the CD audio line (cd_mischer.h), in steps of
// 5 percent. Without a line (vorhanden() false) the operations stay usable
// and change nothing: volume and balance keep their values and mute never
// shows as on.

#include "cd_mischer.h"

#include <QString>

namespace plmk {

// part as a percentage of whole on a 5-percent grid: the percentage rounded
// (halves to even), then units 0-2 down to the ten, 3-6 to the ten + 5, 7-9
// up to the next ten. 0 for a whole of 0.
int Prozent_runden(double ganzes, double teil);

// The display texts of volume and balance (the language's Bezeichner_ texts).
struct CD_Mixer_Texte {
    QString Volume_vor_Wert = QStringLiteral("Volume +");
    QString Volume_nach_Wert;
    QString Pan_0 = QStringLiteral("BAL +/-0");
    QString Pan_L_vor_Wert = QStringLiteral("BAL L +");
    QString Pan_L_nach_Wert;
    QString Pan_R_vor_Wert = QStringLiteral("BAL R +");
    QString Pan_R_nach_Wert;
};

class CD_Mixer_Logik {
public:
    int Vol_Left = 0;
    int Vol_Right = 0;
    int Channel_Max = plattform::Cd_Mischer_Hoechstwert;
    int Volume = 0;
    int Volume_Prozent = 0;
    int Bal_Links = 0;
    int Bal_Rechts = 0;
    bool Mode_Mute = false;

    // The line in use (asked for at every operation, so a line put in place
    // later serves the next one).
    static plattform::Cd_Mischer& Linie();
    static bool Linie_da();

    // The player's load: reads the line and snaps its volume to the grid;
    // mute mode off, no text on show.
    void vorbereiten();

    // Reads both channels into the values above (nothing without a line).
    void Volume_lesen();
    // Writes Volume_Prozent and the balance to both channels.
    void Volume_schreiben();

    // The ± buttons in volume mode: 5 percent down (while above 9) or up
    // (while below 96). True when they acted.
    bool Volume_minus();
    bool Volume_plus();
    // The ± buttons in balance mode: one step right or left.
    bool Balance_rechts();
    bool Balance_links();

    // Whether the ± buttons are enabled, in volume or balance mode.
    bool plus_aktiv(bool volume_modus) const;
    bool minus_aktiv(bool volume_modus) const;

    // The mute button: toggles the mute mode and, with a line, sets the
    // line's mute to the opposite of what it is now. True when it changed
    // the line (the modes are then stored).
    bool Mute_Klick();

    // The mute watch (every second): follows a mute set outside the player.
    // True when the mute mode changed. The blinker runs while muted.
    bool Mute_Check();
    int Mute_Blinker_Intervall() const { return m_blinker_ms; }
    // A blinker tick: flips the mute word while the mute mode is on.
    void Mute_Blink();
    bool Mute_sichtbar() const { return m_mute_sichtbar; }

    // The volume and balance texts on show in the display: each stays two
    // ticks of its one-second timer after the last press.
    bool Volume_Anzeige = false;
    bool Pan_Anzeige = false;
    void Volume_zeigen();
    void Pan_zeigen();
    void Volume_Tick();
    void Pan_Tick();
    int Volume_Timer_Intervall() const { return Volume_Anzeige ? 1000 : 0; }
    int Pan_Timer_Intervall() const { return Pan_Anzeige ? 1000 : 0; }

    QString Volume_Text(const CD_Mixer_Texte& t) const;
    QString Pan_Text(const CD_Mixer_Texte& t) const;

private:
    int m_volume_zaehler = 0;
    int m_pan_zaehler = 0;
    int m_blinker_ms = 0;
    bool m_mute_sichtbar = true;
};

} // namespace plmk
