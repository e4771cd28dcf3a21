#pragma once
// The alarm's window: a time of day and a message; while on, it checks the
// clock once a second in the background and, at the time, plays the alarm
// sound, brings the main window out and shows its message window. The state
// is the Alarm's (alarm_logik.h); the window shows it.

#include "alarm_logik.h"

#include "Eingabefenster.h"
#include "Meldungsfenster.h"
#include "Modulfenster.h"
#include "Mod_Steuerelemente.h"

#include <QPointer>

class QPushButton;
class QTimer;

namespace plmk {

class Anzeigeblock;

class Tool_Alarm : public Modulfenster {
    Q_OBJECT
public:
    Tool_Alarm();

    void cmd_An_Click();
    void cmd_Aus_Click();
    bool ist_an() const { return m_alarm.ist_an(); }

    void Eingabe_Meldung();
    void Eingabe_Meldung_ok(const QString& text);

    // One tick of Timer_Alarm.
    void Timer_Alarm_Timer();

    const QString& Meldung() const { return m_alarm.meldung(); }
    int stunde() const { return m_alarm.stunde(); }
    int minute() const { return m_alarm.minute(); }

    // The alarm time as shown (short, or medium with AM/PM where the locale has it).
    static QString Alarmzeit_anzeigen(int stunde, int minute);

protected:
    void texte_setzen() override;

private:
    void zeit_aendern(int stunden, int minuten);
    void anzeigen();
    void zustand_zeigen();
    void ausloesen();

    Anzeigeblock* m_anzeige;
    QPushButton* cmd_An;
    QPushButton* cmd_Aus;
    QPushButton* cmd_Meldung;
    Stellreihe m_stunde{}, m_minute{};
    QTimer* Timer_Alarm;

    QPointer<Eingabefenster> m_eingabe;
    QPointer<Meldungsfenster> m_msgbox;
    Alarm m_alarm;

    QString Meldung_Default, Alarm_abgelaufen, Meldung_Bezeichner, Eingabe_Alarm_Meldung;
};

} // namespace plmk
