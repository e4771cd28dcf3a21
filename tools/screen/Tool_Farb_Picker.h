#pragma once
// The colour picker: while it is the shown module it follows the mouse
// pointer, shows the screen around it five-fold and the colour under it as
// RGB, HTML or web-safe HTML code.

#include "Modulfenster.h"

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

    QTimer m_timer;
    QString m_mode;
    QColor m_farbe = Qt::black;
    bool m_gelesen = false;
    QString m_vorsatz; // the mode's text before the colour code
    QLabel* m_hintergrund;
    QLabel* m_display;
    QLabel* m_piccolor;
    QLabel* m_hinweis;
    QLabel* m_label_farbe;
    QLabel* m_lbl_rgb;
    QPushButton* m_rgb;
    QPushButton* m_html;
    QPushButton* m_web;
};

} // namespace plmk
