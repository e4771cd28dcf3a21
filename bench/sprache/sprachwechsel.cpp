// Language switch with every module window loaded: the program is started as
// main.cpp starts it (settings, module factories, tray, main window), every
// module is selected once, and then the menu's language entries are triggered
// in turn, German and English, as a user picks them. Each switch is timed
// until the event queue is empty again (the windows are laid out and painted).
#include "Main_Hauptfenster.h"
#include "Main_Menue.h"
#include "Main_Start.h"
#include "Mod_Programm.h"
#include "Mod_Variablen.h"
#include "programmsymbol.h"
#include "pfade.h"
#include "Module_anmelden.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMenu>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <vector>

using namespace plmk;

namespace {

// Milliseconds from triggering the menu entry until the queue is empty.
double umschalten(const char* eintrag)
{
    QAction* a = Menue().mnuProgramm()->findChild<QAction*>(QLatin1String(eintrag));
    QElapsedTimer uhr;
    uhr.start();
    a->trigger();
    QCoreApplication::processEvents();
    return double(uhr.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // figures with a decimal point
    int runden = 15;
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "--runden") == 0)
            runden = std::max(1, QByteArray(argv[i + 1]).toInt());

    pfade::datenordner_bereitstellen();
    QApplication::setStyle(QStringLiteral("Fusion"));
    Startumgebung umgebung;
    umgebung.programmpfad = QCoreApplication::applicationFilePath();
    umgebung.locale = QStringLiteral("de_DE.UTF-8"); // a first start in German
    umgebung.fehler_melden = [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); };
    Main_Start_laden(umgebung);
    Programm_einrichten();
    Module_anmelden();
    QApplication::setWindowIcon(Programmsymbol());
    Systray_starten(); // the tray's texts and the main window, shown

    // Every module selected once, as from the module list.
    Main_Hauptfenster* h = Hauptfenster();
    QComboBox* liste = h->Hauptmenue();
    for (int i = 0; i < liste->count(); ++i) {
        liste->setCurrentIndex(i);
        emit liste->activated(i);
        QCoreApplication::processEvents();
    }
    std::printf("%d modules in the list, language %s\n", int(liste->count()), qPrintable(Mod_Variablen::Sprache));

    // The first switch writes the English file's defaults; the first switch
    // back is the last one that may find anything new.
    const QString deutsch_gewaehlt = liste->currentText();
    const double erster = umschalten("mnuSpracheEnglisch");
    const QString englisch_gewaehlt = liste->currentText();
    const double zurueck = umschalten("mnuSpracheDeutsch");
    std::printf("selected module: \"%s\" / \"%s\"\n", qPrintable(deutsch_gewaehlt), qPrintable(englisch_gewaehlt));
    if (Mod_Variablen::Sprache != u"Deutsch" || deutsch_gewaehlt == englisch_gewaehlt) {
        std::fprintf(stderr, "the language did not switch\n");
        return 1;
    }

    std::vector<double> englisch, deutsch;
    for (int i = 0; i < runden; ++i) {
        englisch.push_back(umschalten("mnuSpracheEnglisch"));
        deutsch.push_back(umschalten("mnuSpracheDeutsch"));
    }
    std::vector<double> alle = englisch;
    alle.insert(alle.end(), deutsch.begin(), deutsch.end());

    std::printf("first switch (German -> English): %7.2f ms\n", erster);
    std::printf("first switch back (-> German):    %7.2f ms\n", zurueck);
    std::printf("to English: median %7.2f ms, max %7.2f ms (%d switches)\n", median(englisch),
                *std::max_element(englisch.begin(), englisch.end()), runden);
    std::printf("to German:  median %7.2f ms, max %7.2f ms (%d switches)\n", median(deutsch),
                *std::max_element(deutsch.begin(), deutsch.end()), runden);
    std::printf("all:        median %7.2f ms, max %7.2f ms over %d switches; target < 50 ms\n", median(alle),
                *std::max_element(alle.begin(), alle.end()), int(alle.size()));
    return 0;
}
