// The rules of the screen tools, without windows.
#include "Mod_Bildschirmlogik.h"
#include "Mod_cCommonDialog.h"

#include <QtTest>

using namespace plmk;

// Each slot ending in _data fills a table of named rows, and QtTest then runs the slot of the same
// name once per row, where QFETCH reads that row's columns by their names; a wrong name or type
// fails at run time.
class TstBildschirmLogik : public QObject {
    Q_OBJECT
private slots:
    void colour_texts_data()
    {
        QTest::addColumn<QColor>("farbe");
        QTest::addColumn<QString>("rgb");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("web");
        // Web-safe codes round each channel to a multiple of 51: here 128 is 102 + 26 and goes up
        // to 153 (99), and 0 stays 00, giving #FF9900.
        QTest::newRow("orange") << QColor(255, 128, 0) << "255,128,0" << "#FF8000" << "#FF9900";
        // 25 goes down to 0, 26 goes up to 51 (33), and 230 is 204 + 26, so it goes up to 255
        // (FF).
        QTest::newRow("25 down, 26 up, 230 up") << QColor(25, 26, 230) << "25,26,230" << "#191AE6" << "#0033FF";
        QTest::newRow("white stays") << QColor(255, 255, 255) << "255,255,255" << "#FFFFFF" << "#FFFFFF";
        QTest::newRow("black stays") << QColor(0, 0, 0) << "0,0,0" << "#000000" << "#000000";
        // 76 is 51 + 25 and drops to 51 (33), 77 is 51 + 26 and rises to 102 (66), and 10 drops to
        // 0, giving #336600.
        QTest::newRow("remainder 25 and 26 mid-range") << QColor(76, 77, 10) << "76,77,10" << "#4C4D0A" << "#336600";
        // 171 is 153 + 18 and gives 99, 205 is 204 + 1 and gives CC, and 239 is 204 + 35 and gives
        // FF; the lower-case form is fed in by the second web-safe check in colour_texts.
        QTest::newRow("lower-case hex digits") << QColor(171, 205, 239) << "171,205,239" << "#ABCDEF" << "#99CCFF";
    }

    void colour_texts()
    {
        QFETCH(QColor, farbe);
        QFETCH(QString, rgb);
        QFETCH(QString, html);
        QFETCH(QString, web);
        QCOMPARE(RGB_Werte(farbe), rgb);
        QCOMPARE(HTML_Code(farbe), html);
        // The web-safe code is built from the HTML text rather than from the colour, so both the
        // "#" form and the bare form must give the same result.
        QCOMPARE(Websicherer_Code(html), web);
        QCOMPARE(Websicherer_Code(html.mid(1).toLower()), web); // without "#", lower case
    }

    void web_safe_steps()
    {
        // Every channel value lands on the nearest of the six steps.
        const int stufen[] = {0, 51, 102, 153, 204, 255};
        // All 256 inputs are checked; since the steps are 51 apart, no value can lie more than 25
        // from its nearest step.
        for (int v = 0; v <= 255; ++v) {
            const int w = Websicherer_Wert(v);
            QVERIFY2(std::find(std::begin(stufen), std::end(stufen), w) != std::end(stufen), qPrintable(QString::number(v)));
            QVERIFY2(std::abs(w - v) <= 25, qPrintable(QString::number(v)));
        }
    }

    void text_colour_data()
    {
        QTest::addColumn<QColor>("farbe");
        QTest::addColumn<QColor>("text");
        // Black is expected only when every channel is above 100.
        QTest::newRow("all above 100") << QColor(101, 200, 255) << QColor(Qt::black);
        // Otherwise each channel is expected to become 255 minus itself: (100, 200, 255) gives
        // (155, 55, 0), and black gives white.
        QTest::newRow("one at 100") << QColor(100, 200, 255) << QColor(155, 55, 0);
        QTest::newRow("black") << QColor(0, 0, 0) << QColor(255, 255, 255);
    }

    void text_colour()
    {
        QFETCH(QColor, farbe);
        QFETCH(QColor, text);
        QCOMPARE(Textfarbe_auf(farbe), text);
    }

