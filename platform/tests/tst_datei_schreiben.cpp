/*
 * Checks plattform::datei_schreiben against what can go wrong when a data file is replaced: a new
 * file, a rewrite that must keep the mode bits, files and folders that may not be written, a full
 * disk, links owned by others, and things that are no regular file. The rewrite test sees the
 * inode change, so a successful write puts a new file in place of the old one rather than writing
 * into it. Every failure case checks both that a reason comes back and that the old bytes are
 * still there. The full disk case needs a small tmpfs and skips without one; cases that hand files
 * to another user skip unless run as root.
 */
#include "datei_schreiben.h"
#include "datei_lesen.h"
#include "als_anderer_nutzer.h"
#include "kleines_tmpfs.h"
#include "testhilfen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace plmk;
using namespace plmk::testhilfen;

namespace {

// The stat of a path, following links; a zero-filled struct when stat fails, so st_ino and st_mode
// then read as 0.
struct stat stand(const QString& pfad)
{
    struct stat st {};
    ::stat(QFile::encodeName(pfad).constData(), &st);
    return st;
}

// lstat, not stat: true only for the link itself, whatever it points to.
bool ist_link(const QString& pfad)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// A link (or a file) handed to another user.
bool uebergeben(const QString& pfad, uid_t wem = 65534)
{
    // lchown changes the owner of the link itself, not of its target; the default 65534 is used as
    // both uid and gid.
    return ::lchown(QFile::encodeName(pfad).constData(), wem, wem) == 0;
}

} // namespace

class TstDateiSchreiben : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString datei() const { return m_dir.filePath(QStringLiteral("ziel.txt")); }

