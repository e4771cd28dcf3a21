// The desktop's screen saver: the freedesktop ScreenSaver service on the
// session bus, with the X server's own screen saver as the fallback for
// ending it.

#include "bildschirmschoner.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFileInfo>

#include <dlfcn.h>

namespace plmk::plattform {

namespace {
const QString dienst = QStringLiteral("org.freedesktop.ScreenSaver");
const QString pfad = QStringLiteral("/org/freedesktop/ScreenSaver");
constexpr int wartezeit_ms = 500; // a hanging desktop service must not hold the tool

bool dienst_da()
{
    // Only a bus that is there: no bus daemon is ever started for this.
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")
        && !QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus")))
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QDBusReply<bool> da = bus.interface()->isServiceRegistered(dienst);
    return da.isValid() && da.value();
}

QDBusMessage aufrufen(const QString& methode)
{
    QDBusMessage m = QDBusMessage::createMethodCall(dienst, pfad, dienst, methode);
    return QDBusConnection::sessionBus().call(m, QDBus::Block, wartezeit_ms);
}

// The X server's own screen saver, reached through libX11 loaded at run time
// (the program does not need X otherwise).
bool x11_zuruecksetzen()
{
    void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (!lib)
        return false;
    using Oeffnen = void* (*)(const char*);
    using Erzwingen = int (*)(void*, int);
    using Ein = int (*)(void*);
    auto oeffnen = reinterpret_cast<Oeffnen>(dlsym(lib, "XOpenDisplay"));
    auto erzwingen = reinterpret_cast<Erzwingen>(dlsym(lib, "XForceScreenSaver"));
    auto leeren = reinterpret_cast<Ein>(dlsym(lib, "XFlush"));
    auto schliessen = reinterpret_cast<Ein>(dlsym(lib, "XCloseDisplay"));
    bool ok = false;
    if (oeffnen && erzwingen && leeren && schliessen) {
        if (void* anzeige = oeffnen(nullptr)) {
            constexpr int ScreenSaverReset = 0;
            erzwingen(anzeige, ScreenSaverReset);
            leeren(anzeige);
            schliessen(anzeige);
            ok = true;
        }
    }
    dlclose(lib);
    return ok;
}

class Desktop final : public Bildschirmschoner {
public:
    bool aktiv() override
    {
        if (!dienst_da())
            return false;
        const QDBusMessage antwort = aufrufen(QStringLiteral("GetActive"));
        return antwort.type() == QDBusMessage::ReplyMessage && !antwort.arguments().isEmpty()
            && antwort.arguments().constFirst().toBool();
    }

    // SimulateUserActivity, else the X server's screen-saver reset.
    void beenden() override
    {
        if (dienst_da() && aufrufen(QStringLiteral("SimulateUserActivity")).type() == QDBusMessage::ReplyMessage)
            return;
        x11_zuruecksetzen();
    }
};

} // namespace

Bildschirmschoner& Desktop_Bildschirmschoner()
{
    static Desktop schoner;
    return schoner;
}

} // namespace plmk::plattform
