#include "dialoge.h"

#include <QApplication>

#include <utility>

namespace plmk::plattform {

namespace {

// Nobody to ask: every dialog comes back cancelled.
class Keine final : public Dialoge {
public:
    Dateidialog_Antwort dateidialog(const Dateidialog_Anfrage&) override { return {}; }
    Druckdialog_Antwort druckdialog(QWidget*, QPrinter&) override { return {}; }
};

Dialoge* ersatz = nullptr;

} // namespace

Dialoge& Keine_Dialoge()
{
    static Keine dialoge;
    return dialoge;
}

Dialoge& Programm_Dialoge()
{
    if (ersatz)
        return *ersatz;
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? Qt_Dialoge() : Keine_Dialoge();
}

Dialoge* Dialoge_ersetzen(Dialoge* dialoge)
{
    return std::exchange(ersatz, dialoge);
}

} // namespace plmk::plattform
