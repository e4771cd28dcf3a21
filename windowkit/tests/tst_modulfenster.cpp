// A module's panel is handed to a workspace that may go first: at the
// program's end, or when a test clears its windows in any order.

#include "Modulfenster.h"

#include <QPointer>
#include <QWidget>
#include <QtTest>

using namespace plmk;

class tst_modulfenster : public QObject {
    Q_OBJECT
private slots:
    void the_workspace_may_be_destroyed_before_the_module()
    {
        auto* modul = new Modulfenster(QStringLiteral("Tool_Probe"));
        auto* arbeitsflaeche = new QWidget;
        modul->container()->setParent(arbeitsflaeche);
        modul->container()->show();
        arbeitsflaeche->show();
        QVERIFY(modul->zu_sehen());

        delete arbeitsflaeche; // takes the panel with it
        QVERIFY(!modul->container());
        QVERIFY(!modul->zu_sehen());
        delete modul;
    }

    void the_module_takes_its_hosted_panel()
    {
        QWidget arbeitsflaeche;
        auto* modul = new Modulfenster(QStringLiteral("Tool_Probe"));
        QPointer<QWidget> panel = modul->container();
        panel->setParent(&arbeitsflaeche);
        delete modul;
        QVERIFY(panel.isNull());
    }
};

QTEST_MAIN(tst_modulfenster)
#include "tst_modulfenster.moc"
