// CUE sheets: any sheet reads, never hangs; the table of contents it gives
// is a disc (tracks ascending, the lead-out after the last); the pieces the
// audio is read from follow each other and name files that were read; a
// sheet that gives no disc says why.
//
// The sheet may name files beside it: "a.bin" (4 s of audio) and "b.wav" (a
// short WAVE file) are there.

#include "cd_abbild.h"
#include "pruefen.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

using namespace plmk::plattform;

namespace {

const QTemporaryDir& ordner()
{
    static QTemporaryDir o(QFile::exists(QStringLiteral("/dev/shm")) ? QStringLiteral("/dev/shm/plmk-fuzz-XXXXXX")
                                                                   : QString());
    static bool gefuellt = false;
    if (!gefuellt) {
        gefuellt = true;
        QFile bin(o.filePath(QStringLiteral("a.bin")));
        if (!bin.open(QIODevice::WriteOnly) || bin.write(QByteArray(300 * 2352, '\x11')) != 300 * 2352)
            std::abort();
        QByteArray wav("RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x44\xac\0\0\x10\xb1\x02\0\x04\0\x10\0data\0\x10\0\0", 44);
        wav += QByteArray(4096, '\x22');
        QFile w(o.filePath(QStringLiteral("b.wav")));
        if (!w.open(QIODevice::WriteOnly) || w.write(wav) != wav.size())
            std::abort();
    }
    return o;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static const QString pfad = ordner().filePath(QStringLiteral("disc.cue"));
    const Cd_Abbild a = Cd_Abbild_aus_text(QByteArray(reinterpret_cast<const char*>(daten), qsizetype(groesse)), pfad);
    const Cd_Inhalt& d = a.inhalt;
    if (d.titelzahl() == 0) {
        PLMK_PRUEFEN(!a.problem.isEmpty(), "no disc, and no reason told");
        return 0;
    }
    for (int i = 0; i < d.titelzahl(); ++i) {
        PLMK_PRUEFEN(d.starts[i] >= 0 && (i == 0 || d.starts[i] > d.starts[i - 1]), "track starts do not ascend");
    }
    PLMK_PRUEFEN(d.leadout > d.starts.back(), "the lead-out is not after the last track");
    qint64 weiter = -1;
    for (const Cd_Abbild::Stueck& s : a.stuecke) {
        PLMK_PRUEFEN(s.sektoren > 0 && s.start >= 0 && s.start >= weiter, "the audio pieces overlap or go back");
        PLMK_PRUEFEN(s.datei >= -1 && s.datei < a.dateien.size() && s.datei_byte >= 0, "a piece names no file read");
        weiter = s.start + s.sektoren;
    }
    PLMK_PRUEFEN(weiter <= d.leadout, "audio pieces run past the lead-out");
    return 0;
}
