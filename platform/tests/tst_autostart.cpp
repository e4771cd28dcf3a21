#include "autostart.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace plmk::plattform;

class TstAutostart : public QObject {
    Q_OBJECT
    QTemporaryDir m_config;

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8()); }

    void exec_quoting_data()
    {
        QTest::addColumn<QStringList>("befehl");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << QStringList{"/opt/pellmark/pellmark-toolbox", "/autorun"}
                               << "/opt/pellmark/pellmark-toolbox /autorun";
        QTest::newRow("blank in folder") << QStringList{"/home/jo/My Tools/pellmark-toolbox", "/autorun"}
                                         << "\"/home/jo/My Tools/pellmark-toolbox\" /autorun";
        QTest::newRow("quote and dollar") << QStringList{"/t/a\"b$c", "/autorun"} << "\"/t/a\\\\\"b\\\\$c\" /autorun";
        QTest::newRow("backslash") << QStringList{"/t/a\\b", "/autorun"} << "\"/t/a\\\\\\\\b\" /autorun";
        QTest::newRow("percent") << QStringList{"/t/100%", "/autorun"} << "/t/100%% /autorun";
    }

    void exec_quoting()
    {
        QFETCH(QStringList, befehl);
        QFETCH(QString, exec);
        QCOMPARE(exec_zeile(befehl), exec);

        // The desktop's own checker accepts the entry with that line.
        const QString pruefer = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (pruefer.isEmpty())
            QSKIP("desktop-file-validate is missing (scripts/setup installs desktop-file-utils)");
        QVERIFY(autostart_eintragen(QStringLiteral("pellkit"), befehl));
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(pruefer, {autostart_datei(QStringLiteral("pellkit"))});
        QVERIFY(p.waitForFinished(10000));
        const QByteArray ausgabe = p.readAll();
        autostart_entfernen(QStringLiteral("pellkit"));
        QVERIFY2(p.exitCode() == 0 && ausgabe.isEmpty(), ausgabe.constData());
    }

    void written_refreshed_removed()
    {
        const QString datei = autostart_datei(QStringLiteral("pellkit"));
        QCOMPARE(datei, m_config.filePath(QStringLiteral("autostart/pellkit.desktop")));
        QVERIFY(!QFile::exists(datei));

        QVERIFY(autostart_eintragen(QStringLiteral("pellkit"), {QStringLiteral("/old place/pellmark-toolbox"), QStringLiteral("/autorun")}));
        QVERIFY(autostart_eintragen(QStringLiteral("pellkit"), {QStringLiteral("/new place/pellmark-toolbox"), QStringLiteral("/autorun")}));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        f.close();
        QVERIFY(text.startsWith(QLatin1String("[Desktop Entry]\n")));
        QVERIFY(text.contains(QLatin1String("\nType=Application\n")));
        QVERIFY(text.contains(QLatin1String("\nExec=\"/new place/pellmark-toolbox\" /autorun\n")));
        QVERIFY(!text.contains(QLatin1String("old place")));

        QVERIFY(autostart_entfernen(QStringLiteral("pellkit")));
        QVERIFY(!QFile::exists(datei));
        QVERIFY(autostart_entfernen(QStringLiteral("pellkit"))); // already gone: fine
    }
};

QTEST_GUILESS_MAIN(TstAutostart)
#include "tst_autostart.moc"
