// Runs the real executable.
#include "einzelinstanz.h"
#include "pfade.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// Tests the built program as a separate process, each case with its own temporary data folder and
// environment, and checks exit codes, the files left behind and what it prints.
class TstProgramm : public QObject {
    Q_OBJECT
    QTemporaryDir m_home; // the program never sees the real home folder

    // Starts the program; when bis is given, waits until that file holds
    // that text, then asks the program to end as the session would.
    int starten(const QString& daten, const QString& locale, const QStringList& argumente = {},
                const QString& datei = {}, const QString& bis = {})
    {
        // The child gets a copy of the test's environment in which only the data folder, locale,
        // XDG folders, home and display platform are replaced, all pointed at temporary folders.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PLMK_DATA_DIR"), daten);
        env.insert(QStringLiteral("LANG"), locale);
        // LC_ALL overrides LANG for every locale category and LC_TIME does so for dates and times,
        // so both are dropped to let LANG alone choose the locale.
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_TIME"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("share")));
        env.insert(QStringLiteral("HOME"), m_home.path());
        // The offscreen platform lets windows be created without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(PLMK_EXECUTABLE), argumente);
        // Failures get negative codes, which no real exit status can be: -3 not started within 10
        // s, -1 still running after 30 s and killed, -2 not a normal exit. The waiting branch
        // below ends the program with SIGTERM, so a 0 there means it handled the signal and exited
        // normally.
        if (!p.waitForStarted(10000))
            return -3;
        if (!datei.isEmpty()) {
            QElapsedTimer uhr;
            uhr.start();
            // Polls every 50 ms while the file lacks the text, for at most 20 s, and stops early
            // if the program has already ended; lesen gives an empty string for a missing file, so
            // a file not yet written just keeps the loop going.
            while (!lesen(datei).contains(bis) && uhr.elapsed() < 20000 && p.state() == QProcess::Running)
                QTest::qWait(50);
            // SIGTERM is sent even after a timeout, so a program that never wrote the text still
            // ends and the caller's file checks fail instead; the pid check keeps kill() from
            // getting 0, which would signal the test's whole process group.
            if (p.processId() > 0)
                ::kill(pid_t(p.processId()), SIGTERM);
        }
        if (!p.waitForFinished(30000)) {
            p.kill();
            return -1;
        }
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    }

    // Reads the whole file as UTF-8; a missing or unopenable file gives an empty string rather
    // than an error.
    static QString lesen(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private slots:
    // A data folder that does not exist yet makes this a first start; the case waits for the
    // mnuBeenden entry in german.lng before ending the program, so the checks below see the files
    // written during start-up.
    void first_start_leaves_readable_files()
    {
        QTemporaryDir leer;
        const QString daten = leer.filePath(QStringLiteral("plmkdata"));
        // Shown after the splash, the main window has written its texts.
        QCOMPARE(starten(daten, QStringLiteral("de_DE.UTF-8"), {}, daten + QStringLiteral("/german.lng"),
                         QStringLiteral("mnuBeenden=")),
                 0);
        // Settings are expected with CRLF line ends, and the de_DE locale must have chosen
        // Deutsch; the whole file is printed if not.
        const QString cfg = lesen(daten + QStringLiteral("/plmk.cfg"));
        QVERIFY2(cfg.contains(QLatin1String("Mod_Sprache.Sprache=Deutsch\r\n")), qPrintable(cfg));
        QVERIFY(cfg.contains(QLatin1String("Skin=Skin3\r\n")));
        const QString lng = lesen(daten + QStringLiteral("/german.lng"));
        // The ü checks that the language file holds UTF-8 text; only the chosen language's file
        // may be written, so english.lng must be absent.
        QVERIFY2(lng.contains(QString::fromUtf8("Fehler_Trennzeichen_Datum=Ungültiges Format: Datum-Trennzeichen\r\n")),
                 qPrintable(lng));
        QVERIFY(!QFile::exists(daten + QStringLiteral("/english.lng")));
    }

    void second_start_ends_at_once_and_writes_nothing()
    {
        QTemporaryDir leer;
        const QString daten = leer.filePath(QStringLiteral("plmkdata"));
        // The folder is made first so the lock can be taken in it before any copy of the program
        // runs.
        QDir().mkpath(daten);
        // Set in the test's own environment before datenordner_pfad() is called, so the lock taken
        // here is for the same folder the child gets through starten.
        qputenv("PLMK_DATA_DIR", daten.toUtf8());
        // This test holds the lock a running copy would hold.
        plmk::plattform::Einzelinstanz laufend(plmk::pfade::datenordner_pfad());
        // erste() returning true means this process now holds the single-instance lock.
        QVERIFY(laufend.erste());
        // No file to wait for is given, so starten only waits for the child to end by itself; 0
        // means it quit normally, while a copy that stayed up would give -1 after 30 s.
        QCOMPARE(starten(daten, QStringLiteral("en_US.UTF-8"), {QStringLiteral("/debug")}), 0);
        // Only the lock file this test's lock made.
        QCOMPARE(QDir(daten).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("plmk.lock")});
    }

    // One copy per data folder, whatever the environment of each start: a
    // start with a runtime folder and one without it find the same lock.
    void one_copy_per_data_folder_with_and_without_a_runtime_folder_data()
    {
        // The two rows run both orders, so the lock must be found whether the first or the second
        // copy has XDG_RUNTIME_DIR.
        QTest::addColumn<bool>("erste_mit");
        QTest::newRow("first with XDG_RUNTIME_DIR, second without") << true;
        QTest::newRow("first without XDG_RUNTIME_DIR, second with") << false;
    }

