#pragma once
// The player's debug window (shown with "/debug"): its working lists and
// values as they change, and what is wrong with a disc image in use.

#include "Fenster.h"
#include "Meldungsfenster.h"

#include <QPointer>

class QLabel;
class QListWidget;

namespace plmk {

class Tool_CD_Player;
struct CD_Listeneintrag;

class Tool_CD_Player_Control_Panel : public Fenster {
    Q_OBJECT
public:
    explicit Tool_CD_Player_Control_Panel(Tool_CD_Player* player);

    // Copies the player's values in.
    void anzeigen();

private:
    QListWidget* liste(const char* name, int spalte);

    QPointer<Tool_CD_Player> m_player;
    QListWidget *List_DiscList, *List_Program_Edit, *List_Program, *List_Shuffle, *List_ProgramShuffle, *List_Playlist;
    QLabel* lbl_Werte;
    QPointer<Meldungsfenster> m_meldung;
};

} // namespace plmk
