#include "Mod_Schrift.h"
#include "Mod_Steuerelemente.h"

#include "fenstertest.h"

#include <QFontMetrics>
#include <QtTest>

using namespace plmk;
using namespace plmk::testhilfen;

class TstSteuerelemente : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Fenstertest::anfang(); }
    void init() { Fenstertest::fall_anfang(); }
    void cleanup() { QVERIFY2(Fenstertest::fall_ende(), "a window outlived its case"); }

    // A display line keeps its text and font; what it paints fits its width:
    // smaller first, then narrower, cut with "…" only as the last resort.
    void fitting_line_shrinks_then_cuts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kleiner");
        QTest::addColumn<bool>("gekuerzt");
        QTest::newRow("fits") << "Alarm" << false << false;
        QTest::newRow("a little too long") << "Countdown inaktiv!" << true << false;
        QTest::newRow("far too long") << "Donaudampfschifffahrtsgesellschaftskapitän" << true << true;
    }

    void fitting_line_shrinks_then_cuts()
    {
        QFETCH(QString, text);
        QFETCH(bool, kleiner);
        QFETCH(bool, gekuerzt);
        Passzeile zeile;
        zeile.setFont(Tahoma(8.25));
        zeile.resize(90, 16);
        zeile.setText(text);
        QCOMPARE(zeile.text(), text);
        QCOMPARE(zeile.font().pointSizeF(), 8.25);
        const QFont gemalt = zeile.gemalte_schrift();
        QCOMPARE(gemalt.pointSizeF() < 8.25 || gemalt.stretch() == QFont::Condensed, kleiner);
        QCOMPARE(zeile.gemalter_text() != text, gekuerzt);
        if (gekuerzt)
            QVERIFY(zeile.gemalter_text().endsWith(QChar(0x2026)));
        QVERIFY(QFontMetrics(gemalt).horizontalAdvance(zeile.gemalter_text()) <= 90);
        // Painting takes the same way.
        zeile.show();
        QVERIFY(!zeile.grab().isNull());
    }
};

QTEST_MAIN(TstSteuerelemente)
#include "tst_steuerelemente.moc"
