#include "Mod_Audio.h"

#include "Mod_Debug.h"
#include "Mod_Host.h"
#include "Mod_Main_Einstellungen.h"
#include "medienrouter.h"

#include <QFileInfo>

namespace plmk {

namespace {

qint64 senden(const plattform::Medienbefehl& b)
{
    return Medienrekorder().senden(b);
}

} // namespace

plattform::Medienrekorder& Medienrekorder()
{
    static plattform::Medienrouter router;
    static plattform::Medienrekorder rekorder = [] {
        plattform::Medienrekorder r(&router);
        r.zuhoerer_setzen([](const QString& befehl) { Debug_Eintrag(QStringLiteral("Mod_Audio"), befehl); });
        return r;
    }();
    return rekorder;
}

void Audio_Stop()
{
    senden(plattform::Medienbefehl::Stop(Mod_Audio::Audio_Alias));
}

void Audio_Schliessen()
{
    senden(plattform::Medienbefehl::Schliessen(Mod_Audio::Audio_Alias));
}

void Audio_Oeffnen(const QString& pfad)
{
    // A missing file opens nothing; the play after it stays silent.
    const QString datei = QFileInfo(pfad).isFile() ? QFileInfo(pfad).absoluteFilePath() : QString();
    // No pending events run in between: another slot firing there would take
    // the shared alias over, and one of the two sounds would be lost.
    senden(plattform::Medienbefehl::Oeffnen(datei, plattform::Geraetetyp(datei), Mod_Audio::Audio_Alias));
    senden(plattform::Medienbefehl::Zeitformat_ms(Mod_Audio::Audio_Alias));
}

void Audio_Abspielen(qint64 start_ms)
{
    senden(plattform::Medienbefehl::Abspielen_ab(Mod_Audio::Audio_Alias, start_ms));
    senden(plattform::Medienbefehl::Ziel_setzen(Mod_Audio::Audio_Alias));
}

void Klang_abspielen(const QString& slot)
{
    const Klangplatz_Zustand z = Klangplatz_lesen(slot);
    if (!z.an)
        return;
    Mod_Audio::Audio_Alias = slot;
    Audio_Stop();
    Audio_Schliessen();
    Audio_Oeffnen(z.datei);
    Audio_Abspielen(0);
}

void Klaenge_beenden()
{
    for (const QString& slot : Klangplaetze()) {
        Mod_Audio::Audio_Alias = slot;
        Audio_Stop();
        Audio_Schliessen();
    }
}

void Audio_anmelden()
{
    Beim_Programm_Ende(&Klaenge_beenden);
}

} // namespace plmk
