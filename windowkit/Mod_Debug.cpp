#include "Mod_Debug.h"

#include "Mod_Variablen.h"
#include "Mod_Gebietsschema.h"

#include <QTime>

namespace plmk {

namespace {
QStringList zeilen;
std::function<void(const QString&)> zuhoerer;
} // namespace

void Debug_Eintrag(const QString& fenster, const QString& ereignis)
{
    if (!Mod_Variablen::Debugmodus)
        return;
    const QString zeile = Lange_Zeit(QTime::currentTime()) + QStringLiteral(": ") + fenster
        + QStringLiteral(": ") + ereignis;
    if (zeilen.size() >= Debug_Zeilen_hoechstens)
        zeilen.removeFirst();
    zeilen.append(zeile);
    if (zuhoerer)
        zuhoerer(zeile);
}

const QStringList& Debug_Zeilen()
{
    return zeilen;
}

void Debug_Zuhoerer_setzen(std::function<void(const QString&)> f)
{
    zuhoerer = std::move(f);
}

void Debug_zuruecksetzen()
{
    zeilen.clear();
    zuhoerer = nullptr;
}

} // namespace plmk
