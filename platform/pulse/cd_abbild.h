#pragma once
// A disc image standing in for the drive: a CUE sheet with its audio tracks
// in one or several BIN files (raw sectors, little-endian; MOTOROLA files
// big-endian; WAVE files of CD audio). Addresses follow the sheet: INDEX 01
// is a track's start, INDEX 00 the pregap kept in the file, PREGAP and
// POSTGAP silence that is not.
//
// A sheet that is broken part way keeps the tracks before the fault that are
// whole; the fault is told in the image's problem text.

#include "cd_wiedergabe.h"
#include "cdlaufwerk.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace plmk::plattform {

struct Cd_Abbild {
    // A stretch of the disc: sectors from `start` on, read from a file or silent.
    struct Stueck {
        qint64 start = 0;
        qint64 sektoren = 0;
        int datei = -1;       // index into dateien; -1: silence
        qint64 datei_byte = 0; // where the stretch begins in the file
        bool vertauscht = false; // big-endian samples
    };

    Cd_Inhalt inhalt;      // empty: no disc
    QStringList titel;     // TITLE of each track (empty text: none)
    QString disc_titel;    // TITLE and PERFORMER before the first track
    QString disc_interpret;
    QStringList dateien;   // the files the pieces read, absolute
    QList<Stueck> stuecke; // in disc order
    QString problem;       // what is wrong with the sheet; empty when whole
};

// Reads a CUE sheet and checks its files. Never throws; a missing sheet is
// a disc-less image with its problem told.
Cd_Abbild Cd_Abbild_lesen(const QString& cue_pfad);
// The same over the sheet's bytes; the files it names are looked for beside
// cue_pfad.
Cd_Abbild Cd_Abbild_aus_text(const QByteArray& sheet, const QString& cue_pfad);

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
