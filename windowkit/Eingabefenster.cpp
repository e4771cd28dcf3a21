#include "Eingabefenster.h"

#include "Fensterfuehrung.h"
#include "Mod_Platz.h"

#include "Mod_Variablen.h"
#include "Mod_Skin.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace plmk {

namespace {
constexpr int breite = 4800;       // twips, widened for a longer prompt
constexpr int rand = 120;
constexpr int feld_hoehe = 315;
constexpr int knopf_breite = 1095;
constexpr int knopf_hoehe = 375;
} // namespace

Eingabefenster::Eingabefenster(const QString& fenstername, QWidget* hauptfenster, QWidget* parent)
    : Dialogfenster(fenstername, Textziel::Modul, hauptfenster, parent)
{
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("lbl_Mldg"));
    m_text->setTextFormat(Qt::PlainText);
    Farbrolle_setzen(m_text, Farbrolle::Beschriftung);
    m_feld = new QLineEdit(this);
    m_feld->setObjectName(QStringLiteral("tb"));
    Farbrolle_setzen(m_feld, Farbrolle::Feld);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("cmd_OK"));
    m_abbruch = new QPushButton(this);
    m_abbruch->setObjectName(QStringLiteral("cmd_Abbruch"));
    for (QPushButton* k : {m_ok, m_abbruch}) {
        k->resize(px(knopf_breite), px(knopf_hoehe));
        Farbrolle_setzen(k, Farbrolle::Knopf);
    }
    connect(m_ok, &QPushButton::clicked, this, &Eingabefenster::cmd_OK_Click);
    connect(m_abbruch, &QPushButton::clicked, this, [this] { close(); });
    // Enter in the box is OK.
    Nebenfenster_einrichten(this, [this] { cmd_OK_Click(); }, [this] { close(); });
    laden();
}

void Eingabefenster::texte_setzen()
{
    m_ok->setText(Mod_Variablen::Input_OK_Text);
    m_abbruch->setText(Mod_Variablen::Input_Abbrechen_Text);
}

void Eingabefenster::anordnen()
{
    m_text->adjustSize();
    const int r = px(rand);
    const int w = std::max(px(breite), m_text->width() + 2 * r);
    m_text->move(r, r);
    m_feld->setGeometry(r, m_text->geometry().bottom() + 1 + r / 2, w - 2 * r, px(feld_hoehe));
    const int knopf_oben = m_feld->geometry().bottom() + 1 + r;
    m_abbruch->move(w - r - m_abbruch->width(), knopf_oben);
    m_ok->move(m_abbruch->x() - r - m_ok->width(), knopf_oben);
    setFixedSize(w, knopf_oben + m_ok->height() + r);
}

void Eingabefenster::zeigen(const QString& titel, const QString& beschriftung, const QString& vorgabe,
                            std::function<void(const QString&)> bei_ok)
{
    m_bei_ok = std::move(bei_ok);
    setWindowTitle(titel);
    m_text->setText(beschriftung);
    m_feld->setText(vorgabe);
    m_feld->selectAll();
    texte_setzen();
    anordnen();
    nach_vorn();
    m_feld->setFocus();
}

void Eingabefenster::cmd_OK_Click()
{
    QPointer<Eingabefenster> selbst(this);
    const QString text = m_feld->text();
    if (m_bei_ok)
        m_bei_ok(text);
    if (selbst && selbst->isVisible())
        selbst->close();
}

} // namespace plmk
