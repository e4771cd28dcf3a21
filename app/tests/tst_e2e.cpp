// The real program on a virtual X screen with a tray host.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString ausgabe(const QString& programm, const QStringList& argumente, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(programm, argumente);
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

} // namespace

class TstE2e : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
    QProcess m_xvfb;
    QProcess m_trayer;
    QProcessEnvironment m_env;
    int m_leer = 0; // windows in the tray host's panel before any icon
    // The call monitor's place in the module list (English, sorted).
    static constexpr int isdn_index = 7;

    QString xwininfo(const QStringList& argumente) { return ausgabe(QStringLiteral("xwininfo"), argumente, m_env); }

    // Geometry of the mapped main window (121 x 350, named after the
    // program, unlike the splash), or an empty rect.
    QRect hauptfenster()
    {
        const QString baum = xwininfo({QStringLiteral("-root"), QStringLiteral("-tree")});
        const QRegularExpression zeile(QStringLiteral("(0x[0-9a-f]+) \"pellmark toolbox\".*\\s121x350[+-]"));
        auto treffer = zeile.globalMatch(baum);
        while (treffer.hasNext()) {
            const QString info = xwininfo({QStringLiteral("-id"), treffer.next().captured(1)});
            if (!info.contains(QLatin1String("IsViewable")))
                continue;
            const auto zahl = [&](const char* feld) {
                const QRegularExpression re(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(feld)));
                return re.match(info).captured(1).toInt();
            };
            return QRect(zahl("Absolute upper-left X"), zahl("Absolute upper-left Y"), zahl("Width"), zahl("Height"));
        }
        return {};
    }

    // Windows docked in the tray host's panel.
    int tray_symbole()
    {
        const QString baum = xwininfo({QStringLiteral("-root"), QStringLiteral("-tree")});
        const QStringList zeilen = baum.split(u'\n');
        for (int i = 0; i < zeilen.size(); ++i) {
            if (zeilen[i].contains(QLatin1String("\"panel\""))) {
                const QRegularExpression kinder(QStringLiteral("(\\d+) child"));
                for (int j = i + 1; j < zeilen.size() && j < i + 4; ++j) {
                    const auto m = kinder.match(zeilen[j]);
                    if (m.hasMatch())
                        return m.captured(1).toInt();
                }
            }
        }
        return 0;
    }

    QProcess* starten(const QString& daten, const QStringList& argumente = {})
    {
        auto* p = new QProcess(this);
        QProcessEnvironment env = m_env;
        env.insert(QStringLiteral("PLMK_DATA_DIR"), daten);
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(PLMK_EXECUTABLE), argumente);
        p->waitForStarted(10000);
        return p;
    }

    static void beenden(QProcess* p)
    {
        if (p->processId() > 0) // never 0: that would be this whole process group
            ::kill(pid_t(p->processId()), SIGTERM);
    }

    static QString lesen(const QString& datei)
    {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // A key's value in a section of a settings text; empty when missing.
    static QString wert(const QString& cfg, const QString& abschnitt, const QString& schluessel)
    {
        const qsizetype anfang = cfg.indexOf(u'[' + abschnitt + QStringLiteral("]\r\n"));
        if (anfang < 0)
            return {};
        const qsizetype ende = cfg.indexOf(QStringLiteral("\r\n["), anfang);
        const QString teil = cfg.mid(anfang, ende < 0 ? -1 : ende - anfang);
        const QRegularExpression zeile(QStringLiteral("\r\n%1=([^\r]*)\r\n").arg(QRegularExpression::escape(schluessel)));
        return zeile.match(teil).captured(1);
    }

private slots:
    void initTestCase()
    {
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        m_env.insert(QStringLiteral("HOME"), m_tmp.path());
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_tmp.filePath(QStringLiteral("config")));
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), m_tmp.filePath(QStringLiteral("share")));
        m_env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        m_env.insert(QStringLiteral("PLMK_SIMULATED_CLOCK"), QStringLiteral("1"));

        m_xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                               QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp")});
        if (!m_xvfb.waitForStarted(5000))
            QSKIP("Xvfb is not installed");
        QTRY_VERIFY_WITH_TIMEOUT(m_xvfb.canReadLine(), 30000);
        const QString nummer = QString::fromLatin1(m_xvfb.readLine()).trimmed();
        m_env.insert(QStringLiteral("DISPLAY"), u':' + nummer);
        m_trayer.setProcessEnvironment(m_env);
        m_trayer.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                                  QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                                                  QStringLiteral("--height"), QStringLiteral("24")});
        QVERIFY(m_trayer.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(xwininfo({QStringLiteral("-root"), QStringLiteral("-tree")}).contains(QLatin1String("\"panel\"")), 30000);
        m_leer = tray_symbole();
    }

    void cleanupTestCase()
    {
        m_trayer.kill();
        m_trayer.waitForFinished();
        m_xvfb.kill();
        m_xvfb.waitForFinished();
    }

    void start_end_and_restore()
    {
        const QString daten = m_tmp.filePath(QStringLiteral("erster"));
        QProcess* p = starten(daten);
        // The splash shows for three seconds, then the main window at its size.
        QTRY_VERIFY_WITH_TIMEOUT(hauptfenster().isValid(), 40000);
        const QRect erst = hauptfenster();
        QCOMPARE(erst.size(), QSize(121, 350));
        QCOMPARE(erst.topLeft(), QPoint((1280 - 121) / 2, (800 - 350) / 2)); // never placed: centred
        QTRY_VERIFY_WITH_TIMEOUT(tray_symbole() > m_leer, 30000);

        beenden(p);
        QVERIFY(p->waitForFinished(10000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        QString cfg = lesen(daten + QStringLiteral("/plmk.cfg"));
        QVERIFY2(cfg.contains(QStringLiteral("X=%1\r\n").arg(erst.x() * 15)), qPrintable(cfg));
        QVERIFY(cfg.contains(QStringLiteral("Y=%1\r\n").arg(erst.y() * 15)));
        QVERIFY(cfg.contains(QLatin1String("Menue Index=0\r\n")));

        // Stored elsewhere, the next start comes up there with that module.
        cfg.replace(QStringLiteral("X=%1\r\n").arg(erst.x() * 15), QStringLiteral("X=3000\r\n"));
        cfg.replace(QStringLiteral("Y=%1\r\n").arg(erst.y() * 15), QStringLiteral("Y=1500\r\n"));
        cfg.replace(QLatin1String("Menue Index=0\r\n"), QLatin1String("Menue Index=5\r\n"));
        QFile f(daten + QStringLiteral("/plmk.cfg"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(cfg.toUtf8());
        f.close();
        p = starten(daten);
        QTRY_VERIFY_WITH_TIMEOUT(hauptfenster().isValid(), 40000);
        QCOMPARE(hauptfenster().topLeft(), QPoint(200, 100));
        beenden(p);
        QVERIFY(p->waitForFinished(10000));
        cfg = lesen(daten + QStringLiteral("/plmk.cfg"));
        QVERIFY(cfg.contains(QLatin1String("X=3000\r\n")));
        QVERIFY(cfg.contains(QLatin1String("Menue Index=5\r\n")));
    }

    // A window's title is its caption and nothing else (no program name
    // appended by the window system's integration).
    void titles_are_the_captions()
    {
        QProcess* p = starten(m_tmp.filePath(QStringLiteral("titel")), {QStringLiteral("/translate")});
        QTRY_VERIFY_WITH_TIMEOUT(hauptfenster().isValid(), 40000);
        const QRegularExpression titel(QStringLiteral("\"([^\"]*bersetzung[^\"]*)\""));
        QString gefunden;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(gefunden = titel.match(xwininfo({QStringLiteral("-root"), QStringLiteral("-tree")})).captured(1)).isEmpty(),
            10000);
        QVERIFY2(gefunden.endsWith(QLatin1String("bersetzung")), qPrintable(gefunden));
        beenden(p);
        QVERIFY(p->waitForFinished(10000));
    }

    // The debug windows of a /debug start open before the main window; once
    // it shows, they are on top of it, not behind it.
    void start_windows_stay_above_the_main_window()
    {
        QProcess* p = starten(m_tmp.filePath(QStringLiteral("debug")), {QStringLiteral("/debug")});
        QTRY_VERIFY_WITH_TIMEOUT(hauptfenster().isValid(), 40000);
        // The root's children, the topmost first.
        const auto oben = [this](const QString& name) {
            return xwininfo({QStringLiteral("-root"), QStringLiteral("-children")}).indexOf(u'"' + name + u'"');
        };
        const auto unter_debug = [&] {
            const qsizetype haupt = oben(QStringLiteral("pellmark toolbox"));
            const qsizetype debug = oben(QStringLiteral("Debug"));
            const qsizetype cd = oben(QStringLiteral("Tool_CD_Player_Control_Panel"));
            return haupt >= 0 && debug >= 0 && cd >= 0 && debug < haupt && cd < haupt;
        };
        QTRY_VERIFY_WITH_TIMEOUT(unter_debug(), 5000);
        QTest::qWait(500); // and it stays so
        QVERIFY2(unter_debug(), qPrintable(xwininfo({QStringLiteral("-root"), QStringLiteral("-children")})));
        p->kill(); // a /debug end asks about its log
        QVERIFY(p->waitForFinished(10000));
    }

    // SIGTERM while a call's telephone blinks in the tray: the program ends
    // with 0 every time and has written the main window's and the call
    // window's places. Closing the monitor takes the telephone's tray window
    // with it while the end walks the windows.
    void ending_while_a_call_blinks_in_the_tray()
    {
        // A first run gives the settings file with the profile's sections.
        const QString vorlage = m_tmp.filePath(QStringLiteral("anruf_vorlage"));
        QProcess* p = starten(vorlage);
        QTRY_VERIFY_WITH_TIMEOUT(hauptfenster().isValid(), 40000);
        beenden(p);
        QVERIFY(p->waitForFinished(10000));
        QString cfg = lesen(vorlage + QStringLiteral("/plmk.cfg"));
        const QString profil =
            QRegularExpression(QStringLiteral("\\[(\\([^)]*\\)) Main_Hauptfenster\\]")).match(cfg).captured(1);
        QVERIFY2(!profil.isEmpty(), qPrintable(cfg));
        const QString haupt = profil + QStringLiteral(" Main_Hauptfenster");
        const QString anruf = profil + QStringLiteral(" Tool_ISDN_Monitor_Anruf");
        QCOMPARE(wert(cfg, haupt, QStringLiteral("Menue Index")), QStringLiteral("0"));
        // The main window never placed, the call monitor shown and on.
        cfg.replace(QStringLiteral("X=%1\r\n").arg(wert(cfg, haupt, QStringLiteral("X"))), QStringLiteral("X=-1000\r\n"));
        cfg.replace(QStringLiteral("Y=%1\r\n").arg(wert(cfg, haupt, QStringLiteral("Y"))), QStringLiteral("Y=-1000\r\n"));
        cfg.replace(QLatin1String("Menue Index=0\r\n"), QStringLiteral("Menue Index=%1\r\n").arg(isdn_index));
        QCOMPARE(wert(cfg, profil + QStringLiteral(" Tool_ISDN_Monitor"), QStringLiteral("ISDN_Monitor_Status")),
                 QStringLiteral("Aus"));
        cfg.replace(QLatin1String("ISDN_Monitor_Status=Aus\r\n"), QLatin1String("ISDN_Monitor_Status=An\r\n"));
        const QString skript = m_tmp.filePath(QStringLiteral("anruf.txt"));
        QFile s(skript);
        QVERIFY(s.open(QIODevice::WriteOnly));
        s.write("1 call anna msn=4567 from=301234567\n");
        s.close();
        m_env.insert(QStringLiteral("PLMK_CAPI_SCRIPT"), skript);

        const QString mitte = QString::number((1280 - 121) / 2 * 15);
        for (int lauf = 1; lauf <= 10; ++lauf) {
            const QString daten = m_tmp.filePath(QStringLiteral("anruf%1").arg(lauf));
            QVERIFY(QDir().mkpath(daten));
            QFile f(daten + QStringLiteral("/plmk.cfg"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(cfg.toUtf8());
            f.close();
            p = starten(daten);
            // The program's icon and the call's telephone.
            QTRY_VERIFY_WITH_TIMEOUT(tray_symbole() >= m_leer + 2, 40000);
            QTest::qWait(lauf * 70); // the end meets the blinking at other moments
            beenden(p);
            QVERIFY2(p->waitForFinished(10000), qPrintable(QStringLiteral("run %1 did not end").arg(lauf)));
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0,
                     qPrintable(QStringLiteral("run %1: %2 %3").arg(lauf).arg(p->exitStatus()).arg(p->exitCode())));
            const QString nachher = lesen(daten + QStringLiteral("/plmk.cfg"));
            QVERIFY2(wert(nachher, haupt, QStringLiteral("X")) == mitte, qPrintable(nachher));
            QVERIFY2(!wert(nachher, anruf, QStringLiteral("X")).isEmpty(), qPrintable(nachher));
            QVERIFY(wert(nachher, anruf, QStringLiteral("X")) != u"-1000");
            QVERIFY(!wert(nachher, anruf, QStringLiteral("Y")).isEmpty());
            QVERIFY(lesen(daten + QStringLiteral("/isdn.log")).contains(QLatin1String("+-+4567+-+0301234567+-+-1\r\n")));
            // Gone from the tray before the next run counts.
            QTRY_VERIFY_WITH_TIMEOUT(tray_symbole() == m_leer, 10000);
        }
        m_env.remove(QStringLiteral("PLMK_CAPI_SCRIPT"));
    }

    void autorun_shows_only_the_tray_icon()
    {
        const QString daten = m_tmp.filePath(QStringLiteral("autorun"));
        QProcess* p = starten(daten, {QStringLiteral("/autorun")});
        QTRY_VERIFY_WITH_TIMEOUT(tray_symbole() > m_leer, 40000);
        QTest::qWait(1000);
        QVERIFY(!hauptfenster().isValid());
        beenden(p);
        QVERIFY(p->waitForFinished(10000));
        QCOMPARE(p->exitCode(), 0);
        // The window was never opened: no place is invented for it.
        QVERIFY(!lesen(daten + QStringLiteral("/plmk.cfg")).contains(QLatin1String("\r\nX=")));
    }

    // Named pipes in place of the call log and the phonebook: the program
    // starts with the call monitor on (which reads both) and stays
    // responsive; it says which files it did not read, on the terminal and
    // in its message window.
    void pipes_as_call_log_and_phonebook_do_not_stop_the_start()
    {
        const QString daten = m_tmp.filePath(QStringLiteral("rohre"));
        QVERIFY(QDir().mkpath(daten));
        for (const char* name : {"isdn.log", "telbuch.dat"})
            QVERIFY(::mkfifo(QFile::encodeName(daten + u'/' + QLatin1String(name)).constData(), 0600) == 0);
        const passwd* wer = ::getpwuid(::geteuid());
        QVERIFY(wer);
        QFile cfg(daten + QStringLiteral("/plmk.cfg"));
        QVERIFY(cfg.open(QIODevice::WriteOnly));
        cfg.write("[(" + QByteArray(wer->pw_name) + ") Tool_ISDN_Monitor]\r\nISDN_Monitor_Status=An\r\n");
        cfg.close();

        QProcess p;
        QProcessEnvironment env = m_env;
        env.insert(QStringLiteral("PLMK_DATA_DIR"), daten);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(PLMK_EXECUTABLE), {QStringLiteral("/autorun")});
        QVERIFY(p.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(tray_symbole() > m_leer, 40000);
        // The message: a window of the program's name that is not the main window.
        const QRegularExpression meldung(QStringLiteral("(0x[0-9a-f]+) \"pellmark toolbox\".*\\s(\\d+)x(\\d+)[+-]"));
        const auto meldung_da = [&] {
            auto t = meldung.globalMatch(xwininfo({QStringLiteral("-root"), QStringLiteral("-tree")}));
            while (t.hasNext()) {
                const auto m = t.next();
                if (m.captured(2) != u"121" && m.captured(2).toInt() > 100
                    && xwininfo({QStringLiteral("-id"), m.captured(1)}).contains(QLatin1String("IsViewable")))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(meldung_da(), 10000);
        ::kill(pid_t(p.processId()), SIGTERM);
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        const QString terminal = QString::fromLocal8Bit(p.readAllStandardError());
        for (const char* name : {"isdn.log", "telbuch.dat"})
            QVERIFY2(terminal.contains(daten + u'/' + QLatin1String(name) + QLatin1String(": not a regular file")),
                     qPrintable(terminal));
    }
};

QTEST_GUILESS_MAIN(TstE2e)
#include "tst_e2e.moc"
