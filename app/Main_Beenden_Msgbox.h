#pragma once
// The exit question. The caller fills the four text properties, then calls
// zeigen(); Yes runs the given exit routine and closes the box, No only closes
// it. The box widens to its longest line and keeps its buttons centred.

#include "Dialogfenster.h"

#include <functional>

class QLabel;
class QPushButton;

namespace plmk {

class Main_Beenden_Msgbox : public Dialogfenster {
    Q_OBJECT
public:
    Main_Beenden_Msgbox(QWidget* hauptfenster, std::function<void()> bei_ja, QWidget* parent = nullptr);

    QString Main_Beenden_Msgbox_Caption;
    QString Main_Beenden_Msgbox_lbl_Mldg1_Caption;
    QString Main_Beenden_Msgbox_lbl_Mldg2_Caption;
    QString Main_Beenden_Msgbox_lbl_Mldg3_Caption;

    // Applies the texts, sizes and centres the box, shows it topmost and beeps.
    void zeigen();

protected:
    void texte_setzen() override;

private:
    void cmd_Ja_Click();

    std::function<void()> m_bei_ja;
    QLabel* m_zeilen[3];
    QPushButton* m_ja;
    QPushButton* m_nein;
};

} // namespace plmk
