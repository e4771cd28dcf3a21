#include "desktopportal.h"

#include "dienst.h"

#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace plmk::plattform {

namespace {

// No session bus: every request is missing, answered from the event loop
// as the real portal would.
class Kein_Portal final : public Desktopportal {
public:
    void bildschirmfoto(QObject* empfaenger, std::function<void(const Portalbild&)> fertig) override
    {
        QTimer::singleShot(0, empfaenger, [fertig = std::move(fertig)] { fertig({Portalstatus::Fehlt, {}, {}}); });
    }
    void farbe_waehlen(QObject* empfaenger, std::function<void(const Portalfarbe&)> fertig) override
    {
        QTimer::singleShot(0, empfaenger, [fertig = std::move(fertig)] { fertig({Portalstatus::Fehlt, {}, {}}); });
    }
};

bool sitzungsbus_da()
{
    // Only a bus that is there: none is ever started for this.
    return qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")
        || QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus"));
}

} // namespace

Desktopportal& Null_Desktopportal()
{
    static Kein_Portal portal;
    return portal;
}

namespace {

Desktopportal& standard()
{
    return sitzungsbus_da() ? DBus_Desktopportal() : Null_Desktopportal();
}

constinit Dienst<Desktopportal> dienst{standard};

} // namespace

Desktopportal& Programm_Desktopportal()
{
    return dienst();
}

Desktopportal* Desktopportal_ersetzen(Desktopportal* portal)
{
    return dienst.ersetzen(portal);
}

} // namespace plmk::plattform
