/*
 * Checks the line reader against byte input and a file. Lines end at LF with an optional CR before
 * it, and each line is decoded on its own: as UTF-8 where the bytes allow, otherwise in the old
 * code page, as the rows show. Byte order marks go at line starts but stay inside a line. An
 * optional check drops failing lines and counts them in uebersprungen. Reading a missing file
 * gives gelesen false, no lines and nothing skipped.
 */
#include "zeilenleser.h"
#include "testhilfen.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace plmk;
using namespace plmk::testhilfen;

class TstZeilenleser : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the input bytes, the lines expected and how many the check must skip; only
    // rows with a nonzero count are read with the check.
    void bytes_become_lines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<int>("uebersprungen");

        QTest::newRow("empty") << QByteArray() << QStringList{} << 0;
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"} << 0;
        QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"} << 0;
        QTest::newRow("mixed, no final end") << QByteArray("a\r\nb\nc") << QStringList{"a", "b", "c"} << 0;
        QTest::newRow("empty lines kept") << QByteArray("\r\n\na\n") << QStringList{"", "", "a"} << 0;
        // A CR not followed by LF is no line end, so it stays in the text.
        QTest::newRow("lone CR stays in the line") << QByteArray("a\rb\n") << QStringList{"a\rb"} << 0;
        QTest::newRow("UTF-8") << QByteArray("M\xc3\xbcller\r\n") << QStringList{QStringLiteral("Müller")} << 0;
        QTest::newRow("Windows-1252") << QByteArray("M\xfcller \x80\r\n") << QStringList{QStringLiteral("Müller €")} << 0;
        // The first line is valid UTF-8 and the second is not, yet both must come out the same,
        // which shows the choice is made for each line.
        QTest::newRow("code page per line")
            << QByteArray("Gr\xc3\xbc\xc3\x9f" "e\r\nGr\xfc\xdf" "e\r\n")
            << QStringList{QStringLiteral("Grüße"), QStringLiteral("Grüße")} << 0;
        QTest::newRow("UTF-8 BOM dropped") << QByteArray("\xef\xbb\xbf" "a\n") << QStringList{"a"} << 0;
        QTest::newRow("BOMs at the start all dropped") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf" "a\n") << QStringList{"a"} << 0;
        QTest::newRow("BOM before an old code page line dropped")
            << QByteArray("\xef\xbb\xbf" "\xe4\n") << QStringList{QStringLiteral("ä")} << 0;
        // Two files joined: the second's BOM is no part of its first line.
        QTest::newRow("BOM at a later line's start dropped")
            << QByteArray("a\n\xef\xbb\xbf" "b\n") << QStringList{"a", "b"} << 0;
        QTest::newRow("BOM inside a line kept")
            << QByteArray("a\xef\xbb\xbf" "b\n") << QStringList{QStringLiteral("a\uFEFFb")} << 0;
        // "kaputt" and the empty line lack the separator, so 2 are skipped; the last line also
        // needs the old code page.
        QTest::newRow("bad lines skipped, the rest kept")
            << QByteArray("1+-+a\r\nkaputt\r\n2+-+b\r\n\r\n3+-+\xe4\r\n")
            << QStringList{"1+-+a", "2+-+b", QStringLiteral("3+-+ä")} << 2;
    }

    void bytes_become_lines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, zeilen);
        QFETCH(int, uebersprungen);
        // A line is good when it holds the field separator.
        const auto pruefung = [](const QString& z) { return z.contains(QStringLiteral("+-+")); };
        // Rows with no skips are read without the check, since the check would drop their empty
        // lines too.
        const bool mit_pruefung = uebersprungen > 0;
        const plattform::Gelesene_Zeilen g =
            mit_pruefung ? plattform::zeilen_lesen(bytes, pruefung) : plattform::zeilen_lesen(bytes);
        QCOMPARE(g.zeilen, zeilen);
        QCOMPARE(g.uebersprungen, uebersprungen);
        // Byte input counts as read even when it is empty.
        QVERIFY(g.gelesen);
    }

    void file_is_read_like_its_bytes()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("isdn.log"));
        // "x" lacks the separator and is skipped; the last line ends in LF only and its byte is
        // not valid UTF-8.
        anlegen(pfad, "a+-+1\r\nx\r\nb+-+\xe9\n");
        const plattform::Gelesene_Zeilen g =
            plattform::datei_zeilen_lesen(pfad, 1 << 20, [](const QString& z) { return z.contains(QStringLiteral("+-+")); });
        QVERIFY(g.gelesen);
        QCOMPARE(g.zeilen, (QStringList{"a+-+1", QStringLiteral("b+-+é")}));
        QCOMPARE(g.uebersprungen, 1);

        const plattform::Gelesene_Zeilen fehlt = plattform::datei_zeilen_lesen(ordner.filePath(QStringLiteral("fehlt")), 1 << 20);
        QVERIFY(!fehlt.gelesen);
        QVERIFY(fehlt.zeilen.isEmpty());
        QCOMPARE(fehlt.uebersprungen, 0);
    }
};

QTEST_GUILESS_MAIN(TstZeilenleser)
#include "tst_zeilenleser.moc"
