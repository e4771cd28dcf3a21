#include "Tool_CD_Player.h"

#include "Tool_CD_Player_CD_Info.h"
#include "Tool_CD_Player_Control_Panel.h"
#include "Tool_CD_Player_Program.h"
#include "cd_werte.h"

#include "Mod_Host.h"
#include "Mod_Platz.h"
#include "Mod_Schrift.h"
#include "Mod_Skin.h"
#include "Mod_Sprache.h"
#include "Mod_Steuerelemente.h"
#include "Mod_Variablen.h"
#include "cdlaufwerk.h"
#include "dialoge.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace plmk {

namespace {
const QString abschnitt = QStringLiteral("Tool_CD_Player");
const QString an = QStringLiteral("An");

// A menu text shows "&" only doubled.
QString menuetext(QString t)
{
    return t.replace(u'&', QStringLiteral("&&"));
}

// The symbol font's letters the language gives the stop button stand for
// a square; the other transport captions read as they are.
QString knopfsymbol(const QString& t)
{
    return t == u"o" ? QStringLiteral("\u25A0") : t;
}
} // namespace

QStringList CD_Text_fuer_Speicher(const QStringList& titel_ab_track1, const QString& disc_titel)
{
    if (titel_ab_track1.isEmpty() && disc_titel.isEmpty())
        return {};
    QStringList t = titel_ab_track1;
    t.prepend(disc_titel);
    return t;
}

Tool_CD_Player::Tool_CD_Player() : Modulfenster(QStringLiteral("Tool_CD_Player"))
{
    display_anlegen();
    knoepfe_anlegen();
    knoepfe_verbinden();
    menues_anlegen();

    const auto timer = [this](const char* name, int ms, void (Tool_CD_Player::*tun)()) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(ms);
        connect(t, &QTimer::timeout, this, tun);
        return t;
    };
    Timer_CD_Player = timer("Timer_CD_Player", 1000, &Tool_CD_Player::Timer_CD_Player_Timer);
    Timer_CD_Player_Position = timer("Timer_CD_Player_Position", 100, &Tool_CD_Player::Timer_CD_Player_Position_Timer);
    Timer_CD_Player_Mute_Check =
        timer("Timer_CD_Player_Mute_Check", 1000, &Tool_CD_Player::Timer_CD_Player_Mute_Check_Timer);
    Timer_CD_Player_Mute_Blinker = new QTimer(this);
    Timer_CD_Player_Mute_Blinker->setObjectName(QStringLiteral("Timer_CD_Player_Mute_Blinker"));
    Timer_CD_Player_Mute_Blinker->setInterval(500);
    connect(Timer_CD_Player_Mute_Blinker, &QTimer::timeout, this, [this] {
        m_logik.mixer.Mute_Blink();
        lbl_Display_Mute->setVisible(m_logik.mixer.Mute_sichtbar());
    });
    Timer_CD_Player_Volume = new QTimer(this);
    Timer_CD_Player_Volume->setObjectName(QStringLiteral("Timer_CD_Player_Volume"));
    Timer_CD_Player_Volume->setInterval(1000);
    connect(Timer_CD_Player_Volume, &QTimer::timeout, this, [this] {
        m_logik.mixer.Volume_Tick();
        Vol_Pan_anzeigen();
    });
    Timer_CD_Player_Pan = new QTimer(this);
    Timer_CD_Player_Pan->setObjectName(QStringLiteral("Timer_CD_Player_Pan"));
    Timer_CD_Player_Pan->setInterval(1000);
    connect(Timer_CD_Player_Pan, &QTimer::timeout, this, [this] {
        m_logik.mixer.Pan_Tick();
        Vol_Pan_anzeigen();
    });

    m_logik.Display_Show = [this](int flag) { Display_Show(flag); };
    m_logik.Display_Show_Modus = [this] { Display_Show_Modus(); };
    m_logik.Button_Status_anzeigen = [this] { Button_Status_anzeigen(); };
    m_logik.CD_Text = [] {
        plattform::Cdlaufwerk& lw = plattform::Programm_Cdlaufwerk();
        return CD_Text_fuer_Speicher(lw.cd_text_titel(), lw.cd_text_disc().titel);
    };
    m_logik.CD_Text_Interpret = [] { return plattform::Programm_Cdlaufwerk().cd_text_disc().interpret; };

    laden(); // log, texts (the display needs them), skin

    if (Mod_Variablen::Debugmodus) {
        m_panel = new Tool_CD_Player_Control_Panel(this);
        // Shown once the module switch that made the player is through.
        QTimer::singleShot(0, m_panel, &QWidget::show);
    }
    m_logik.laden();
    Button_Status_Vol_Pan();
}

