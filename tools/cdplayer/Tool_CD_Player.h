#pragma once
// The CD player's window: the panel imitates the front of a hardware player,
// a small display with the mode words, the transport state, fifteen track
// numbers, two progress bars and a main line, and rows of small buttons. The
// state is the player's logic (cd_player_logik.h); the window draws it
// through the logic's hooks and runs its timers.

#include "cd_player_logik.h"
#include "Tool_CD_Player_CD_Info.h"
#include "Tool_CD_Player_Control_Panel.h"
#include "Tool_CD_Player_Program.h"

#include "Meldungsfenster.h"
#include "Modulfenster.h"

#include <QList>
#include <QPointer>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace plmk {

// The titles the disc carries, as the per-disc store takes them: entry 0 the
// disc's own, then track 1 on. Empty when the disc has none.
QStringList CD_Text_fuer_Speicher(const QStringList& titel_ab_track1, const QString& disc_titel = {});

class Tool_CD_Player : public Modulfenster {
    Q_OBJECT
public:
    Tool_CD_Player();
    ~Tool_CD_Player() override;

    CD_Player_Logik& logik() { return m_logik; }

    void aktivieren() override;
    void deaktivieren() override;

    // The timers' work (the tests call it in place of waiting).
    void Timer_CD_Player_Timer();
    void Timer_CD_Player_Position_Timer();
    void Timer_CD_Player_Mute_Check_Timer();

    // The track menu's entry that puts a disc image (a CUE sheet) in the drive.
    void Abbild_waehlen();

    // The windows opened from the panel; null while closed.
    Tool_CD_Player_CD_Info* CD_Info_Fenster() const { return m_info; }
    Tool_CD_Player_Program* Program_Fenster() const { return m_programm; }
    Tool_CD_Player_Control_Panel* Control_Panel() const { return m_panel; }

    // The secondary windows tell when the user closed them.
    void CD_Info_geschlossen();
    void Program_geschlossen();

    // The display texts of the language.
    QString Bezeichner_lbl_Display_NO_DISC, Bezeichner_lbl_Display_Repeat, Bezeichner_lbl_Display_Repeat1;
    CD_Mixer_Texte Bezeichner_Mixer;

protected:
    void texte_setzen() override;
    void beim_schliessen() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The panel's controls (Tool_CD_Player_Aufbau.cpp), then what they do.
    void display_anlegen();
    void knoepfe_anlegen();
    void knoepfe_verbinden();
    void menues_anlegen();
    QAction* eintrag(QMenu* menue, const char* name, std::function<void()> tun);

    // The logic's hooks.
    void Display_Show(int flag);
    void Display_Show_Modus();
    void Button_Status_anzeigen();

    void Verfuegbare_Tracks_anzeigen();
    void Marker_setzen();
    void Menue_Tracks_fuellen();
    void Menue_Tracks_loeschen();
    void Vol_Pan_anzeigen();
    void Button_Status_Vol_Pan();
    void uhren_stellen();
    void nach_klick();
    void aktiv(QWidget* w, bool an);
    void Program_Edit_oeffnen();
    void CD_Info_oeffnen();
    void popup(QMenu* menue, QPushButton* knopf);

    CD_Player_Logik m_logik;

    // Display.
    QLabel* Display;
    QLabel *lbl_Display_Disc, *lbl_Display_Mute, *lbl_Display_Repeat, *lbl_Display_Program, *lbl_Display_Intro,
        *lbl_Display_Shuffle;
    QLabel *lbl_Display_Play, *lbl_Display_Pause, *lbl_Display_Stop;
    QLabel *lbl_Display_Play_Symbol, *lbl_Display_Pause_Symbol, *lbl_Display_Stop_Symbol;
    std::array<QLabel*, 15> lbl_Display_Track{};
    QWidget* Shape_Display_Track_Marker;
    QLabel *lbl_Display_Tracks_Time_HG, *lbl_Display_Track_Time_HG;
    std::array<QLabel*, 3> lbl_Display_Tracks_Time_Info{}, lbl_Display_Track_Time_Info{};
    QWidget *Display_Line_Tracks, *Display_Line_Track;
    QLabel* lblDisplay;

    // Buttons.
    QPushButton *cmdPlay, *cmdPause, *cmdStop, *cmdPrev, *cmdRew, *cmdFwd, *cmdNext, *cmdAn, *cmdAus;
    QPushButton *cmdRepeat, *cmdProgram, *cmdIntro, *cmdShuffle, *cmdCDInfo, *cmdMute;
    std::array<QPushButton*, 10> cmdTrack{};
    QPushButton *cmdTrackAnwahl, *cmdVol_Pan, *cmdVol_Pan_Minus, *cmdVol_Pan_Plus, *cmdEject, *cmdClose;
    QList<QPushButton*> m_knoepfe; // all of them, for the power-off state

    // Menus (the player's menu form).
    QMenu *mnuCD_Player, *mnuCD_Player_Repeat, *mnuCD_Player_Intro, *mnuCD_Player_Program, *mnuCD_Player_Laufwerk;
    QAction *mnuTrack0, *m_trenner, *mnuAbbild, *mnuAbbild_Laufwerk;
    QList<QAction*> mnuTrack; // entry i at index i - 1
    QAction *mnuRepeat_1, *mnuRepeat_All, *mnuRepeat_aus;
    QAction *mnuIntro_3, *mnuIntro_5, *mnuIntro_10, *mnuIntro_aus;
    QAction *mnuProgram_an, *mnuProgram_aus, *mnuProgram_edit;

    QTimer *Timer_CD_Player, *Timer_CD_Player_Position, *Timer_CD_Player_Volume, *Timer_CD_Player_Pan,
        *Timer_CD_Player_Mute_Check, *Timer_CD_Player_Mute_Blinker;

    QPointer<Tool_CD_Player_CD_Info> m_info;
    QPointer<Tool_CD_Player_Program> m_programm;
    QPointer<Tool_CD_Player_Control_Panel> m_panel;

    QString m_caption_vol, m_caption_vol_minus, m_caption_vol_plus;
    QString m_caption_pan, m_caption_pan_minus, m_caption_pan_plus;
    QString m_abbild_titel, m_abbild_filter;
};

} // namespace plmk
