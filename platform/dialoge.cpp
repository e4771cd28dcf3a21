/*
 * Picks the dialog backend: Qt's dialogs when the running application is a QApplication, else
 * Keine, whose answers are default-constructed (not confirmed, no error code). The choice is made
 * again at each call until Dialoge_ersetzen puts another backend in place.
 */
#include "dialoge.h"

#include "dienst.h"

#include <QApplication>

namespace plmk::plattform {

namespace {

// Nobody to ask: every dialog comes back cancelled.
class Keine final : public Dialoge {
public:
    Dateidialog_Antwort dateidialog(const Dateidialog_Anfrage&) override { return {}; }
    Druckdialog_Antwort druckdialog(QWidget*, QPrinter&) override { return {}; }
};

} // namespace

Dialoge& Null_Dialoge()
{
    static Keine dialoge;
    return dialoge;
}

namespace {

Dialoge& standard()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? Qt_Dialoge() : Null_Dialoge();
}

constinit Dienst<Dialoge> dienst{standard};

} // namespace

Dialoge& Programm_Dialoge()
{
    return dienst();
}

Dialoge* Dialoge_ersetzen(Dialoge* dialoge)
{
    return dienst.ersetzen(dialoge);
}

} // namespace plmk::plattform
