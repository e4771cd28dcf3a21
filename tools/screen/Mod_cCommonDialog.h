#pragma once
// The platform's open, save and print dialogs (plattform::Programm_Dialoge())
// behind one small object whose properties stay between calls (a later dialog
// starts with the previous file name and filter). Filters come in the form
// "Description|pattern|..." and are turned into the dialog's own form;
// ShowSave adds the filter's extension; ShowSave and ShowPrinter report back
// by setting a property on their owner ("Speichern_Pfad", "Drucken_CDlg_ok").
// A failure of a dialog, and a cancel when CancelError is set, is thrown as a
// Dialogfehler, which the calling operation catches and shows
// (Dialogfehler_zeigen).

#include <QString>
#include <QStringList>
#include <stdexcept>

class QObject;
class QPrinter;

namespace plmk {

class Dialogfehler : public std::runtime_error {
public:
    Dialogfehler(int nummer, QString quelle, QString beschreibung);
    int nummer;
    QString quelle;
    QString beschreibung;
};

// The description of an extended dialog error code ("" for unknown codes).
QString Dialogfehler_Beschreibung(int code);

// Shows the error to the user in a message window; the program goes on.
void Dialogfehler_zeigen(const Dialogfehler& fehler);

// "Desc (*.bmp)|*.bmp|All|*.*" -> the dialog's name filters, one per pair,
// patterns separated by blanks, each also in upper case (Linux names are
// case-sensitive), and "*.*" as "*".
QStringList Filter_umwandeln(const QString& filter);

// The extension rule of ShowSave: the filter's pattern at the filter index
// gives the extension (from its last "."); a name whose fourth character from
// the end is not a "." gets it appended; then DefaultExt (with a leading "."
// added) is appended when the name does not end with it.
QString Erweiterung_anwenden(const QString& name, const QString& filter, int filterindex, const QString& defaultext);

// The folder of a path, without a trailing slash.
QString Ordner_von(const QString& pfad);

class Mod_cCommonDialog {
public:
    QString FileName;
    QString FileTitle;
    QString InitDir;
    qint32 FilterIndex = 0;
    qint32 Flags = 0;
    qint16 MaxFileSize = 256;
    QString DialogTitle;
    QString DefaultExt;
    bool CancelError = false;
    qint16 Copies = 1;
    qint16 FromPage = 1;
    qint16 ToPage = 1;
    qint16 Min = 1;
    qint16 Max = 1;
    QString DeviceName;
    qint16 Orientation = 0;
    bool PrinterDefault = false;

    // The chosen path, or "" on cancel.
    QString ShowOpen(const QString& startordner = {}, const QString& filter = {});
    QString ShowSave(const QString& startordner = {}, const QString& filter = {}, QObject* besitzer = nullptr);
    // Runs the print dialog on the printer; the user's choices go into it.
    void ShowPrinter(QObject* besitzer, QPrinter& drucker);

private:
    QString datei_dialog(bool speichern, const QString& startordner, const QString& filter, QObject* besitzer);
};

// The program's printer: where prints go unless the user chooses another.
QPrinter& Programmdrucker();

// The sound slots' file choice (the program menu's "load sound"), through one
// dialog object that remembers the last file between calls. Takes the filter
// form "Description|patterns"; an error is shown and chooses nothing.
QString Klangdatei_waehlen(const QString& filter);

} // namespace plmk
