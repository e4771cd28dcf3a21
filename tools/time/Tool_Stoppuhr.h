#pragma once
// The stopwatch: counts up from 00:00:00 in the background; stops by itself
// at 24:00:00 with a message.

#include "start_stopp.h"
#include "stoppuhr_logik.h"

#include "Meldungsfenster.h"
#include "Modulfenster.h"

#include <QPointer>

class QPushButton;
class QTimer;

namespace plmk {

class Anzeigeblock;

class Tool_Stoppuhr : public Modulfenster {
    Q_OBJECT
public:
    Tool_Stoppuhr();

    void cmd_StartStop_Click();
    void cmd_neu_Click();
    void Timer_Stoppuhr_Timer();

    bool Laeuft() const { return m_zaehler.laeuft(); }
    QString Zeit_Stoppuhr() const;

    // Tests: a stopped stopwatch showing the given time.
    void setzen(qint64 sekunden);

protected:
    void texte_setzen() override;

private:
    void anhalten();
    void anzeigen();
    void Schaltflaechen_aktualisieren();
    void naechster_tick();

    Anzeigeblock* m_anzeige;
    QPushButton* cmd_StartStop;
    QPushButton* cmd_neu;
    QTimer* Timer_Stoppuhr;
    QPointer<Meldungsfenster> m_msgbox;
    Stoppuhrzaehler m_zaehler;
    QString m_zeittrenner;
    Startknopf m_startknopf;
    QString Bezeichner_max_24_Stunden;
};

} // namespace plmk