Tool_CD_Player::~Tool_CD_Player()
{
    // The hooks point into this window.
    m_logik.Display_Show = nullptr;
    m_logik.Display_Show_Modus = nullptr;
    m_logik.Button_Status_anzeigen = nullptr;
    for (QWidget* w : {static_cast<QWidget*>(m_info.data()), static_cast<QWidget*>(m_programm.data()),
                       static_cast<QWidget*>(m_panel.data())})
        delete w;
}

void Tool_CD_Player::knoepfe_verbinden()
{
    const auto bei = [this](QPushButton* k, void (CD_Player_Logik::*tun)()) {
        connect(k, &QPushButton::clicked, this, [this, tun] {
            (m_logik.*tun)();
            nach_klick();
        });
    };
    bei(cmdAn, &CD_Player_Logik::cmdAn);
    bei(cmdAus, &CD_Player_Logik::cmdAus);
    bei(cmdPlay, &CD_Player_Logik::cmdPlay);
    bei(cmdPause, &CD_Player_Logik::cmdPause);
    bei(cmdStop, &CD_Player_Logik::cmdStop);
    bei(cmdPrev, &CD_Player_Logik::cmdPrev);
    bei(cmdRew, &CD_Player_Logik::cmdRew);
    bei(cmdFwd, &CD_Player_Logik::cmdFwd);
    bei(cmdNext, &CD_Player_Logik::cmdNext);
    bei(cmdEject, &CD_Player_Logik::cmdEject);
    bei(cmdClose, &CD_Player_Logik::cmdClose);
    bei(cmdRepeat, &CD_Player_Logik::cmdRepeat_Click);
    bei(cmdIntro, &CD_Player_Logik::cmdIntro_Click);
    bei(cmdShuffle, &CD_Player_Logik::cmdShuffle_Click);
    bei(cmdMute, &CD_Player_Logik::cmdMute);
    for (int i = 0; i < 10; ++i)
        connect(cmdTrack[size_t(i)], &QPushButton::clicked, this, [this, i] {
            m_logik.Track_waehlen(i + 1);
            nach_klick();
        });
    const auto vol_pan = [this](QPushButton* k, void (CD_Player_Logik::*tun)()) {
        connect(k, &QPushButton::clicked, this, [this, tun] {
            (m_logik.*tun)();
            Button_Status_Vol_Pan();
            Vol_Pan_anzeigen();
        });
    };
    vol_pan(cmdVol_Pan, &CD_Player_Logik::cmdVol_Pan);
    vol_pan(cmdVol_Pan_Minus, &CD_Player_Logik::cmdVol_Pan_Minus);
    vol_pan(cmdVol_Pan_Plus, &CD_Player_Logik::cmdVol_Pan_Plus);
    connect(cmdCDInfo, &QPushButton::clicked, this, &Tool_CD_Player::CD_Info_oeffnen);
    connect(cmdProgram, &QPushButton::clicked, this, [this] {
        if (!m_logik.playlist.Programm_vorhanden)
            mnuProgram_an->setEnabled(false);
        popup(mnuCD_Player_Program, cmdProgram);
    });
    connect(cmdTrackAnwahl, &QPushButton::clicked, this, [this] { popup(mnuCD_Player, cmdTrackAnwahl); });
    // The right button opens the mode menus; on the open button, the choice
    // of a disc image (it works without a disc in).
    for (QPushButton* k : {cmdRepeat, cmdIntro, cmdEject})
        k->installEventFilter(this);
}

QAction* Tool_CD_Player::eintrag(QMenu* menue, const char* name, std::function<void()> tun)
{
    QAction* a = menue->addAction(QString());
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, [this, tun = std::move(tun)] {
        tun();
        nach_klick();
    });
    return a;
}

