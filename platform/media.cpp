#include "media.h"

#include <QHash>

namespace plmk::plattform {

bool Medienbefehl::ist_abfrage() const
{
    switch (art) {
    case Art::Cd_Laenge:
    case Art::Cd_Titelzahl:
    case Art::Cd_Position:
    case Art::Cd_Aktueller_Titel:
    case Art::Cd_Titelposition:
    case Art::Cd_Titellaenge:
    case Art::Cd_Zustand:
        return true;
    default:
        return false;
    }
}

QString Medienbefehl::text() const
{
    const QString n = QString::number(zahl);
    switch (art) {
    case Art::Stop: return QStringLiteral("stop ") + alias;
    case Art::Schliessen: return QStringLiteral("close ") + alias;
    case Art::Oeffnen: {
        // A path with blanks is quoted, so the string stays one command.
        const QString p = pfad.contains(u' ') ? u'"' + pfad + u'"' : pfad;
        return QStringLiteral("open ") + p + QStringLiteral(" type ") + geraetetyp + QStringLiteral(" alias ") + alias;
    }
    case Art::Zeitformat_ms: return QStringLiteral("set ") + alias + QStringLiteral(" time format milliseconds");
    case Art::Abspielen_ab: return QStringLiteral("play ") + alias + QStringLiteral(" from ") + n;
    case Art::Ziel_setzen: return QStringLiteral("put ") + alias + QStringLiteral(" destination");
    case Art::Cd_Oeffnen: return QStringLiteral("open cdaudio");
    case Art::Cd_Schliessen: return QStringLiteral("close cdaudio");
    case Art::Cd_Stop: return QStringLiteral("stop cdaudio");
    case Art::Cd_Zeitformat_ms: return QStringLiteral("set cdaudio time format milliseconds");
    case Art::Cd_Tuer_auf: return QStringLiteral("set cdaudio door open");
    case Art::Cd_Tuer_zu: return QStringLiteral("set cdaudio door closed");
    case Art::Cd_Abspielen_ab: return QStringLiteral("play cdaudio from ") + n;
    case Art::Cd_Abspielen_von_bis:
        return QStringLiteral("play cdaudio from ") + n + QStringLiteral(" to ") + QString::number(bis);
    case Art::Cd_Abspielen: return QStringLiteral("play cdaudio");
    case Art::Cd_Laenge: return QStringLiteral("status cdaudio length");
    case Art::Cd_Titelzahl: return QStringLiteral("status cdaudio number of tracks");
    case Art::Cd_Position: return QStringLiteral("status cdaudio position");
    case Art::Cd_Aktueller_Titel: return QStringLiteral("status cdaudio current track");
    case Art::Cd_Titelposition: return QStringLiteral("status cdaudio position track ") + n;
    case Art::Cd_Titellaenge: return QStringLiteral("status cdaudio length track ") + n;
    case Art::Cd_Zustand: return QStringLiteral("status cdaudio mode");
    case Art::Cd_Geschwindigkeit: return QStringLiteral("set cdaudio speed ") + n;
    }
    return {};
}

QString Geraetetyp(const QString& pfad)
{
    const qsizetype punkt = pfad.lastIndexOf(u'.');
    if (punkt < 0)
        return {};
    const QString e = pfad.mid(punkt + 1).toLower();
    static const QHash<QString, QString> tabelle = {
        {QStringLiteral("mid"), QStringLiteral("Sequencer")},
        {QStringLiteral("midi"), QStringLiteral("Sequencer")},
        {QStringLiteral("rmi"), QStringLiteral("Sequencer")},
        {QStringLiteral("wav"), QStringLiteral("waveaudio")},
        {QStringLiteral("cda"), QStringLiteral("CDAudio")},
        {QStringLiteral("wma"), QStringLiteral("MPEGVideo2")},
        {QStringLiteral("wmv"), QStringLiteral("MPEGVideo2")},
        {QStringLiteral("avi"), QStringLiteral("AVIVideo")},
    };
    return tabelle.value(e, QStringLiteral("MPEGVideo"));
}

} // namespace plmk::plattform
