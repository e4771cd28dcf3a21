#pragma once
// A disc image's description, read from its CUE sheet: the audio tracks in
// one or several BIN files (raw sectors, little-endian; MOTOROLA files
// big-endian; WAVE files of CD audio). Addresses follow the sheet: INDEX 01
// is a track's start, INDEX 00 the pregap kept in the file, PREGAP and
// POSTGAP silence that is not.
//
// A sheet that is broken part way keeps the tracks before the fault that are
// whole; the fault is told in the image's problem text.

#include "cdlaufwerk.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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

} // namespace plmk::plattform
