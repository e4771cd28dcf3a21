#include "Tool_CD_Player_CD_Info.h"

#include "Tool_CD_Player.h"
#include "cd_fensterplatz.h"

#include "Fensterfuehrung.h"
#include "Mod_Platz.h"
#include "Mod_Schrift.h"
#include "Mod_Skin.h"
#include "Mod_Sprache.h"
#include "Mod_Steuerelemente.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace plmk {

namespace {
const QString infofenster = QStringLiteral("Tool_CD_Player_CD_Info");

// Twips a left edge may take from the language file, within the window.
int linke_kante(const char* schluessel, int vorgabe)
{
    const int x = Sprachzahl(infofenster, QLatin1String(schluessel));
    return x > 0 && x < 4000 ? x : vorgabe;
}
} // namespace

Tool_CD_Player_CD_Info::Tool_CD_Player_CD_Info(Tool_CD_Player* player)
    : Fenster(infofenster, Textziel::Modul, nullptr, Qt::Window), m_player(player)
{
    setAttribute(Qt::WA_DeleteOnClose);
    Farbrolle_setzen(this, Farbrolle::Fenster);
    const auto rahmen = [this](const char* name) {
        auto* f = new QGroupBox(this);
        f->setObjectName(QString::fromLatin1(name));
        Farbrolle_setzen(f, Farbrolle::Fenster);
        return f;
    };
    // A long word of a language is painted smaller rather than run into its box.
    const auto beschriftung = [](QWidget* eltern, const char* name) {
        QLabel* l = new Passzeile(eltern);
        l->setObjectName(QString::fromLatin1(name));
        Farbrolle_setzen(l, Farbrolle::Beschriftung);
        return l;
    };
    const auto feld = [](QWidget* eltern, const char* name) {
        auto* t = new QLineEdit(eltern);
        t->setObjectName(QString::fromLatin1(name));
        Farbrolle_setzen(t, Farbrolle::Feld);
        return t;
    };
    frame_Disc = rahmen("frame_Disc");
    lbl_Disc_Titel = beschriftung(frame_Disc, "lbl_Disc_Titel");
    tb_Titel = feld(frame_Disc, "tb_Titel");
    lbl_Interpret = beschriftung(frame_Disc, "lbl_Interpret");
    tb_Interpret = feld(frame_Disc, "tb_Interpret");
    lbl_Jahr = beschriftung(frame_Disc, "lbl_Jahr");
    tb_Jahr = feld(frame_Disc, "tb_Jahr");
    tb_Jahr->setPlaceholderText(QStringLiteral("0000"));
    lbl_Kategorie = beschriftung(frame_Disc, "lbl_Kategorie");
    tb_Kategorie = feld(frame_Disc, "tb_Kategorie");
    lbl_Copyright = beschriftung(frame_Disc, "lbl_Copyright");
    tb_Copyright = feld(frame_Disc, "tb_Copyright");
    lbl_Disc_Kommentar = beschriftung(frame_Disc, "lbl_Disc_Kommentar");
    tb_Kommentar = feld(frame_Disc, "tb_Kommentar");

    frame_Tracks = rahmen("frame_Tracks");
    List_Track_Info = new QListWidget(frame_Tracks);
    List_Track_Info->setObjectName(QStringLiteral("List_Track_Info"));
    Farbrolle_setzen(List_Track_Info, Farbrolle::Feld);
    lbl_Track_Titel = beschriftung(frame_Tracks, "lbl_Track_Titel");
    tb_Track_Titel = feld(frame_Tracks, "tb_Track_Titel");
    lbl_Track_Kommentar = beschriftung(frame_Tracks, "lbl_Track_Kommentar");
    tb_Track_Kommentar = feld(frame_Tracks, "tb_Track_Kommentar");
    for (QWidget* w : findChildren<QWidget*>())
        w->setFont(Tahoma(8.25));

    // Each disc box writes its whole text to its key as it is typed.
    const std::pair<QLineEdit*, const char*> disc[] = {{tb_Titel, "Titel"},         {tb_Interpret, "Interpret"},
                                                        {tb_Jahr, "Jahr"},           {tb_Kategorie, "Kategorie"},
                                                        {tb_Copyright, "Copyright"}, {tb_Kommentar, "Kommentar"}};
    for (const auto& [box, schluessel] : disc) {
        const QString s = QLatin1String(schluessel);
        connect(box, &QLineEdit::textEdited, this, [this, s](const QString& t) {
            if (m_player)
                m_player->logik().info.Disc_Wert_setzen(s, t);
        });
    }
    connect(List_Track_Info, &QListWidget::currentRowChanged, this, &Tool_CD_Player_CD_Info::Track_zeigen);
    connect(tb_Track_Titel, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int track = aktueller_track();
        if (!m_player || track < 1)
            return; // no track chosen: nothing changes
        CD_Player_Logik& l = m_player->logik();
        l.Track_Titel_setzen(track, t);
        if (QListWidgetItem* zeile = List_Track_Info->item(Aktueller_Index))
            zeile->setText(l.playlist.List_TrackList.value(track).text);
        l.info.Track_Kommentar_setzen(track, tb_Track_Kommentar->text());
    });
    connect(tb_Track_Kommentar, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int track = aktueller_track();
        if (m_player && track >= 1)
            m_player->logik().info.Track_Kommentar_setzen(track, t);
    });

    resize(px(5005), px(5505));
    Fensterplatz_laden(this, infofenster, QSize(px(5005), px(5505)));
    Nebenfenster_einrichten(this); // every change is stored as typed: Escape and Enter close it
    laden();
    anordnen();
    fuellen();
}