    void magnifier_source_sizes_data()
    {
        QTest::addColumn<int>("faktor");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("links");
        // The side is 100 / factor rounded to a whole number (100 / 3 = 33.3 gives 33, 100 / 6 =
        // 16.7 gives 17); the factor 8 row expects 12 for 12.5.
        const int w[] = {50, 33, 25, 20, 17, 14, 12, 11, 10};
        // Each left offset is the side halved by integer division: 33 gives 16, 17 gives 8 and 11
        // gives 5.
        const int l[] = {25, 16, 12, 10, 8, 7, 6, 5, 5};
        for (int f = 2; f <= 10; ++f)
            QTest::addRow("factor %d", f) << f << w[f - 2] << l[f - 2];
    }

    void magnifier_source_sizes()
    {
        QFETCH(int, faktor);
        QFETCH(int, w);
        QFETCH(int, links);
        QCOMPARE(Quellseite(100, faktor), w);
        // The source square is centred on the pointer: with factor 3 it starts at (484, 284) and
        // is 33 pixels wide.
        QCOMPARE(Quellrechteck(QPoint(500, 300), 100, faktor), QRect(500 - links, 300 - links, w, w));
    }

    void picker_source()
    {
        // 96 / 5 = 19 pixels, the pointer 9 from the left: its pixel is the
        // view's (46, 46) after stretching.
        QCOMPARE(Quellrechteck(QPoint(0, 0), 96, 5), QRect(-9, -9, 19, 19));
        const QPoint zeiger(300, 200);
        const QRect quelle = Quellrechteck(zeiger, 96, 5);
        // 46 × 19 = 874, and 874 / 96 = 9 in integer division, which equals the pointer's distance
        // 300 − 291 from the source's left edge.
        QCOMPARE(46 * Quellseite(96, 5) / 96, (zeiger - quelle.topLeft()).x());
    }

