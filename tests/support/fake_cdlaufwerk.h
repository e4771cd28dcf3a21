#pragma once
// The CD drive service for tests: a drive with a scripted disc that keeps a
// line for every command it got, and the guard that puts it in place.
//
//   testhilfen::Fake_Cdlaufwerk laufwerk;
//   laufwerk.einlegen(testhilfen::Testdisc({0, 15000}, 30000));
//   testhilfen::Cdlaufwerk_Ersatz ersatz{laufwerk};
//
// Playing does not move the position by itself: the test moves it with
// weiter(ms), so every step is exact.

#include "cdlaufwerk.h"
#include "ersatz.h"

#include <QStringList>

namespace plmk::testhilfen {

// A disc from its track start sectors and lead-out sector.
inline plattform::Cd_Inhalt Testdisc(const QList<qint64>& starts, qint64 leadout)
{
    plattform::Cd_Inhalt d;
    d.starts = starts;
    d.leadout = leadout;
    return d;
}

class Fake_Cdlaufwerk : public plattform::Cdlaufwerk {
public:
    using Modus = plattform::Cd_Modus;

    QStringList aufrufe; // "abspielen 2000 -1", "pause", ...
    QList<int> geschwindigkeiten; // every read speed asked for, in turn

    void einlegen(const plattform::Cd_Inhalt& disc)
    {
        m_disc = disc;
        m_tuer_offen = false;
        m_modus = Modus::Gestoppt;
        m_position = disc.start_ms(1);
    }
    void entnehmen()
    {
        m_disc = {};
        m_modus = Modus::Kein_Medium;
        m_position = 0;
    }
    // Time passes: while playing the position moves on, up to the end.
    void weiter(qint64 ms)
    {
        if (m_modus != Modus::Spielt)
            return;
        m_position += ms;
        const qint64 ende = m_bis >= 0 ? m_bis : m_disc.start_ms(1) + m_disc.gesamt_ms();
        if (m_position >= ende) {
            m_position = ende;
            m_modus = Modus::Gestoppt;
        }
    }

    // The drive stops by itself where it is, as one that cannot read on.
    void anhalten()
    {
        if (m_modus == Modus::Spielt)
            m_modus = Modus::Gestoppt;
    }

    bool medium_da() override { return !m_tuer_offen && m_disc.titelzahl() > 0; }
    plattform::Cd_Inhalt inhalt() override { return medium_da() ? m_disc : plattform::Cd_Inhalt{}; }
    plattform::Cd_Stand stand() override
    {
        if (m_tuer_offen)
            return {Modus::Tuer_offen, 0, 0};
        if (!medium_da())
            return {};
        int titel = 1;
        while (titel < m_disc.titelzahl() && m_disc.start_ms(titel + 1) <= m_position)
            ++titel;
        return {m_modus, m_position, titel};
    }
    void tuer_oeffnen() override
    {
        aufrufe.append(QStringLiteral("tuer_oeffnen"));
        m_tuer_offen = true;
        m_modus = Modus::Tuer_offen;
    }
    void tuer_schliessen() override
    {
        aufrufe.append(QStringLiteral("tuer_schliessen"));
        m_tuer_offen = false;
        m_modus = m_disc.titelzahl() > 0 ? Modus::Gestoppt : Modus::Kein_Medium;
    }
    void abspielen(qint64 von_ms, qint64 bis_ms) override
    {
        aufrufe.append(QStringLiteral("abspielen %1 %2").arg(von_ms).arg(bis_ms));
        if (!medium_da())
            return;
        m_position = von_ms;
        m_bis = bis_ms;
        m_modus = Modus::Spielt;
    }
    void pause() override
    {
        aufrufe.append(QStringLiteral("pause"));
        if (m_modus == Modus::Spielt)
            m_modus = Modus::Pause;
    }
    void fortsetzen() override
    {
        aufrufe.append(QStringLiteral("fortsetzen"));
        if (m_modus == Modus::Pause)
            m_modus = Modus::Spielt;
    }
    void stop() override
    {
        aufrufe.append(QStringLiteral("stop"));
        if (medium_da())
            m_modus = Modus::Gestoppt;
    }
    void lesegeschwindigkeit(int faktor) override { geschwindigkeiten.append(faktor); }
    void suchen(qint64 ms) override
    {
        aufrufe.append(QStringLiteral("suchen %1").arg(ms));
        if (!medium_da())
            return;
        m_position = ms;
        m_modus = Modus::Pause;
    }

private:
    plattform::Cd_Inhalt m_disc;
    bool m_tuer_offen = false;
    Modus m_modus = Modus::Kein_Medium;
    qint64 m_position = 0;
    qint64 m_bis = -1;
};

using Cdlaufwerk_Ersatz = Ersatz<&plattform::Cdlaufwerk_ersetzen>;

} // namespace plmk::testhilfen
