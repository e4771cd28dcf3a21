#pragma once
// Media commands: the sound slots of the notification sounds and the audio-CD
// device. Each command is one typed value; a back end carries it out and
// answers status queries with a number (0 when it cannot answer). Nothing is
// ever reported: a failed command is a command without effect.
//
// Every command can print itself in the classic command-string form
// ("open <file> type waveaudio alias Alarm"), which the recorder uses for the
// debug log and the tests.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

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
        Cd_Abspielen,        // "play cdaudio"
        Cd_Laenge,           // "status cdaudio length"
        Cd_Titelzahl,        // "status cdaudio number of tracks"
        Cd_Position,         // "status cdaudio position"
        Cd_Aktueller_Titel,  // "status cdaudio current track"
        Cd_Titelposition,    // "status cdaudio position track " n
        Cd_Titellaenge,      // "status cdaudio length track " n
    };

    Art art = Art::Stop;
    QString alias;      // slot commands
    QString pfad;       // Oeffnen: the file (empty when it does not exist)
    QString geraetetyp; // Oeffnen: device type from the extension
    qint64 zahl = 0;    // start in ms, track number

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

    // The command string.
    QString text() const;
};

// The device type for a file by its extension (the text after the last "."),
// compared in lower case; a path without "." gets an empty type.
QString Geraetetyp(const QString& pfad);

class Mediengeraet {
public:
    virtual ~Mediengeraet() = default;
    // Carries out the command; a status query answers its number, everything
    // else 0. Never blocks on the sound server or on decoding.
    virtual qint64 senden(const Medienbefehl& befehl) = 0;
};

// Passes every command on and keeps its string; tells a listener of each.
class Medienrekorder : public Mediengeraet {
public:
    explicit Medienrekorder(Mediengeraet* weiter = nullptr) : m_weiter(weiter) {}

    qint64 senden(const Medienbefehl& befehl) override;

    void weiter_setzen(Mediengeraet* weiter) { m_weiter = weiter; }
    void zuhoerer_setzen(std::function<void(const QString&)> z) { m_zuhoerer = std::move(z); }

    // The latest commands, at most hoechstens_gemerkt, oldest first.
    static constexpr qsizetype hoechstens_gemerkt = 1000;
    const QStringList& befehle() const { return m_befehle; }
    void leeren() { m_befehle.clear(); }

private:
    Mediengeraet* m_weiter;
    std::function<void(const QString&)> m_zuhoerer;
    QStringList m_befehle;
};

// How far a slot's sound got (for tests and the debug window).
struct Wiedergabestand {
    bool laeuft = false;        // a worker is busy with it
    bool fertig = false;        // played to its end and drained
    bool fehler = false;        // no server, unreadable file, refused stream
    qint64 frames_gespielt = 0; // frames handed to the server
    qint64 frames_datei = 0;    // frames in the file
    int abtastrate = 0;
};

// Sound slots played through PulseAudio; files decoded with libsndfile
// (WAV, MP3 and what else it reads). Each alias plays in a worker thread of
// its own, so the caller never waits for the server or the file. CD
// commands are left to the CD back end: here they do nothing and answer 0.
class Pulse_Medien : public Mediengeraet {
public:
    Pulse_Medien();
    ~Pulse_Medien() override; // stops and joins every worker

    qint64 senden(const Medienbefehl& befehl) override;

    Wiedergabestand stand(const QString& alias) const;

    // Can a sound server be reached? (Asks once per call; for tests.)
    static bool server_erreichbar();

private:
    struct Innen;
    std::unique_ptr<Innen> d;
};

} // namespace plmk::plattform
