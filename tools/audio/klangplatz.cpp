#include "klangplatz.h"

#include "Mod_Main_Einstellungen.h"
#include "Mod_Module.h"
#include "pfade.h"

#include <QFileInfo>

namespace plmk {

const QStringList& Klangplaetze()
{
    static const QStringList plaetze = {modul::Alarm, modul::Countdown, modul::ISDN_Monitor};
    return plaetze;
}

QString Klang_Vorgabe(const QString& schluessel)
{
    const QString datei = schluessel == modul::ISDN_Monitor ? QStringLiteral("ringin.wav") : QStringLiteral("notify.mp3");
    return pfade::datendatei_oder_mitgeliefert(datei);
}

Klangplatz_Zustand Klangplatz_lesen(const QString& schluessel)
{
    const QString audio = QStringLiteral("Audio_Dateien");
    Klangplatz_Zustand z;
    z.datei = Einstellung(audio, schluessel, Klang_Vorgabe(schluessel));
    z.an = QFileInfo(z.datei).isFile() && schalter_lesen(audio, schluessel + QStringLiteral("_Status"), true);
    return z;
}

} // namespace plmk
