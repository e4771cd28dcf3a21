#pragma once
// Media commands: the sound slots of the notification sounds and the audio-CD
// device. Each command is one typed value; a back end carries it out and
// answers status queries with a number (0 when it cannot answer). Nothing is
// ever reported: a failed command is a command without effect.
//
// Every command can print itself in the classic command-string form
// ("open <file> type waveaudio alias Alarm"), which the recorder
// (medienrekorder.h) uses for the debug log and the tests. The router
// (medienrouter.h) hands slot commands to the sound service below and CD
// commands to the CD drive service (cdlaufwerk.h).

#include <QString>


namespace plmk::plattform {

struct Medienbefehl {
    enum class Art {
        // sound slots, addressed by an alias
        Stop,            // "stop " alias
        Schliessen,      // "close " alias
        Oeffnen,         // "open " path " type " device type " alias " alias
        Zeitformat_ms,   // "set " alias " time format milliseconds"
        Abspielen_ab,    // "play " alias " from " N
        Ziel_setzen,     // "put " alias " destination"
        // the CD drive, addressed as "cdaudio"
        Cd_Oeffnen,          // "open cdaudio"
        Cd_Schliessen,       // "close cdaudio"
        Cd_Stop,             // "stop cdaudio"
        Cd_Zeitformat_ms,    // "set cdaudio time format milliseconds"
        Cd_Tuer_auf,         // "set cdaudio door open"
        Cd_Tuer_zu,          // "set cdaudio door closed"
        Cd_Abspielen_ab,     // "play cdaudio from " N
        Cd_Abspielen_von_bis, // "play cdaudio from " N " to " M: the drive stops at M by itself
        Cd_Abspielen,        // "play cdaudio"
        Cd_Laenge,           // "status cdaudio length"
        Cd_Titelzahl,        // "status cdaudio number of tracks"
        Cd_Position,         // "status cdaudio position"
        Cd_Aktueller_Titel,  // "status cdaudio current track"
        Cd_Titelposition,    // "status cdaudio position track " n
        Cd_Titellaenge,      // "status cdaudio length track " n
        Cd_Zustand,          // "status cdaudio mode": the drive's Cd_Modus as a number
        Cd_Geschwindigkeit,  // "set cdaudio speed " N: read at N times audio speed while playing
    };

    Art art = Art::Stop;
    QString alias;      // slot commands
    QString pfad;       // Oeffnen: the file (empty when it does not exist)
    QString geraetetyp; // Oeffnen: device type from the extension
    qint64 zahl = 0;    // start in ms, track number
    qint64 bis = 0;     // Cd_Abspielen_von_bis: the end in ms

    static Medienbefehl Stop(const QString& alias) { return mit(Art::Stop, alias); }
    static Medienbefehl Schliessen(const QString& alias) { return mit(Art::Schliessen, alias); }
    static Medienbefehl Oeffnen(const QString& pfad, const QString& typ, const QString& alias)
    {
        Medienbefehl b = mit(Art::Oeffnen, alias);
        b.pfad = pfad;
        b.geraetetyp = typ;
        return b;
    }
    static Medienbefehl Zeitformat_ms(const QString& alias) { return mit(Art::Zeitformat_ms, alias); }
    static Medienbefehl Abspielen_ab(const QString& alias, qint64 ms) { return mit(Art::Abspielen_ab, alias, ms); }
    static Medienbefehl Ziel_setzen(const QString& alias) { return mit(Art::Ziel_setzen, alias); }
    static Medienbefehl Cd(Art art, qint64 zahl = 0) { return mit(art, {}, zahl); }
    static Medienbefehl Cd_von_bis(qint64 von_ms, qint64 bis_ms)
    {
        Medienbefehl b = mit(Art::Cd_Abspielen_von_bis, {}, von_ms);
        b.bis = bis_ms;
        return b;
    }
    static Medienbefehl mit(Art art, const QString& alias, qint64 zahl = 0)
    {
        Medienbefehl b;
        b.art = art;
        b.alias = alias;
        b.zahl = zahl;
        return b;
    }

    // Whether the command asks for a number.
    bool ist_abfrage() const;

    // Whether the command is for the CD drive ("cdaudio") rather than a slot.
    bool ist_cd_befehl() const { return art >= Art::Cd_Oeffnen; }

    // The command string.
    QString text() const;
};

// The device type for a file by its extension (the text after the last "."),
// compared in lower case; a path without "." gets an empty type.
QString Geraetetyp(const QString& pfad);

// Something that carries out media commands: the sound service's backends,
// the recorder, the router.
class Mediengeraet {
public:
    virtual ~Mediengeraet() = default;
    // Carries out the command; a status query answers its number, everything
    // else 0. Never blocks on the sound server or on decoding.
    virtual qint64 senden(const Medienbefehl& befehl) = 0;
};

// The sound service: plays the slot commands. The backend in use is the
// PulseAudio one once a sound server has answered, else the null backend;
// while no server has answered the question is asked again, at most once a
// second, so a server that starts after the program is still found. Asking
// may wait briefly for the server. Chosen in medienwahl.cpp (plmk_medien),
// the target that links the backends.
Mediengeraet& Programm_Klanggeraet();

// Puts another sound backend in place (tests); nullptr goes back to the
// automatic choice. Returns the one replaced (nullptr: the automatic choice).
// The caller keeps ownership.
Mediengeraet* Klanggeraet_ersetzen(Mediengeraet* geraet);

// The null backend: no sound server. Every command does nothing, answers 0.
Mediengeraet& Null_Klanggeraet();

} // namespace plmk::plattform