void Tool_CD_Player_CD_Info::texte_setzen()
{
    setWindowTitle(text(QStringLiteral("Tool_CD_Player_CD_Info.Caption")));
    frame_Disc->setTitle(text(QStringLiteral("frame_Disc.Caption")));
    frame_Tracks->setTitle(text(QStringLiteral("frame_Tracks.Caption")));
    for (QLabel* l : {lbl_Disc_Titel, lbl_Interpret, lbl_Jahr, lbl_Kategorie, lbl_Copyright, lbl_Disc_Kommentar,
                      lbl_Track_Titel, lbl_Track_Kommentar})
        l->setText(text(l->objectName() + QStringLiteral(".Caption")));
    anordnen();
}

void Tool_CD_Player_CD_Info::anordnen()
{
    const int b = twips(width());
    const int h = twips(height());
    const int titel_links = linke_kante("tb_Titel.Left", 1100);
    const int kategorie_links = linke_kante("tb_Kategorie.Left", 2600);
    const int track_links = linke_kante("tb_Track_Titel.Left", 1200);

    const int rahmen_links = 120;
    const int rahmen_breite = b - rahmen_links - 265;
    const int disc_oben = 60;
    frame_Disc->setGeometry(px(rahmen_links, disc_oben, rahmen_breite, 2280));
    const int feld_breite = rahmen_breite - titel_links - 290;
    const auto reihe = [&](QLabel* l, QLineEdit* t, int y, int links, int breite) {
        l->setGeometry(px(90, y + 30, links - 150, 255));
        t->setGeometry(px(links, y, breite, 300));
    };
    reihe(lbl_Disc_Titel, tb_Titel, 300, titel_links, feld_breite);
    reihe(lbl_Interpret, tb_Interpret, 690, titel_links, feld_breite);
    // The year box is short; the genre stands beside it.
    reihe(lbl_Jahr, tb_Jahr, 1080, titel_links, 700);
    lbl_Kategorie->setGeometry(px(titel_links + 650 + 120, 1110, kategorie_links - titel_links - 650 - 180, 255));
    tb_Kategorie->setGeometry(px(kategorie_links, 1080, rahmen_breite - kategorie_links - 290, 300));
    reihe(lbl_Copyright, tb_Copyright, 1470, titel_links, feld_breite);
    reihe(lbl_Disc_Kommentar, tb_Kommentar, 1860, titel_links, feld_breite);

    const int tracks_oben = disc_oben + 2280 + 60;
    const int tracks_hoehe = h - tracks_oben - 665;
    frame_Tracks->setGeometry(px(rahmen_links, tracks_oben, rahmen_breite, tracks_hoehe));
    List_Track_Info->setGeometry(px(120, 300, rahmen_breite - 120 - 290, tracks_hoehe - 300 - 1180));
    // The track's boxes keep their distance from the window's bottom.
    const int titel_oben = h - tracks_oben - 1710;
    reihe(lbl_Track_Titel, tb_Track_Titel, titel_oben - 30, track_links, rahmen_breite - track_links - 290);
    reihe(lbl_Track_Kommentar, tb_Track_Kommentar, titel_oben + 330, track_links, rahmen_breite - track_links - 290);
}

void Tool_CD_Player_CD_Info::fuellen()
{
    Aktueller_Index = -1;
    if (!m_player)
        return;
    CD_Player_Logik& l = m_player->logik();
    if (!l.info.zugaenglich())
        return; // power off or no disc: empty boxes
    const std::pair<QLineEdit*, const char*> disc[] = {{tb_Titel, "Titel"},         {tb_Interpret, "Interpret"},
                                                        {tb_Jahr, "Jahr"},           {tb_Kategorie, "Kategorie"},
                                                        {tb_Copyright, "Copyright"}, {tb_Kommentar, "Kommentar"}};
    for (const auto& [box, schluessel] : disc)
        box->setText(l.info.Disc_Wert(QLatin1String(schluessel)));
    const QSignalBlocker sperre(List_Track_Info);
    List_Track_Info->clear();
    for (int i = 1; i < l.playlist.List_TrackList.size(); ++i) {
        auto* zeile = new QListWidgetItem(l.playlist.List_TrackList[i].text, List_Track_Info);
        zeile->setData(Qt::UserRole, l.playlist.List_TrackList[i].track);
    }
    List_Track_Info->setCurrentRow(-1);
}

int Tool_CD_Player_CD_Info::aktueller_track() const
{
    const QListWidgetItem* zeile = List_Track_Info->item(Aktueller_Index);
    return zeile ? zeile->data(Qt::UserRole).toInt() : 0;
}

void Tool_CD_Player_CD_Info::Track_zeigen(int zeile)
{
    Aktueller_Index = zeile;
    const int track = aktueller_track();
    if (!m_player || track < 1)
        return;
    const CD_Player_Logik& l = m_player->logik();
    // Showing a track writes nothing.
    tb_Track_Titel->setText(l.playlist.List_TrackList_Clean.value(track).text);
    tb_Track_Kommentar->setText(l.info.Track_Kommentar(track));
}

void Tool_CD_Player_CD_Info::resizeEvent(QResizeEvent* ereignis)
{
    Fenster::resizeEvent(ereignis);
    anordnen();
}

void Tool_CD_Player_CD_Info::beim_schliessen()
{
    Fensterplatz_speichern(this, infofenster);
    if (m_player)
        m_player->CD_Info_geschlossen();
}

} // namespace plmk
