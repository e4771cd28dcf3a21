#pragma once
// The stopwatch: counts up from 00:00:00 in the background; stops by itself
// at 24:00:00 with a message.

#include "anzeigeblock.h"
#include "countdown_logik.h"

#include "Meldungsfenster.h"
#include "Modulfenster.h"

#include <QPointer>

class QLabel;
class QPushButton;
class QTimer;

namespace plmk {

class Statusblinker;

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
    void naechster_tick();

    QLabel* m_display;
    QLabel* lbl_Display_Status;
    QLabel* lbl_Display_Zeit_Stoppuhr;
    QPushButton* cmd_StartStop;
    QPushButton* cmd_neu;
    QTimer* Timer_Stoppuhr;
    Statusblinker* m_blinker;
    QPointer<Meldungsfenster> m_msgbox;
    Stoppuhrzaehler m_zaehler;
    QString m_zeittrenner;
    Laufbeschriftung m_lauf;
    QString Bezeichner_max_24_Stunden;
};

} // namespace plmk
