/*
 * Builds a small tool window with one button that reloads the language texts and three that switch
 * the program's language; each switch also runs the menu refresh the window was given. Positions
 * and sizes come from the constants below in twips, which Schaltflaeche converts through px. The
 * disabled language button follows Mod_Variablen::Sprache: knoepfe_aktualisieren reads it again
 * after a switch made here and whenever texte_setzen runs for this window. Both the reload button
 * and a switch run Texte_neu_laden while Sanduhr holds the wait cursor.
 */
#include "Main_Uebersetzung.h"

#include "Fensterfuehrung.h"
#include "Mod_Platz.h"
#include "Mod_Steuerelemente.h"
#include "Mod_Schrift.h"

#include "Mod_Variablen.h"
#include "Mod_Skin.h"

#include <QGuiApplication>
#include <QPushButton>

namespace plmk {

namespace {
constexpr int breite = 2400;
constexpr int knopf_breite = 2160;
constexpr int knopf_hoehe = 375;
constexpr int rand = 120;
constexpr int reload_oben = 120;
constexpr int sprachen_oben = 615; // a gap sets the reload apart from the languages
constexpr int knopf_abstand = 435;
// The language buttons start at 615, 1050 and 1485 and are 375 high, so the last one ends at 1860;
// the height is 615 + 3 × 435 = 1920, which leaves 60 below it. The width is 120 + 2160 + 120 =
// 2400.
constexpr int hoehe = sprachen_oben + 3 * knopf_abstand;

// Restores the cursor however the work ends.
struct Sanduhr {
    Sanduhr() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QGuiApplication::restoreOverrideCursor(); }
};
} // namespace

Main_Uebersetzung::Main_Uebersetzung(QWidget* besitzer, std::function<void()> menue_aktualisieren)
    : Fenster(QStringLiteral("Main_Uebersetzung"), Textziel::Programm, besitzer, Qt::Tool),
      m_menue_aktualisieren(std::move(menue_aktualisieren))
{
    setWindowTitle(QStringLiteral("Übersetzung"));
    setFixedSize(px(breite), px(hoehe));
    setFont(Tahoma(8.25));
    Farbrolle_setzen(this, Farbrolle::Fenster);

    // Every button is placed at the left margin with the same width and height; only its top
    // differs.
    const auto knopf = [this](const char* name, const char* text, int oben) {
        QPushButton* k = Schaltflaeche(this, name, rand, oben, knopf_breite, knopf_hoehe);
        k->setText(QString::fromUtf8(text));
        return k;
    };
    m_reload = knopf("cmd_Reload", "&Reload lng-Datei", reload_oben);
    m_deutsch = knopf("cmd_Deutsch", "&Deutsch", sprachen_oben);
    m_englisch = knopf("cmd_Englisch", "&Englisch", sprachen_oben + knopf_abstand);
    m_spanisch = knopf("cmd_Spanisch", "&Spanisch", sprachen_oben + 2 * knopf_abstand);

    connect(m_reload, &QPushButton::clicked, this, &Main_Uebersetzung::neu_laden);
    connect(m_deutsch, &QPushButton::clicked, this, [this] { sprache_waehlen(QStringLiteral("Deutsch")); });
    connect(m_englisch, &QPushButton::clicked, this, [this] { sprache_waehlen(QStringLiteral("Englisch")); });
    connect(m_spanisch, &QPushButton::clicked, this, [this] { sprache_waehlen(QStringLiteral("Spanisch")); });

    Nebenfenster_einrichten(this); // Escape and Enter close it
    Fenster_zentrieren_ueber(this, besitzer);
    laden();
}

void Main_Uebersetzung::texte_setzen()
{
    // Its own captions stay; a language switched from the menu still moves the
    // disabled button.
    knoepfe_aktualisieren();
}

void Main_Uebersetzung::knoepfe_aktualisieren()
{
    const QString& sprache = Mod_Variablen::Sprache;
    m_deutsch->setEnabled(sprache != u"Deutsch");
    m_englisch->setEnabled(sprache != u"Englisch");
    m_spanisch->setEnabled(sprache != u"Spanisch");
}

void Main_Uebersetzung::neu_laden()
{
    // The wait cursor stays on for the whole reload and is taken off when this scope ends.
    Sanduhr sanduhr;
    Texte_neu_laden();
}

void Main_Uebersetzung::sprache_waehlen(const QString& sprache)
{
    // The order is: switch the language, run the menu refresh if one was given (an empty function
    // is skipped), move the disabled button, then reload the texts.
    Sprache_wechseln(sprache);
    if (m_menue_aktualisieren)
        m_menue_aktualisieren();
    knoepfe_aktualisieren();
    neu_laden();
}

} // namespace plmk
