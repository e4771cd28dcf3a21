// A real capture on a virtual X screen: a known coloured window ends up in the
// saved bitmap, the program's main window does not.
#include "bildschirm_anmelden.h"
#include "Mod_cCommonDialog.h"
#include "Tool_Screenshot.h"
#include "bildschirmleser.h"
#include "fake_dialoge.h"

#include "Main_Hauptfenster.h"
#include "Mod_Programm.h"
#include "Mod_Variablen.h"
#include "Mod_Sprache.h"
#include "pfade.h"
#include "Mod_Skin_Farben.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using namespace plmk;
namespace V = Mod_Variablen;

namespace {

bool nur_schwarz(const QImage& bild, const QRect& bereich)
{
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (bild.pixelColor(x, y) != QColor(Qt::black))
                return false;
    return true;
}

} // namespace

class TstBildschirmE2e : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;

private slots:
    void initTestCase()
    {
        QVERIFY(QGuiApplication::platformName() == u"xcb");
        Bildschirmmodule_anmelden();
        V::zuruecksetzen();
        V::Benutzerprofil = QStringLiteral("test");
        pfade::datenordner_bereitstellen();
        Sprache_setzen(QStringLiteral("Englisch"));
        Skin_Farben_setzen(V::Skin, V::Display);
    }

    void capture_leaves_out_the_main_window()
    {
        // A window of a known colour, away from the main window.
        QWidget gruen;
        gruen.setWindowFlag(Qt::FramelessWindowHint);
        QPalette pal = gruen.palette();
        pal.setColor(QPalette::Window, QColor(0, 200, 0));
        gruen.setPalette(pal);
        gruen.setAutoFillBackground(true);
        gruen.setGeometry(100, 100, 300, 200);
        gruen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gruen));

        Main_Hauptfenster* h = Hauptfenster_holen();
        h->show();
        QVERIFY(QTest::qWaitForWindowExposed(h));
        QTest::qWait(200);
        const QRect haupt = h->frameGeometry();
        QVERIFY(!haupt.intersects(gruen.geometry()));
        // While it shows, the main window is on the screen (not black).
        QTRY_VERIFY(!nur_schwarz(plattform::Programm_Bildschirmleser().greifen(haupt), QRect(QPoint(0, 0), haupt.size())));

        auto* t = new Tool_Screenshot;
        QSignalSpy fertig(t, &Tool_Screenshot::aufgenommen);
        QTest::mouseClick(t->container()->findChild<QPushButton*>(QStringLiteral("cmd_Screenshot")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(fertig.size(), 1, 10000);
        QVERIFY(h->isVisible()); // back after the capture

        const QString datei = m_tmp.filePath(QStringLiteral("schirm.bmp"));
        {
            testhilfen::Fake_Dialoge dialoge;
            testhilfen::Dialoge_Ersatz ersatz(&dialoge);
            dialoge.antworten = {datei};
            QTest::mouseClick(t->container()->findChild<QPushButton*>(QStringLiteral("cmd_Speichern")), Qt::LeftButton);
        }

        const QImage bild(datei, "BMP");
        QCOMPARE(bild.size(), QSize(1280, 800));
        QCOMPARE(bild.pixelColor(250, 200), QColor(0, 200, 0));
        QCOMPARE(bild.pixelColor(101, 101), QColor(0, 200, 0));
        QCOMPARE(bild.pixelColor(398, 298), QColor(0, 200, 0));
        QVERIFY2(nur_schwarz(bild, haupt), "the main window is in the capture");
        delete t;
        Programm_zuruecksetzen();
    }
};

int main(int argc, char** argv)
{
    // An X server of our own with a black root window.
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                        QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-br"),
                                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!xvfb.waitForStarted(5000)) {
        std::puts("SKIP: Xvfb is not installed");
        return 0;
    }
    QByteArray nummer;
    while (!nummer.contains('\n') && xvfb.waitForReadyRead(10000))
        nummer += xvfb.readAll();
    qputenv("DISPLAY", ':' + nummer.trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Our X server is no Wayland session, whatever desktop runs the tests.
    qputenv("XDG_SESSION_TYPE", "x11");
    qunsetenv("WAYLAND_DISPLAY");
    int ergebnis = 1;
    {
        QApplication app(argc, argv);
        TstBildschirmE2e test;
        ergebnis = QTest::qExec(&test, argc, argv);
    }
    xvfb.kill();
    xvfb.waitForFinished();
    return ergebnis;
}

#include "tst_bildschirm_e2e.moc"
