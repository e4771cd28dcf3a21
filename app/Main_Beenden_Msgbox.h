#pragma once
// The exit question. The caller fills the four text properties, then calls
// zeigen(); Yes runs the given exit routine and closes the box, No only closes
// it. The box widens to its longest line and keeps its buttons centred.

#include "Fragefenster.h"

#include <functional>

namespace plmk {

class Main_Beenden_Msgbox : public Fragefenster {
    Q_OBJECT
public:
    Main_Beenden_Msgbox(QWidget* hauptfenster, std::function<void()> bei_ja, QWidget* parent = nullptr);

    QString Main_Beenden_Msgbox_Caption;
    QString Main_Beenden_Msgbox_lbl_Mldg1_Caption;
    QString Main_Beenden_Msgbox_lbl_Mldg2_Caption;
    QString Main_Beenden_Msgbox_lbl_Mldg3_Caption;
};

} // namespace plmk
