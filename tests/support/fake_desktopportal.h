#pragma once
// A desktop portal that answers what the test sets, from the event loop as
// the real one does, and counts what it was asked. Desktopportal_Ersatz puts it in
// place for a scope.

#include "desktopportal.h"
#include "ersatz.h"

#include <QPointer>
#include <QTimer>

namespace plmk::testhilfen {

class Fake_Desktopportal : public plattform::Desktopportal {
public:
    plattform::Portalstatus status = plattform::Portalstatus::Ok;
    QImage bild;
    QColor farbe;
    int bildschirmfotos = 0;
    int farbwahlen = 0;
    bool antwortet = true; // false: the request stays open

    void bildschirmfoto(QObject* empfaenger, std::function<void(const plattform::Portalbild&)> fertig) override
    {
        ++bildschirmfotos;
        const plattform::Portalbild a{status, status == plattform::Portalstatus::Ok ? bild : QImage(), {}};
        if (antwortet)
            QTimer::singleShot(0, empfaenger, [fertig = std::move(fertig), a] { fertig(a); });
    }

    void farbe_waehlen(QObject* empfaenger, std::function<void(const plattform::Portalfarbe&)> fertig) override
    {
        ++farbwahlen;
        const plattform::Portalfarbe a{status, status == plattform::Portalstatus::Ok ? farbe : QColor(), {}};
        if (antwortet)
            QTimer::singleShot(0, empfaenger, [fertig = std::move(fertig), a] { fertig(a); });
    }
};

using Desktopportal_Ersatz = Ersatz<&plattform::Desktopportal_ersetzen>;

} // namespace plmk::testhilfen
