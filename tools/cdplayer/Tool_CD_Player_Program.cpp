#include "Tool_CD_Player_Program.h"

#include "Tool_CD_Player.h"
#include "cd_fensterplatz.h"

#include "Mod_Main_Einstellungen.h"
#include "Fensterfuehrung.h"
#include "Mod_Platz.h"
#include "Mod_Schrift.h"
#include "Mod_Skin.h"
#include "Mod_Sprache.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>

namespace plmk {

namespace {
const QString programmfenster = QStringLiteral("Tool_CD_Player_Program");
const QString textabschnitt = QStringLiteral("Tool_CD_Player_CD_Program");
constexpr int listen_oben = 120; // twips
} // namespace

Tool_CD_Player_Program::Tool_CD_Player_Program(Tool_CD_Player* player)
    : Fenster(programmfenster, Textziel::Modul, nullptr, Qt::Window), m_player(player)
{
    setAttribute(Qt::WA_DeleteOnClose);
    Farbrolle_setzen(this, Farbrolle::Fenster);
    List_Program_Edit = new QListWidget(this);
    List_Program_Edit->setObjectName(QStringLiteral("List_Program_Edit"));
    Farbrolle_setzen(List_Program_Edit, Farbrolle::Feld);
    List_Program_Edit->viewport()->installEventFilter(this);
    const auto knopf = [this](const char* name) {
        auto* k = new QPushButton(this);
        k->setObjectName(QString::fromLatin1(name));
        Farbrolle_setzen(k, Farbrolle::Knopf);
        return k;
    };
    cmd_hoch = knopf("cmd_hoch");
    cmd_runter = knopf("cmd_runter");
    cmd_neu = knopf("cmd_neu");
    cmd_hoch->setText(QStringLiteral("\u25B2"));
    cmd_runter->setText(QStringLiteral("\u25BC"));
    for (QWidget* w : findChildren<QWidget*>())
        w->setFont(Tahoma(8.25));

    connect(List_Program_Edit, &QListWidget::itemChanged, this, [this](QListWidgetItem* eintrag) {
        if (m_fuellt || !m_player)
            return;
        const int zeile = List_Program_Edit->row(eintrag);
        m_player->logik().Programm_ankreuzen(zeile, eintrag->checkState() == Qt::Checked);
    });
    connect(List_Program_Edit, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (m_fuellt || !m_player || zeile < 0)
            return;
        m_player->logik().Programm_auswaehlen(zeile);
        Pfeile_freigeben();
    });
    const auto bewegen = [this](void (CD_Player_Logik::*tun)()) {
        if (!m_player)
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        (m_player->logik().*tun)();
        fuellen();
        QApplication::restoreOverrideCursor();
    };
    connect(cmd_hoch, &QPushButton::clicked, this, [bewegen] { bewegen(&CD_Player_Logik::Programm_hoch); });
    connect(cmd_runter, &QPushButton::clicked, this, [bewegen] { bewegen(&CD_Player_Logik::Programm_runter); });
    connect(cmd_neu, &QPushButton::clicked, this, [bewegen] { bewegen(&CD_Player_Logik::Programm_neu); });

    resize(px(3600), px(4500));
    Fensterplatz_laden(this, programmfenster, QSize(px(2050), px(3800)));
    const double mitte = listen_oben + (twips(height()) - 1120) / 2.0;
    Button_Pos = Einstellung(programmfenster, QStringLiteral("Button_Pos"), QString::number(std::lround(mitte))).toDouble();
    Nebenfenster_einrichten(this); // Escape and Enter close it
    laden();
    anordnen();
    fuellen();
}

void Tool_CD_Player_Program::texte_setzen()
{
    const auto text = [](const char* schluessel) { return Sprachtext(textabschnitt, QLatin1String(schluessel)); };
    setWindowTitle(text("Tool_CD_Player_Program.Caption"));
    cmd_neu->setText(text("cmd_Neu.Caption"));
    cmd_neu->setToolTip(text("cmd_Neu.ToolTipText"));
    cmd_hoch->setToolTip(text("cmd_Hoch.ToolTipText"));
    cmd_runter->setToolTip(text("cmd_Runter.ToolTipText"));
}

void Tool_CD_Player_Program::fuellen()
{
    if (!m_player)
        return;
    const CD_Player_Logik& l = m_player->logik();
    m_fuellt = true;
    List_Program_Edit->clear();
    for (const CD_Programmzeile& z : l.programm.zeilen) {
        const QString name = z.track >= 1 && z.track <= l.Tracks.size() ? l.Tracks[z.track - 1].Name() : QString();
        auto* eintrag = new QListWidgetItem(name, List_Program_Edit);
        eintrag->setData(Qt::UserRole, z.track);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
        eintrag->setCheckState(z.an ? Qt::Checked : Qt::Unchecked);
    }
    List_Program_Edit->setCurrentRow(l.programm.ListIndex);
    m_fuellt = false;
    Pfeile_freigeben();
}

void Tool_CD_Player_Program::Pfeile_freigeben()
{
    if (!m_player)
        return;
    const CD_Programm& p = m_player->logik().programm;
    cmd_hoch->setEnabled(p.hoch_moeglich());
    cmd_runter->setEnabled(p.runter_moeglich());
}

void Tool_CD_Player_Program::anordnen()
{
    const int b = twips(width());
    const int h = twips(height());
    List_Program_Edit->setGeometry(px(120, listen_oben, b - 725, h - 1120));
    cmd_neu->setGeometry(px(b - 1575, h - 940, 1455, 375));
    Pfeile_setzen(Button_Pos);
}

void Tool_CD_Player_Program::Pfeile_setzen(double y)
{
    // The up arrow stays below the list's top, the down arrow (480 lower)
    // above its bottom.
    const int liste_unten = listen_oben + twips(List_Program_Edit->height());
    y = std::min(y, double(liste_unten - 480 - 450 + 425));
    y = std::max(y, double(listen_oben + 425));
    Button_Pos = y;
    const int links = twips(width()) - 500;
    const int oben = int(std::lround(y)) - 425;
    cmd_hoch->setGeometry(px(links, oben, 375, 450));
    cmd_runter->setGeometry(px(links, oben + 480, 375, 450));
}

void Tool_CD_Player_Program::resizeEvent(QResizeEvent* ereignis)
{
    Fenster::resizeEvent(ereignis);
    anordnen();
}

bool Tool_CD_Player_Program::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The arrows follow the mouse to the row pressed.
    if (objekt == List_Program_Edit->viewport() && ereignis->type() == QEvent::MouseButtonPress) {
        const QPoint im_fenster = List_Program_Edit->viewport()->mapTo(this, static_cast<QMouseEvent*>(ereignis)->position().toPoint());
        Pfeile_setzen(twips(im_fenster.y()));
    }
    return Fenster::eventFilter(objekt, ereignis);
}

void Tool_CD_Player_Program::beim_schliessen()
{
    Fensterplatz_speichern(this, programmfenster);
    Einstellung_setzen(programmfenster, QStringLiteral("Button_Pos"), QString::number(std::lround(Button_Pos)));
    if (m_player)
        m_player->Program_geschlossen();
}

} // namespace plmk