void Tool_CD_Player::menues_anlegen()
{
    const auto menue = [this](const char* name) {
        auto* m = new QMenu(this);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    using W = CD_Modi::Wiederholung;
    mnuCD_Player_Repeat = menue("mnuCD_Player_Repeat");
    mnuRepeat_1 = eintrag(mnuCD_Player_Repeat, "mnuCD_Player_cmd_Repeat_1", [this] { m_logik.mnuRepeat(W::Eins); });
    mnuRepeat_All = eintrag(mnuCD_Player_Repeat, "mnuCD_Player_cmd_Repeat_All", [this] { m_logik.mnuRepeat(W::Alle); });
    mnuRepeat_aus = eintrag(mnuCD_Player_Repeat, "mnuCD_Player_cmd_Repeat_aus", [this] { m_logik.mnuRepeat(W::Aus); });

    mnuCD_Player_Intro = menue("mnuCD_Player_Intro");
    mnuIntro_3 = eintrag(mnuCD_Player_Intro, "mnuCD_Player_cmd_Intro_3_Sekunden", [this] { m_logik.mnuIntro(3); });
    mnuIntro_5 = eintrag(mnuCD_Player_Intro, "mnuCD_Player_cmd_Intro_5_Sekunden", [this] { m_logik.mnuIntro(5); });
    mnuIntro_10 = eintrag(mnuCD_Player_Intro, "mnuCD_Player_cmd_Intro_10_Sekunden", [this] { m_logik.mnuIntro(10); });
    mnuIntro_aus = eintrag(mnuCD_Player_Intro, "mnuCD_Player_cmd_Intro_aus", [this] { m_logik.mnuIntro(0); });

    mnuCD_Player_Program = menue("mnuCD_Player_Program");
    mnuProgram_an = eintrag(mnuCD_Player_Program, "mnuCD_Player_cmd_Program_an", [this] { m_logik.mnuProgram_an(); });
    mnuProgram_aus = eintrag(mnuCD_Player_Program, "mnuCD_Player_cmd_Program_aus", [this] { m_logik.mnuProgram_aus(); });
    mnuProgram_edit = eintrag(mnuCD_Player_Program, "mnuCD_Player_cmd_Program_edit", [this] { Program_Edit_oeffnen(); });
    for (QAction* a : {mnuRepeat_1, mnuRepeat_All, mnuRepeat_aus, mnuIntro_3, mnuIntro_5, mnuIntro_10, mnuIntro_aus,
                       mnuProgram_an, mnuProgram_aus, mnuProgram_edit})
        a->setCheckable(true);

    mnuCD_Player = menue("mnuCD_Player");
    mnuTrack0 = mnuCD_Player->addAction(QString::fromUtf16(Lied_auswaehlen));
    mnuTrack0->setObjectName(QStringLiteral("mnuTrack(0)"));
    mnuTrack0->setEnabled(false);
    m_trenner = mnuCD_Player->addSeparator();
    mnuAbbild = mnuCD_Player->addAction(QString());
    mnuAbbild->setObjectName(QStringLiteral("mnuCD_Player_Abbild"));
    connect(mnuAbbild, &QAction::triggered, this, &Tool_CD_Player::Abbild_waehlen);

    mnuCD_Player_Laufwerk = menue("mnuCD_Player_Laufwerk");
    mnuAbbild_Laufwerk = mnuCD_Player_Laufwerk->addAction(QString());
    mnuAbbild_Laufwerk->setObjectName(QStringLiteral("mnuCD_Player_Laufwerk_Abbild"));
    connect(mnuAbbild_Laufwerk, &QAction::triggered, this, &Tool_CD_Player::Abbild_waehlen);
}

void Tool_CD_Player::popup(QMenu* menue, QPushButton* knopf)
{
    menue->popup(knopf->mapToGlobal(QPoint(0, knopf->height())));
}

bool Tool_CD_Player::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(ereignis)->button() == Qt::RightButton) {
        if (objekt == cmdRepeat) {
            popup(mnuCD_Player_Repeat, cmdRepeat);
            return true;
        }
        if (objekt == cmdIntro) {
            popup(mnuCD_Player_Intro, cmdIntro);
            return true;
        }
        if (objekt == cmdEject) {
            popup(mnuCD_Player_Laufwerk, cmdEject);
            return true;
        }
    }
    return Modulfenster::eventFilter(objekt, ereignis);
}

