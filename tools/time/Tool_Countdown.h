#pragma once
// The countdown: a duration of up to 23:59:59 counted down in the background;
// at zero the countdown sound, the main window brought out and the message.

#include "anzeigeblock.h"
#include "countdown_logik.h"

#include "Eingabefenster.h"
#include "Meldungsfenster.h"
#include "Modulfenster.h"

#include <QPointer>

class QLabel;
class QPushButton;
class QTimer;

namespace plmk {

class Statusblinker;

class Tool_Countdown : public Modulfenster {
    Q_OBJECT
public:
    Tool_Countdown();

    void cmd_StartStop_Click();
    void cmd_neu_Click();
    void Eingabe_Meldung();
    void Eingabe_Meldung_ok(const QString& text);

    // One tick of Timer_Countdown: the display from the clock, and the end.
    void Timer_Countdown_Timer();

    bool Laeuft() const { return m_zaehler.laeuft(); }
    QString Zeit_Countdown() const;
    const QString& Meldung() const { return m_meldung; }

protected:
    void texte_setzen() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Schaltflaechen_aktualisieren();
    void anzeigen();
    void anhalten();
    void naechster_tick();
    void aendern(Countdownzaehler::Feld f, bool plus);

    QLabel* m_display;
    QLabel* lbl_Display_Status;
    QLabel* lbl_Display_Meldung;
    QLabel* lbl_Display_Zeit_Countdown;
    QLabel* lbl_Stunde;
    QLabel* lbl_Minute;
    QLabel* lbl_Sekunde;
    QPushButton* cmd_StartStop;
    QPushButton* cmd_neu;
    QPushButton* cmd_Meldung;
    QPushButton* cmd_StundeMinus;
    QPushButton* cmd_StundePlus;
    QPushButton* cmd_MinuteMinus;
    QPushButton* cmd_MinutePlus;
    QPushButton* cmd_SekundeMinus;
    QPushButton* cmd_SekundePlus;
    QTimer* Timer_Countdown;
    Statusblinker* m_blinker;

    QPointer<Eingabefenster> m_eingabe;
    QPointer<Meldungsfenster> m_msgbox;
    Countdownzaehler m_zaehler;
    QString m_zeittrenner;
    QString m_meldung;
    Laufbeschriftung m_lauf;
    QString Meldung_Default, Countdown_abgelaufen, Meldung_Bezeichner,
        Eingabe_Countdown_Meldung;
};

} // namespace plmk
