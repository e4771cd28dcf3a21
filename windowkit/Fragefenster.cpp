#include "Fragefenster.h"

#include "Fensterfuehrung.h"
#include "Mod_Platz.h"
#include "Mod_Schrift.h"

#include "Mod_Variablen.h"
#include "Mod_Skin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace plmk {

namespace {
constexpr int hoehe = 1680;
constexpr int knopf_breite = 1095;
constexpr int knopf_hoehe = 375;
constexpr int knopf_oben = 1100;
constexpr int knopf_abstand_halb = 75;
constexpr int zeile_links = 240;
constexpr int zeile_oben[3] = {200, 420, 640};
constexpr int rand = 600; // width beyond the longest line
} // namespace

Fragefenster::Fragefenster(const QString& fenstername, Textziel art, QWidget* hauptfenster,
                           std::function<Fragetext()> texte, std::function<void()> bei_ja,
                           std::function<void()> bei_nein, int mindestbreite, QWidget* parent)
    : Dialogfenster(fenstername, art, hauptfenster, parent),
      m_texte(std::move(texte)),
      m_bei_ja(std::move(bei_ja)),
      m_bei_nein(std::move(bei_nein)),
      m_mindestbreite(mindestbreite)
{
    setFixedSize(px(m_mindestbreite), px(hoehe));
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
    connect(m_ja, &QPushButton::clicked, this, [this] { beantworten(true); });
    connect(m_nein, &QPushButton::clicked, this, [this] { beantworten(false); });
    // Enter answers Yes, Escape No.
    Nebenfenster_einrichten(this, [this] { beantworten(true); }, [this] { beantworten(false); });
    // laden() waits for zeigen(): a derived window's text source may read
    // members that do not exist yet while this constructor runs.
}

void Fragefenster::texte_setzen()
{
    const Fragetext t = m_texte ? m_texte() : Fragetext{};
    setWindowTitle(t.titel);
    int breite = m_mindestbreite;
    for (int i = 0; i < 3; ++i) {
        m_zeilen[i]->setText(t.zeilen[i]);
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

void Fragefenster::zeigen()
{
    laden(); // the first time: load line, texts, colours
    texte_setzen();
    nach_vorn();
    QApplication::beep();
}

Fragefenster::~Fragefenster()
{
    emit geht();
}

void Fragefenster::zurueckziehen()
{
    m_beantwortet = true;
    close();
}

void Fragefenster::beantworten(bool ja)
{
    if (m_beantwortet)
        return;
    m_beantwortet = true;
    // The action may close every window or open this question anew: it runs
    // with its own copy once the window is closed.
    const std::function<void()> aktion = ja ? m_bei_ja : m_bei_nein;
    close();
    if (aktion)
        aktion();
}

void Fragefenster::closeEvent(QCloseEvent* ereignis)
{
    Dialogfenster::closeEvent(ereignis);
    if (!ereignis->isAccepted() || m_beantwortet)
        return;
    // Closed without a button: that answers No.
    m_beantwortet = true;
    const std::function<void()> aktion = m_bei_nein;
    if (aktion)
        aktion();
}

Frageplatz::Frageplatz(std::function<void()> bei_wechsel) : m_bei_wechsel(std::move(bei_wechsel)) {}

Frageplatz::~Frageplatz()
{
    // Its owner is going: the question goes now, not after the event loop,
    // and tells no one.
    Fragefenster* frage = std::exchange(m_frage, nullptr);
    delete frage;
}

void Frageplatz::stellen(Fragefenster* frage)
{
    alte_zurueckziehen();
    m_frage = frage;
    // Only the question in place counts; a withdrawn one goes without word.
    connect(frage, &Fragefenster::geht, this, [this, frage] {
        if (m_frage != frage)
            return;
        m_frage = nullptr;
        if (m_bei_wechsel)
            m_bei_wechsel();
    });
    frage->zeigen();
    if (m_bei_wechsel)
        m_bei_wechsel();
}

void Frageplatz::zurueckziehen()
{
    if (alte_zurueckziehen() && m_bei_wechsel)
        m_bei_wechsel();
}

bool Frageplatz::alte_zurueckziehen()
{
    Fragefenster* alt = std::exchange(m_frage, nullptr);
    if (alt)
        alt->zurueckziehen();
    return alt != nullptr;
}

} // namespace plmk
