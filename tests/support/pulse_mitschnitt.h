#pragma once
// Hearing what the program plays: a null sink of the test's own on the sound
// server (so no other test's sound mixes in), a recording of that sink's
// monitor, and the tone a stretch of the recording holds.
//
//   testhilfen::Eigene_Senke senke;          // PULSE_SINK points at it
//   if (!senke.da()) QSKIP("no sound server reachable (or no pactl)");
//   testhilfen::Pulse_Mitschnitt mitschnitt(senke.name);
//   ... play ...
//   const QVector<qint16> proben = mitschnitt.stoppen();
//   const Klang k = Klang_von(proben, 0, Pulse_Mitschnitt::Frames(proben));
//
// Samples are 44.1 kHz, 16-bit, stereo, left and right interleaved.

#include <QString>
#include <QVector>

#include <memory>

namespace plmk::testhilfen {

// A null sink loaded with pactl for as long as this lives; PULSE_SINK names
// it meanwhile, so every stream the process opens without a device plays
// there. Not there (da() false) when no sound server answers or pactl fails.
class Eigene_Senke {
public:
    explicit Eigene_Senke(const QString& vorsilbe = QStringLiteral("plmk_test"));
    ~Eigene_Senke();
    Eigene_Senke(const Eigene_Senke&) = delete;
    Eigene_Senke& operator=(const Eigene_Senke&) = delete;

    bool da() const { return !m_modul.isEmpty(); }
    QString name; // the sink's name; its monitor is name + ".monitor"

private:
    QString m_modul;
    QByteArray m_vorher;
};

// Records the monitor of a sink in a thread of its own, from construction
// until stoppen() (or the end of its life).
class Pulse_Mitschnitt {
public:
    static constexpr int Abtastrate = 44100;
    static constexpr int Kanaele = 2;

    explicit Pulse_Mitschnitt(const QString& senke);
    ~Pulse_Mitschnitt();
    Pulse_Mitschnitt(const Pulse_Mitschnitt&) = delete;
    Pulse_Mitschnitt& operator=(const Pulse_Mitschnitt&) = delete;

    // Whether the recording runs (the sink's monitor could be opened).
    bool da() const;
    // What was recorded so far, interleaved.
    QVector<qint16> proben() const;
    // Forgets what was recorded so far; the recording goes on.
    void leeren();
    // Ends the recording and answers all of it.
    QVector<qint16> stoppen();

    static qsizetype Frames(const QVector<qint16>& proben) { return proben.size() / Kanaele; }
    static qsizetype Frames_ms(int ms) { return qsizetype(ms) * Abtastrate / 1000; }

private:
    struct Innen;
    std::unique_ptr<Innen> d;
};

// What a stretch of a recording holds: its loudest sample on each channel,
// and the frequency of its tone from the left channel's zero crossings (0
// when the stretch is quieter than the threshold).
struct Klang {
    double hz = 0;
    int links = 0;
    int rechts = 0;
    int spitze() const { return links > rechts ? links : rechts; }
};

inline constexpr int Stille_Schwelle = 200; // peaks below this are silence

// The stretch of frames [von, von + frames) of the samples; frames beyond
// the end are left out.
Klang Klang_von(const QVector<qint16>& proben, qsizetype von, qsizetype frames, int schwelle = Stille_Schwelle);

// The dominant frequency of that stretch (0 for silence).
double Frequenz(const QVector<qint16>& proben, qsizetype von, qsizetype frames, int schwelle = Stille_Schwelle);

// What the tests play: frames of a sine tone, 16-bit little-endian, the
// same sample on every channel; and a WAVE file around such samples.
QByteArray Sinuston(int hz, qsizetype frames, int abtastrate, int kanaele, int amplitude = 8000);
QByteArray Wave_Datei(const QByteArray& pcm, int abtastrate, int kanaele);

} // namespace plmk::testhilfen