void Tool_CD_Player::texte_setzen()
{
    const std::pair<QPushButton*, const char*> knoepfe[] = {
        {cmdAn, "cmdAn"},         {cmdAus, "cmdAus"},         {cmdPause, "cmdPause"},   {cmdStop, "cmdStop"},
        {cmdPrev, "cmdPrev"},     {cmdRew, "cmdRew"},         {cmdFwd, "cmdFwd"},       {cmdNext, "cmdNext"},
        {cmdRepeat, "cmdRepeat"}, {cmdProgram, "cmdProgram"}, {cmdIntro, "cmdIntro"},   {cmdShuffle, "cmdShuffle"},
        {cmdCDInfo, "cmdCDInfo"}, {cmdMute, "cmdMute"},       {cmdEject, "cmdEject"},   {cmdClose, "cmdClose"},
        {cmdPlay, "cmdPlay"}};
    for (const auto& [k, name] : knoepfe) {
        const QString n = QLatin1String(name);
        k->setText(knopfsymbol(text(n + QStringLiteral(".Caption"))));
        k->setToolTip(text(n + QStringLiteral(".ToolTipText")));
    }
    // The catalogue names the play button's tip twice over.
    cmdPlay->setToolTip(text(QStringLiteral("cmdPlay.cmdPlay.ToolTipText")));
    for (int i = 0; i < 10; ++i)
        cmdTrack[size_t(i)]->setText(text(QStringLiteral("cmd%1").arg(i + 1)));
    cmdTrackAnwahl->setText(text(QStringLiteral("cmdTrackAnwahl")));
    cmdVol_Pan->setToolTip(text(QStringLiteral("cmdVol_Pan.ToolTipText")));
    m_caption_vol = text(QStringLiteral("cmd_Vol"));
    m_caption_vol_minus = text(QStringLiteral("cmd_Vol_minus"));
    m_caption_vol_plus = text(QStringLiteral("cmd_Vol_plus"));
    m_caption_pan = text(QStringLiteral("cmd_Pan"));
    m_caption_pan_minus = text(QStringLiteral("cmd_Pan_minus"));
    m_caption_pan_plus = text(QStringLiteral("cmd_Pan_plus"));

    for (QLabel* l : {lbl_Display_Disc, lbl_Display_Mute, lbl_Display_Repeat, lbl_Display_Intro, lbl_Display_Shuffle,
                      lbl_Display_Program, lbl_Display_Play, lbl_Display_Pause, lbl_Display_Stop})
        l->setText(text(l->objectName() + QStringLiteral(".Caption")));
    // The language places four of the mode words.
    for (QLabel* l : {lbl_Display_Mute, lbl_Display_Shuffle, lbl_Display_Repeat, lbl_Display_Program}) {
        const int x = Sprachzahl(abschnitt, l->objectName() + QStringLiteral(".Left"));
        if (x > 0 && x < Display->width() - 10)
            l->move(x, l->y());
    }
    Bezeichner_lbl_Display_NO_DISC = text(QStringLiteral("lbl_Display_NO_DISC"));
    Bezeichner_lbl_Display_Repeat = text(QStringLiteral("lbl_Display_Repeat.Caption"));
    Bezeichner_lbl_Display_Repeat1 = text(QStringLiteral("lbl_Display_Repeat1.Caption"));
    Bezeichner_Mixer.Volume_vor_Wert = text(QStringLiteral("lbl_Display_Volume_vor_Wert"));
    Bezeichner_Mixer.Volume_nach_Wert = text(QStringLiteral("lbl_Display_Volume_nach_Wert"));
    Bezeichner_Mixer.Pan_0 = text(QStringLiteral("lbl_Display_Pan_0"));
    Bezeichner_Mixer.Pan_L_vor_Wert = text(QStringLiteral("lbl_Display_Pan_L_vor_Wert"));
    Bezeichner_Mixer.Pan_L_nach_Wert = text(QStringLiteral("lbl_Display_Pan_L_nach_Wert"));
    Bezeichner_Mixer.Pan_R_vor_Wert = text(QStringLiteral("lbl_Display_Pan_R_vor_Wert"));
    Bezeichner_Mixer.Pan_R_nach_Wert = text(QStringLiteral("lbl_Display_Pan_R_nach_Wert"));

    const std::pair<QAction*, const char*> eintraege[] = {
        {mnuRepeat_1, "mnuCD_Player_cmd_Repeat_1"},         {mnuRepeat_All, "mnuCD_Player_cmd_Repeat_All"},
        {mnuRepeat_aus, "mnuCD_Player_cmd_Repeat_aus"},     {mnuIntro_3, "mnuCD_Player_cmd_Intro_3_Sekunden"},
        {mnuIntro_5, "mnuCD_Player_cmd_Intro_5_Sekunden"},  {mnuIntro_10, "mnuCD_Player_cmd_Intro_10_Sekunden"},
        {mnuIntro_aus, "mnuCD_Player_cmd_Intro_aus"},       {mnuProgram_an, "mnuCD_Player_cmd_Program_an"},
        {mnuProgram_aus, "mnuCD_Player_cmd_Program_aus"},   {mnuProgram_edit, "mnuCD_Player_cmd_Program_edit"}};
    for (const auto& [a, name] : eintraege)
        a->setText(text(QLatin1String(name)));
    mnuAbbild->setText(text(QStringLiteral("mnuCD_Player_Abbild")));
    mnuAbbild_Laufwerk->setText(mnuAbbild->text());
    m_abbild_titel = Hotkey_entfernen(mnuAbbild->text());
    m_abbild_filter = text(QStringLiteral("Abbild_Filter"));

    for (QPushButton* k : std::as_const(m_knoepfe))
        Knopftext_einpassen(k, 6.75);
    Button_Status_Vol_Pan();
    if (m_logik.Mode_Power)
        Display_Show(m_logik.bPlaying ? 1 : 0);
}

