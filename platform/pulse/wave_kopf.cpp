#include "wave_kopf.h"

#include <QByteArray>

#include <algorithm>

namespace plmk::plattform {

namespace {

quint32 le(const QByteArray& b, int i, int n)
{
    quint32 v = 0;
    for (int k = n - 1; k >= 0; --k)
        v = (v << 8) | quint8(b[i + k]);
    return v;
}

} // namespace

std::optional<Wave_Daten> Wave_Daten_lesen(QIODevice& f)
{
    if (!f.seek(0))
        return std::nullopt;
    const QByteArray kopf = f.read(12);
    if (kopf.size() < 12 || !kopf.startsWith("RIFF") || kopf.mid(8, 4) != "WAVE")
        return std::nullopt;
    const qint64 groesse_datei = f.size();
    bool format_gut = false;
    qint64 pos = 12;
    for (int block = 0; block < Wave_hoechstens_Bloecke && pos + 8 <= groesse_datei; ++block) {
        if (!f.seek(pos))
            break;
        const QByteArray c = f.read(8);
        if (c.size() < 8)
            break;
        const qint64 groesse = le(c, 4, 4);
        if (c.startsWith("fmt ")) {
            const QByteArray fmt = f.read(16);
            format_gut = fmt.size() == 16 && le(fmt, 0, 2) == 1 && le(fmt, 2, 2) == 2 && le(fmt, 4, 4) == 44100
                && le(fmt, 14, 2) == 16;
        } else if (c.startsWith("data")) {
            if (!format_gut)
                return std::nullopt;
            return Wave_Daten{pos + 8, std::min(groesse, groesse_datei - pos - 8)};
        }
        pos += 8 + groesse + (groesse & 1);
    }
    return std::nullopt;
}

} // namespace plmk::plattform
