#include "Main_Debug.h"

#include "Fensterfuehrung.h"
#include "Mod_Debug.h"
#include "Mod_Platz.h"
#include "Mod_Schrift.h"

#include "Mod_Skin.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace plmk {

namespace {
constexpr int breite = 10050;
constexpr int hoehe = 8340;
constexpr QRect liste = px(120, 120, 9735, 7500);
constexpr QRect loeschen = px(120, 7740, 1215, 375);
} // namespace

Main_Debug::Main_Debug(QWidget* parent)
    : Fenster(QStringLiteral("Main_Debug"), Textziel::Programm, parent,
              Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(QStringLiteral("Debug"));
    setFixedSize(px(breite), px(hoehe));
    setFont(Tahoma(8.25));
    QPalette weiss = palette();
    weiss.setColor(QPalette::Window, Qt::white);
    setPalette(weiss);
    setAutoFillBackground(true);

    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("List_Debug"));
    m_liste->setFont(Tahoma(9.75));
    m_liste->setGeometry(liste);
    m_liste->setUniformItemSizes(true); // the list grows all run long
    Farbrolle_setzen(m_liste, Farbrolle::Feld);

    m_loeschen = new QPushButton(QStringLiteral("Löschen"), this);
    m_loeschen->setObjectName(QStringLiteral("cmd_Clear"));
    m_loeschen->setGeometry(loeschen);
    Farbrolle_setzen(m_loeschen, Farbrolle::Knopf);
    connect(m_loeschen, &QPushButton::clicked, m_liste, &QListWidget::clear);

    m_liste->addItems(Debug_Zeilen());
    m_liste->scrollToBottom();
    Debug_Zuhoerer_setzen([this](const QString& zeile) { zeile_anhaengen(zeile); });
    Nebenfenster_einrichten(this); // Escape and Enter close it
    laden();
}

Main_Debug::~Main_Debug()
{
    Debug_Zuhoerer_setzen(nullptr);
}

void Main_Debug::zeile_anhaengen(const QString& zeile)
{
    m_liste->addItem(zeile);
    // The window is open all run with "/debug": it keeps what the log keeps.
    while (m_liste->count() > Debug_Zeilen_hoechstens)
        delete m_liste->takeItem(0);
    m_liste->scrollToBottom();
}

void Main_Debug::closeEvent(QCloseEvent* ereignis)
{
    // A second close request while the question is open waits for its answer.
    if (m_fragt) {
        ereignis->ignore();
        return;
    }
    Fenster::closeEvent(ereignis);
    show();
    raise();
    m_fragt = true;
    QPointer<Main_Debug> selbst(this);
    ende_bestaetigen();
    if (selbst)
        m_fragt = false;
    ereignis->accept();
}

void Main_Debug::ende_bestaetigen()
{
    QMessageBox frage(QMessageBox::Information, windowTitle(), QStringLiteral("Debug Ende"), QMessageBox::Ok, this);
    frage.setObjectName(QStringLiteral("Debug_Ende"));
    frage.exec();
}

} // namespace plmk