void Tool_CD_Player::aktivieren()
{
    m_logik.CD_Player_View = true;
    Display_Show(m_logik.bPlaying ? 1 : 0);
}

void Tool_CD_Player::deaktivieren()
{
    m_logik.CD_Player_View = false;
}

// --- Timers ---

void Tool_CD_Player::Timer_CD_Player_Timer()
{
    m_logik.Timer_CD_Player();
    uhren_stellen();
}

void Tool_CD_Player::Timer_CD_Player_Position_Timer()
{
    m_logik.Timer_CD_Player_Position();
    uhren_stellen();
}

void Tool_CD_Player::Timer_CD_Player_Mute_Check_Timer()
{
    m_logik.Timer_CD_Player_Mute_Check();
    const int blinker = m_logik.mixer.Mute_Blinker_Intervall();
    if (blinker > 0) {
        if (!Timer_CD_Player_Mute_Blinker->isActive())
            Timer_CD_Player_Mute_Blinker->start(blinker);
    } else {
        Timer_CD_Player_Mute_Blinker->stop();
    }
    lbl_Display_Mute->setVisible(blinker > 0 ? m_logik.mixer.Mute_sichtbar() : true);
}

// The one-second timers run with the power on, the position timer only
// while a track plays: switched off, the player costs nothing.
void Tool_CD_Player::uhren_stellen()
{
    const auto stellen = [](QTimer* t, bool laufen) {
        if (laufen && !t->isActive())
            t->start();
        else if (!laufen && t->isActive())
            t->stop();
    };
    stellen(Timer_CD_Player, m_logik.Uhren_laufen());
    stellen(Timer_CD_Player_Mute_Check, m_logik.Uhren_laufen());
    stellen(Timer_CD_Player_Position, m_logik.Positionsuhr_laeuft());
    if (!m_logik.Uhren_laufen()) {
        Timer_CD_Player_Mute_Blinker->stop();
        Timer_CD_Player_Volume->stop();
        Timer_CD_Player_Pan->stop();
    }
}

void Tool_CD_Player::nach_klick()
{
    uhren_stellen();
    if (m_logik.Mode_Power)
        Display_Show(m_logik.bPlaying ? 1 : 0);
}

// --- Display ---

void Tool_CD_Player::aktiv(QWidget* w, bool an_)
{
    const Farbrolle rolle = an_ ? Farbrolle::DisplayText : Farbrolle::DisplayText2;
    if (Farbrolle_von(w) == rolle)
        return;
    Farbrolle_setzen(w, rolle);
    Skin_faerben(w);
}

