#include "zwischenablage.h"

#include <QGuiApplication>

#include <utility>

namespace plmk::plattform {

namespace {

class Keine final : public Zwischenablage {
public:
    void bild_setzen(const QImage&) override {}
};

Zwischenablage* ersatz = nullptr;

} // namespace

Zwischenablage& Keine_Zwischenablage()
{
    static Keine ablage;
    return ablage;
}

Zwischenablage& Programm_Zwischenablage()
{
    if (ersatz)
        return *ersatz;
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? Qt_Zwischenablage() : Keine_Zwischenablage();
}

Zwischenablage* Zwischenablage_ersetzen(Zwischenablage* ablage)
{
    return std::exchange(ersatz, ablage);
}

} // namespace plmk::plattform