    void one_copy_per_data_folder_with_and_without_a_runtime_folder()
    {
        QFETCH(bool, erste_mit);
        QTemporaryDir tmp;
        const QString daten = tmp.filePath(QStringLiteral("plmkdata"));
        const QString laufzeit = tmp.filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(laufzeit));
        // Owner-only permissions, as the XDG base directory rules require of a runtime folder.
        QVERIFY(QFile::setPermissions(laufzeit, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Both copies get the same data folder, home and XDG folders; they differ only in whether
        // XDG_RUNTIME_DIR is set.
        const auto umgebung = [&](bool mit_laufzeit) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("PLMK_DATA_DIR"), daten);
            env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
            env.insert(QStringLiteral("HOME"), tmp.path());
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), tmp.filePath(QStringLiteral("config")));
            env.insert(QStringLiteral("XDG_DATA_HOME"), tmp.filePath(QStringLiteral("share")));
            env.insert(QStringLiteral("XDG_CACHE_HOME"), tmp.filePath(QStringLiteral("cache")));
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            if (mit_laufzeit)
                env.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit);
            else
                env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            return env;
        };
        QProcess erste;
        erste.setProcessEnvironment(umgebung(erste_mit));
        erste.start(QStringLiteral(PLMK_EXECUTABLE));
        QVERIFY(erste.waitForStarted(10000));
        // Running: it has written its settings.
        QTRY_VERIFY_WITH_TIMEOUT(lesen(daten + QStringLiteral("/plmk.cfg")).contains(QLatin1String("Skin=")), 20000);

        // The second copy starts only after the first has written Skin= to its settings, so the
        // first is past its start-up by then.
        QProcess zweite;
        zweite.setProcessEnvironment(umgebung(!erste_mit));
        zweite.start(QStringLiteral(PLMK_EXECUTABLE));
        QVERIFY(zweite.waitForStarted(10000));
        // A second copy that keeps running is killed before the check fails, so it does not
        // outlive the case.
        const bool zweite_endet = zweite.waitForFinished(10000);
        if (!zweite_endet)
            zweite.kill();
        QVERIFY2(zweite_endet, "a second copy runs on the same data folder");
        QCOMPARE(zweite.exitCode(), 0);
        // The first copy must still be running: the second ended without taking over or stopping
        // it.
        QCOMPARE(erste.state(), QProcess::Running);
        if (erste.processId() > 0)
            ::kill(pid_t(erste.processId()), SIGTERM);
        // SIGTERM ends the first copy, which must finish within 20 s.
        QVERIFY(erste.waitForFinished(20000));
        zweite.waitForFinished();
    }

    // Help and version are printed and the program ends: no display is
    // opened, nothing is written, not even the data folder or the lock.
    void help_and_version_print_and_end_without_a_display_or_files_data()
    {
        // Each row pairs the switches passed with text fragments that must all appear on standard
        // output.
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QStringList>("erwartet");
        // Each switch fragment starts with a newline and two spaces, so every switch has to begin
        // its own indented line of the help.
        const QStringList hilfe = {QStringLiteral("Usage: pellmark-toolbox"), QStringLiteral("\n  /autorun "),
                                   QStringLiteral("\n  /debug "), QStringLiteral("\n  /translate "),
                                   QStringLiteral("\n  --help "), QStringLiteral("\n  --version ")};
        // PLMK_VERSION is a string literal joined to the text at compile time.
        const QStringList version = {QStringLiteral("pellmark toolbox " PLMK_VERSION "\n")};
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << hilfe;
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << version;
        // --help among other switches still prints help, and with both --help and --version the
        // help is printed.
        QTest::newRow("--help among the switches")
            << QStringList{QStringLiteral("/autorun"), QStringLiteral("--help"), QStringLiteral("/debug")} << hilfe;
        QTest::newRow("help wins over version")
            << QStringList{QStringLiteral("--version"), QStringLiteral("--help")} << hilfe;
    }

    void help_and_version_print_and_end_without_a_display_or_files()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QStringList, erwartet);
        QTemporaryDir tmp;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With no display variables and no platform set, the case passes only if the program ends
        // before it needs a display.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("PLMK_DATA_DIR"), tmp.filePath(QStringLiteral("plmkdata")));
        env.insert(QStringLiteral("HOME"), tmp.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), tmp.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), tmp.filePath(QStringLiteral("share")));
        // The runtime folder is the temporary folder itself, so a lock placed there would also
        // show in the final listing.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), tmp.path());
        env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(PLMK_EXECUTABLE), argumente);
        QVERIFY(p.waitForStarted(10000));
        // A hang is killed, which then fails the NormalExit check below.
        if (!p.waitForFinished(20000))
            p.kill();
        const QString ausgabe = QString::fromUtf8(p.readAllStandardOutput());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        // On failure both output streams are printed.
        QVERIFY2(p.exitCode() == 0, qPrintable(ausgabe + QString::fromUtf8(p.readAllStandardError())));
        for (const QString& teil : erwartet)
            QVERIFY2(ausgabe.contains(teil), qPrintable(teil + QStringLiteral(" not in:\n") + ausgabe));
        // Nothing may appear in the temporary folder: no data folder, settings or lock file.
        QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(TstProgramm)
#include "tst_programm.moc"
