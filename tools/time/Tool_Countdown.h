#pragma once
// The countdown: a duration of up to 23:59:59 counted down in the background;
// at zero the countdown sound, the main window brought out and the message.

#include "benutzermeldung.h"
#include "countdown_logik.h"
#include "start_stopp.h"

#include "Eingabefenster.h"
#include "Meldungsfenster.h"
#include "Modulfenster.h"
#include "Mod_Steuerelemente.h"

#include <QPointer>

class QPushButton;
class QTimer;

namespace plmk {

class Anzeigeblock;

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
    const QString& Meldung() const { return m_meldung.text(); }

protected:
    void texte_setzen() override;

private:
    void Schaltflaechen_aktualisieren();
    void anzeigen();
    void anhalten();
    void naechster_tick();
    void aendern(Countdownzaehler::Feld f, bool plus);

    Anzeigeblock* m_anzeige;
    QPushButton* cmd_StartStop;
    QPushButton* cmd_neu;
    QPushButton* cmd_Meldung;
    Stellreihe m_stunde{}, m_minute{}, m_sekunde{};
    QTimer* Timer_Countdown;

    QPointer<Eingabefenster> m_eingabe;
    QPointer<Meldungsfenster> m_msgbox;
    Countdownzaehler m_zaehler;
    QString m_zeittrenner;
    Benutzermeldung m_meldung{QStringLiteral("Tool_Countdown")};
    Startknopf m_startknopf;
    QString Meldung_Default, Countdown_abgelaufen, Meldung_Bezeichner,
        Eingabe_Countdown_Meldung;
};

} // namespace plmk
