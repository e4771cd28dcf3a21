#pragma once
// The header of a WAVE file of CD audio (the audio files a CUE sheet may
// name): where its samples lie.

#include <QIODevice>

#include <optional>

namespace plmk::plattform {

struct Wave_Daten {
    qint64 anfang = 0; // the first sample byte
    qint64 laenge = 0; // bytes of samples, at most to the file's end
};

// A real file has a handful of chunks before its samples; a file that makes
// the walk step through more is refused, however long it is (a file of
// millions of empty chunks would otherwise hold up whoever reads it).
inline constexpr int Wave_hoechstens_Bloecke = 256;

// Walks the RIFF chunks to "data": its place, when the file is WAVE and a
// "fmt " chunk before it says PCM, 44.1 kHz, 16 bits, stereo. Nothing for any
// other file. The device must be open and able to seek.
std::optional<Wave_Daten> Wave_Daten_lesen(QIODevice& datei);

} // namespace plmk::plattform
