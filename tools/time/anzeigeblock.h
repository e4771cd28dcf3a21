#pragma once
// The display block of the alarm, the countdown and the stopwatch: a panel
// with the status line (blinking while the tool runs), the user's message
// line (alarm and countdown only) and the time line; and the captions of
// the +/- rows below it.

#include "Mod_Steuerelemente.h"

#include <QObject>

#include <functional>

class QLabel;
class QTimer;
class QWidget;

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

class Anzeigeblock : public QObject {
    Q_OBJECT
public:
    // Made on the tool's panel; zeitname names the time line
    // ("lbl_Display_Zeit_Alarm"), whose tooltip is "<zeitname>.ToolTipText".
    Anzeigeblock(QWidget* panel, const char* zeitname, bool mit_meldung);

    // The status texts and tooltips from the tool's language section.
    void texte_lesen(const QString& abschnitt);
    // "On" or "off" in the status line, blinking while on.
    void status_zeigen(bool an);
    // The user's message as "[message]", its tooltip naming it.
    void meldung_zeigen(const QString& bezeichner, const QString& meldung);
    void zeit_zeigen(const QString& zeit);

    // A double click on the message line calls tun when darf allows it.
    void bei_doppelklick(std::function<bool()> darf, std::function<void()> tun)
    {
        m_darf = std::move(darf);
        m_tun = std::move(tun);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QLabel* m_status;
    QLabel* m_meldung = nullptr;
    QLabel* m_zeit;
    Statusblinker* m_blinker;
    bool m_an = false;
    QString m_status_an, m_status_aus;
    std::function<bool()> m_darf;
    std::function<void()> m_tun;
};

// The captions "<name>.Caption" of the +/- rows below the display.
void Stellreihen_beschriften(const QString& abschnitt, std::initializer_list<Stellreihe> reihen);

} // namespace plmk
