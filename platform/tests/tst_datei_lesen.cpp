// The readers of the data files against what a hostile or broken data folder
// holds: a named pipe (an open for reading waits for a writer for ever), a
// link to /dev/zero (a read never ends), a file larger than any real one.
#include "datei_lesen.h"
#include "datei_schreiben.h"
#include "ini_datei.h"
#include "zeilenleser.h"
#include "testhilfen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace plmk;
using namespace plmk::testhilfen;

namespace {

// Runs the check in a child process that may take at most `sekunden` and
// 512 MB: a reader that hangs or fills the memory fails the check instead of
// the whole test run.
bool im_kind(const std::function<bool()>& pruefung, int sekunden = 5)
{
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::alarm(unsigned(sekunden));
        const rlimit speicher{512u << 20, 512u << 20};
        ::setrlimit(RLIMIT_AS, &speicher);
        ::_exit(pruefung() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

class TstDateiLesen : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString pfad(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private slots:
    void init()
    {
        for (const QString& name : QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
            QFile::remove(m_dir.filePath(name));
    }

    // Every data file reader, on a named pipe and on a link to /dev/zero:
    // each comes back at once with nothing read, and the user hears of it.
    void pipes_and_devices_are_not_read_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("leser");
        for (const char* art : {"pipe", "link to /dev/zero"}) {
            QTest::addRow("settings, %s", art) << art << "ini";
            QTest::addRow("call log, %s", art) << art << "zeilen";
            QTest::addRow("any data file, %s", art) << art << "datei";
        }
    }

    void pipes_and_devices_are_not_read()
    {
        QFETCH(QString, art);
        QFETCH(QString, leser);
        const QString datei = pfad("isdn.log");
        if (art == u"pipe")
            QVERIFY(::mkfifo(QFile::encodeName(datei).constData(), 0600) == 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), datei));
        QVERIFY(im_kind([&] {
            QStringList gehoert;
            plattform::Lesefehler_festlegen([&](const QString& p, const QString& grund) { gehoert << p + u' ' + grund; });
            bool leer = false;
            if (leser == u"ini")
                leer = !ini::lesen(datei, QStringLiteral("a"), QStringLiteral("b")).has_value();
            else if (leser == u"zeilen")
                leer = !plattform::datei_zeilen_lesen(datei, plattform::groesste_anrufliste).gelesen;
            else
                leer = plattform::datei_lesen(datei, plattform::groesste_anrufliste).zustand
                    == plattform::Gelesene_Datei::Zustand::Abgelehnt;
            // The settings store never reads what is no regular file, so it
            // has nothing to tell; the others say why they stopped.
            return leer && (leser == u"ini" || (gehoert.size() == 1 && gehoert[0].startsWith(datei)));
        }));
    }

    // A file larger than its kind's limit is read that far, and said so.
    void a_file_over_the_limit_is_read_that_far()
    {
        const QString datei = pfad("telbuch.dat");
        anlegen(datei, "Anna +-+1\r\nBernd +-+2\r\nCarla +-+3\r\n");
        QStringList gehoert;
        plattform::Lesefehler_festlegen([&](const QString& p, const QString&) { gehoert << p; });
        const auto ganz = plattform::datei_lesen(datei, 1024);
        QCOMPARE(ganz.zustand, plattform::Gelesene_Datei::Zustand::Gelesen);
        const auto teil = plattform::datei_lesen(datei, 16);
        QCOMPARE(teil.zustand, plattform::Gelesene_Datei::Zustand::Abgeschnitten);
        QCOMPARE(teil.bytes, QByteArray("Anna +-+1\r\nBernd"));
        QVERIFY(teil.grund.contains(QLatin1String("16 bytes")));
        // Lines: only the whole ones.
        const auto zeilen = plattform::datei_zeilen_lesen(datei, 16);
        QVERIFY(zeilen.gelesen && zeilen.abgeschnitten);
        QCOMPARE(zeilen.zeilen, QStringList{QStringLiteral("Anna +-+1")});
        QCOMPARE(gehoert, QStringList{datei}); // told once
        QCOMPARE(plattform::datei_lesen(pfad("fehlt"), 16).zustand, plattform::Gelesene_Datei::Zustand::Fehlt);
        plattform::Lesefehler_festlegen(nullptr);
    }

    // A settings file larger than any real one: its first 16 MB are read,
    // and it is never rewritten (that would cut off the rest); the write is
    // told as failed.
    void a_settings_file_over_the_limit_is_not_rewritten()
    {
        const QString datei = pfad("plmk.cfg");
        QByteArray gross("[(test) Programm]\r\nSkin=Skin2\r\n");
        const QByteArray kommentar = ';' + QByteArray(1 << 20, 'k') + "\r\n";
        while (gross.size() <= plattform::groesste_profildatei)
            gross += kommentar;
        gross += "[(test) Ende]\r\nletzter=da\r\n";
        anlegen(datei, gross);
        QStringList gehoert;
        plattform::Schreibfehler_festlegen([&](const QString& p, const QString&) { gehoert << p; });
        QCOMPARE(ini::lesen(datei, QStringLiteral("(test) Programm"), QStringLiteral("Skin")), QStringLiteral("Skin2"));
        QVERIFY(!ini::schreiben(datei, QStringLiteral("(test) Programm"), QStringLiteral("Skin"), QStringLiteral("Skin1")));
        QCOMPARE(gehoert, QStringList{datei});
        QVERIFY(inhalt(datei) == gross);
        plattform::Schreibfehler_festlegen(nullptr);
    }
};

QTEST_GUILESS_MAIN(TstDateiLesen)
#include "tst_datei_lesen.moc"
