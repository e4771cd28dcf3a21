#pragma once
// The alarm: a time of day and a message; while on, it checks the clock once
// a second in the background and, at the time, plays the alarm sound, brings
// the main window out and shows its message window.

#include "alarm_regel.h"

#include "Eingabefenster.h"
#include "Meldungsfenster.h"
#include "Modulfenster.h"

#include <QPointer>

class QLabel;
class QPushButton;
class QTimer;

namespace plmk {

class Statusblinker;

class Tool_Alarm : public Modulfenster {
    Q_OBJECT
public:
    Tool_Alarm();

    void cmd_An_Click();
    void cmd_Aus_Click();
    bool ist_an() const;

    void Eingabe_Meldung();
    void Eingabe_Meldung_ok(const QString& text);
    void AlarmZeit_Speichern();

    // One tick of Timer_Alarm.
    void Timer_Alarm_Timer();

    const QString& Meldung() const { return m_meldung; }
    int stunde() const { return m_stunde; }
    int minute() const { return m_minute; }

    // The alarm time as shown (short, or medium with AM/PM where the locale has it).
    static QString Alarmzeit_anzeigen(int stunde, int minute);

protected:
    void texte_setzen() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void zeit_aendern(int stunden, int minuten);
    void anzeigen();
    void ausloesen();

    QLabel* m_display;
    QLabel* lbl_Display_Status;
    QLabel* lbl_Display_Meldung;
    QLabel* lbl_Display_Zeit_Alarm;
    QLabel* lbl_Stunde;
    QLabel* lbl_Minute;
    QPushButton* cmd_An;
    QPushButton* cmd_Aus;
    QPushButton* cmd_Meldung;
    QPushButton* cmd_StundeMinus;
    QPushButton* cmd_StundePlus;
    QPushButton* cmd_MinuteMinus;
    QPushButton* cmd_MinutePlus;
    QTimer* Timer_Alarm;
    Statusblinker* m_blinker;

    QPointer<Eingabefenster> m_eingabe;
    QPointer<Meldungsfenster> m_msgbox;
    Alarmregel m_regel;

    int m_stunde = 0;
    int m_minute = 0;
    QString m_meldung;
    QString Bezeichner_Status_An, Bezeichner_Status_Aus, Meldung_Default, Alarm_abgelaufen, Meldung_Bezeichner,
        Eingabe_Alarm_Meldung;
};

} // namespace plmk
