#include "Tool_Screenshot_Meldungen.h"

#include "Fensterfuehrung.h"
#include "Mod_Platz.h"
#include "Mod_Schrift.h"
#include "Mod_Variablen.h"
#include "Mod_Skin.h"

#include <QLabel>

namespace plmk {

namespace {
const QString abschnitt = QStringLiteral("Tool_Screenshot");

// The texts are the screenshot tool's, not the message windows' own.
QString screenshot_text(const char* schluessel)
{
    return Sprachtext(abschnitt, QLatin1String(schluessel));
}
} // namespace

// --- overwrite question ----------------------------------------------------

Tool_Screenshot_Msgbox_Ueberschreiben::Tool_Screenshot_Msgbox_Ueberschreiben(QWidget* hauptfenster,
                                                                             const QString& datei,
                                                                             std::function<void()> bei_ja,
                                                                             std::function<void()> bei_nein)
    : Fragefenster(
          QStringLiteral("Tool_Screenshot_Msgbox_Ueberschreiben"), Textziel::Modul, hauptfenster,
          [datei] {
              return Fragetext{screenshot_text("cmd_Speichern.ToolTipText"),
                               {screenshot_text("Abfrage_Ueberschreiben1"),
                                datei + u' ' + screenshot_text("Abfrage_Ueberschreiben2"),
                                screenshot_text("Abfrage_Ueberschreiben3")}};
          },
          std::move(bei_ja), std::move(bei_nein))
{
}

// --- clipboard notice ------------------------------------------------------

Tool_Screenshot_Msgbox_Zwischenablage::Tool_Screenshot_Msgbox_Zwischenablage(QWidget* hauptfenster,
                                                                             const QString& text, int mindestbreite,
                                                                             std::function<void()> am_ende)
    : Dialogfenster(QStringLiteral("Tool_Screenshot_Msgbox_Zwischenablage"), Textziel::Modul, hauptfenster),
      m_am_ende(std::move(am_ende))
{
    setWindowFlag(Qt::FramelessWindowHint);
    // A moment's notice that closes itself when the copy is done: no key cuts it short.
    Nebenfenster_einrichten(this, [] {}, [] {});
    m_text = new QLabel(text, this);
    m_text->setObjectName(QStringLiteral("lbl_Mldg1"));
    m_text->setFont(Tahoma(8.25));
    m_text->adjustSize();
    Farbrolle_setzen(m_text, Farbrolle::Beschriftung);
    m_textbreite = m_text->width();
    const int breite = std::max(twips(m_textbreite) + 600, mindestbreite);
    setFixedSize(px(breite), px(900));
    m_text->move((width() - m_textbreite) / 2, px(200));
    // The strip grows under the text inside a thin frame.
    auto* rahmen = new QLabel(this);
    rahmen->setFrameShape(QFrame::Box);
    rahmen->setGeometry(m_text->x() - 1, px(520), m_textbreite + 2, px(150));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lbl_Status"));
    m_status->setAutoFillBackground(true);
    m_status->setGeometry(m_text->x(), px(520) + 1, 0, px(150) - 2);
    Farbrolle_setzen(m_status, Farbrolle::Knopf);
    laden();
    QPalette pal = m_status->palette();
    pal.setColor(QPalette::Window, Mod_Variablen::Farbe_Panel);
    m_status->setPalette(pal);
    setCursor(Qt::WaitCursor);
    m_timer.setInterval(25);
    connect(&m_timer, &QTimer::timeout, this, &Tool_Screenshot_Msgbox_Zwischenablage::schritt);
    m_timer.start();
    nach_vorn();
}

void Tool_Screenshot_Msgbox_Zwischenablage::schritt()
{
    ++m_schritt;
    m_status->resize(m_textbreite * m_schritt / 25, m_status->height());
    if (m_schritt < 25)
        return;
    m_timer.stop();
    if (m_am_ende)
        m_am_ende();
    close();
}

} // namespace plmk
