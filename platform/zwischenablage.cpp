#include "zwischenablage.h"

#include "dienst.h"

#include <QGuiApplication>

namespace plmk::plattform {

namespace {

class Keine final : public Zwischenablage {
public:
    void bild_setzen(const QImage&) override {}
};

} // namespace

Zwischenablage& Null_Zwischenablage()
{
    static Keine ablage;
    return ablage;
}

namespace {

Zwischenablage& standard()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? Qt_Zwischenablage() : Null_Zwischenablage();
}

constinit Dienst<Zwischenablage> dienst{standard};

} // namespace

Zwischenablage& Programm_Zwischenablage()
{
    return dienst();
}

Zwischenablage* Zwischenablage_ersetzen(Zwischenablage* ablage)
{
    return dienst.ersetzen(ablage);
}

} // namespace plmk::plattform