void Tool_CD_Player::Display_Show(int flag)
{
    uhren_stellen();
    if (!m_logik.Mode_Power || !m_logik.CD_Player_View)
        return;
    CD_Player_Logik& l = m_logik;
    Display_Show_Modus();
    const bool disc = l.iTracks >= 1;
    if (!disc) {
        // The disc has gone: its windows close, its menu empties.
        if (m_info)
            m_info->schliessen(Schliessgrund::Programm);
        if (m_programm)
            m_programm->schliessen(Schliessgrund::Programm);
        Menue_Tracks_loeschen();
    } else if (l.DiscID != 0 && mnuTrack.size() != l.iTracks) {
        Menue_Tracks_fuellen();
    }
    Verfuegbare_Tracks_anzeigen();
    Marker_setzen();

    const bool spielt = l.bPlaying && !l.bPaused;
    for (QWidget* w : {static_cast<QWidget*>(lbl_Display_Play), static_cast<QWidget*>(lbl_Display_Play_Symbol),
                       static_cast<QWidget*>(lblDisplay)})
        aktiv(w, spielt);
    aktiv(lbl_Display_Pause, l.bPaused);
    aktiv(lbl_Display_Pause_Symbol, l.bPaused);
    aktiv(lbl_Display_Stop, !l.bPlaying);
    aktiv(lbl_Display_Stop_Symbol, !l.bPlaying);

    const CD_Anzeige a = l.Anzeige(flag, Bezeichner_lbl_Display_NO_DISC);
    for (int i = 0; i < 3; ++i) {
        // A time is rewritten only when it changes.
        if (lbl_Display_Tracks_Time_Info[size_t(i)]->text() != a.disc_zeiten.value(i))
            lbl_Display_Tracks_Time_Info[size_t(i)]->setText(a.disc_zeiten.value(i));
        if (lbl_Display_Track_Time_Info[size_t(i)]->text() != a.track_zeiten.value(i))
            lbl_Display_Track_Time_Info[size_t(i)]->setText(a.track_zeiten.value(i));
    }
    Display_Line_Tracks->resize(a.disc_balken, Display_Line_Tracks->height());
    Display_Line_Track->resize(a.track_balken, Display_Line_Track->height());

    if (!l.mixer.Volume_Anzeige && !l.mixer.Pan_Anzeige) {
        lblDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblDisplay->setText(a.text);
        lblDisplay->setToolTip(a.tip);
    }
    Vol_Pan_anzeigen();

    const CD_Knoepfe k = l.Knoepfe();
    cmdPlay->setEnabled(k.cmdPlay);
    cmdPause->setEnabled(k.cmdPause);
    cmdStop->setEnabled(k.cmdStop);
    cmdRew->setEnabled(k.cmdRew);
    cmdFwd->setEnabled(k.cmdFwd);
    cmdPrev->setEnabled(k.cmdPrev);
    cmdNext->setEnabled(k.cmdNext);
    cmdEject->setEnabled(k.cmdEject);
    cmdRepeat->setEnabled(k.Modusknoepfe);
    cmdIntro->setEnabled(k.Modusknoepfe);
    cmdShuffle->setEnabled(k.Modusknoepfe);
    // Disabled while their windows are open; closing them enables them.
    cmdProgram->setEnabled(k.Modusknoepfe && !m_programm);
    cmdCDInfo->setEnabled(k.Modusknoepfe && !m_info);
    cmdTrackAnwahl->setEnabled(k.cmdTrackAnwahl);
    for (int i = 0; i < 10; ++i)
        cmdTrack[size_t(i)]->setEnabled(k.Tracks.value(i));
    Button_Status_Vol_Pan();

    if (m_panel)
        m_panel->anzeigen();
}

void Tool_CD_Player::Verfuegbare_Tracks_anzeigen()
{
    const CD_Player_Logik& l = m_logik;
    for (int i = 1; i <= 15; ++i) {
        QLabel* nummer = lbl_Display_Track[size_t(i - 1)];
        const bool da = i <= l.iTracks && l.DiscID != 0 && l.playlist.Track_in_Playlist(i);
        aktiv(nummer, da);
        nummer->setToolTip(da && i < 15 ? l.cmbTracks.value(i) : QString());
    }
    for (int i = 1; i <= 10; ++i) {
        const bool da = i <= l.iTracks && l.playlist.Track_in_Playlist(i);
        cmdTrack[size_t(i - 1)]->setToolTip(da ? l.Tracks[i - 1].Name() : QString());
    }
    for (int i = 1; i <= int(mnuTrack.size()); ++i) {
        const bool da = i <= l.iTracks && l.playlist.Track_in_Playlist(i);
        if (i <= l.iTracks)
            mnuTrack[i - 1]->setText(menuetext(l.Tracks[i - 1].Name()));
        mnuTrack[i - 1]->setEnabled(da);
    }
    // Beyond the fifteenth the last label stands for the rest.
    bool rest = false;
    for (int i = 15; i <= l.iTracks; ++i)
        rest = rest || l.playlist.Track_in_Playlist(i);
    if (l.iTracks >= 15 && l.DiscID != 0)
        aktiv(lbl_Display_Track[14], rest);
}

void Tool_CD_Player::Marker_setzen()
{
    const int track = std::min(m_logik.iTrack, 15);
    if (m_logik.playlist.Playlist_Pos == 0 || track <= 0 || m_logik.iTracks < 1) {
        Shape_Display_Track_Marker->hide();
        return;
    }
    const QRect g = lbl_Display_Track[size_t(track - 1)]->geometry();
    Shape_Display_Track_Marker->setGeometry(g.x(), g.y(), g.width(), g.height() - 1);
    Shape_Display_Track_Marker->show();
    Shape_Display_Track_Marker->raise();
}

