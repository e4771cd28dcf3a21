#pragma once
// The magnifier: while it is the shown module it shows the screen around the
// mouse pointer enlarged by a factor of 2 to 10.

#include "Modulfenster.h"

#include <QTimer>

class QLabel;
class QPushButton;

namespace plmk {

class Tool_Lupe : public Modulfenster {
    Q_OBJECT
public:
    static constexpr int ansicht = 100;

    Tool_Lupe();

    void aktivieren() override { Lupe_aktivieren(); }
    void deaktivieren() override { Lupe_deaktivieren(); }
    void Lupe_aktivieren();
    void Lupe_deaktivieren();

    void Timer_Lupe_Timer();

    int faktor() const { return m_faktor; }
    bool laeuft() const { return m_timer.isActive(); }

protected:
    void texte_setzen() override;
    void beim_schliessen() override;

private:
    void aktualisieren();
    QString hinweis() const; // what the view says when it cannot show the screen

    QTimer m_timer;
    int m_faktor = 2;
    QLabel* m_display;
    QLabel* m_hinweis;
    QLabel* m_zoom;
    QPushButton* m_minus;
    QPushButton* m_plus;
};

} // namespace plmk
