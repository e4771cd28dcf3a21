#include "einzelinstanz.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <sys/stat.h>

using namespace plmk::plattform;

namespace {

// Sets an environment variable for one case (empty: unset) and puts the old
// value back afterwards.
class Umgebung {
public:
    Umgebung(const char* name, const QString& wert) : m_name(name), m_hatte(qEnvironmentVariableIsSet(name)), m_alt(qgetenv(name))
    {
        if (wert.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, wert.toUtf8());
    }
    ~Umgebung()
    {
        if (m_hatte)
            qputenv(m_name, m_alt);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_hatte;
    QByteArray m_alt;
};

mode_t modus(const QString& pfad)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

} // namespace

class TstEinzelinstanz : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;

private slots:
    void second_holder_is_refused_until_the_first_ends()
    {
        const QString schluessel = QStringLiteral("/tmp/some data folder");
        {
            Einzelinstanz erste(schluessel);
            QVERIFY(erste.erste());
            Einzelinstanz zweite(schluessel);
            QVERIFY(!zweite.erste());
            Einzelinstanz andere(QStringLiteral("/tmp/another data folder"));
            QVERIFY(andere.erste());
        }
        Einzelinstanz wieder(schluessel);
        QVERIFY(wieder.erste());
    }

    // A link to the data folder (or to a folder above one not made yet) is
    // the same folder: one copy of the program, however it is reached.
    // A second start calls the first, which answers by showing its main
    // window; without a first copy listening the call fails at once.
    void a_later_start_calls_the_first()
    {
        const QString schluessel = QStringLiteral("/tmp/plmk ruf test");
        Einzelinstanz erste(schluessel);
        QVERIFY(erste.erste());
        int gerufen = 0;
        {
            Einzelinstanz zweite(schluessel);
            QVERIFY(!zweite.erste_rufen(200)); // nobody listens yet
        }
        erste.auf_rufe_hoeren([&] { ++gerufen; });
        Einzelinstanz zweite(schluessel);
        QVERIFY(!zweite.erste());
        QVERIFY(zweite.erste_rufen());
        QTRY_COMPARE(gerufen, 1);
        QVERIFY(!erste.erste_rufen()); // the first copy never calls itself

        // Anything else on the socket is not a call.
        QLocalSocket fremd;
        fremd.connectToServer(erste.sperrdatei().chopped(5) + QStringLiteral(".ruf"));
        QVERIFY(fremd.waitForConnected(1000));
        fremd.write("loeschen\n");
        QVERIFY(fremd.waitForBytesWritten(1000));
        QTest::qWait(100);
        QCOMPARE(gerufen, 1);
    }

    void a_link_to_the_folder_is_the_same_folder()
    {
        const QString echt = m_tmp.filePath(QStringLiteral("echt"));
        const QString link = m_tmp.filePath(QStringLiteral("link"));
        QVERIFY(QDir().mkpath(echt));
        QVERIFY(QFile::link(echt, link));
        for (const QString& unter : {QString(), QStringLiteral("/plmkdata/neu")}) {
            Einzelinstanz erste(echt + unter);
            QVERIFY(erste.erste());
            Einzelinstanz ueber_link(link + unter);
            QVERIFY2(!ueber_link.erste(), qPrintable(unter));
        }
        QCOMPARE(aufgeloester_pfad(link + QStringLiteral("/a/../b")), echt + QStringLiteral("/b"));
    }

    void the_lock_lives_in_a_private_folder_data()
    {
        QTest::addColumn<QString>("laufzeit"); // what XDG_RUNTIME_DIR names
        QTest::addColumn<bool>("genommen");    // whether it is used
        QTest::newRow("private runtime folder") << "privat" << true;
        QTest::newRow("no runtime folder") << "" << false;
        QTest::newRow("world-writable runtime folder") << "offen" << false;
        QTest::newRow("runtime folder that is a link") << "verweis" << false;
    }

