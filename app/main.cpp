#include "Main_Start.h"

#include "Mod_Host.h"
#include "einzelinstanz.h"
#include "gebietsschema_system.h"
#include "ini_datei.h"
#include "pfade.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Asked for help or the version: answered before anything else, so it
    // needs no display and writes no file.
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    const QString auskunft = plmk::Auskunft_statt_Start(argumente, QStringLiteral(PLMK_VERSION));
    if (!auskunft.isEmpty()) {
        std::fputs(auskunft.toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pellmark-toolbox"));
    // No application display name: the window system integration would append
    // it to every window title ("Übersetzung — pellmark toolbox").
    QApplication::setApplicationVersion(QStringLiteral(PLMK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.pellmark.toolbox"));

    // One running copy per data folder.
    // A second start asks the running copy to show its main window, then
    // ends before it reads or writes anything. The lock lies in the data
    // folder, so the folder is made first (the first start ever, too, takes
    // the lock every later start finds).
    const QString datenordner = plmk::pfade::datenordner_pfad();
    QDir().mkpath(datenordner);
    plmk::plattform::Einzelinstanz instanz(datenordner);
    if (!instanz.erste()) {
        instanz.erste_rufen();
        return 0;
    }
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
        QMessageBox::critical(nullptr, QStringLiteral("pellmark toolbox"), text);
    };
    plmk::Programm_hochfahren(umgebung, QStringLiteral(PLMK_REVISION));
    instanz.auf_rufe_hoeren([] { plmk::Hauptfenster_hervorholen(); });
    return app.exec();
}
