#include "Mod_Fensterfunktionen.h"

#include <QAbstractButton>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace plmk {

namespace {
struct Gemerkt {
    QPointer<QAbstractButton> knopf;
    Qt::FocusPolicy politik;
};
QList<Gemerkt>& gefiltert()
{
    static QList<Gemerkt> liste;
    return liste;
}
} // namespace

void Vordergrund_setzen(QWidget* fenster, bool an)
{
    if (!fenster)
        return;
    QWidget* w = fenster->window();
    const Qt::WindowFlags flags = an ? (w->windowFlags() | Qt::WindowStaysOnTopHint)
                                     : (w->windowFlags() & ~Qt::WindowStaysOnTopHint);
    if (QWindow* handle = w->windowHandle()) {
        // Change the native window in place: no hide, no move.
        w->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        w->setWindowFlags(flags);
    }
    w->show();
    if (an)
        w->raise();
}

void Buttons_ohne_Fokus(QWidget* fenster)
{
    if (!fenster)
        return;
    const auto knoepfe = fenster->findChildren<QAbstractButton*>();
    for (QAbstractButton* k : knoepfe) {
        bool schon = false;
        for (const Gemerkt& g : gefiltert())
            schon = schon || g.knopf == k;
        if (schon)
            continue;
        gefiltert().append({k, k->focusPolicy()});
        k->setFocusPolicy(Qt::NoFocus);
        if (k->hasFocus())
            k->clearFocus();
    }
}

void Buttons_freigeben()
{
    for (const Gemerkt& g : std::as_const(gefiltert())) {
        if (g.knopf)
            g.knopf->setFocusPolicy(g.politik);
    }
    gefiltert().clear();
}

} // namespace plmk
