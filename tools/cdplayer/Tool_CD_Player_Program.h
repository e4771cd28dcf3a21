#pragma once
// The program editor: every track of the disc once, in the user's order,
// each ticked (played in program mode) or not; two arrows move the selected
// row, a third button resets the program. The rows are the player's program
// (cd_programm.h), stored per disc as they change.

#include "Fenster.h"

#include <QPointer>

class QListWidget;
class QPushButton;

namespace plmk {

class Tool_CD_Player;

class Tool_CD_Player_Program : public Fenster {
    Q_OBJECT
public:
    explicit Tool_CD_Player_Program(Tool_CD_Player* player);

    // The rows anew from the player's program.
    void fuellen();

    // The arrows' height in the window (twips).
    double Button_Pos = 0;

protected:
    void texte_setzen() override;
    void beim_schliessen() override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void anordnen();
    void Pfeile_setzen(double y_twips);
    void Pfeile_freigeben();

    QPointer<Tool_CD_Player> m_player;
    QListWidget* List_Program_Edit;
    QPushButton *cmd_hoch, *cmd_runter, *cmd_neu;
    bool m_fuellt = false;
};

} // namespace plmk
