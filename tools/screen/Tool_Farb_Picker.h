#pragma once
// The colour picker: while it is the shown module it follows the mouse
// pointer, shows the screen around it five-fold and the colour under it as
// RGB, HTML or web-safe HTML code. In a Wayland session, where no program
// may follow the pointer, a click on the view asks the desktop portal to let
// the user pick a point, and its colour is shown the same way.

#include "Modulfenster.h"
#include "desktopportal.h"

#include <QColor>
#include <QTimer>

class QLabel;
class QPushButton;

namespace plmk {

class Tool_Farb_Picker : public Modulfenster {
    Q_OBJECT
public:
    static constexpr int ansicht = 96; // pixels of the view's side
    static constexpr int zoom = 5;

    Tool_Farb_Picker();

    void aktivieren() override { Farb_Picker_aktivieren(); }
    void deaktivieren() override { Farb_Picker_deaktivieren(); }
    void Farb_Picker_aktivieren();
    void Farb_Picker_deaktivieren();

    // One step of following the pointer (the timer's work).
    void Timer_Farb_Picker_Timer();

    // Wayland: the user picks a point through the desktop portal.
    void cmd_Farbe_aufnehmen_Click();

    QString mode() const { return m_mode; }
    QColor farbe() const { return m_farbe; }
    bool laeuft() const { return m_timer.isActive(); }

protected:
    void texte_setzen() override;

private:
    void mode_setzen(const QString& mode);
    void knoepfe_aktualisieren();
    void text_aktualisieren(); // the mode's texts, then the colour
    void farbe_zeigen();
    void portal_hinweis_zeigen();

    QTimer m_timer;
    QString m_mode;
    QColor m_farbe = Qt::black;
    bool m_gelesen = false;
    bool m_portal_ansicht = false;
    plattform::Portalstatus m_portalstatus = plattform::Portalstatus::Ok;
    QString m_vorsatz; // the mode's text before the colour code
    QLabel* m_hintergrund;
    QLabel* m_display;
    QLabel* m_piccolor;
    QLabel* m_hinweis;
    QPushButton* m_aufnehmen;
    QLabel* m_label_farbe;
    QLabel* m_lbl_rgb;
    QPushButton* m_rgb;
    QPushButton* m_html;
    QPushButton* m_web;
};

} // namespace plmk
