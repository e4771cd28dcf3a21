#include "Mod_Platz.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace plmk {

namespace {

QList<QRect> bildschirme()
{
    QList<QRect> liste;
    if (QScreen* primaer = QGuiApplication::primaryScreen())
        liste.append(primaer->geometry());
    for (QScreen* s : QGuiApplication::screens()) {
        if (s != QGuiApplication::primaryScreen())
            liste.append(s->geometry());
    }
    if (liste.isEmpty())
        liste.append(QRect(0, 0, 1024, 768));
    return liste;
}

QPoint mitte(const QSize& groesse, const QRect& bildschirm)
{
    return {bildschirm.x() + (bildschirm.width() - groesse.width()) / 2,
            bildschirm.y() + (bildschirm.height() - groesse.height()) / 2};
}

} // namespace

QPoint Platz_berechnen(int x_twips, int y_twips, const QSize& groesse, const QList<QRect>& schirme)
{
    const QRect primaer = schirme.value(0, QRect(0, 0, 1024, 768));
    if (x_twips == nie_platziert && y_twips == nie_platziert) {
        if (primaer.width() > groesse.width() && primaer.height() > groesse.height())
            return mitte(groesse, primaer);
        return {0, 0};
    }
    QPoint platz(px(x_twips), px(y_twips));
    // The whole desktop's extent stands for "the screen".
    QRect desktop;
    for (const QRect& s : schirme)
        desktop = desktop.united(s);
    if (platz.x() > desktop.right())
        platz.setX(0);
    if (platz.y() > desktop.bottom())
        platz.setY(0);
    // Some part of the window must be on a screen, or it could not be reached.
    const QRect fenster(platz, groesse);
    for (const QRect& s : schirme) {
        if (s.intersects(fenster))
            return platz;
    }
    return primaer.width() > groesse.width() && primaer.height() > groesse.height() ? mitte(groesse, primaer)
                                                                                      : QPoint(0, 0);
}

void Fenster_platzieren(QWidget* fenster, int x_twips, int y_twips)
{
    fenster->move(Platz_berechnen(x_twips, y_twips, fenster->frameGeometry().size(), bildschirme()));
}

void Fenster_zentrieren(QWidget* fenster)
{
    fenster->move(mitte(fenster->frameGeometry().size(), bildschirme().first()));
}

void Fenster_zentrieren_ueber(QWidget* fenster, const QWidget* ueber)
{
    const QSize g = fenster->frameGeometry().size();
    QPoint p = ueber ? ueber->frameGeometry().center() - QPoint(g.width() / 2, g.height() / 2)
                     : mitte(g, bildschirme().first());
    QScreen* s = QGuiApplication::screenAt(ueber ? ueber->frameGeometry().center() : p);
    const QRect schirm = s ? s->geometry() : bildschirme().first();
    p.setX(std::max(schirm.left(), std::min(p.x(), schirm.right() + 1 - g.width())));
    p.setY(std::max(schirm.top(), std::min(p.y(), schirm.bottom() + 1 - g.height())));
    fenster->move(p);
}

} // namespace plmk
