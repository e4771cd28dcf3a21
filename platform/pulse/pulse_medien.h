#pragma once
// The sound service's backend: sound slots played through PulseAudio, files
// decoded with libsndfile (WAV, MP3 and what else it reads).

#include "media.h"

#include <QString>

#include <memory>

namespace plmk::plattform {

// How far a slot's sound got (for tests and the debug window).
struct Wiedergabestand {
    bool laeuft = false;        // a worker is busy with it
    bool fertig = false;        // played to its end and drained
    bool fehler = false;        // no server, unreadable file, refused stream
    qint64 frames_gespielt = 0; // frames handed to the server
    qint64 frames_datei = 0;    // frames in the file
    int abtastrate = 0;
};

// Each alias plays in a worker thread of its own, so the caller never waits
// for the server or the file. CD commands belong to the CD drive service:
// here they do nothing and answer 0.
class Pulse_Medien : public Mediengeraet {
public:
    Pulse_Medien();
    ~Pulse_Medien() override; // stops and joins every worker

    qint64 senden(const Medienbefehl& befehl) override;

    Wiedergabestand stand(const QString& alias) const;

private:
    struct Innen;
    std::unique_ptr<Innen> d;
};

} // namespace plmk::plattform