private slots:
    // 0x7755 in Qt's flags is rwxr-xr-x on the folder, so the other user can enter it and reach
    // the files inside.
    void initTestCase()
    {
        // The read-only folder case runs as another user, who must reach the folder.
        QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7755));
    }

    // Each test starts without ziel.txt, whatever mode an earlier test left on it.
    void init()
    {
        QFile::setPermissions(datei(), QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(datei());
    }

    void new_file_is_created()
    {
        // A success must leave the error text alone, so it is preset to a value it can be compared
        // with afterwards.
        QString fehler = QStringLiteral("untouched");
        QVERIFY(plattform::datei_schreiben(datei(), "neu\r\n", &fehler));
        QCOMPARE(inhalt(datei()), QByteArray("neu\r\n"));
        QCOMPARE(fehler, QStringLiteral("untouched"));
        // Empty content still makes a file, of zero bytes.
        QVERIFY(plattform::datei_schreiben(m_dir.filePath(QStringLiteral("leer")), QByteArray()));
        QCOMPARE(inhalt(m_dir.filePath(QStringLiteral("leer"))), QByteArray());
    }

    void rewrite_replaces_the_file_and_keeps_its_mode_data()
    {
        QTest::addColumn<int>("modus");
        // Rows are octal modes; each must come back unchanged on the new file.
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
        // Mode 0464 lets the group write but not the owner; only root gets past that, so the row
        // is skipped for anyone else.
        if (!test::ist_root() && !(modus & 0200))
            QSKIP("an owner without the write bit may not write it");
        QVERIFY(plattform::datei_schreiben(datei(), "neu"));
        QCOMPARE(inhalt(datei()), QByteArray("neu"));
        // A changed inode shows a new file was renamed over the old one; the mode compare then
        // shows the old mode was carried over to it.
        QVERIFY(stand(datei()).st_ino != vorher); // a new file renamed over the old one
        QCOMPARE(int(stand(datei()).st_mode & 07777), modus);
    }

    void file_without_write_bits_is_never_rewritten()
    {
        // Root could write it; the program must not.
        anlegen(datei(), "alt");
        // Mode 0444: no write bit for anyone, so the write must fail even for root, whom the
        // kernel would let through.
        QFile::setPermissions(datei(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QString fehler;
        QVERIFY(!plattform::datei_schreiben(datei(), "neu", &fehler));
        QVERIFY(!fehler.isEmpty());
        QCOMPARE(inhalt(datei()), QByteArray("alt"));
    }

    void failures_keep_the_old_file_and_give_a_reason()
    {
        QString fehler;
        // A missing parent folder makes the write fail, and it is not created on the way.
        QVERIFY(!plattform::datei_schreiben(m_dir.filePath(QStringLiteral("fehlt/ziel.txt")), "neu", &fehler));
        QVERIFY(!fehler.isEmpty());
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("fehlt"))));

        // A writable file in a folder nobody else may write to: no new file
        // can be made beside it, so the old one stays whole.
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("t.txt"));
        anlegen(pfad, "alt");
        // 0x6666 in Qt's flags gives read and write to everyone, so the other user may write the
        // file itself.
        QFile::setPermissions(pfad, QFileDevice::Permissions(0x6666));
        // The folder loses every write bit, owner's included, so no new file can be created next
        // to t.txt.
        QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
                                                 | QFile::ReadGroup | QFile::ExeGroup);
        QVERIFY(test::als_anderer_nutzer([&] {
            QString grund;
            return !plattform::datei_schreiben(pfad, "neu", &grund) && !grund.isEmpty();
        }));
        QCOMPARE(inhalt(pfad), QByteArray("alt"));
        // The owner gets the write bit back so QTemporaryDir can remove the folder when it goes.
        QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A full disk: the new bytes do not all fit. The write fails, says why,
    // and the old file stays whole (no file cut short or emptied, nothing
    // left beside it). The same sizes fit on an empty disk.
    void a_full_disk_keeps_the_old_file_data()
    {
        QTest::addColumn<qint64>("frei");
        QTest::addColumn<int>("groesse");
        QTest::newRow("no room, 100 bytes") << qint64(0) << 100;
        QTest::newRow("no room, 16,000 bytes") << qint64(0) << 16000;
        QTest::newRow("4 KB free, 6,000 bytes") << qint64(4096) << 6000;
        QTest::newRow("8 KB free, 12,000 bytes") << qint64(8192) << 12000;
    }

    void a_full_disk_keeps_the_old_file()
    {
        QFETCH(qint64, frei);
        QFETCH(int, groesse);
        // A small tmpfs the test can fill; the case is skipped where none can be mounted.
        test::Kleines_tmpfs platte;
        if (!platte.bereit())
            QSKIP(qPrintable(platte.grund()));
        const QString pfad = platte.datei(QStringLiteral("plmk.cfg"));
        const QByteArray alt("[a]\r\nb=old\r\n");
        anlegen(pfad, alt);
        // Fills the disk until only `frei` bytes are left; every row then asks for more than that,
        // e.g. 6,000 bytes into 4,096.
        QVERIFY(platte.fuellen(frei));
        QString fehler;
        QVERIFY(!plattform::datei_schreiben(pfad, QByteArray(groesse, 'n'), &fehler));
        QVERIFY(!fehler.isEmpty());
        QCOMPARE(inhalt(pfad), alt);
        // Only the filler and the old file may be there: a leftover temporary file from the failed
        // write would show up here.
        QCOMPARE(QDir(platte.pfad()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({test::Kleines_tmpfs::fuellername(), QStringLiteral("plmk.cfg")}));

        // With the filler gone the same size fits, which shows the failure above came from the
        // full disk alone.
        QVERIFY(QFile::remove(platte.datei(test::Kleines_tmpfs::fuellername())));
        QVERIFY(plattform::datei_schreiben(pfad, QByteArray(groesse, 'n')));
        QCOMPARE(inhalt(pfad), QByteArray(groesse, 'n'));
    }

    // A link in place of the file is written through only where the link
    // and what it leads to belong to this user; otherwise neither changes.
    void links_are_followed_only_when_they_and_their_target_are_ours_data()
    {
        // Which of link and target are handed to another user, and whether the write is expected
        // to go through.
        QTest::addColumn<bool>("link_fremd");
        QTest::addColumn<bool>("ziel_fremd");
        QTest::addColumn<bool>("gefolgt");
        QTest::newRow("own link to an own file") << false << false << true;
        QTest::newRow("another user's link to an own file") << true << false << false;
        QTest::newRow("own link to another user's file") << false << true << false;
    }

    void links_are_followed_only_when_they_and_their_target_are_ours()
    {
        QFETCH(bool, link_fremd);
        QFETCH(bool, ziel_fremd);
        QFETCH(bool, gefolgt);
        if ((link_fremd || ziel_fremd) && !test::ist_root())
            QSKIP("only root can give a link or a file to another user");
        QTemporaryDir daten;
        QTemporaryDir anderswo;
        const QString ziel = anderswo.filePath(QStringLiteral("passwd"));
        const QString link = daten.filePath(QStringLiteral("plmk.cfg"));
        anlegen(ziel, "root:x:0:0\n");
        QVERIFY(QFile::link(ziel, link));
        if (ziel_fremd)
            QVERIFY(uebergeben(ziel));
        if (link_fremd)
            QVERIFY(uebergeben(link));

        QString fehler;
        // The result of the write must match whether the link was meant to be followed.
        QCOMPARE(plattform::datei_schreiben(link, "[a]\r\nb=c\r\n", &fehler), gefolgt);
        QVERIFY(ist_link(link)); // the link itself is never replaced
        QCOMPARE(inhalt(ziel), gefolgt ? QByteArray("[a]\r\nb=c\r\n") : QByteArray("root:x:0:0\n"));
        if (!gefolgt)
            QVERIFY2(fehler.contains(QLatin1String("link")), qPrintable(fehler));
        // Reading through the same link keeps the same rule: bytes come back only where the write
        // was allowed.
        const plattform::Gelesene_Datei gelesen = plattform::datei_lesen(link, 1024);
        QCOMPARE(gelesen.gelesen(), gefolgt);
        QCOMPARE(gelesen.bytes.isEmpty(), !gefolgt);

        // A chain: a further link of another user's on the way is refused too.
        if (!link_fremd && !ziel_fremd && test::ist_root()) {
            const QString zwischen = anderswo.filePath(QStringLiteral("zwischen"));
            QVERIFY(QFile::link(ziel, zwischen));
            QVERIFY(uebergeben(zwischen));
            const QString kette = daten.filePath(QStringLiteral("telbuch.dat"));
            QVERIFY(QFile::link(zwischen, kette));
            QVERIFY(!plattform::datei_schreiben(kette, "x"));
            // ziel still holds the first write, so the refused chain did not reach it.
            QCOMPARE(inhalt(ziel), QByteArray("[a]\r\nb=c\r\n"));
        }
    }

    // What is not a regular file is not replaced.
    void a_pipe_or_a_folder_in_place_is_not_replaced()
    {
        // A named pipe in place of the file: the write must refuse it and leave the pipe there,
        // not put a regular file in its place.
        const QString rohr = m_dir.filePath(QStringLiteral("rohr"));
        QVERIFY(::mkfifo(QFile::encodeName(rohr).constData(), 0600) == 0);
        QString fehler;
        QVERIFY(!plattform::datei_schreiben(rohr, "x", &fehler));
        QVERIFY2(fehler.contains(QLatin1String("not a regular file")), qPrintable(fehler));
        struct stat st {};
        QVERIFY(::lstat(QFile::encodeName(rohr).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("ordner"))));
        // A folder at the path is refused in the same way.
        QVERIFY(!plattform::datei_schreiben(m_dir.filePath(QStringLiteral("ordner")), "x"));
    }

    // A failed write is told once per file, through whatever receives it.
    void failed_writes_are_told_once_per_file()
    {
        QStringList gehoert;
        plattform::Schreibfehler_festlegen([&](const QString& pfad, const QString&) { gehoert << pfad; });
        // The second report for /a is dropped; /b is new and is passed on.
        plattform::Schreibfehler_melden(QStringLiteral("/a"), QStringLiteral("voll"));
        plattform::Schreibfehler_melden(QStringLiteral("/a"), QStringLiteral("voll"));
        plattform::Schreibfehler_melden(QStringLiteral("/b"), QStringLiteral("voll"));
        // With no receiver set, the report for /c reaches no one, so it never appears in the list.
        plattform::Schreibfehler_festlegen(nullptr);
        plattform::Schreibfehler_melden(QStringLiteral("/c"), QStringLiteral("voll"));
        QCOMPARE(gehoert, QStringList({QStringLiteral("/a"), QStringLiteral("/b")}));
    }
};

QTEST_GUILESS_MAIN(TstDateiSchreiben)
#include "tst_datei_schreiben.moc"
