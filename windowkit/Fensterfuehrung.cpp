#include "Fensterfuehrung.h"

#include "Mod_Host.h"
#include "Mod_Schrift.h"

#include "Mod_Skin.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

namespace plmk {

namespace {

class Fensterfuehrung : public QObject {
public:
    explicit Fensterfuehrung(QWidget* fenster) : QObject(fenster), m_fenster(fenster)
    {
        setObjectName(QStringLiteral("plmkFensterfuehrung"));
        fenster->installEventFilter(this);
    }

    std::function<void()> annehmen;
    std::function<void()> abbrechen;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt != m_fenster)
            return false;
        if (ereignis->type() == QEvent::Show) {
            // Before the window reaches the screen: the desktop reads the owner as it maps it.
            Besitzer_setzen(m_fenster);
            return false;
        }
        if (ereignis->type() != QEvent::KeyPress)
            return false;
        // Here only what the controls left: the focused control had the key first.
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        if ((taste->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (taste->key() == Qt::Key_Escape) {
            ausfuehren(abbrechen);
            return true;
        }
        if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
            auto* knopf = qobject_cast<QPushButton*>(QApplication::focusWidget());
            if (knopf && knopf->window() == m_fenster && knopf->isVisible() && knopf->isEnabled())
                knopf->click();
            else
                ausfuehren(annehmen);
            return true;
        }
        return false;
    }

private:
    void ausfuehren(const std::function<void()>& aktion)
    {
        // The action may close and destroy the window, and this with it.
        const std::function<void()> kopie = aktion;
        if (kopie)
            kopie();
        else if (m_fenster)
            m_fenster->close();
    }

    QPointer<QWidget> m_fenster;
};

} // namespace

void Nebenfenster_einrichten(QWidget* fenster, std::function<void()> annehmen, std::function<void()> abbrechen)
{
    if (!fenster)
        return;
    auto* f = fenster->findChild<Fensterfuehrung*>(QStringLiteral("plmkFensterfuehrung"),
                                                   Qt::FindDirectChildrenOnly);
    if (!f)
        f = new Fensterfuehrung(fenster);
    f->annehmen = std::move(annehmen);
    f->abbrechen = std::move(abbrechen);
}

void Besitzer_setzen(QWidget* fenster)
{
    QWindow* eigenes = fenster ? fenster->windowHandle() : nullptr;
    QWidget* haupt = Host_Hauptfenster();
    // A window that belongs to another of the program's windows has its owner from Qt.
    if (!eigenes || (fenster->parentWidget() && fenster->parentWidget()->window() != haupt))
        return;
    // A main window in the tray is withdrawn: some desktops would not show
    // a window that belongs to it.
    const bool da = haupt && haupt != fenster && haupt->isVisible() && !haupt->isMinimized();
    eigenes->setTransientParent(da ? haupt->windowHandle() : nullptr);
}

void Festfenster_einrichten(QWidget* fenster, QSize groesse, std::function<void()> annehmen,
                            std::function<void()> abbrechen)
{
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->setFont(Tahoma(8.25));
    Farbrolle_setzen(fenster, Farbrolle::Fenster);
    fenster->setFixedSize(groesse);
    Nebenfenster_einrichten(fenster, std::move(annehmen), std::move(abbrechen));
}

} // namespace plmk
