#pragma once
// Which of a few tones a sink played, in which order: the recording of the
// sink's monitor (pulse_mitschnitt.h) told in 50 ms windows, each the tone
// heard (0: silence, -1: none of the tones listened for) and the peaks of
// both channels. Link plmk_testsupport_pulse.
//
//   testhilfen::Tonfolge ohr(senke.name, {440, 660, 990});
//   ... play ...
//   QCOMPARE(ohr.folge(), (QList<int>{0, 440, 660, 0}));

#include "pulse_mitschnitt.h"

#include <QList>

#include <cmath>

namespace plmk::testhilfen {

class Tonfolge {
public:
    struct Fenster {
        int hz = 0;
        int links = 0;
        int rechts = 0;
    };

    Tonfolge(const QString& senke, QList<int> toene) : m_toene(std::move(toene)), m_mitschnitt(senke) {}
    bool da() const { return m_mitschnitt.da(); }

    QList<Fenster> fenster() const { return fenster_von(m_mitschnitt.proben()); }
    // The tones in the order heard: runs of at least three windows (a run
    // shorter is a seam between two), repeats merged.
    QList<int> folge() const
    {
        QList<int> f;
        const QList<Fenster> alle = fenster();
        for (int i = 0; i < alle.size();) {
            int j = i;
            while (j < alle.size() && alle[j].hz == alle[i].hz)
                ++j;
            if (j - i >= 3 && (f.isEmpty() || f.last() != alle[i].hz))
                f.append(alle[i].hz);
            i = j;
        }
        return f;
    }
    // The tone of the last whole window; 0 before any.
    int jetzt() const
    {
        const QVector<qint16> proben = m_mitschnitt.proben();
        const qsizetype breite = Pulse_Mitschnitt::Frames_ms(50);
        const qsizetype frames = Pulse_Mitschnitt::Frames(proben);
        if (frames < breite)
            return 0;
        return ton(Klang_von(proben, frames - breite, breite)).hz;
    }
    void leeren() { m_mitschnitt.leeren(); }

private:
    Fenster ton(const Klang& k) const
    {
        Fenster w{k.spitze() < Stille_Schwelle ? 0 : -1, k.links, k.rechts};
        for (int t : m_toene)
            if (w.hz != 0 && std::abs(k.hz - t) < t * 0.1)
                w.hz = t;
        return w;
    }
    QList<Fenster> fenster_von(const QVector<qint16>& proben) const
    {
        const qsizetype breite = Pulse_Mitschnitt::Frames_ms(50);
        QList<Fenster> f;
        for (qsizetype von = 0; von + breite <= Pulse_Mitschnitt::Frames(proben); von += breite)
            f.append(ton(Klang_von(proben, von, breite)));
        return f;
    }

    QList<int> m_toene;
    Pulse_Mitschnitt m_mitschnitt;
};

} // namespace plmk::testhilfen
