#include "Tool_CD_Player_Control_Panel.h"

#include "Tool_CD_Player.h"

#include "Fensterfuehrung.h"
#include "Mod_Host.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Schrift.h"
#include "Mod_Skin.h"
#include "cdlaufwerk.h"
#include "cd_mischer.h"

#include <QLabel>
#include <QListWidget>

namespace plmk {

namespace {
void fuellen(QListWidget* w, const CD_Liste& liste)
{
    QStringList zeilen;
    for (const CD_Listeneintrag& e : liste)
        zeilen.append(QStringLiteral("%1  %2").arg(e.track).arg(e.text));
    QStringList bisher;
    for (int i = 0; i < w->count(); ++i)
        bisher.append(w->item(i)->text());
    if (bisher == zeilen)
        return;
    w->clear();
    for (int i = 0; i < liste.size(); ++i) {
        auto* z = new QListWidgetItem(zeilen[i], w);
        z->setData(Qt::UserRole, liste[i].track);
    }
}
} // namespace

Tool_CD_Player_Control_Panel::Tool_CD_Player_Control_Panel(Tool_CD_Player* player)
    : Fenster(QStringLiteral("Tool_CD_Player_Control_Panel"), Textziel::Modul, nullptr, Qt::Window), m_player(player)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tool_CD_Player_Control_Panel"));
    Farbrolle_setzen(this, Farbrolle::Fenster);
    List_DiscList = liste("List_DiscList", 0);
    List_Program_Edit = liste("List_Program_Edit", 1);
    List_Program = liste("List_Program", 2);
    List_Shuffle = liste("List_Shuffle", 3);
    List_ProgramShuffle = liste("List_ProgramShuffle", 4);
    List_Playlist = liste("List_Playlist", 5);
    lbl_Werte = new QLabel(this);
    lbl_Werte->setObjectName(QStringLiteral("lbl_Werte"));
    lbl_Werte->setGeometry(8, 208, 6 * 130 - 8, 200);
    lbl_Werte->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_Werte->setWordWrap(true);
    lbl_Werte->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Farbrolle_setzen(lbl_Werte, Farbrolle::Beschriftung);
    for (QWidget* w : findChildren<QWidget*>())
        w->setFont(Tahoma(8.25));
    setFixedSize(6 * 130 + 8, 416);
    // A click on an entry of the disc, program or random lists tells its track.
    for (QListWidget* w : {List_DiscList, List_Program, List_Shuffle, List_ProgramShuffle})
        connect(w, &QListWidget::itemClicked, this, [this](QListWidgetItem* z) {
            Meldungsfenster_zeigen(m_meldung, QStringLiteral("Tool_CD_Player_Control_Panel_Msgbox"),
                                   windowTitle(), z->data(Qt::UserRole).toString());
        });
    Nebenfenster_einrichten(this); // Escape and Enter close it
    laden();
    anzeigen();
}

QListWidget* Tool_CD_Player_Control_Panel::liste(const char* name, int spalte)
{
    auto* titel = new QLabel(QString::fromLatin1(name), this);
    titel->setGeometry(8 + spalte * 130, 4, 122, 18);
    Farbrolle_setzen(titel, Farbrolle::Beschriftung);
    auto* w = new QListWidget(this);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(8 + spalte * 130, 24, 122, 180);
    Farbrolle_setzen(w, Farbrolle::Feld);
    return w;
}

void Tool_CD_Player_Control_Panel::anzeigen()
{
    if (!m_player)
        return;
    const CD_Player_Logik& l = m_player->logik();
    fuellen(List_DiscList, l.playlist.List_DiscList);
    CD_Liste edit;
    for (const CD_Programmzeile& z : l.programm.zeilen)
        edit.append({QStringLiteral("%1 %2").arg(z.an ? u'x' : u' ').arg(l.cmbTracks.value(z.track)), z.track});
    fuellen(List_Program_Edit, edit);
    fuellen(List_Program, l.playlist.List_Program);
    fuellen(List_Shuffle, l.playlist.List_Shuffle);
    fuellen(List_ProgramShuffle, l.playlist.List_ProgramShuffle);
    fuellen(List_Playlist, l.playlist.List_Playlist);

    const CD_Modi& m = l.modi;
    const CD_Mixer_Logik& x = l.mixer;
    QStringList werte;
    werte << QStringLiteral("Mode_Power %1   Mode_Nr %2   RepeatOn %3 Repeat1 %4 RepeatAll %5 Program %6 Intro %7 (%8 s) "
                            "Shuffle %9")
                 .arg(an_aus(l.Mode_Power))
                 .arg(l.Mode_Nr)
                 .arg(m.Mode_RepeatOn, m.Mode_Repeat1, m.Mode_RepeatAll, m.Mode_Program, m.Mode_Intro,
                      m.Mode_Intro_Sekunden, m.Mode_Shuffle);
    QStringList teile;
    for (qint64 w : l.DiscID_Werte)
        teile << QString::number(w);
    werte << QStringLiteral("DiscID %1 = %2").arg(l.DiscID).arg(teile.join(QStringLiteral(" + ")));
    const qint64 ende = l.iTrack >= 1 && l.iTrack <= l.Tracks.size()
                            ? l.Tracks[l.iTrack - 1].lStart + l.Tracks[l.iTrack - 1].lLength
                            : 0;
    werte << QStringLiteral("iTracks %1   iTrack %2   lTotalLength %3   position %4   end of track %5   Playlist_Pos %6")
                 .arg(l.iTracks)
                 .arg(l.iTrack)
                 .arg(l.lTotalLength)
                 .arg(plattform::Programm_Cdlaufwerk().stand().position_ms)
                 .arg(ende)
                 .arg(l.playlist.Playlist_Pos);
    werte << QStringLiteral("mixer %1   left %2 right %3 of %4   volume %5 %   L %6 % R %7 %   Mode_Mute %8")
                 .arg(CD_Mixer_Logik::Linie_da() ? QStringLiteral("CD audio line") : QStringLiteral("none"))
                 .arg(x.Vol_Left)
                 .arg(x.Vol_Right)
                 .arg(x.Channel_Max)
                 .arg(x.Volume_Prozent)
                 .arg(x.Bal_Links)
                 .arg(x.Bal_Rechts)
                 .arg(an_aus(x.Mode_Mute));
    const QString abbild = plattform::Cd_Abbild_pfad();
    if (!abbild.isEmpty())
        werte << QStringLiteral("image %1").arg(abbild);
    const QString problem = plattform::Cd_Abbild_Problem();
    if (!problem.isEmpty())
        werte << problem;
    lbl_Werte->setText(werte.join(u'\n'));
}

} // namespace plmk
