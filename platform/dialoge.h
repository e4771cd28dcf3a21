#pragma once
// The platform's file and print dialogs. The dialog wrapper of the tools
// (Mod_cCommonDialog) asks here, so tests can answer in place of the user.

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace plmk::plattform {

// What the file dialog is asked and what it answers.
struct Dateidialog_Anfrage {
    bool speichern = false;
    QWidget* besitzer = nullptr;
    QString titel;
    QString ordner;
    QString dateiname;
    QStringList filter; // the dialog's own name filters, "Description (*.a *.b)"
    int filterindex = 0; // 1-based; 0 = the first
    int flags = 0;
};
struct Dateidialog_Antwort {
    bool bestaetigt = false;
    QString pfad;
    int filterindex = 1;
    int fehler = 0; // an extended error code, 0 = none
};
struct Druckdialog_Antwort {
    bool bestaetigt = false;
    int fehler = 0;
};

class Dialoge {
public:
    virtual ~Dialoge() = default;

    // Lets the user choose a file to open or a name to save under. The
    // overwrite question is the caller's.
    virtual Dateidialog_Antwort dateidialog(const Dateidialog_Anfrage& anfrage) = 0;

    // Lets the user choose the printer and its settings; they go into drucker.
    virtual Druckdialog_Antwort druckdialog(QWidget* besitzer, QPrinter& drucker) = 0;
};

// The dialogs in use: Qt's (dialoge_qt, in the print target of its own) in a
// widget application, else none (every dialog cancelled).
Dialoge& Programm_Dialoge();

// Puts other dialogs in place (tests); nullptr goes back to the default. The
// caller keeps ownership. Returns the ones put in place before (nullptr: the
// default).
Dialoge* Dialoge_ersetzen(Dialoge* dialoge);

// The backends, for tests that want one explicitly.
Dialoge& Qt_Dialoge();
Dialoge& Null_Dialoge();

} // namespace plmk::plattform
