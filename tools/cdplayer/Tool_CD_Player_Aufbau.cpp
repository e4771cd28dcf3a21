// The CD player's panel as it is built: the display with its words, track
// numbers and time bars, and the rows of buttons, with their object names
// and places. What they do is wired in Tool_CD_Player.cpp.

#include "Tool_CD_Player.h"

#include "Mod_Platz.h"
#include "Mod_Skin.h"
#include "Mod_Steuerelemente.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace plmk {

namespace {

// Twips from display pixels: the display is laid out in pixels.
constexpr int tw(int pixel)
{
    return pixel * twips_pro_pixel;
}

// A progress line of the display, painted in its text colour.
class Anzeigelinie : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), palette().color(QPalette::WindowText));
    }
};

// The frame round the current track's number.
class Markerrahmen : public QWidget {
public:
    explicit Markerrahmen(QWidget* eltern) : QWidget(eltern) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

void Tool_CD_Player::display_anlegen()
{
    QWidget* c = container();
    Display = Anzeigefeld(c, "Display", tw(5), tw(4), tw(111), tw(120), Farbrolle::Display);

    // The words of the display, 10 pixels high: the modes in two lines, then
    // the transport state with its symbols (centred).
    struct Wort {
        QLabel* Tool_CD_Player::*feld;
        const char* name;
        int x, y, breite;
        bool mitte;
    };
    static const Wort woerter[] = {
        {&Tool_CD_Player::lbl_Display_Disc, "lbl_Display_Disc", 2, 2, 26, false},
        {&Tool_CD_Player::lbl_Display_Mute, "lbl_Display_Mute", 29, 2, 30, false},
        {&Tool_CD_Player::lbl_Display_Repeat, "lbl_Display_Repeat", 60, 2, 49, false},
        {&Tool_CD_Player::lbl_Display_Intro, "lbl_Display_Intro", 2, 12, 26, false},
        {&Tool_CD_Player::lbl_Display_Shuffle, "lbl_Display_Shuffle", 29, 12, 30, false},
        {&Tool_CD_Player::lbl_Display_Program, "lbl_Display_Program", 60, 12, 49, false},
        {&Tool_CD_Player::lbl_Display_Play_Symbol, "lbl_Display_Play_Symbol", 2, 24, 9, true},
        {&Tool_CD_Player::lbl_Display_Play, "lbl_Display_Play", 13, 24, 21, false},
        {&Tool_CD_Player::lbl_Display_Pause_Symbol, "lbl_Display_Pause_Symbol", 36, 24, 11, true},
        {&Tool_CD_Player::lbl_Display_Pause, "lbl_Display_Pause", 49, 24, 27, false},
        {&Tool_CD_Player::lbl_Display_Stop_Symbol, "lbl_Display_Stop_Symbol", 78, 24, 9, true},
        {&Tool_CD_Player::lbl_Display_Stop, "lbl_Display_Stop", 89, 24, 20, false},
    };
    const auto wort = [this](const char* name, int x, int y, int b, bool mitte) {
        const Qt::Alignment a = mitte ? Qt::Alignment(Qt::AlignCenter) : Qt::AlignLeft | Qt::AlignVCenter;
        return Anzeigefeld(Display, name, tw(x), tw(y), tw(b), tw(10), Farbrolle::DisplayText2, 6, a);
    };
    for (const Wort& w : woerter)
        this->*w.feld = wort(w.name, w.x, w.y, w.breite, w.mitte);
    lbl_Display_Play_Symbol->setText(QStringLiteral("\u25B6"));
    lbl_Display_Pause_Symbol->setText(QStringLiteral("\u25A0"));
    lbl_Display_Stop_Symbol->setText(QStringLiteral("\u25A0"));
    // The pause symbol is the block cut into two bars by two short lines in
    // the display's background, whichever colour the block has.
    for (int i = 0; i < 2; ++i) {
        auto* strich = new Anzeigelinie(Display);
        strich->setObjectName(QStringLiteral("Line_Display_Pause_Symbol(%1)").arg(i + 1));
        strich->setGeometry(41 + i, 25, 1, 8);
        Farbrolle_setzen(strich, Farbrolle::DisplayLinieHintergrund);
    }

    // Fifteen track numbers in three rows of five; the last stands for more.
    for (int i = 0; i < 15; ++i) {
        const QByteArray name = "lbl_Display_Track(" + QByteArray::number(i + 1) + ')';
        QLabel* l = wort(name.constData(), 2 + (i % 5) * 21, 36 + (i / 5) * 10, 21, true);
        l->setText(i < 14 ? QString::number(i + 1) : QStringLiteral("..."));
        lbl_Display_Track[size_t(i)] = l;
    }
    Shape_Display_Track_Marker = new Markerrahmen(Display);
    Shape_Display_Track_Marker->setObjectName(QStringLiteral("Shape_Display_Track_Marker"));
    Farbrolle_setzen(Shape_Display_Track_Marker, Farbrolle::DisplayLinie);
    Shape_Display_Track_Marker->hide();

    // Two time bars, each with its progress line below: the disc's, the track's.
    const auto zeitreihe = [this](const char* hg, const char* info, const char* linie, int y, std::array<QLabel*, 3>& zeiten,
                                  QWidget*& strich) {
        QLabel* balken = Anzeigefeld(Display, hg, tw(2), tw(y), tw(107), tw(10), Farbrolle::DisplayBalken);
        const Qt::Alignment ausrichtung[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter,
                                             Qt::AlignRight | Qt::AlignVCenter};
        for (int i = 0; i < 3; ++i) {
            const QByteArray name = info + QByteArray::number(i + 1);
            zeiten[size_t(i)] = Anzeigefeld(balken, name.constData(), tw(1 + i * 35), 0, tw(35), tw(10),
                                            Farbrolle::DisplayInvers, 6, ausrichtung[i]);
        }
        strich = new Anzeigelinie(Display);
        strich->setObjectName(QString::fromLatin1(linie));
        strich->setGeometry(10, y + 11, 0, 2);
        Farbrolle_setzen(strich, Farbrolle::DisplayLinie);
        return balken;
    };
    lbl_Display_Tracks_Time_HG = zeitreihe("lbl_Display_Tracks_Time_HG", "lbl_Display_Tracks_Time_Info",
                                           "Display_Line_Tracks", 68, lbl_Display_Tracks_Time_Info, Display_Line_Tracks);
    lbl_Display_Track_Time_HG = zeitreihe("lbl_Display_Track_Time_HG", "lbl_Display_Track_Time_Info",
                                          "Display_Line_Track", 83, lbl_Display_Track_Time_Info, Display_Line_Track);

    lblDisplay = Anzeigefeld(Display, "lblDisplay", tw(2), tw(98), tw(107), tw(20), Farbrolle::DisplayText2, 9.75,
                             Qt::AlignRight | Qt::AlignVCenter);
    lblDisplay->setText(QStringLiteral("[00] <00:00>"));
}

void Tool_CD_Player::knoepfe_anlegen()
{
    // The buttons in rows of 16 pixels, 17 apart, from the display's foot;
    // the ten track buttons take rows 6 and 7.
    struct Knopf {
        QPushButton* Tool_CD_Player::*knopf;
        const char* name;
        int x, reihe, breite;
    };
    using T = Tool_CD_Player;
    static const Knopf vor_den_tracks[] = {
        {&T::cmdAn, "cmdAn", 4, 0, 56},           {&T::cmdAus, "cmdAus", 61, 0, 56},
        {&T::cmdPlay, "cmdPlay", 4, 1, 37},       {&T::cmdPause, "cmdPause", 42, 1, 37},
        {&T::cmdStop, "cmdStop", 80, 1, 37},      {&T::cmdPrev, "cmdPrev", 4, 2, 28},
        {&T::cmdRew, "cmdRew", 33, 2, 28},        {&T::cmdFwd, "cmdFwd", 62, 2, 27},
        {&T::cmdNext, "cmdNext", 90, 2, 27},      {&T::cmdRepeat, "cmdRepeat", 4, 3, 56},
        {&T::cmdProgram, "cmdProgram", 61, 3, 56}, {&T::cmdIntro, "cmdIntro", 4, 4, 56},
        {&T::cmdShuffle, "cmdShuffle", 61, 4, 56}, {&T::cmdCDInfo, "cmdCDInfo", 4, 5, 56},
        {&T::cmdMute, "cmdMute", 61, 5, 56},
    };
    static const Knopf nach_den_tracks[] = {
        {&T::cmdVol_Pan, "cmdVol_Pan", 4, 8, 56},         {&T::cmdVol_Pan_Minus, "cmdVol_Pan_Minus", 61, 8, 28},
        {&T::cmdVol_Pan_Plus, "cmdVol_Pan_Plus", 90, 8, 27}, {&T::cmdEject, "cmdEject", 4, 9, 45},
        {&T::cmdClose, "cmdClose", 50, 9, 45},            {&T::cmdTrackAnwahl, "cmdTrackAnwahl", 96, 9, 21},
    };
    QWidget* c = container();
    const auto knopf = [&](const char* name, int x, int reihe, int b) {
        QPushButton* k = Schaltflaeche(c, name, tw(x), tw(127 + reihe * 17), tw(b), tw(16));
        m_knoepfe.append(k);
        return k;
    };
    for (const Knopf& k : vor_den_tracks)
        this->*k.knopf = knopf(k.name, k.x, k.reihe, k.breite);
    for (int i = 0; i < 10; ++i) {
        const QByteArray name = "cmd" + QByteArray::number(i + 1);
        cmdTrack[size_t(i)] = knopf(name.constData(), 4 + (i % 5) * 23, 6 + i / 5, 22);
    }
    for (const Knopf& k : nach_den_tracks)
        this->*k.knopf = knopf(k.name, k.x, k.reihe, k.breite);
}

} // namespace plmk
