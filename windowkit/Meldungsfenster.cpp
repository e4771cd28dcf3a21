#include "Meldungsfenster.h"

#include "Mod_Platz.h"
#include "Mod_Host.h"

#include "Mod_Variablen.h"
#include "Mod_Skin.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace plmk {

namespace {
constexpr int rand = 600;          // width beyond the text
constexpr int abstand = 240;       // above the text, between text and button, below the button
constexpr int knopf_breite = 1095;
constexpr int knopf_hoehe = 375;
} // namespace

Meldungsfenster::Meldungsfenster(const QString& fenstername, QWidget* hauptfenster, QWidget* parent)
    : Dialogfenster(fenstername, Textziel::Modul, hauptfenster, parent)
{
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("lbl_Mldg"));
    m_text->setTextFormat(Qt::PlainText);
    Farbrolle_setzen(m_text, Farbrolle::Beschriftung);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("cmd_OK"));
    m_ok->resize(px(knopf_breite), px(knopf_hoehe));
    Farbrolle_setzen(m_ok, Farbrolle::Knopf);
    connect(m_ok, &QPushButton::clicked, this, [this] { close(); });
    laden();
}

void Meldungsfenster::texte_setzen()
{
    m_ok->setText(Mod_Variablen::MsgBox_OK_Text);
}

void Meldungsfenster::anordnen()
{
    m_text->adjustSize();
    const int breite = std::max(m_mindestbreite, twips(m_text->width()) + rand);
    const int w = px(breite);
    const int oben = px(abstand);
    m_text->move(w / 2 - m_text->width() / 2, oben);
    const int knopf_oben = m_text->geometry().bottom() + 1 + px(abstand);
    m_ok->move(w / 2 - m_ok->width() / 2, knopf_oben);
    setFixedSize(w, knopf_oben + m_ok->height() + px(abstand));
}

void Meldungsfenster::zeigen(const QString& titel, const QString& text, int mindestbreite)
{
    setWindowTitle(titel);
    m_text->setText(text);
    m_mindestbreite = std::max(mindestbreite, kleinste_breite);
    texte_setzen();
    anordnen();
    nach_vorn();
    QApplication::beep();
}

void Meldungsfenster_zeigen(QPointer<Meldungsfenster>& fenster, const QString& name, const QString& titel,
                            const QString& text, int mindestbreite)
{
    if (!fenster)
        fenster = new Meldungsfenster(name, Host_Hauptfenster());
    fenster->zeigen(titel, text, mindestbreite);
}

} // namespace plmk
