#include "sitzung.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>

#if defined(PLMK_MIT_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#else
#undef PLMK_MIT_XCB
#endif

#include <cstdlib>

namespace plmk::plattform {

bool Wayland_Sitzung(const Sitzungsmerkmale& m)
{
    if (m.plattform.startsWith(QLatin1String("wayland")))
        return true;
    // Plugins that draw into memory show on no desktop at all.
    if (m.plattform == u"offscreen" || m.plattform == u"minimal")
        return false;
    if (m.xwayland)
        return true;
    if (m.sitzungsart.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0)
        return true;
    // A compositor nested in an X11 desktop sets WAYLAND_DISPLAY for its own
    // clients; the X11 screen stays readable there.
    if (m.sitzungsart.compare(QLatin1String("x11"), Qt::CaseInsensitive) == 0)
        return false;
    return !m.wayland_display.isEmpty();
}

namespace {

bool server_ist_xwayland()
{
    // XWayland names its RandR outputs after itself ("XWAYLAND0", ...); Qt
    // names the screens after the outputs.
    for (const QScreen* s : QGuiApplication::screens())
        if (s->name().startsWith(QLatin1String("XWAYLAND")))
            return true;
#ifdef PLMK_MIT_XCB
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* verbindung = x11 ? x11->connection() : nullptr;
    if (!verbindung)
        return false;
    // Newer XWayland servers also announce an extension of their own name.
    static const char name[] = "XWAYLAND";
    xcb_query_extension_reply_t* antwort = xcb_query_extension_reply(
        verbindung, xcb_query_extension(verbindung, sizeof name - 1, name), nullptr);
    const bool da = antwort && antwort->present;
    std::free(antwort);
    return da;
#else
    return false;
#endif
}

} // namespace

Sitzungsmerkmale Sitzungsmerkmale_lesen()
{
    Sitzungsmerkmale m;
    m.plattform = QGuiApplication::platformName();
    m.wayland_display = qEnvironmentVariable("WAYLAND_DISPLAY");
    m.sitzungsart = qEnvironmentVariable("XDG_SESSION_TYPE");
    m.xwayland = m.plattform == u"xcb" && server_ist_xwayland();
    return m;
}

} // namespace plmk::plattform
