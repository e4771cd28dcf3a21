#include "bildschirmschoner.h"

#include "dienst.h"

#include <QFileInfo>
#include <QString>

namespace plmk::plattform {

namespace {

// A session without a bus and without X: no screen saver to ask or to end.
class Keiner final : public Bildschirmschoner {
public:
    bool aktiv() override { return false; }
    void beenden() override {}
};

bool sitzung_da()
{
    // Only a bus that is there: no bus daemon is ever started for this.
    return qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")
        || QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus"))
        || qEnvironmentVariableIsSet("DISPLAY");
}

} // namespace

Bildschirmschoner& Null_Bildschirmschoner()
{
    static Keiner schoner;
    return schoner;
}

namespace {

Bildschirmschoner& standard()
{
    // Asked each time: a session bus may come up after the program.
    return sitzung_da() ? Desktop_Bildschirmschoner() : Null_Bildschirmschoner();
}

constinit Dienst<Bildschirmschoner> dienst{standard};

} // namespace

Bildschirmschoner& Programm_Bildschirmschoner()
{
    return dienst();
}

Bildschirmschoner* Bildschirmschoner_ersetzen(Bildschirmschoner* schoner)
{
    return dienst.ersetzen(schoner);
}

} // namespace plmk::plattform
