/*
 * Checks Skin_Farben_setzen against the colour tables. Each data row names a skin and a display
 * style and gives five shared colours it expects. The same case also checks the field text, which
 * is one colour in every skin, and that the secondary display colour was set. A separate case
 * shows that unknown names leave colours already set as they are.
 */
#include "Mod_Skin_Farben.h"

#include "Mod_Variablen.h"

#include <QtTest>

using namespace plmk;
namespace V = Mod_Variablen;

class TstSkinfarben : public QObject {
    Q_OBJECT
private slots:
    // Runs before each case, so no case sees colours that an earlier one set.
    void init() { V::zuruecksetzen(); }

    void all_seven_colours_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QColor>("panel");
        QTest::addColumn<QColor>("panel_hg");
        QTest::addColumn<QColor>("feld_hg");
        QTest::addColumn<QColor>("display_farbe");
        QTest::addColumn<QColor>("display_hg");
        QTest::newRow("first start: silver, light") << "Skin3" << "Display1" << QColor(85, 86, 87) << QColor(162, 163, 165)
                                                    << QColor(231, 234, 220) << QColor(50, 50, 50) << QColor(141, 154, 130);
        QTest::newRow("blue, dark") << "Skin1" << "Display2" << QColor(192, 192, 192) << QColor(36, 34, 48)
                                    << QColor(141, 154, 130) << QColor(138, 138, 138) << QColor(10, 10, 10);
        QTest::newRow("brown, light") << "Skin2" << "Display1" << QColor(192, 192, 192) << QColor(132, 93, 88)
                                      << QColor(211, 214, 200) << QColor(50, 50, 50) << QColor(141, 154, 130);
        // The empty display name matches no style either. With nothing set yet, both fall back to
        // Skin3 and Display1, so this row expects the same colours as the first.
        QTest::newRow("unknown names on a fresh start") << "Skin9" << "" << QColor(85, 86, 87) << QColor(162, 163, 165)
                                                        << QColor(231, 234, 220) << QColor(50, 50, 50) << QColor(141, 154, 130);
    }

    void all_seven_colours()
    {
        QFETCH(QString, skin);
        QFETCH(QString, display);
        Skin_Farben_setzen(skin, display);
        QTEST(V::Farbe_Panel, "panel");
        QTEST(V::Farbe_Panel_Hintergrund, "panel_hg");
        QTEST(V::Farbe_Feld_Hintergrund, "feld_hg");
        QTEST(V::Farbe_Display, "display_farbe");
        QTEST(V::Farbe_Display_Hintergrund, "display_hg");
        // All three skins use 50,50,50 for field text, so one fixed comparison fits every row.
        QCOMPARE(V::Farbe_Feld, QColor(50, 50, 50));
        QVERIFY(V::Farbe_Display2.isValid());
    }

    void unknown_name_keeps_the_colours_in_force()
    {
        Skin_Farben_setzen(QStringLiteral("Skin1"), QStringLiteral("Display2"));
        // Both names are unknown but the colours are already valid, so neither default applies and
        // Skin1's and Display2's colours stay.
        Skin_Farben_setzen(QStringLiteral("Skin7"), QStringLiteral("Display7"));
        QCOMPARE(V::Farbe_Panel_Hintergrund, QColor(36, 34, 48));
        QCOMPARE(V::Farbe_Display_Hintergrund, QColor(10, 10, 10));
    }
};

QTEST_GUILESS_MAIN(TstSkinfarben)
#include "tst_skinfarben.moc"
