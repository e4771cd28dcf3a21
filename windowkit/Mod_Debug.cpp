#include "Mod_Debug.h"

#include "Mod_Variablen.h"
#include "Mod_Gebietsschema.h"
#include "uhr.h"

#include <QTime>

namespace plmk {

namespace {

// The time is kept, not its text: the first lines of a start come before the
// locale's time format is known, and are shown in it all the same.
struct Eintrag {
    QTime zeit;
    QString text; // "window: event"
};
QList<Eintrag> eintraege;
std::function<void(const QString&)> zuhoerer;

QString zeile(const Eintrag& e)
{
    return Lange_Zeit(e.zeit) + QStringLiteral(": ") + e.text;
}

} // namespace

void Debug_Eintrag(const QString& fenster, const QString& ereignis)
{
    if (!Mod_Variablen::Debugmodus)
        return;
    if (eintraege.size() >= Debug_Zeilen_hoechstens)
        eintraege.removeFirst();
    // The program's clock: a simulated or set clock shows in the log too.
    eintraege.append({plattform::Programm_Uhr().jetzt().time(), fenster + QStringLiteral(": ") + ereignis});
    if (zuhoerer)
        zuhoerer(zeile(eintraege.constLast()));
}

QStringList Debug_Zeilen()
{
    QStringList z;
    z.reserve(eintraege.size());
    for (const Eintrag& e : eintraege)
        z.append(zeile(e));
    return z;
}

void Debug_Zuhoerer_setzen(std::function<void(const QString&)> f)
{
    zuhoerer = std::move(f);
}

void Debug_zuruecksetzen()
{
    eintraege.clear();
    zuhoerer = nullptr;
}

} // namespace plmk
