/*
 * Runs the platform's open, save and print dialogs for a Mod_cCommonDialog object and writes the
 * results back into its public fields. datei_dialog builds a request from those fields, converts
 * the filter with Filter_umwandeln, and then either clears FileName on cancel or stores the path,
 * title and filter index; a save also reports the folder to the owner and passes the name through
 * Erweiterung_anwenden. pruefen turns a nonzero platform error code into a thrown Dialogfehler
 * whose text comes from a fixed table.
 */
#include "Mod_cCommonDialog.h"

#include "Meldungsfenster.h"
#include "Mod_Host.h"
#include "dialoge.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>

namespace plmk {

Dialogfehler::Dialogfehler(int n, QString q, QString b)
    : std::runtime_error(b.toStdString()), nummer(n), quelle(std::move(q)), beschreibung(std::move(b))
{
}

namespace {

const QString quelle_fest = QStringLiteral("Mod_cCommonDialog");
constexpr int abbrechen_nummer = 32755;

struct Fehlertext {
    int code;
    const char* text;
};

// Dialogfehler_Beschreibung looks codes up here by exact value; a code with no entry gets an empty
// description, and the last entry covers the code -1.
const Fehlertext fehlertabelle[] = {
    {0x0001, "The function was provided with an invalid structure size."},
    {0x0002, "The function failed during initialization (probably insufficient memory)."},
    {0x0003, "The function was not provided with a valid template (if one was required)."},
    {0x0004, "The function was not provided with a valid instance handle (if one was required)."},
    {0x0005, "The function failed to load the desired string."},
    {0x0006, "The function failed to find the desired resource."},
    {0x0007, "The function failed to load the desired resource."},
    {0x0008, "The function failed to lock the desired resource."},
    {0x0009, "The function failed to allocate sufficient memory."},
    {0x000A, "The function failed to lock the desired memory."},
    {0x000B, "The function was not provided with a valid hook function handle (if one was required)."},
    {0x000C, "The function failed to successfully register a window message."},
    {0x1000, "The error involved the Print common dialog box."},
    {0x1001, "The function failed to load the desired resources."},
    {0x1002, "The function failed to parse the printer-related strings in WIN.INI."},
    {0x1003, "The handles to the data structures provided were nonzero even though the function was asked to return "
             "information about the default printer."},
    {0x1004, "The function failed to load the desired device driver."},
    {0x1005, "The printer driver failed to initialize the DEVMODE structure."},
    {0x1006, "The function failed during initialization."},
    {0x1007, "The function could not find any printers."},
    {0x1008, "The function could not find a default printer."},
    {0x1009, "The data in the two data structures describe different printers (i.e., they hold conflicting "
             "information)."},
    {0x100A, "The function failed to create an information context."},
    {0x100B, "The function could not find information in WIN.INI about the requested printer."},
    {0x100C, "The function was told that the information provided described the default printer, but the default "
             "printer's actual settings were different."},
    {0x2000, "The error involved the Choose Font common dialog box."},
    {0x2001, "The function could not find any existing fonts."},
    {0x2002, "The function was provided with a maximum font size value smaller than the provided minimum font size."},
    {0x3000, "The error involved the Open File or Save File common dialog box."},
    {0x3001, "The function had insufficient memory to subclass the list box."},
    {0x3002, "The function was provided with or received an invalid filename."},
    {0x3003, "The function was provided with a filename buffer which was too small."},
    {0x4000, "The error involved the Find or Replace common dialog box."},
    {0x4001, "The function was provided with an invalid buffer."},
    {-1, "The function could not open the dialog box."},
};

// Zero means the dialog raised no error; every other code throws with source Mod_cCommonDialog,
// whether it is in the table or not, so callers stop before they read the rest of the answer.
void pruefen(int fehler)
{
    if (fehler != 0)
        throw Dialogfehler(fehler, quelle_fest, Dialogfehler_Beschreibung(fehler));
}

QWidget* aktives_fenster()
{
    return QApplication::activeWindow();
}

} // namespace

QString Dialogfehler_Beschreibung(int code)
{
    for (const Fehlertext& f : fehlertabelle)
        if (f.code == code)
            return QString::fromLatin1(f.text);
    return {};
}

void Dialogfehler_zeigen(const Dialogfehler& fehler)
{
    // Static, so the same pointer persists across calls; a QPointer reads as null once the window
    // it tracks has been destroyed.
    static QPointer<Meldungsfenster> fenster;
    Meldungsfenster_zeigen(fenster, QStringLiteral("Mod_cCommonDialog_Msgbox"), fehler.quelle,
                           QStringLiteral("%1 (%2)").arg(fehler.beschreibung).arg(fehler.nummer));
}

QStringList Filter_umwandeln(const QString& filter)
{
    // Example: "Bitmap (*.bmp)|*.bmp|All|*.*" splits into four parts and yields "Bitmap (*.bmp
    // *.BMP)" and "All (*)"; an empty filter is treated as "(*.*)|*.*" and yields "(*)".
    QStringList teile = (filter.isEmpty() ? QStringLiteral("(*.*)|*.*") : filter).split(u'|');
    // A closing "|" ends the list; it starts no pair.
    if (teile.size() > 1 && teile.constLast().isEmpty())
        teile.removeLast();
    // An odd count means the last description has no pattern part; the empty part appended here
    // makes that pair fall back to "*".
    if (teile.size() % 2)
        teile.append(QString());
    QStringList ergebnis;
    // Strips one trailing parenthesised group, with its surrounding blanks, from a description, so
    // a pattern list already written into it is not shown twice.
    static const QRegularExpression klammer(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        QString beschreibung = teile[i];
        beschreibung.remove(klammer);
        QStringList muster;
        for (QString m : teile[i + 1].split(u';', Qt::SkipEmptyParts)) {
            m = m.trimmed();
            if (m.isEmpty())
                continue;
            if (m == u"*.*")
                m = QStringLiteral("*");
            if (!muster.contains(m))
                muster.append(m);
            if (!muster.contains(m.toUpper()))
                muster.append(m.toUpper());
        }
        if (muster.isEmpty())
            muster.append(QStringLiteral("*"));
        ergebnis.append((beschreibung.isEmpty() ? QString() : beschreibung + u' ') + u'(' + muster.join(u' ') + u')');
    }
    return ergebnis;
}

QString Erweiterung_anwenden(const QString& name, const QString& filter, int filterindex, const QString& defaultext)
{
    QString ergebnis = name;
    const QStringList teile = (filter.isEmpty() ? QStringLiteral("(*.*)|*.*") : filter).split(u'|');
    // Position 2 x index, counting the first description as 1.
    const QString muster = teile.value(2 * std::max(1, filterindex) - 1).trimmed();
    const qsizetype punkt = muster.lastIndexOf(u'.');
    const QString erweiterung = punkt >= 0 ? muster.mid(punkt) : QString();
    const bool hat_erweiterung = ergebnis.size() >= 4 && ergebnis.at(ergebnis.size() - 4) == u'.';
    // A wildcard extension such as ".*" is never appended. Example: "bild" with index 1 becomes
    // "bild.bmp", while "bild.png" keeps its name because its fourth character from the end is a
    // dot.
    if (!hat_erweiterung && !erweiterung.isEmpty() && !erweiterung.contains(u'*'))
        ergebnis += erweiterung;
    if (!defaultext.isEmpty()) {
        const QString ext = defaultext.startsWith(u'.') ? defaultext : u'.' + defaultext;
        if (!ergebnis.endsWith(ext))
            ergebnis += ext;
    }
    return ergebnis;
}

QString Ordner_von(const QString& pfad)
{
    QString ordner = QFileInfo(pfad).absolutePath();
    // Trailing slashes are cut but a single "/" is kept, so a file directly in the root gives "/".
    while (ordner.size() > 1 && ordner.endsWith(u'/'))
        ordner.chop(1);
    return ordner;
}

QString Mod_cCommonDialog::datei_dialog(bool speichern, const QString& startordner, const QString& filter,
                                        QObject* besitzer)
{
    plattform::Dateidialog_Anfrage a;
    a.speichern = speichern;
    a.besitzer = aktives_fenster();
    // Only the open dialog receives DialogTitle; the save dialog gets an empty title.
    a.titel = speichern ? QString() : DialogTitle;
    a.ordner = !startordner.isEmpty() ? startordner : InitDir;
    if (a.ordner.isEmpty())
        a.ordner = QDir::currentPath();
    a.dateiname = FileName;
    a.filter = Filter_umwandeln(filter);
    a.filterindex = FilterIndex;
    a.flags = Flags;

    const plattform::Dateidialog_Antwort antwort = plattform::Programm_Dialoge().dateidialog(a);
    // Checked before anything else is read, so a failed dialog leaves FileName, FileTitle and
    // FilterIndex untouched.
    pruefen(antwort.fehler);

    if (!antwort.bestaetigt || antwort.pfad.isEmpty()) {
        FileName.clear();
        if (CancelError)
            throw Dialogfehler(abbrechen_nummer,
                               speichern ? QStringLiteral("CommonDialog::ShowSave") : QStringLiteral("CommonDialog::ShowOpen"),
                               QStringLiteral("Abbrechen wurde gewählt"));
        return {};
    }
    FileName = antwort.pfad;
    FileTitle = QFileInfo(antwort.pfad).fileName();
    FilterIndex = antwort.filterindex;
    if (!speichern)
        return FileName;
    // The owner gets the folder of the chosen path before the extension rule runs; the rule
    // changes only the name, not the folder.
    if (besitzer)
        besitzer->setProperty("Speichern_Pfad", Ordner_von(FileName));
    // The filter index the user ended on picks the extension, and FileTitle is recomputed from the
    // changed name.
    FileName = Erweiterung_anwenden(FileName, filter, FilterIndex, DefaultExt);
    FileTitle = QFileInfo(FileName).fileName();
    return FileName;
}

QString Mod_cCommonDialog::ShowOpen(const QString& startordner, const QString& filter)
{
    return datei_dialog(false, startordner, filter, nullptr);
}

QString Mod_cCommonDialog::ShowSave(const QString& startordner, const QString& filter, QObject* besitzer)
{
    return datei_dialog(true, startordner, filter, besitzer);
}

void Mod_cCommonDialog::ShowPrinter(QObject* besitzer, QPrinter& drucker)
{
    drucker.setCopyCount(std::max<int>(1, Copies));
    // A page range is set only when it is valid and narrower than Min..Max; with the defaults
    // (FromPage 1, ToPage 1, Min 1, Max 1) none is set.
    if (FromPage > 0 && ToPage >= FromPage && !(FromPage == Min && ToPage == Max))
        drucker.setFromTo(FromPage, ToPage);
    const plattform::Druckdialog_Antwort antwort = plattform::Programm_Dialoge().druckdialog(aktives_fenster(), drucker);
    pruefen(antwort.fehler);
    // Set whether or not the user confirmed, so the owner can tell a cancel from an accepted
    // dialog even when no exception is thrown.
    if (besitzer)
        besitzer->setProperty("Drucken_CDlg_ok", antwort.bestaetigt);
    if (!antwort.bestaetigt) {
        if (CancelError)
            throw Dialogfehler(abbrechen_nummer, QStringLiteral("CommonDialog::ShowPrinter"),
                               QStringLiteral("Abbrechen wurde gewählt"));
        return;
    }
    // The fields change only after a confirmed dialog; the device name is cut to 32 characters,
    // and Orientation becomes 2 for landscape and 1 otherwise.
    DeviceName = drucker.printerName().left(32);
    Orientation = drucker.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    Copies = qint16(drucker.copyCount());
    // The page fields change only when the printer reports a from-page above 0, so a dialog
    // without a range keeps the previous values.
    if (drucker.fromPage() > 0) {
        FromPage = qint16(drucker.fromPage());
        ToPage = qint16(drucker.toPage());
    }
    // The print goes to the printer the user chose; PrinterDefault also makes
    // it the program's printer for later prints.
    if (PrinterDefault && &drucker != &Programmdrucker())
        Programmdrucker().setPrinterName(drucker.printerName());
}

QPrinter& Programmdrucker()
{
    static QPrinter drucker(QPrinter::HighResolution);
    return drucker;
}

QString Klangdatei_waehlen(const QString& filter)
{
    static Mod_cCommonDialog dialog;
    try {
        return dialog.ShowOpen(QString(), filter);
    } catch (const Dialogfehler& fehler) {
        // A Dialogfehler is shown here and answered with an empty path instead of being passed on.
        Dialogfehler_zeigen(fehler);
        return {};
    }
}

} // namespace plmk
