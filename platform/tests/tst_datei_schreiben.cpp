#include "datei_schreiben.h"
#include "als_anderer_nutzer.h"
#include "testhilfen.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace plmk;
using namespace plmk::testhilfen;

namespace {

struct stat stand(const QString& pfad)
{
    struct stat st {};
    ::stat(QFile::encodeName(pfad).constData(), &st);
    return st;
}

} // namespace

class TstDateiSchreiben : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString datei() const { return m_dir.filePath(QStringLiteral("ziel.txt")); }

private slots:
    void initTestCase()
    {
        // The read-only folder case runs as another user, who must reach the folder.
        QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7755));
    }

    void init()
    {
        QFile::setPermissions(datei(), QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(datei());
    }

    void new_file_is_created()
    {
        QString fehler = QStringLiteral("untouched");
        QVERIFY(plattform::datei_schreiben(datei(), "neu\r\n", &fehler));
        QCOMPARE(inhalt(datei()), QByteArray("neu\r\n"));
        QCOMPARE(fehler, QStringLiteral("untouched"));
        QVERIFY(plattform::datei_schreiben(m_dir.filePath(QStringLiteral("leer")), QByteArray()));
        QCOMPARE(inhalt(m_dir.filePath(QStringLiteral("leer"))), QByteArray());
    }

    void rewrite_replaces_the_file_and_keeps_its_mode_data()
    {
        QTest::addColumn<int>("modus");
        QTest::newRow("private") << 0600;
        QTest::newRow("group reads") << 0640;
        QTest::newRow("all read, group writes") << 0664;
        QTest::newRow("only group may write") << 0464;
    }

    void rewrite_replaces_the_file_and_keeps_its_mode()
    {
        QFETCH(int, modus);
        anlegen(datei(), "alt");
        QVERIFY(::chmod(QFile::encodeName(datei()).constData(), mode_t(modus)) == 0);
        const ino_t vorher = stand(datei()).st_ino;
        if (!test::ist_root() && !(modus & 0200))
            QSKIP("an owner without the write bit may not write it");
        QVERIFY(plattform::datei_schreiben(datei(), "neu"));
        QCOMPARE(inhalt(datei()), QByteArray("neu"));
        QVERIFY(stand(datei()).st_ino != vorher); // a new file renamed over the old one
        QCOMPARE(int(stand(datei()).st_mode & 07777), modus);
    }

    void file_without_write_bits_is_never_rewritten()
    {
        // Root could write it; the program must not.
        anlegen(datei(), "alt");
        QFile::setPermissions(datei(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QString fehler;
        QVERIFY(!plattform::datei_schreiben(datei(), "neu", &fehler));
        QVERIFY(!fehler.isEmpty());
        QCOMPARE(inhalt(datei()), QByteArray("alt"));
    }

    void failures_keep_the_old_file_and_give_a_reason()
    {
        QString fehler;
        QVERIFY(!plattform::datei_schreiben(m_dir.filePath(QStringLiteral("fehlt/ziel.txt")), "neu", &fehler));
        QVERIFY(!fehler.isEmpty());
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("fehlt"))));

        // A writable file in a folder nobody else may write to: no new file
        // can be made beside it, so the old one stays whole.
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("t.txt"));
        anlegen(pfad, "alt");
        QFile::setPermissions(pfad, QFileDevice::Permissions(0x6666));
        QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
                                                 | QFile::ReadGroup | QFile::ExeGroup);
        QVERIFY(test::als_anderer_nutzer([&] {
            QString grund;
            return !plattform::datei_schreiben(pfad, "neu", &grund) && !grund.isEmpty();
        }));
        QCOMPARE(inhalt(pfad), QByteArray("alt"));
        QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

QTEST_GUILESS_MAIN(TstDateiSchreiben)
#include "tst_datei_schreiben.moc"