void Tool_CD_Player::Menue_Tracks_fuellen()
{
    Menue_Tracks_loeschen();
    for (int i = 1; i <= m_logik.iTracks; ++i) {
        auto* a = new QAction(menuetext(m_logik.cmbTracks.value(i)), mnuCD_Player);
        a->setObjectName(QStringLiteral("mnuTrack(%1)").arg(i));
        a->setData(i);
        connect(a, &QAction::triggered, this, [this, i] {
            m_logik.Track_waehlen(i);
            nach_klick();
        });
        mnuCD_Player->insertAction(m_trenner, a); // the tracks stand before the image entry
        mnuTrack.append(a);
    }
    mnuTrack0->setVisible(mnuTrack.isEmpty());
}

void Tool_CD_Player::Menue_Tracks_loeschen()
{
    while (!mnuTrack.isEmpty())
        delete mnuTrack.takeLast();
    mnuTrack0->setVisible(true);
}

void Tool_CD_Player::Display_Show_Modus()
{
    const CD_Player_Logik& l = m_logik;
    if (!l.Mode_Power || !l.CD_Player_View)
        return;
    const CD_Modi& m = l.modi;
    aktiv(lbl_Display_Disc, m.Mode_Program != an);
    aktiv(lbl_Display_Program, m.Mode_Program == an);
    const CD_Modi::Wiederholung w = m.wiederholung();
    lbl_Display_Repeat->setText(w == CD_Modi::Wiederholung::Alle ? Bezeichner_lbl_Display_Repeat
                                                                 : Bezeichner_lbl_Display_Repeat1);
    aktiv(lbl_Display_Repeat, w == CD_Modi::Wiederholung::Eins || w == CD_Modi::Wiederholung::Alle);
    aktiv(lbl_Display_Intro, m.Mode_Intro == an);
    aktiv(lbl_Display_Shuffle, m.Mode_Shuffle == an);
    aktiv(lbl_Display_Mute, l.mixer.Mode_Mute);

    // The entry of the state in force is checked and cannot be chosen again.
    const auto marke = [](QAction* a, bool in_kraft) {
        a->setChecked(in_kraft);
        a->setEnabled(!in_kraft);
    };
    marke(mnuRepeat_1, w == CD_Modi::Wiederholung::Eins);
    marke(mnuRepeat_All, w == CD_Modi::Wiederholung::Alle);
    marke(mnuRepeat_aus, w == CD_Modi::Wiederholung::Aus);
    const bool intro = m.Mode_Intro == an;
    marke(mnuIntro_3, intro && m.Mode_Intro_Sekunden == u"3");
    marke(mnuIntro_5, intro && m.Mode_Intro_Sekunden == u"5");
    marke(mnuIntro_10, intro && m.Mode_Intro_Sekunden == u"10");
    marke(mnuIntro_aus, !intro);
    const bool programm = m.Mode_Program == an;
    marke(mnuProgram_an, programm);
    marke(mnuProgram_edit, programm);
    marke(mnuProgram_aus, !programm);
    if (!l.playlist.Programm_vorhanden)
        mnuProgram_an->setEnabled(false);
}

void Tool_CD_Player::Vol_Pan_anzeigen()
{
    const CD_Mixer_Logik& m = m_logik.mixer;
    const auto stellen = [](QTimer* t, int ms) {
        if (ms <= 0)
            t->stop();
        else if (!t->isActive())
            t->start(ms);
    };
    stellen(Timer_CD_Player_Volume, m.Volume_Timer_Intervall());
    stellen(Timer_CD_Player_Pan, m.Pan_Timer_Intervall());
    if (!m_logik.Mode_Power || !m_logik.CD_Player_View)
        return;
    if (m.Volume_Anzeige || m.Pan_Anzeige) {
        lblDisplay->setAlignment(Qt::AlignCenter);
        lblDisplay->setText(m.Volume_Anzeige ? m.Volume_Text(Bezeichner_Mixer) : m.Pan_Text(Bezeichner_Mixer));
        lblDisplay->setToolTip(QString());
    } else if (lblDisplay->alignment() & Qt::AlignHCenter) {
        // The text's two seconds are over: the track line comes back.
        const CD_Anzeige a = m_logik.Anzeige(m_logik.bPlaying ? 1 : 0, Bezeichner_lbl_Display_NO_DISC);
        lblDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblDisplay->setText(a.text);
        lblDisplay->setToolTip(a.tip);
    }
}

void Tool_CD_Player::Button_Status_Vol_Pan()
{
    const bool volume = m_logik.modi.Mode_Pan != an;
    cmdVol_Pan->setText(volume ? m_caption_vol : m_caption_pan);
    cmdVol_Pan_Minus->setText(volume ? m_caption_vol_minus : m_caption_pan_minus);
    cmdVol_Pan_Plus->setText(volume ? m_caption_vol_plus : m_caption_pan_plus);
    for (QPushButton* k : {cmdVol_Pan, cmdVol_Pan_Minus, cmdVol_Pan_Plus})
        Knopftext_einpassen(k, 6.75);
    const bool strom = m_logik.Mode_Power;
    cmdVol_Pan->setEnabled(strom);
    cmdVol_Pan_Plus->setEnabled(strom && m_logik.mixer.plus_aktiv(volume));
    cmdVol_Pan_Minus->setEnabled(strom && m_logik.mixer.minus_aktiv(volume));
}

