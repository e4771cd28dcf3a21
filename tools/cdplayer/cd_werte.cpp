#include "cd_werte.h"

namespace plmk {

QString Zeit_mmss(qint64 ms)
{
    const qint64 s = ms > 0 ? ms / 1000 : 0;
    const qint64 m = s / 60;
    return QStringLiteral("%1:%2").arg(m, 2, 10, QLatin1Char('0')).arg(s - 60 * m, 2, 10, QLatin1Char('0'));
}

qint32 DiscID_aus_Werten(qint64 laenge, qint64 titelzahl, qint64 start1, qint64 laenge1, qint64 start_n,
                         qint64 laenge_n)
{
    // A 32-bit sum: wraps rather than overflows.
    const quint64 summe = quint64(laenge) + quint64(titelzahl) + quint64(start1) + quint64(laenge1)
        + quint64(start_n) + quint64(laenge_n);
    return qint32(quint32(summe & 0xffffffffu));
}

qint32 DiscID_berechnen(const plattform::Cd_Inhalt& d)
{
    // One identity for drive and image: the drive service's.
    return qint32(plattform::Cd_DiscID(d));
}

QString Track_NrText(int nr)
{
    return QStringLiteral("[%1] ").arg(nr, 2, 10, QLatin1Char('0'));
}

QString Track_TimeText(qint64 laenge_ms)
{
    return QStringLiteral(" <") + Zeit_mmss(laenge_ms) + u'>';
}

QString Titel_Track_mit_TrackNr_und_TrackZeit(int nr, const QString& titel, qint64 laenge_ms)
{
    return Track_NrText(nr) + titel + Track_TimeText(laenge_ms);
}

QString Track_Listentext(int nr, qint64 laenge_ms)
{
    return Track_NrText(nr) + Zeit_mmss(laenge_ms);
}

} // namespace plmk
