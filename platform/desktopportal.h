#pragma once
// The XDG desktop portal's screen services: a picture of the screen and the
// colour of a point the user clicks. A Wayland session lets programs reach
// the screen only this way. Every request answers later, through the event
// loop, never inside the call; the answer is dropped when its receiver is gone.

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

namespace plmk::plattform {

enum class Portalstatus {
    Ok,
    Abgebrochen, // the user cancelled
    Abgelehnt,   // the portal refused or failed
    Fehlt,       // no portal answers on the session bus
};

struct Portalbild {
    Portalstatus status = Portalstatus::Fehlt;
    QImage bild; // only with Ok
    QString fehler;
};

struct Portalfarbe {
    Portalstatus status = Portalstatus::Fehlt;
    QColor farbe; // only with Ok
    QString fehler;
};

class Desktopportal {
public:
    virtual ~Desktopportal() = default;

    // The whole screen, without a dialog where the portal allows it, else
    // with the portal's own.
    virtual void bildschirmfoto(QObject* empfaenger, std::function<void(const Portalbild&)> fertig) = 0;

    // The user clicks a point of the screen; its colour.
    virtual void farbe_waehlen(QObject* empfaenger, std::function<void(const Portalfarbe&)> fertig) = 0;
};

// The portal the tools use: the one on the session bus (desktopportal_dbus)
// when the session has a bus, else one that answers "missing".
Desktopportal& Programm_Desktopportal();

// Replaces it (nullptr: the default again). The caller keeps ownership.
// Returns the one put in place before (nullptr: the default).
Desktopportal* Desktopportal_ersetzen(Desktopportal* portal);

// The backends, for tests that want one explicitly.
Desktopportal& DBus_Desktopportal();
Desktopportal& Null_Desktopportal();

} // namespace plmk::plattform
