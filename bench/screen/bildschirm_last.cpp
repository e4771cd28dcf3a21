// CPU load of the colour picker and the magnifier while they are shown and
// follow the pointer every 50 ms on a real X screen: process CPU time over
// wall time, against the same program idling with the tool hidden.
#include "Tool_Farb_Picker.h"
#include "Tool_Lupe.h"

#include "Mod_Variablen.h"
#include "Mod_Sprache.h"
#include "pfade.h"
#include "Mod_Skin_Farben.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <memory>

using namespace plmk;

namespace {

double cpu_sekunden()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Runs the event loop for the given time, the pointer wandering, and returns
// the CPU use in percent of one core.
double messen(int ms, bool pointer_bewegen)
{
    QTimer wandern;
    int schritt = 0;
    QObject::connect(&wandern, &QTimer::timeout, [&] {
        if (pointer_bewegen)
            QCursor::setPos(200 + (schritt * 7) % 600, 150 + (schritt * 3) % 400);
        ++schritt;
    });
    wandern.start(100);
    const double cpu0 = cpu_sekunden();
    QElapsedTimer uhr;
    uhr.start();
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
    return 100.0 * (cpu_sekunden() - cpu0) / (double(uhr.elapsed()) / 1000.0);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int ms = 10000;
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "--ms") == 0)
            ms = QByteArray(argv[i + 1]).toInt();
    Mod_Variablen::Benutzerprofil = QStringLiteral("bench");
    pfade::datenordner_bereitstellen();
    Sprache_setzen(QStringLiteral("Englisch"));
    Skin_Farben_setzen(Mod_Variablen::Skin, Mod_Variablen::Display);

    Tool_Farb_Picker picker;
    Tool_Lupe lupe;
    // Each panel in a window of its own, as the workspace would show it.
    for (QWidget* panel : {picker.container(), lupe.container()}) {
        panel->setParent(nullptr);
        panel->show();
    }

    const double leerlauf = messen(ms, true);
    picker.aktivieren();
    const double p = messen(ms, true);
    picker.deaktivieren();
    lupe.aktivieren();
    const double l = messen(ms, true);
    lupe.deaktivieren();

    std::printf("idle (tools hidden):   %5.2f %% of one core\n", leerlauf);
    std::printf("colour picker shown:   %5.2f %% of one core\n", p);
    std::printf("magnifier shown:       %5.2f %% of one core\n", l);
    std::printf("target: under 3 %% each\n");
    return (p < 3.0 && l < 3.0) ? 0 : 1;
}
