// The module table is the one list of tools: every other list of modules is
// built from it, so a row added without its place in the switch order, or
// with a number out of step, must show here rather than as a missing menu
// entry.

#include "Mod_Module.h"

#include <QSet>
#include <QtTest>

using namespace plmk;

class tst_modultabelle : public QObject {
    Q_OBJECT
private slots:
    void rows_are_numbered_in_order_with_unique_keys_and_windows()
    {
        QCOMPARE(Modulzahl(), Module().size());
        QSet<QString> schluessel, fenster;
        for (int i = 0; i < Modulzahl(); ++i) {
            const Modul& m = Module()[i];
            QCOMPARE(m.nummer, i + 1);
            QVERIFY2(!m.schluessel.isEmpty(), qPrintable(QString::number(m.nummer)));
            schluessel.insert(QString(m.schluessel));
            fenster.insert(QLatin1String(m.fenster));
            QVERIFY2(m.mitfenster.contains(QLatin1String(m.fenster)), m.fenster);
            QCOMPARE(Modul_zu_Schluessel(QString(m.schluessel)), &m);
            QCOMPARE(Modul_zu_Nummer(m.nummer), &m);
        }
        QCOMPARE(schluessel.size(), Modulzahl());
        QCOMPARE(fenster.size(), Modulzahl());
        QVERIFY(!Modul_zu_Nummer(0));
        QVERIFY(!Modul_zu_Nummer(Modulzahl() + 1));
        QVERIFY(!Modul_zu_Schluessel(QStringLiteral("Nicht-da")));
    }

    void switch_order_holds_every_module_once()
    {
        QList<int> reihenfolge = Umschaltreihenfolge();
        std::sort(reihenfolge.begin(), reihenfolge.end());
        QList<int> alle;
        for (int n = 1; n <= Modulzahl(); ++n)
            alle.append(n);
        QCOMPARE(reihenfolge, alle);
    }
};

QTEST_GUILESS_MAIN(tst_modultabelle)
#include "tst_modultabelle.moc"
