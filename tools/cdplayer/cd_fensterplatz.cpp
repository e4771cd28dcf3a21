#include "cd_fensterplatz.h"

#include "Mod_Main_Einstellungen.h"
#include "Mod_Platz.h"

#include <QWidget>

namespace plmk {

namespace {
int zahl(const QString& abschnitt, const char* schluessel, int vorgabe)
{
    bool ok = false;
    const int z = Einstellung(abschnitt, QLatin1String(schluessel), QString::number(vorgabe)).toInt(&ok);
    return ok ? z : vorgabe;
}
} // namespace

void Fensterplatz_laden(QWidget* fenster, const QString& abschnitt, const QSize& kleinste_px)
{
    fenster->setMinimumSize(kleinste_px);
    const int b = zahl(abschnitt, "Width", nie_platziert);
    const int h = zahl(abschnitt, "Height", nie_platziert);
    if (b != nie_platziert || h != nie_platziert)
        fenster->resize(std::max(px(b), kleinste_px.width()), std::max(px(h), kleinste_px.height()));
    Fenster_platzieren(fenster, zahl(abschnitt, "X", nie_platziert), zahl(abschnitt, "Y", nie_platziert));
    // 2 maximised, 1 minimised (it opens normal then), else normal.
    if (zahl(abschnitt, "WindowState", 0) == 2)
        fenster->setWindowState(Qt::WindowMaximized);
}

void Fensterplatz_speichern(const QWidget* fenster, const QString& abschnitt)
{
    const int zustand = fenster->isMaximized() ? 2 : fenster->isMinimized() ? 1 : 0;
    Einstellung_setzen(abschnitt, QStringLiteral("WindowState"), QString::number(zustand));
    if (zustand != 0)
        return; // the normal place stays as it was
    Einstellung_setzen(abschnitt, QStringLiteral("X"), QString::number(twips(fenster->x())));
    Einstellung_setzen(abschnitt, QStringLiteral("Y"), QString::number(twips(fenster->y())));
    Einstellung_setzen(abschnitt, QStringLiteral("Width"), QString::number(twips(fenster->width())));
    Einstellung_setzen(abschnitt, QStringLiteral("Height"), QString::number(twips(fenster->height())));
}

} // namespace plmk
