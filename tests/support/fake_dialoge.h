#pragma once
// File and print dialogs that answer from a script: the file dialog takes
// the next path of antworten (none left, or an empty one: cancelled), the
// print dialog answers drucken_bestaetigen; both keep what they were asked
// and answer with fehler when it is set. Dialoge_Ersatz puts them in place
// for a scope.

#include "dialoge.h"
#include "ersatz.h"

#include <QList>

namespace plmk::testhilfen {

class Fake_Dialoge : public plattform::Dialoge {
public:
    QStringList antworten;
    QList<plattform::Dateidialog_Anfrage> anfragen;
    bool drucken_bestaetigen = false;
    int druckanfragen = 0;
    int fehler = 0; // an extended error code for every dialog

    plattform::Dateidialog_Antwort dateidialog(const plattform::Dateidialog_Anfrage& a) override
    {
        anfragen.append(a);
        plattform::Dateidialog_Antwort antwort;
        antwort.fehler = fehler;
        antwort.pfad = antworten.isEmpty() ? QString() : antworten.takeFirst();
        antwort.bestaetigt = !antwort.pfad.isEmpty();
        antwort.filterindex = 1;
        return antwort;
    }

    plattform::Druckdialog_Antwort druckdialog(QWidget*, QPrinter&) override
    {
        ++druckanfragen;
        return {drucken_bestaetigen, fehler};
    }
};

using Dialoge_Ersatz = Ersatz<&plattform::Dialoge_ersetzen>;

} // namespace plmk::testhilfen