void Tool_CD_Player::Button_Status_anzeigen()
{
    const CD_Player_Logik& l = m_logik;
    const bool strom = l.Mode_Power;
    uhren_stellen();
    cmdAn->setEnabled(!strom);
    cmdAus->setEnabled(strom);
    for (QWidget* w : {static_cast<QWidget*>(Display_Line_Tracks), static_cast<QWidget*>(Display_Line_Track),
                       static_cast<QWidget*>(lblDisplay), static_cast<QWidget*>(lbl_Display_Tracks_Time_HG),
                       static_cast<QWidget*>(lbl_Display_Track_Time_HG)})
        w->setVisible(strom);
    if (!strom) {
        for (QPushButton* k : std::as_const(m_knoepfe))
            if (k != cmdAn)
                k->setEnabled(false);
        Shape_Display_Track_Marker->hide();
        for (QLabel* w : Display->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (Farbrolle_von(w) == Farbrolle::DisplayText)
                aktiv(w, false);
        lbl_Display_Mute->setVisible(true);
        return;
    }
    const bool disc = l.DiscID != 0;
    for (QPushButton* k : {cmdPlay, cmdRepeat, cmdProgram, cmdIntro, cmdShuffle, cmdCDInfo, cmdTrackAnwahl})
        k->setEnabled(disc);
    for (QPushButton* k : cmdTrack)
        k->setEnabled(disc);
    for (QPushButton* k : {cmdMute, cmdEject, cmdClose})
        k->setEnabled(true);
    Button_Status_Vol_Pan();
    if (l.CD_Player_View)
        Display_Show(l.bPlaying ? 1 : 0);
}

// --- Windows opened from the panel ---

void Tool_CD_Player::CD_Info_oeffnen()
{
    if (!m_info) {
        m_info = new Tool_CD_Player_CD_Info(this);
    }
    cmdCDInfo->setEnabled(false);
    m_info->show();
    m_info->activateWindow();
}

void Tool_CD_Player::CD_Info_geschlossen()
{
    m_info = nullptr; // it deletes itself once closed
    cmdCDInfo->setEnabled(m_logik.Knoepfe().Modusknoepfe);
}

void Tool_CD_Player::Program_Edit_oeffnen()
{
    cmdProgram->setEnabled(false);
    m_logik.mnuProgram_edit();
    if (!m_programm)
        m_programm = new Tool_CD_Player_Program(this);
    m_programm->fuellen();
    m_programm->show();
    m_programm->activateWindow();
}

void Tool_CD_Player::Program_geschlossen()
{
    m_programm = nullptr; // it deletes itself once closed
    m_logik.Programm_schliessen();
    cmdProgram->setEnabled(m_logik.Knoepfe().Modusknoepfe);
    nach_klick();
}

void Tool_CD_Player::Abbild_waehlen()
{
    plattform::Dateidialog_Anfrage anfrage;
    anfrage.besitzer = Host_Hauptfenster();
    anfrage.titel = m_abbild_titel;
    const QString bisher = plattform::Cd_Abbild_pfad();
    if (!bisher.isEmpty())
        anfrage.ordner = QFileInfo(bisher).absolutePath();
    anfrage.filter = {m_abbild_filter};
    const plattform::Dateidialog_Antwort antwort = plattform::Programm_Dialoge().dateidialog(anfrage);
    if (!antwort.bestaetigt || antwort.pfad.isEmpty())
        return;
    // The drive changes under the player: it stops and reads the new disc.
    m_logik.cmdStop();
    plattform::Cd_Abbild_waehlen(antwort.pfad);
    if (m_logik.Mode_Power)
        m_logik.CD_Init();
    nach_klick();
}

void Tool_CD_Player::beim_schliessen()
{
    for (QTimer* t : findChildren<QTimer*>())
        t->stop();
    if (m_info)
        m_info->schliessen(Schliessgrund::Programm);
    if (m_programm)
        m_programm->schliessen(Schliessgrund::Programm);
    if (m_panel)
        m_panel->schliessen(Schliessgrund::Programm);
    m_logik.entladen();
}

} // namespace plmk
