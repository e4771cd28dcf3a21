#include "Tool_Screenshot_Meldungen.h"

#include "Meldungsfenster.h"
#include "Mod_Platz.h"
#include "Mod_Schrift.h"
#include "Mod_Variablen.h"
#include "Mod_Skin.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace plmk {

namespace {
const QString abschnitt = QStringLiteral("Tool_Screenshot");

QString text(const char* schluessel)
{
    return Sprachtext(abschnitt, QLatin1String(schluessel));
}
} // namespace

// --- overwrite question ----------------------------------------------------

Tool_Screenshot_Msgbox_Ueberschreiben::Tool_Screenshot_Msgbox_Ueberschreiben(QWidget* hauptfenster,
                                                                             const QString& datei,
                                                                             std::function<void()> bei_ja,
                                                                             std::function<void()> bei_nein)
    : Dialogfenster(QStringLiteral("Tool_Screenshot_Msgbox_Ueberschreiben"), Textziel::Modul, hauptfenster),
      m_datei(datei)
{
    for (int i = 0; i < 3; ++i) {
        m_zeilen[i] = new QLabel(this);
        m_zeilen[i]->setObjectName(QStringLiteral("lbl_Mldg%1").arg(i + 1));
        m_zeilen[i]->setTextFormat(Qt::PlainText);
        m_zeilen[i]->setFont(Tahoma(8.25));
        m_zeilen[i]->move(px(240), px(200 + 220 * i));
        Farbrolle_setzen(m_zeilen[i], Farbrolle::Beschriftung);
    }
    m_ja = new QPushButton(this);
    m_ja->setObjectName(QStringLiteral("cmd_Ja"));
    m_nein = new QPushButton(this);
    m_nein->setObjectName(QStringLiteral("cmd_Nein"));
    for (QPushButton* k : {m_ja, m_nein}) {
        k->resize(px(1095), px(375));
        Farbrolle_setzen(k, Farbrolle::Knopf);
    }
    connect(m_ja, &QPushButton::clicked, this, [this, bei_ja] {
        close();
        bei_ja();
    });
    connect(m_nein, &QPushButton::clicked, this, [this, bei_nein] {
        close();
        bei_nein();
    });
    laden();
    nach_vorn();
    QApplication::beep();
}

void Tool_Screenshot_Msgbox_Ueberschreiben::texte_setzen()
{
    setWindowTitle(text("cmd_Speichern.ToolTipText"));
    const QString zeilen[3] = {text("Abfrage_Ueberschreiben1"), m_datei + u' ' + text("Abfrage_Ueberschreiben2"),
                               text("Abfrage_Ueberschreiben3")};
    int breite = Meldungsfenster::kleinste_breite;
    for (int i = 0; i < 3; ++i) {
        m_zeilen[i]->setText(zeilen[i]);
        m_zeilen[i]->adjustSize();
        breite = std::max(breite, twips(m_zeilen[i]->width()) + 600);
    }
    m_ja->setText(Mod_Variablen::MsgBox_Ja_Text);
    m_nein->setText(Mod_Variablen::MsgBox_Nein_Text);
    setFixedSize(px(breite), px(1680));
    const int mitte = width() / 2;
    m_ja->move(mitte - m_ja->width() - px(75), px(1100));
    m_nein->move(mitte + px(75), px(1100));
}

// --- clipboard notice ------------------------------------------------------

Tool_Screenshot_Msgbox_Zwischenablage::Tool_Screenshot_Msgbox_Zwischenablage(QWidget* hauptfenster,
                                                                             const QString& text, int mindestbreite,
                                                                             std::function<void()> am_ende)
    : Dialogfenster(QStringLiteral("Tool_Screenshot_Msgbox_Zwischenablage"), Textziel::Modul, hauptfenster),
      m_am_ende(std::move(am_ende))
{
    setWindowFlag(Qt::FramelessWindowHint);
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
