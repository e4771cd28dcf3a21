#pragma once
// The three-month calendar's weekday filter window.

#include "Fenster.h"

#include <QPointer>
#include <array>

class QCheckBox;
class QPushButton;

namespace plmk {

class Tool_Kalender_3MK;

// The weekday filter's window: seven weekdays and "today", OK and Cancel.
class Tool_Kalender_3MK_Filter : public Fenster {
    Q_OBJECT
public:
    explicit Tool_Kalender_3MK_Filter(Tool_Kalender_3MK* kalender);

protected:
    void texte_setzen() override;

private:
    QPointer<Tool_Kalender_3MK> m_kalender;
    std::array<QCheckBox*, 7> m_tage{};
    QCheckBox* m_heute;
    QPushButton* m_ok;
    QPushButton* m_abbruch;
};

} // namespace plmk
