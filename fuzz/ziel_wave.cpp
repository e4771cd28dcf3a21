// The WAVE header reader (the WAVE files a CUE sheet names): any bytes are
// read without going past their end, and the walk looks at a bounded number
// of chunks whatever the file's length. Samples it finds lie inside the file,
// right behind a "data" chunk header that a "fmt " chunk comes before; a file
// made anew around them reads back as the same samples, and bytes added
// after the file do not move them.
//
// Input: the file's bytes.

#include "wave_kopf.h"
#include "pruefen.h"

#include <QBuffer>

#include <cstdint>

using namespace plmk::plattform;

namespace {

// A file in memory that counts how often the reader moves in it.
class Zaehldatei : public QBuffer {
public:
    explicit Zaehldatei(const QByteArray& bytes)
    {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }
    bool seek(qint64 pos) override
    {
        ++schritte;
        return QBuffer::seek(pos);
    }
    int schritte = 0;
};

quint32 le(const QByteArray& b, qsizetype i)
{
    return quint8(b[i]) | quint32(quint8(b[i + 1])) << 8 | quint32(quint8(b[i + 2])) << 16
        | quint32(quint8(b[i + 3])) << 24;
}

QByteArray le32(quint32 w)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((w >> (8 * i)) & 0xFF));
    return b;
}

// A plain WAVE file of CD audio around the samples.
QByteArray wave_um(const QByteArray& pcm)
{
    return "RIFF" + le32(quint32(36 + pcm.size())) + "WAVEfmt " + le32(16)
        + QByteArray("\x01\x00\x02\x00\x44\xac\x00\x00\x10\xb1\x02\x00\x04\x00\x10\x00", 16) + "data"
        + le32(quint32(pcm.size())) + pcm;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    Zaehldatei datei(bytes);
    const auto w = Wave_Daten_lesen(datei);
    // One move to the start, one to each chunk.
    PLMK_PRUEFEN(datei.schritte <= 1 + Wave_hoechstens_Bloecke,
                 QStringLiteral("the walk moved %1 times").arg(datei.schritte));
    if (!w)
        return 0;

    PLMK_PRUEFEN(bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE", "samples in a file that is not WAVE");
    PLMK_PRUEFEN(w->anfang >= 20 && w->laenge >= 0 && w->anfang + w->laenge <= bytes.size(),
                 QStringLiteral("samples at %1, %2 bytes, in a file of %3").arg(w->anfang).arg(w->laenge).arg(bytes.size()));
    PLMK_PRUEFEN(bytes.mid(w->anfang - 8, 4) == "data" && le(bytes, w->anfang - 4) >= w->laenge,
                 "the samples are not those of a data chunk");
    PLMK_PRUEFEN(bytes.left(w->anfang - 8).indexOf("fmt ", 12) >= 0, "no fmt chunk before the data");

    const QByteArray pcm = bytes.mid(w->anfang, w->laenge);
    Zaehldatei neu(wave_um(pcm));
    const auto n = Wave_Daten_lesen(neu);
    PLMK_PRUEFEN(n && n->anfang == 44 && n->laenge == pcm.size(), "the samples in a plain file read differently");

    Zaehldatei laenger(bytes + QByteArray(64, '\x5a'));
    const auto l = Wave_Daten_lesen(laenger);
    PLMK_PRUEFEN(l && l->anfang == w->anfang && l->laenge >= w->laenge, "bytes after the file moved the samples");
    return 0;
}
