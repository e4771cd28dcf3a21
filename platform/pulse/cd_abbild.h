#pragma once
// A disc image standing in for the drive: the audio of the tracks its CUE
// sheet describes (cue_leser.h), played through the playback core.

#include "cd_wiedergabe.h"
#include "cdlaufwerk.h"
#include "cue_leser.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace plmk::plattform {

// A reader of the image's audio for the playback core.
std::shared_ptr<Cd_Audioquelle> Cd_Abbild_Quelle(const Cd_Abbild& abbild);

// The image backend of the CD drive service. The sheet is read at the first
// question and at every door close; opening the door empties the drive.
class Abbild_Laufwerk : public Cdlaufwerk {
public:
    explicit Abbild_Laufwerk(const QString& cue_pfad);
    ~Abbild_Laufwerk() override;

    QString pfad() const { return m_pfad; }
    // The fault of the sheet as last read; empty when it was whole.
    QString problem();

    bool medium_da() override;
    Cd_Inhalt inhalt() override;
    Cd_Stand stand() override;
    QStringList cd_text_titel() override;
    Disc_Text cd_text_disc() override;
    void tuer_oeffnen() override;
    void tuer_schliessen() override;
    void abspielen(qint64 von_ms, qint64 bis_ms) override;
    void pause() override;
    void fortsetzen() override;
    void stop() override;
    void suchen(qint64 ms) override;

private:
    void laden();
    bool bereit();
    qint64 ende_ms() const;

    QString m_pfad;
    bool m_geladen = false;
    bool m_tuer_offen = false;
    Cd_Abbild m_abbild;
    QString m_gemeldet; // the problem last written to the log
    std::shared_ptr<Cd_Audioquelle> m_quelle;
    Cd_Wiedergabe m_wiedergabe;
};

} // namespace plmk::plattform
