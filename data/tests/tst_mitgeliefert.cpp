#include "programmsymbol.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace plmk;

namespace {
QString hilfeseite(const QString& name)
{
    QFile datei(QStringLiteral(PLMK_DATA_SOURCE "/") + name);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(datei.readAll());
}

QStringList treffer(const QString& text, const QString& muster)
{
    QStringList liste;
    auto it = QRegularExpression(muster).globalMatch(text);
    while (it.hasNext())
        liste << it.next().captured(1);
    return liste;
}

// One section per part of the program, under the same anchor in every
// language, so that a page never lacks a tool and a link works in all three.
const QStringList abschnitte = {
    QStringLiteral("hauptfenster"), QStringLiteral("infobereich"), QStringLiteral("menue"),
    QStringLiteral("alarm"), QStringLiteral("countdown"), QStringLiteral("datum"),
    QStringLiteral("farb-picker"), QStringLiteral("kalender"), QStringLiteral("lupe"),
    QStringLiteral("stoppuhr"), QStringLiteral("uhrzeit"), QStringLiteral("weltzeituhr"),
    QStringLiteral("screenshot"), QStringLiteral("isdn-monitor"), QStringLiteral("cd-player"),
    QStringLiteral("befehlszeile"), QStringLiteral("datenordner"), QStringLiteral("uebersetzen"),
};
} // namespace

class TstMitgeliefert : public QObject {
    Q_OBJECT
private slots:
    void programmsymbol_in_every_size_data()
    {
        QTest::addColumn<int>("groesse");
        for (const int n : {16, 22, 24, 32, 48, 64})
            QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(n))) << n;
    }

    // The PNGs are resources of a static library: if they do not reach the
    // program, the tray shows an empty icon.
    void programmsymbol_in_every_size()
    {
        QFETCH(int, groesse);
        const QIcon symbol = Programmsymbol();
        QVERIFY(!symbol.isNull());
        QVERIFY(symbol.availableSizes().contains(QSize(groesse, groesse)));
        const QImage bild = symbol.pixmap(QSize(groesse, groesse)).toImage();
        QCOMPARE(bild.size(), QSize(groesse, groesse));
        // The clock face sits in the lower middle and is opaque.
        QCOMPARE(qAlpha(bild.pixel(groesse / 2, groesse * 5 / 8)), 255);
        // The built-in pixels are those of the theme's PNG of that size.
        const QString png = QStringLiteral(PLMK_DATA_SOURCE "/icons/hicolor/%1x%1/apps/pellmark-toolbox.png").arg(groesse);
        QFile roh(QStringLiteral(":/plmk/icons/raw/pellmark-toolbox-%1.rgba").arg(groesse));
        QVERIFY(roh.open(QIODevice::ReadOnly));
        const QByteArray pixel = roh.readAll();
        QCOMPARE(pixel.size(), groesse * groesse * 4);
        const QImage eingebaut(reinterpret_cast<const uchar*>(pixel.constData()), groesse, groesse, groesse * 4,
                               QImage::Format_RGBA8888);
        QCOMPARE(eingebaut.convertToFormat(QImage::Format_ARGB32), QImage(png).convertToFormat(QImage::Format_ARGB32));
    }

    void hilfeseiten_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("sprache");
        QTest::newRow("German") << "Hilfe.html" << "de";
        QTest::newRow("English") << "Help.html" << "en";
        QTest::newRow("Spanish") << "Ayuda.html" << "es";
    }

    // A help page opens from the data folder on its own: nothing loaded from
    // elsewhere, no scripts, and every link of its contents leads somewhere.
    void hilfeseiten()
    {
        QFETCH(QString, datei);
        QFETCH(QString, sprache);
        const QString seite = hilfeseite(datei);
        QVERIFY2(!seite.isEmpty(), qPrintable(datei));
        QVERIFY(seite.contains(QStringLiteral("<html lang=\"%1\">").arg(sprache)));
        QVERIFY(seite.contains(QLatin1String("<meta charset=\"utf-8\">")));
        QVERIFY(!seite.contains(QLatin1String("<script"), Qt::CaseInsensitive));
        QVERIFY(!seite.contains(QLatin1String("@import"), Qt::CaseInsensitive));
        QVERIFY(!seite.contains(QLatin1String("url("), Qt::CaseInsensitive));
        QCOMPARE(treffer(seite, QStringLiteral("\\bsrc\\s*=\\s*\"([^\"]*)\"")), QStringList());
        QCOMPARE(treffer(seite, QStringLiteral("<link\\b([^>]*)>")), QStringList());

        const QStringList ids = treffer(seite, QStringLiteral("\\bid=\"([^\"]+)\""));
        const QSet<QString> idmenge(ids.begin(), ids.end());
        QCOMPARE(idmenge.size(), ids.size());
        for (const QString& ziel : treffer(seite, QStringLiteral("\\bhref=\"([^\"]*)\""))) {
            QVERIFY2(ziel.startsWith(u'#'), qPrintable(ziel));
            QVERIFY2(idmenge.contains(ziel.mid(1)), qPrintable(ziel));
        }
        for (const QString& abschnitt : abschnitte) {
            QVERIFY2(idmenge.contains(abschnitt), qPrintable(abschnitt));
            QVERIFY2(seite.contains(QStringLiteral("href=\"#%1\"").arg(abschnitt)), qPrintable(abschnitt));
        }
    }
};

QTEST_MAIN(TstMitgeliefert)
#include "tst_mitgeliefert.moc"
