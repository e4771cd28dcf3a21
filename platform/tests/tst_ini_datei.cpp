/*
 * Checks the ini functions byte for byte: lesen finds a value by section and key, schreiben sets
 * one, schluessel_loeschen and abschnitt_loeschen remove entries, abschnitte and schluessel list
 * them, and an ini::Stapel in scope holds writes back. Files are created from raw bytes with
 * anlegen and compared with inhalt, so encodings, byte-order marks, line ends, quoting and blanks
 * are all pinned down exactly. Inode numbers tell a file left alone from one replaced by a new
 * file. The read-only cases repeat calls as another user through als_anderer_nutzer. init deletes
 * the file before each case, so no case sees another's leftovers.
 */
#include "ini_datei.h"
#include "als_anderer_nutzer.h"
#include "testhilfen.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace plmk;
using namespace plmk::testhilfen;

namespace {

// The text in UTF-16 with its byte-order mark, as a Windows editor saves
// "Unicode" (little endian) and "Unicode big endian".
QByteArray utf16(const QString& text, bool le = true)
{
    // The mark is FF FE for little endian and FE FF for big endian.
    QByteArray b = le ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (QChar c : text) {
        // Each UTF-16 code unit is split into its high and low byte. For example 'A' (0x0041)
        // becomes 41 00 in little endian and 00 41 in big endian. Non-BMP characters come out as
        // their two surrogate units.
        const char hoch = char(c.unicode() >> 8), tief = char(c.unicode() & 0xFF);
        b.append(le ? tief : hoch).append(le ? hoch : tief);
    }
    return b;
}

// Gives 0 when stat fails. stat follows links. Cases compare the number before and after a write:
// the same number means the file was left in place, a new one means it was replaced.
ino_t inode(const QString& pfad)
{
    struct stat st {};
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

class TstIniDatei : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Every case works on this one path, which init clears.
    QString datei() const { return m_dir.filePath(QStringLiteral("t.ini")); }

private slots:
    void initTestCase()
    {
        // The read-only checks run as another user, who must reach the folder.
        QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7755));
    }

    void init() { QFile::remove(datei()); }

    // Keys and section names match without regard to case. Example: "first key wins" has X=1 then
    // x=2, and X reads 1. "repeated section" finds X=2 in a later [a], so sections with the same
    // name are searched together. "cut at 1023" reads 1023 of 1500 characters.
    void reading_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("abschnitt");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<bool>("gefunden");
        QTest::addColumn<QString>("wert");

        const QString A = QStringLiteral("A"), X = QStringLiteral("X");
        QTest::newRow("plain") << QByteArray("[A]\r\nX=1\r\n") << A << X << true << "1";
        QTest::newRow("section case") << QByteArray("[(all) programm]\r\nSkin=Skin1\r\n") << "(All) Programm" << "SKIN" << true << "Skin1";
        QTest::newRow("blanks around =") << QByteArray("[A]\r\nVordergrund-Modus = An  \r\n") << A << "Vordergrund-Modus" << true << "An";
        QTest::newRow("blanks in header") << QByteArray(" [ A ] \r\nX=1\r\n") << A << X << true << "1";
        QTest::newRow("double quotes") << QByteArray("[A]\r\nX=\"  a b \"\r\n") << A << X << true << "  a b ";
        QTest::newRow("single quotes") << QByteArray("[A]\r\nX='b'\r\n") << A << X << true << "b";
        QTest::newRow("one quote kept") << QByteArray("[A]\r\nX=\"b\r\n") << A << X << true << "\"b";
        QTest::newRow("mixed quotes kept") << QByteArray("[A]\r\nX=\"b'\r\n") << A << X << true << "\"b'";
        QTest::newRow("first key wins") << QByteArray("[A]\r\nX=1\r\nx=2\r\n") << A << X << true << "1";
        QTest::newRow("repeated section") << QByteArray("[A]\r\nY=1\r\n[B]\r\nX=3\r\n[a]\r\nX=2\r\n") << A << X << true << "2";
        QTest::newRow("comment") << QByteArray("[A]\r\n;X=1\r\n") << A << X << false << "";
        QTest::newRow("empty value") << QByteArray("[A]\r\nX=\r\n") << A << X << true << "";
        QTest::newRow("before any section") << QByteArray("X=1\r\n[A]\r\n") << A << X << false << "";
        QTest::newRow("other section") << QByteArray("[B]\r\nX=1\r\n") << A << X << false << "";
        QTest::newRow("LF endings") << QByteArray("[A]\nX=1\n") << A << X << true << "1";
        QTest::newRow("no final line end") << QByteArray("[A]\r\nX=1") << A << X << true << "1";
        QTest::newRow("= in value") << QByteArray("[A]\r\nX=a=b\r\n") << A << X << true << "a=b";
        // One hand-edited line in the old code page leaves the others alone.
        QTest::newRow("one Windows-1252 line") << QByteArray("[A]\r\nX=Gr\xC3\xBC\xC3\x9F" "e\r\nY=Gr\xFC\xDF" "e\r\n") << A << X
                                               << true << QString::fromUtf8("Grüße");
        QTest::newRow("the Windows-1252 line") << QByteArray("[A]\r\nX=Gr\xC3\xBC\xC3\x9F" "e\r\nY=Gr\xFC\xDF" "e\r\n") << A << "Y"
                                               << true << QString::fromUtf8("Grüße");
        // The value ends at its first NUL character.
        QTest::newRow("cut at NUL") << QByteArray("[A]\r\nX=ab\0cd\r\n", 14) << A << X << true << "ab";
        QTest::newRow("quoted, cut at NUL") << QByteArray("[A]\r\nX=\"ab\0cd\"\r\n", 16) << A << X << true << "ab";
        QTest::newRow("NUL first") << QByteArray("[A]\r\nX=\0cd\r\n", 12) << A << X << true << "";
        QTest::newRow("umlaut key, any case") << QByteArray("[Main_Hauptfenster]\r\nHAUPTMENÜ.FontSize=8\r\n")
                                              << "Main_Hauptfenster" << QString::fromUtf8("Hauptmenü.FontSize") << true << "8";
        QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBF[A]\r\nX=\xC3\xBC\r\n") << A << X << true << QString::fromUtf8("ü");
        QTest::newRow("Windows-1252") << QByteArray("[A]\r\nX=Gr\xFC\xDF" "e \x80\r\n") << A << X << true
                                      << QString::fromUtf8("Grüße €");
        QTest::newRow("cut at 1023") << QByteArray("[A]\r\nX=" + QByteArray(1500, 'v') + "\r\n") << A << X << true
                                     << QString(1023, u'v');
        // Files made elsewhere: UTF-16 with its mark, old Macintosh line ends.
        QTest::newRow("UTF-16 little endian") << utf16(QString::fromUtf8("[A]\r\nY=1\r\nX=Grüße €\r\n")) << A << X << true
                                              << QString::fromUtf8("Grüße €");
        QTest::newRow("UTF-16 big endian") << utf16(QString::fromUtf8("[A]\r\nX=Grüße €\r\n"), false) << A << X << true
                                           << QString::fromUtf8("Grüße €");
        QTest::newRow("UTF-16, second section") << utf16(QStringLiteral("[B]\r\nX=2\r\n[A]\r\nX=1")) << A << X << true << "1";
        QTest::newRow("CR line ends") << QByteArray("[B]\rX=2\r[A]\rY=3\rX=1\r") << A << X << true << "1";
        QTest::newRow("CR line ends, UTF-16") << utf16(QStringLiteral("[B]\rX=2\r[A]\rX=1\r")) << A << X << true << "1";
        // In a CR LF file only CR LF ends a line, so the lone CR stays inside the value.
        QTest::newRow("lone CR in a CR LF file stays in its line") << QByteArray("[A]\r\nX=1\r2\r\n") << A << X << true
                                                                  << "1\r2";
    }

    void reading()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QString, abschnitt);
        QFETCH(QString, schluessel);
        QFETCH(bool, gefunden);
        QFETCH(QString, wert);
        // this-> is needed because the fetched QByteArray named datei hides the member function
        // here.
        anlegen(this->datei(), datei);
        const auto w = ini::lesen(this->datei(), abschnitt, schluessel);
        QCOMPARE(w.has_value(), gefunden);
        if (gefunden)
            QCOMPARE(*w, wert);
    }

    void reading_without_a_file()
    {
        // A missing file reads as no value, and reading creates no file.
        QVERIFY(!ini::lesen(datei(), QStringLiteral("A"), QStringLiteral("X")));
        QVERIFY(!QFile::exists(datei()));
    }

    // The key's spelling from the write replaces the old one (X becomes x) while the header [A]
    // keeps its own. A new key goes after the section's last key, ahead of blank lines. A new
    // section follows one blank line. Line breaks in a value become blanks, so no written value
    // can start another line or section. Leading or trailing blanks, or quotes around the value,
    // make the writer add one pair of double quotes, which reading strips again.
    void writing_data()
    {
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QString>("abschnitt");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QByteArray>("nachher");

        QTest::newRow("new file") << QByteArray() << "A" << "X" << "1" << QByteArray("[A]\r\nX=1\r\n");
        QTest::newRow("replace in place") << QByteArray("; note\r\n[A]\r\nX=1\r\nY=2\r\n") << "a" << "x" << "9"
                                          << QByteArray("; note\r\n[A]\r\nx=9\r\nY=2\r\n");
        QTest::newRow("add to section before blank lines") << QByteArray("[A]\r\nX=1\r\n\r\n[B]\r\nZ=3\r\n") << "A" << "Y" << "2"
                                                           << QByteArray("[A]\r\nX=1\r\nY=2\r\n\r\n[B]\r\nZ=3\r\n");
        QTest::newRow("new section at end") << QByteArray("[A]\r\nX=1\r\n") << "B" << "Y" << "2"
                                            << QByteArray("[A]\r\nX=1\r\n\r\n[B]\r\nY=2\r\n");
        QTest::newRow("empty value") << QByteArray("[A]\r\nX=1\r\n") << "A" << "X" << "" << QByteArray("[A]\r\nX=\r\n");
        // A UTF-8 file with one Windows-1252 line: the UTF-8 lines keep their
        // bytes, the other line is written in UTF-8.
        QTest::newRow("one Windows-1252 line") << QByteArray("[A]\r\nX=Gr\xC3\xBC\xC3\x9F" "e\r\nY=Gr\xFC\xDF" "e\r\n") << "A" << "Z" << "1"
                                               << QByteArray("[A]\r\nX=Gr\xC3\xBC\xC3\x9F" "e\r\nY=Gr\xC3\xBC\xC3\x9F" "e\r\nZ=1\r\n");
        QTest::newRow("line breaks become blanks") << QByteArray() << "A" << "X" << "a\r\nb\nc\rd"
                                                   << QByteArray("[A]\r\nX=a b c d\r\n");
        QTest::newRow("no injected section") << QByteArray() << "A" << "X" << "1\r\n[B]\r\nY=2"
                                             << QByteArray("[A]\r\nX=1 [B] Y=2\r\n");
        QTest::newRow("blanks kept by quotes") << QByteArray() << "A" << "X" << "RGB: " << QByteArray("[A]\r\nX=\"RGB: \"\r\n");
        QTest::newRow("quoted value kept") << QByteArray() << "A" << "X" << "\"q\"" << QByteArray("[A]\r\nX=\"\"q\"\"\r\n");
        // A file keeps its line ends and its encoding; a new one is UTF-8 with CR LF.
        QTest::newRow("LF file stays LF") << QByteArray("[A]\nX=1\n") << "A" << "Y" << "2"
                                          << QByteArray("[A]\nX=1\nY=2\n");
        QTest::newRow("CR file stays CR") << QByteArray("[A]\rX=1\r\r[B]\rZ=3") << "A" << "Y" << "2"
                                          << QByteArray("[A]\rX=1\rY=2\r\r[B]\rZ=3\r");
        // The LF of the first line decides, and the CR LF line is written back with LF.
        QTest::newRow("mixed line ends: the first one") << QByteArray("[A]\nX=1\r\nZ=3\n") << "A" << "Z" << "4"
                                                        << QByteArray("[A]\nX=1\nZ=4\n");
        QTest::newRow("LF file with a line that ends in CR") << QByteArray("[A]\nX=1\r\r\n") << "A" << "Y" << "2"
                                                             << QByteArray("[A]\r\nX=1\r\r\nY=2\r\n");
        QTest::newRow("UTF-16 little endian stays so")
            << utf16(QString::fromUtf8("[A]\r\nX=Grüße\r\n")) << "A" << "Y" << QString::fromUtf8("€")
            << utf16(QString::fromUtf8("[A]\r\nX=Grüße\r\nY=€\r\n"));
        QTest::newRow("UTF-16 big endian stays so")
            << utf16(QStringLiteral("[A]\r\nX=1\r\n"), false) << "A" << "X" << "2" << utf16(QStringLiteral("[A]\r\nX=2\r\n"), false);
        QTest::newRow("UTF-16 with LF") << utf16(QStringLiteral("[A]\nX=1\n")) << "B" << "Y" << "2"
                                        << utf16(QStringLiteral("[A]\nX=1\n\n[B]\nY=2\n"));
        QTest::newRow("UTF-8 mark kept") << QByteArray("\xEF\xBB\xBF[A]\r\nX=1\r\n") << "A" << "X" << "2"
                                         << QByteArray("\xEF\xBB\xBF[A]\r\nX=2\r\n");
        // A file read as Windows-1252 is rewritten entirely in UTF-8: the single byte FC becomes
        // C3 BC.
        QTest::newRow("Windows-1252 file becomes UTF-8") << QByteArray("[A]\r\nX=\xFC\r\n") << "A" << "Y" << "2"
                                                         << QByteArray("[A]\r\nX=\xC3\xBC\r\nY=2\r\n");
    }

    void writing()
    {
        QFETCH(QByteArray, vorher);
        QFETCH(QString, abschnitt);
        QFETCH(QString, schluessel);
        QFETCH(QString, wert);
        QFETCH(QByteArray, nachher);
        // Rows with no bytes start with no file at all, since init removed it, which is how new
        // file and the quoting rows test file creation.
        if (!vorher.isEmpty())
            anlegen(datei(), vorher);
        QVERIFY(ini::schreiben(datei(), abschnitt, schluessel, wert));
        QCOMPARE(inhalt(datei()), nachher);
        // What was written reads back unchanged (line breaks aside).
        QString erwartet = wert;
        // CR LF is replaced first, so it becomes one blank, not two. This matches the line breaks
        // row, where a\r\nb reads back as a b.
        erwartet.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
        // value_or turns a missing key into a failed comparison that names it, instead of
        // dereferencing an empty optional.
        QCOMPARE(ini::lesen(datei(), abschnitt, schluessel).value_or(QStringLiteral("<none>")), erwartet);
    }

    void injection_leaves_other_sections_alone()
    {
        ini::schreiben(datei(), QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("1\n[B]\nY=2"));
        QVERIFY(!ini::lesen(datei(), QStringLiteral("B"), QStringLiteral("Y")));
        // The value holding a newline and [B] stays on one line under A, so the file still has
        // exactly one section.
        QCOMPARE(ini::abschnitte(datei()), QStringList{QStringLiteral("A")});
    }

    void unchanged_write_leaves_file_alone()
    {
        anlegen(datei(), "[A]\r\nX = An\r\n");
        const ino_t vorher = inode(datei());
        // The same value written under different case for section and key, into a line with blanks
        // around =, counts as no change: the inode and the bytes stay as they were.
        QVERIFY(ini::schreiben(datei(), QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("An")));
        QCOMPARE(inode(datei()), vorher);
        QCOMPARE(inhalt(datei()), QByteArray("[A]\r\nX = An\r\n"));
        // A real change replaces the file.
        QVERIFY(ini::schreiben(datei(), QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("Aus")));
        // A real change produces a new inode, so the file is replaced by a new one rather than
        // rewritten in place.
        QVERIFY(inode(datei()) != vorher);
    }

    void deletes()
    {
        anlegen(datei(), "[A]\r\nX=1\r\nY=2\r\n\r\n[B]\r\nZ=3\r\n[a]\r\nW=4\r\n");
        QVERIFY(ini::schluessel_loeschen(datei(), QStringLiteral("A"), QStringLiteral("y")));
        QCOMPARE(inhalt(datei()), QByteArray("[A]\r\nX=1\r\n\r\n[B]\r\nZ=3\r\n[a]\r\nW=4\r\n"));
        // Deleting section A removes both [A] and the later [a], together with the blank line that
        // followed [A], leaving only [B].
        QVERIFY(ini::abschnitt_loeschen(datei(), QStringLiteral("A")));
        QCOMPARE(inhalt(datei()), QByteArray("[B]\r\nZ=3\r\n"));
    }

    void deletes_in_missing_file_create_nothing()
    {
        // Deleting from a missing file counts as success and leaves no file behind.
        QVERIFY(ini::schluessel_loeschen(datei(), QStringLiteral("A"), QStringLiteral("X")));
        QVERIFY(ini::abschnitt_loeschen(datei(), QStringLiteral("A")));
        QVERIFY(!QFile::exists(datei()));
    }

    void missing_folder_is_not_created()
    {
        const QString pfad = m_dir.filePath(QStringLiteral("nope/t.ini"));
        // The write fails instead of creating the missing folder.
        QVERIFY(!ini::schreiben(pfad, QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("1")));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("nope"))));
    }

    void hand_edit_is_seen_at_next_read()
    {
        anlegen(datei(), "[A]\r\nX=1\r\n");
        QCOMPARE(*ini::lesen(datei(), QStringLiteral("A"), QStringLiteral("X")), QStringLiteral("1"));
        // Same size, same inode: only the modification time tells.
        QFile f(datei());
        // Opening without truncation and writing the same number of bytes keeps size and inode, so
        // the second read below must not return the earlier X=1.
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.write("[A]\r\nX=2\r\n");
        f.close();
        QCOMPARE(*ini::lesen(datei(), QStringLiteral("A"), QStringLiteral("X")), QStringLiteral("2"));
    }

    void read_only_file_keeps_its_content()
    {
        anlegen(datei(), "[A]\r\nX=1\r\n");
        QFile::setPermissions(datei(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        const QString pfad = datei();
        // As another user, the write must fail and a read must still see the old value. inhalt
        // afterwards confirms the bytes on disk are unchanged.
        QVERIFY(test::als_anderer_nutzer([&] {
            return !ini::schreiben(pfad, QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("2"))
                && ini::lesen(pfad, QStringLiteral("A"), QStringLiteral("X")) == QStringLiteral("1");
        }));
        QCOMPARE(inhalt(datei()), QByteArray("[A]\r\nX=1\r\n"));
        QFile::setPermissions(datei(), QFile::ReadOwner | QFile::WriteOwner);
    }

    void read_only_folder_keeps_the_old_file()
    {
        // The file itself may be written, its folder not: a rewrite needs a
        // new file beside it, so it fails and the old file stays whole.
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("t.ini"));
        anlegen(pfad, "[A]\r\nX=1\r\n");
        // 0x6666 gives read and write on the file to everyone. The folder is then made read and
        // search only, so only the step that needs a new file in the folder can fail.
        QFile::setPermissions(pfad, QFileDevice::Permissions(0x6666));
        QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
                                                 | QFile::ReadGroup | QFile::ExeGroup);
        QVERIFY(test::als_anderer_nutzer([&] {
            return !ini::schreiben(pfad, QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("2"));
        }));
        QCOMPARE(inhalt(pfad), QByteArray("[A]\r\nX=1\r\n"));
        // Write access comes back to the owner so the temporary folder and its file can be removed
        // when ordner is destroyed.
        QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void burst_is_committed_once()
    {
        anlegen(datei(), "[A]\r\nX=1\r\n");
        const ino_t vorher = inode(datei());
        {
            // While stapel lives, writes are visible to lesen but the file keeps its inode. When
            // it goes out of scope the writes reach the disk in a new file holding all 50 keys.
            ini::Stapel stapel;
            for (int i = 0; i < 50; ++i)
                ini::schreiben(datei(), QStringLiteral("B"), QStringLiteral("K%1").arg(i), QString::number(i));
            QCOMPARE(*ini::lesen(datei(), QStringLiteral("B"), QStringLiteral("K49")), QStringLiteral("49"));
            QCOMPARE(inode(datei()), vorher); // nothing on disk yet
        }
        QVERIFY(inode(datei()) != vorher);
        QVERIFY(inhalt(datei()).contains("K49=49\r\n"));
        QCOMPARE(ini::schluessel(datei(), QStringLiteral("B")).size(), 50);
    }

    void permissions_survive_a_rewrite()
    {
        anlegen(datei(), "[A]\r\nX=1\r\n");
        QFile::setPermissions(datei(), QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(ini::schreiben(datei(), QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("2")));
        // 0x7077 keeps the owner, group and other bits and drops the user bits, which QFile
        // reports for whoever runs the test, not from the file's own mode.
        const auto ohne_user = [](QFileDevice::Permissions p) { return int(p) & 0x7077; }; // owner, group, other
        QCOMPARE(ohne_user(QFile::permissions(datei())), ohne_user(QFile::ReadOwner | QFile::WriteOwner));
    }
};

// Runs the cases under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstIniDatei)
#include "tst_ini_datei.moc"
