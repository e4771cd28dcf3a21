#pragma once
// Pieces the alarm, countdown and stopwatch panels share: their controls, the
// blinking status line, the stored message and the message window.

#include "Eingabefenster.h"
#include "Meldungsfenster.h"
#include "Mod_Steuerelemente.h"
#include "Mod_Skin.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace plmk {

// The status line blinks (Timer_SatusAnzeige, 500 ms) while its tool runs.
// While the panel cannot be seen (another module, the tray) the timer rests,
// so a tool running in the background costs no wake-ups for it.
class Statusblinker : public QObject {
    Q_OBJECT
public:
    Statusblinker(QWidget* panel, QLabel* status);
    void setzen(bool an);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void anpassen();

    QWidget* m_panel;
    QLabel* m_status;
    QTimer* m_timer;
    bool m_an = false;
};

// The start/stop button and status line of the countdown and the stopwatch:
// their texts from the tool's section, and how they read while the counter
// runs or rests.
struct Laufbeschriftung {
    QString Bezeichner_Start, Bezeichner_Start_ToolTipText, Bezeichner_Stop, Bezeichner_Stop_ToolTipText,
        Bezeichner_Status_An, Bezeichner_Status_Aus;

    void lesen(const QString& abschnitt);
    void zeigen(bool laeuft, QPushButton* knopf, QLabel* status) const;
};

// A precise one-shot timer, started anew for each whole second of a counter.
QTimer* Sekundentakt(QObject* eltern, const char* name);

// The stored message: "###" (never stored) gives the default text, "---"
// (left empty) none.
QString Meldung_lesen(const QString& abschnitt, const QString& vorgabe);
// Stores the message ("---" for empty); returns the message to show.
QString Meldung_speichern(const QString& abschnitt, const QString& text);

// "[message]" or empty.
QString Meldung_in_Klammern(const QString& meldung);

// The main window's caption (the title of a message window without message).
QString Hauptfenster_Titel();


// The message window when the alarm or the countdown has run out: titled
// with the event and showing the user's message, or, with no message, titled
// with the program and naming the event.
void Ablauf_melden(QPointer<Meldungsfenster>& fenster, const QString& name, const QString& abgelaufen,
                   const QString& bezeichner, const QString& meldung);

// The input window for the user's message (made on first use).
void Meldung_eingeben(QPointer<Eingabefenster>& fenster, const QString& name, const QString& frage,
                      const QString& bezeichner, const QString& meldung, std::function<void(const QString&)> ok);

} // namespace plmk