    void the_lock_lives_in_a_private_folder()
    {
        QFETCH(QString, laufzeit);
        QFETCH(bool, genommen);
        QTemporaryDir tmp;
        const QString privat = tmp.filePath(QStringLiteral("privat"));
        const QString offen = tmp.filePath(QStringLiteral("offen"));
        QVERIFY(QDir().mkpath(privat) && QDir().mkpath(offen));
        QVERIFY(::chmod(QFile::encodeName(privat).constData(), 0700) == 0);
        QVERIFY(::chmod(QFile::encodeName(offen).constData(), 01777) == 0);
        QVERIFY(QFile::link(privat, tmp.filePath(QStringLiteral("verweis"))));

        Umgebung l("XDG_RUNTIME_DIR", laufzeit.isEmpty() ? QString() : tmp.filePath(laufzeit));
        Umgebung c("XDG_CACHE_HOME", tmp.filePath(QStringLiteral("cache")));
        Einzelinstanz instanz(tmp.filePath(QStringLiteral("daten")));
        QVERIFY(instanz.erste());
        const QString ordner = QFileInfo(instanz.sperrdatei()).path();
        if (genommen) {
            QCOMPARE(ordner, tmp.filePath(laufzeit));
        } else {
            QCOMPARE(ordner, tmp.filePath(QStringLiteral("cache/pellmark-toolbox")));
            QCOMPARE(modus(ordner), mode_t(0700));
        }
        QCOMPARE(modus(instanz.sperrdatei()), mode_t(0600));
    }

    // The lock lies in the data folder: a start whose environment names a
    // runtime folder and one whose environment names none (or another) find
    // the same lock.
    void the_environment_does_not_change_the_lock()
    {
        QTemporaryDir tmp;
        const QString daten = tmp.filePath(QStringLiteral("plmkdata"));
        QVERIFY(QDir().mkpath(daten));
        const QString laufzeit = tmp.filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(laufzeit));
        QVERIFY(::chmod(QFile::encodeName(laufzeit).constData(), 0700) == 0);
        Umgebung c("XDG_CACHE_HOME", tmp.filePath(QStringLiteral("cache")));
        std::optional<Umgebung> l;
        l.emplace("XDG_RUNTIME_DIR", laufzeit);
        Einzelinstanz mit(daten);
        QVERIFY(mit.erste());
        QCOMPARE(mit.sperrdatei(), daten + QStringLiteral("/plmk.lock"));
        l.reset();
        Umgebung ohne("XDG_RUNTIME_DIR", QString());
        Einzelinstanz zweite(daten);
        QVERIFY(!zweite.erste());

        // A link planted as the lock file is not followed: the start takes
        // the private folder's lock instead and creates nothing through it.
        const QString andere = tmp.filePath(QStringLiteral("andere"));
        const QString ziel = tmp.filePath(QStringLiteral("ziel"));
        QVERIFY(QDir().mkpath(andere));
        QVERIFY(QFile::link(ziel, andere + QStringLiteral("/plmk.lock")));
        Einzelinstanz umgeleitet(andere);
        QVERIFY(umgeleitet.erste());
        QVERIFY(!QFileInfo::exists(ziel));
        QVERIFY(umgeleitet.sperrdatei().startsWith(tmp.filePath(QStringLiteral("cache"))));
    }

    // Someone who plants a link where the lock file goes makes the program
    // create nothing through it.
    void a_link_in_place_of_the_lock_file_is_not_followed()
    {
        QTemporaryDir tmp;
        QVERIFY(::chmod(QFile::encodeName(tmp.path()).constData(), 0700) == 0);
        Umgebung l("XDG_RUNTIME_DIR", tmp.path());
        const QString daten = tmp.filePath(QStringLiteral("daten"));
        QString pfad;
        {
            Einzelinstanz probe(daten);
            pfad = probe.sperrdatei();
        }
        QVERIFY(QFile::remove(pfad));
        const QString ziel = tmp.filePath(QStringLiteral("ziel"));
        QVERIFY(QFile::link(ziel, pfad));
        Einzelinstanz instanz(daten);
        QVERIFY(instanz.erste()); // it runs, without a lock
        QVERIFY(!QFileInfo::exists(ziel));
    }
};

QTEST_GUILESS_MAIN(TstEinzelinstanz)
#include "tst_einzelinstanz.moc"
