#include "Main_Beenden_Msgbox.h"

#include "Mod_Platz.h"
#include "Mod_Schrift.h"

#include "Mod_Variablen.h"
#include "Mod_Skin.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace plmk {

namespace {
constexpr int anfangsbreite = 2910; // twips; also the narrowest the box gets, so both buttons fit
constexpr int hoehe = 1680;
constexpr int knopf_breite = 1095;
constexpr int knopf_hoehe = 375;
constexpr int knopf_oben = 1100;
constexpr int knopf_abstand_halb = 75;
constexpr int zeile_links = 240;
constexpr int zeile_oben[3] = {200, 420, 640};
constexpr int rand = 600; // width beyond the longest line
} // namespace

Main_Beenden_Msgbox::Main_Beenden_Msgbox(QWidget* hauptfenster, std::function<void()> bei_ja, QWidget* parent)
    : Dialogfenster(QStringLiteral("Main_Beenden_Msgbox"), Textziel::Programm, hauptfenster, parent),
      m_bei_ja(std::move(bei_ja))
{
    setFixedSize(px(anfangsbreite), px(hoehe));
    for (int i = 0; i < 3; ++i) {
        m_zeilen[i] = new QLabel(this);
        m_zeilen[i]->setObjectName(QStringLiteral("lbl_Mldg%1").arg(i + 1));
        m_zeilen[i]->setFont(Tahoma(8.25));
        m_zeilen[i]->setTextFormat(Qt::PlainText);
        m_zeilen[i]->move(px(zeile_links), px(zeile_oben[i]));
        Farbrolle_setzen(m_zeilen[i], Farbrolle::Beschriftung);
    }
    m_ja = new QPushButton(this);
    m_ja->setObjectName(QStringLiteral("cmd_Ja"));
    m_nein = new QPushButton(this);
    m_nein->setObjectName(QStringLiteral("cmd_Nein"));
    for (QPushButton* k : {m_ja, m_nein}) {
        k->resize(px(knopf_breite), px(knopf_hoehe));
        Farbrolle_setzen(k, Farbrolle::Knopf);
    }
    connect(m_ja, &QPushButton::clicked, this, &Main_Beenden_Msgbox::cmd_Ja_Click);
    connect(m_nein, &QPushButton::clicked, this, [this] { close(); });
    laden();
}

void Main_Beenden_Msgbox::texte_setzen()
{
    setWindowTitle(Main_Beenden_Msgbox_Caption);
    const QString* zeilen[3] = {&Main_Beenden_Msgbox_lbl_Mldg1_Caption, &Main_Beenden_Msgbox_lbl_Mldg2_Caption,
                                &Main_Beenden_Msgbox_lbl_Mldg3_Caption};
    int breite = anfangsbreite;
    for (int i = 0; i < 3; ++i) {
        m_zeilen[i]->setText(*zeilen[i]);
        m_zeilen[i]->adjustSize();
        breite = std::max(breite, twips(m_zeilen[i]->width()) + rand);
    }
    m_ja->setText(Mod_Variablen::MsgBox_Ja_Text);
    m_nein->setText(Mod_Variablen::MsgBox_Nein_Text);

    setFixedSize(px(breite), px(hoehe));
    const int mitte = width() / 2;
    m_ja->move(mitte - m_ja->width() - px(knopf_abstand_halb), px(knopf_oben));
    m_nein->move(mitte + px(knopf_abstand_halb), px(knopf_oben));
}

void Main_Beenden_Msgbox::zeigen()
{
    texte_setzen();
    nach_vorn();
    QApplication::beep();
}

void Main_Beenden_Msgbox::cmd_Ja_Click()
{
    // The exit routine closes every window, this one included.
    QPointer<Main_Beenden_Msgbox> selbst(this);
    if (m_bei_ja)
        m_bei_ja();
    if (selbst && selbst->isVisible())
        selbst->close();
}

} // namespace plmk
