#include "medienrouter.h"

#include <algorithm>

namespace plmk::plattform {

qint64 Medienrouter::senden(const Medienbefehl& befehl)
{
    if (befehl.ist_cd_befehl())
        return Cd_Befehl_ausfuehren(Programm_Cdlaufwerk(), befehl);
    return Programm_Klanggeraet().senden(befehl);
}

qint64 Cd_Befehl_ausfuehren(Cdlaufwerk& lw, const Medienbefehl& b)
{
    using A = Medienbefehl::Art;
    switch (b.art) {
    // The drive needs no opening, and its times are always milliseconds.
    case A::Cd_Oeffnen:
    case A::Cd_Zeitformat_ms:
        return 0;
    case A::Cd_Schliessen:
        lw.stop();
        return 0;
    // The player pauses with "stop" and resumes with "play": the position stays.
    case A::Cd_Stop:
        lw.pause();
        return 0;
    case A::Cd_Abspielen:
        lw.fortsetzen();
        return 0;
    case A::Cd_Abspielen_ab:
        lw.abspielen(b.zahl, -1);
        return 0;
    case A::Cd_Abspielen_von_bis:
        // A range that ends before it starts would play to the disc's end.
        lw.abspielen(b.zahl, std::max<qint64>(b.zahl, b.bis));
        return 0;
    case A::Cd_Tuer_auf:
        lw.tuer_oeffnen();
        return 0;
    case A::Cd_Tuer_zu:
        lw.tuer_schliessen();
        return 0;
    case A::Cd_Geschwindigkeit:
        lw.lesegeschwindigkeit(int(std::clamp<qint64>(b.zahl, 0, Cd_Hoechste_Geschwindigkeit)));
        return 0;
    // A drive without a disc answers 0 everywhere.
    case A::Cd_Laenge:
        return lw.medium_da() ? lw.inhalt().gesamt_ms() : 0;
    case A::Cd_Titelzahl:
        return lw.medium_da() ? lw.inhalt().titelzahl() : 0;
    case A::Cd_Position:
        return lw.medium_da() ? lw.stand().position_ms : 0;
    case A::Cd_Aktueller_Titel:
        return lw.medium_da() ? lw.stand().titel : 0;
    case A::Cd_Titelposition:
        return lw.medium_da() ? lw.inhalt().start_ms(int(b.zahl)) : 0;
    case A::Cd_Titellaenge:
        return lw.medium_da() ? lw.inhalt().laenge_ms(int(b.zahl)) : 0;
    case A::Cd_Zustand:
        return qint64(lw.medium_da() ? lw.stand().modus : Cd_Modus::Kein_Medium);
    default:
        return 0; // slot commands are not for the drive
    }
}

} // namespace plmk::plattform
