#include "Main_SplashScreen.h"
#include "Main_Start.h"
#include "Mod_Programm.h"

#include "programmsymbol.h"
#include "Module_anmelden.h"
#include "einzelinstanz.h"
#include "gebietsschema_system.h"
#include "ini_datei.h"
#include "pfade.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pellmark-toolbox"));
    QApplication::setApplicationDisplayName(QStringLiteral("pellmark toolbox"));
    QApplication::setApplicationVersion(QStringLiteral(PLMK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("pellmark-toolbox"));

    // One running copy per data folder; a second start ends before it reads
    // or writes anything.
    plmk::plattform::Einzelinstanz instanz(plmk::pfade::datenordner_pfad());
    if (!instanz.erste())
        return 0;
    plmk::pfade::datenordner_bereitstellen();

    // The controls take the palette colours of the skins.
    QApplication::setStyle(QStringLiteral("Fusion"));

    plmk::Startumgebung umgebung;
    umgebung.argumente = QCoreApplication::arguments().mid(1);
    umgebung.programmpfad = QCoreApplication::applicationFilePath();
    umgebung.locale = plmk::plattform::benutzer_locale();
    umgebung.fehler_melden = [](const QString& text) {
        // The message box runs an event loop: what is written so far goes to
        // disk first.
        plmk::ini::festschreiben();
        QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), text);
    };
    // The splash goes on screen first, bare; the start-up then reads its
    // settings, and the splash gets its picture and texts before its first
    // paint. After three seconds: the tray icon, and the main window unless
    // started hidden. The icon is made while the splash shows: the splash has
    // no icon.
    auto* splash = new plmk::Main_SplashScreen(QStringLiteral(PLMK_REVISION), [] {
        QApplication::setWindowIcon(plmk::Programmsymbol());
        plmk::Systray_starten();
    });
    splash->vorab_zeigen();
    {
        // The start-up's settings are written once it is done: on a first
        // start that is two file replacements, each with a sync.
        plmk::ini::Stapel stapel;
        plmk::Main_Start_laden(umgebung);
        plmk::Programm_einrichten();
        plmk::Module_anmelden();
        splash->fertigstellen();
    }
    return app.exec();
}
