#pragma once
// The CD information window: the disc's title, artist, year, genre,
// copyright and comment, and each track's title and comment. Every change
// goes to the disc's file at once (cd_info.h).

#include "Fenster.h"

#include <QPointer>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace plmk {

class Tool_CD_Player;

class Tool_CD_Player_CD_Info : public Fenster {
    Q_OBJECT
public:
    explicit Tool_CD_Player_CD_Info(Tool_CD_Player* player);

    // The list row of the track being edited, -1 for none.
    int Aktueller_Index = -1;

protected:
    void texte_setzen() override;
    void beim_schliessen() override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void anordnen();
    void fuellen();
    void Track_zeigen(int zeile);
    int aktueller_track() const;

    QPointer<Tool_CD_Player> m_player;
    QGroupBox *frame_Disc, *frame_Tracks;
    QLineEdit *tb_Titel, *tb_Interpret, *tb_Jahr, *tb_Kategorie, *tb_Copyright, *tb_Kommentar;
    QLabel *lbl_Disc_Titel, *lbl_Interpret, *lbl_Jahr, *lbl_Kategorie, *lbl_Copyright, *lbl_Disc_Kommentar;
    QListWidget* List_Track_Info;
    QLineEdit *tb_Track_Titel, *tb_Track_Kommentar;
    QLabel *lbl_Track_Titel, *lbl_Track_Kommentar;
};

} // namespace plmk