    void stored_factor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("faktor");
        // Factors are written with a leading space and read back with it, and only 2 to 10 are
        // accepted.
        QTest::newRow("written form") << " 4" << 4;
        QTest::newRow("lowest") << "2" << 2;
        QTest::newRow("highest") << "10" << 10;
        // Any value outside 2 to 10, or any text that is not a number, falls back to 2, so this
        // row also checks that 2 is written as " 2".
        QTest::newRow("above") << "11" << 2;
        QTest::newRow("zero") << " 0" << 2;
        QTest::newRow("one") << "1" << 2;
        QTest::newRow("negative") << "-5" << 2;
        QTest::newRow("not a number") << "zehn" << 2;
    }

    void stored_factor()
    {
        QFETCH(QString, text);
        QFETCH(int, faktor);
        QCOMPARE(Lupe_Faktor_aus_Text(text), faktor);
        QCOMPARE(Lupe_Faktor_als_Text(faktor), u' ' + QString::number(faktor));
    }

    void thumbnail_data()
    {
        QTest::addColumn<QSize>("aufnahme");
        QTest::addColumn<QSize>("bild");
        QTest::addColumn<int>("box");
        // The thumbnail is always 96 wide with the height scaled to match, here 768 × 96 / 1024 =
        // 72, and the box is 4 taller.
        QTest::newRow("landscape 1024x768") << QSize(1024, 768) << QSize(96, 72) << 76;
        // 1024 × 96 / 768 = 128, and 128 + 4 = 132.
        QTest::newRow("portrait 768x1024") << QSize(768, 1024) << QSize(96, 128) << 132;
        QTest::newRow("wide 1280x800") << QSize(1280, 800) << QSize(96, 60) << 64;
        QTest::newRow("full hd") << QSize(1920, 1080) << QSize(96, 54) << 58;
    }

    void thumbnail()
    {
        QFETCH(QSize, aufnahme);
        QFETCH(QSize, bild);
        QFETCH(int, box);
        QCOMPARE(Thumbnail_Groesse(aufnahme), bild);
        QCOMPARE(Neue_Hoehe_Display(aufnahme.width(), aufnahme.height()), box);
    }

    void thumbnail_tooltip()
    {
        // In the pattern, [x] and [y] take the capture's width and height, and the date and the
        // time follow, each joined by " - ".
        QCOMPARE(Thumbnail_Tooltip(QStringLiteral("[x]x[y]"), QSize(1024, 768), QStringLiteral("02.01.2006"),
                                   QStringLiteral("21:05:09")),
                 QStringLiteral("1024x768 - 02.01.2006 - 21:05:09"));
    }

    void filter_conversion_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("qt");
        // The text is read as alternating description|pattern parts; each pattern is also listed
        // in upper case, and the description's own parentheses are replaced.
        QTest::newRow("bitmap") << "Windows Bitmap (*.bmp)|*.bmp" << QStringList{"Windows Bitmap (*.bmp *.BMP)"};
        QTest::newRow("sounds") << "Audio (*.mp3; *.wav)|*.mp3; *.wav" << QStringList{"Audio (*.mp3 *.MP3 *.wav *.WAV)"};
        // An empty filter, and the pattern *.*, both become the single pattern "*" with no
        // description.
        QTest::newRow("missing") << "" << QStringList{"(*)"};
        QTest::newRow("all files") << "(*.*)|*.*" << QStringList{"(*)"};
        QTest::newRow("two pairs") << "Bitmap|*.bmp|All|*.*" << QStringList{"Bitmap (*.bmp *.BMP)", "All (*)"};
        // A trailing bar adds no empty entry, and an upper-case pattern already given is not
        // doubled.
        QTest::newRow("trailing bar") << "Bitmap|*.bmp|" << QStringList{"Bitmap (*.bmp *.BMP)"};
        QTest::newRow("upper-case given") << "Sounds|*.mp3;*.MP3" << QStringList{"Sounds (*.mp3 *.MP3)"};
    }

    void filter_conversion()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, qt);
        QCOMPARE(Filter_umwandeln(filter), qt);
    }

    void extension_rule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("defaultext");
        QTest::addColumn<QString>("ergebnis");
        const QString bmp = QStringLiteral("Windows Bitmap (*.bmp)|*.bmp");
        // The index counts filter pairs from 1, so 2 picks .txt in the second-filter row.
        QTest::newRow("no extension") << "/t/shot" << bmp << 1 << "" << "/t/shot.bmp";
        QTest::newRow("bmp kept") << "/t/shot.bmp" << bmp << 1 << "" << "/t/shot.bmp";
        QTest::newRow("upper-case BMP kept") << "/t/shot.BMP" << bmp << 1 << "" << "/t/shot.BMP";
        // Only a three-letter extension counts as present, in any case: .png is kept, while .jpeg
        // still gets .bmp appended.
        QTest::newRow("four-letter extension") << "/t/shot.jpeg" << bmp << 1 << "" << "/t/shot.jpeg.bmp";
        QTest::newRow("other three-letter extension") << "/t/shot.png" << bmp << 1 << "" << "/t/shot.png";
        QTest::newRow("second filter") << "/t/a" << "Bitmap|*.bmp|Text|*.txt" << 2 << "" << "/t/a.txt";
        QTest::newRow("all files adds nothing") << "/t/a" << "All|*.*" << 1 << "" << "/t/a";
        // A default extension overrides the filter, with or without its dot, and an existing .bmp
        // does not stop it from being appended.
        QTest::newRow("default extension without dot") << "/t/a.bmp" << bmp << 1 << "dat" << "/t/a.bmp.dat";
        QTest::newRow("default extension present") << "/t/a.dat" << bmp << 1 << ".dat" << "/t/a.dat";
    }

    void extension_rule()
    {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(int, index);
        QFETCH(QString, defaultext);
        QFETCH(QString, ergebnis);
        QCOMPARE(Erweiterung_anwenden(name, filter, index, defaultext), ergebnis);
    }

    void owner_folder_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("ordner");
        QTest::newRow("file in folder") << "/home/u/Bilder/a.bmp" << "/home/u/Bilder";
        // A file at the root gives "/", and a doubled slash before the name is not kept in the
        // folder.
        QTest::newRow("file at root") << "/a.bmp" << "/";
        QTest::newRow("doubled slash") << "/home/u//a.bmp" << "/home/u";
    }

    void owner_folder()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, ordner);
        QCOMPARE(Ordner_von(pfad), ordner);
    }

    void error_table_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("structsize") << 0x0001 << "The function was provided with an invalid structure size.";
        QTest::newRow("no printers") << 0x1007 << "The function could not find any printers.";
        QTest::newRow("buffer too small") << 0x3003 << "The function was provided with a filename buffer which was too small.";
        QTest::newRow("invalid buffer") << 0x4001 << "The function was provided with an invalid buffer.";
        // Codes missing from the table, such as 0x5000, give an empty text, while -1 has its own
        // entry.
        QTest::newRow("could not open") << -1 << "The function could not open the dialog box.";
        QTest::newRow("unknown") << 0x5000 << "";
    }

    void error_table()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(Dialogfehler_Beschreibung(code), text);
    }

    void margins_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("einheit");
        QTest::addColumn<QString>("gebiet");
        QTest::addColumn<double>("mm");
        // The locale decides the decimal mark: in German, "2,5" is read as 2.5 cm, which is 25 mm.
        QTest::newRow("2,5 cm German") << "2,5" << int(Randeinheit::Zentimeter) << "de_DE" << 25.0;
        QTest::newRow("1 inch") << "1" << int(Randeinheit::Zoll) << "en_US" << 25.4;
        // Inches are multiplied by 25.4, so 1.5 gives 38.1, and text that is not a number gives 0.
        QTest::newRow("1.5 inch English") << "1.5" << int(Randeinheit::Zoll) << "en_US" << 38.1;
        QTest::newRow("mm as typed") << "12" << int(Randeinheit::Millimeter) << "de_DE" << 12.0;
        QTest::newRow("not a number") << "abc" << int(Randeinheit::Zentimeter) << "de_DE" << 0.0;
    }

    void margins()
    {
        QFETCH(QString, text);
        QFETCH(int, einheit);
        QFETCH(QString, gebiet);
        QFETCH(double, mm);
        QCOMPARE(Rand_in_mm(text, Randeinheit(einheit), QLocale(gebiet)), mm);
    }

    void print_place_data()
    {
        QTest::addColumn<double>("links");
        QTest::addColumn<double>("oben");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<QSize>("aufnahme");
        QTest::addColumn<int>("prozent");
        QTest::addColumn<QRectF>("rechteck");
        // The place is each margin minus its offset (25 − 6 = 19, 25 − 4 = 21); the size fits 96
        // pixels per inch, as 1024 × 0.6 / 96 × 25.4 = 162.56, rounded to 163.
        QTest::newRow("German defaults") << 25.0 << 25.0 << QPointF(6, 4) << QSize(1024, 768) << 60
                                         << QRectF(19, 21, 163, 122);
        // With margins 10 and 6 below 12 and 8, both corners fall to 0; at 100 %, 1024 / 96 × 25.4
        // = 270.9 rounds to 271.
        QTest::newRow("margin below twice the offset") << 10.0 << 6.0 << QPointF(6, 4) << QSize(1024, 768) << 100
                                                       << QRectF(0, 0, 271, 203);
        // With no offsets the margins are used as given; 96 × 0.2 / 96 × 25.4 = 5.08 rounds to 5.
        QTest::newRow("no offsets") << 10.0 << 20.0 << QPointF(0, 0) << QSize(96, 96) << 20 << QRectF(10, 20, 5, 5);
    }

    void print_place()
    {
        QFETCH(double, links);
        QFETCH(double, oben);
        QFETCH(QPointF, offset);
        QFETCH(QSize, aufnahme);
        QFETCH(int, prozent);
        QFETCH(QRectF, rechteck);
        QCOMPARE(Druckrechteck(links, oben, offset.x(), offset.y(), aufnahme, prozent), rechteck);
    }

    void size_texts()
    {
        // The number is joined to a unit after it, or to a word before it, by one space, and an
        // empty part adds no space.
        QCOMPARE(Ausgabe_Groesse_Text(60, QString(), QStringLiteral("Prozent")), QStringLiteral("60 Prozent"));
        QCOMPARE(Ausgabe_Groesse_Text(60, QString(), QStringLiteral("%")), QStringLiteral("60 %"));
        QCOMPARE(Ausgabe_Groesse_Text(20, QStringLiteral("ca."), QString()), QStringLiteral("ca. 20"));
    }
};

// The runner uses only a core application, so these rules are checked without creating any
// windows.
QTEST_GUILESS_MAIN(TstBildschirmLogik)
#include "tst_bildschirm_logik.moc"
