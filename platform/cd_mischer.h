#pragma once
// The CD audio line: volume, balance and mute of what the CD player plays.
// On Linux the line is the player's own sound stream (its sink input on the
// sound server), so a change made in the desktop's volume control is what
// this service reads back. Values are per channel, 0 (silent) to
// Cd_Mischer_Hoechstwert (full).

namespace plmk::plattform {

inline constexpr int Cd_Mischer_Hoechstwert = 65535;

struct Cd_Pegel {
    int links = Cd_Mischer_Hoechstwert;
    int rechts = Cd_Mischer_Hoechstwert;
    bool operator==(const Cd_Pegel&) const = default;
};

class Cd_Mischer {
public:
    virtual ~Cd_Mischer() = default;

    // Whether there is a line to set (a sound server that answers). Without
    // one the setters do nothing and the getters give the last values set.
    virtual bool vorhanden() = 0;

    virtual Cd_Pegel pegel() = 0;
    virtual void pegel_setzen(const Cd_Pegel& pegel) = 0;

    virtual bool stumm() = 0;
    virtual void stumm_setzen(bool stumm) = 0;
};

// The CD audio line in use: the CD stream's line on the sound server when
// one answers (cd_mischer_pulse.h), else the null line. Chosen in
// medienwahl.cpp (plmk_medien).
Cd_Mischer& Programm_Cd_Mischer();

// Puts another line in place (tests); nullptr goes back to the automatic
// choice. Returns the one replaced (nullptr: the automatic choice). The
// caller keeps ownership.
Cd_Mischer* Cd_Mischer_ersetzen(Cd_Mischer* mischer);

// The null line: no sound server. Keeps what was set, changes nothing heard.
Cd_Mischer& Null_Cd_Mischer();

} // namespace plmk::plattform
