// Qt's own file and print dialogs.

#include "dialoge.h"

#include <QApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace plmk::plattform {

namespace {

// No dialog can be shown without a widget application: the extended error
// code "could not open the dialog box".
int dialog_moeglich()
{
    // Gives -1 unless the running application is a QApplication, for example when there is none or
    // only a QGuiApplication.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? 0 : -1;
}

// In both dialogs, fehler 0 together with bestaetigt false means the user cancelled.
class Qt_Dialogfenster final : public Dialoge {
public:
    Dateidialog_Antwort dateidialog(const Dateidialog_Anfrage& a) override
    {
        Dateidialog_Antwort antwort;
        if ((antwort.fehler = dialog_moeglich()) != 0)
            return antwort;
        QFileDialog dialog(a.besitzer, a.titel, a.ordner);
        dialog.setAcceptMode(a.speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(a.speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // The overwrite question is the caller's.
        if (a.speichern)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilters(a.filter);
        // The 1-based filterindex is clamped to 1..number of filters, so 0 or less selects the
        // first filter and 5 with three filters selects the third. With an empty list, no filter
        // is selected.
        const int index = std::clamp(a.filterindex, 1, int(std::max<qsizetype>(1, a.filter.size())));
        if (!a.filter.isEmpty())
            dialog.selectNameFilter(a.filter.value(index - 1));
        if (!a.dateiname.isEmpty())
            dialog.selectFile(a.dateiname);
        // An accepted dialog with no selected file still counts as cancelled.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return antwort;
        antwort.bestaetigt = true;
        antwort.pfad = dialog.selectedFiles().constFirst();
        // Reports the 1-based position of the chosen filter, for example 2 for the second of
        // three. A filter not in the list (indexOf gives -1) is reported as 1.
        antwort.filterindex = std::max<int>(1, int(a.filter.indexOf(dialog.selectedNameFilter())) + 1);
        return antwort;
    }

    Druckdialog_Antwort druckdialog(QWidget* besitzer, QPrinter& drucker) override
    {
        Druckdialog_Antwort antwort;
        if ((antwort.fehler = dialog_moeglich()) != 0)
            return antwort;
        QPrintDialog dialog(&drucker, besitzer);
        // QPrintDialog writes the user's settings into drucker itself; only whether the user
        // accepted is reported.
        antwort.bestaetigt = dialog.exec() == QDialog::Accepted;
        return antwort;
    }
};

} // namespace

Dialoge& Qt_Dialoge()
{
    static Qt_Dialogfenster dialoge;
    return dialoge;
}

} // namespace plmk::plattform
