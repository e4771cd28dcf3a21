#include "einzelinstanz.h"

#include <QtTest>

using namespace plmk::plattform;

class TstEinzelinstanz : public QObject {
    Q_OBJECT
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
};

QTEST_GUILESS_MAIN(TstEinzelinstanz)
#include "tst_einzelinstanz.moc"
