// The desktop services (screen reading, dialogs, tray, screen saver,
// clipboard): the
// default each chooses, the null backends that ship for a missing facility,
// the fakes' scope guards, and the tray's blinking.

#include "bildschirmleser.h"
#include "bildschirmschoner.h"
#include "dialoge.h"
#include "systray.h"
#include "zwischenablage.h"

#include "fake_bildschirmleser.h"
#include "fake_bildschirmschoner.h"
#include "fake_dialoge.h"
#include "fake_systray.h"
#include "fake_zwischenablage.h"
#include "fake_uhr.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

using namespace plmk;
using namespace plmk::testhilfen;
namespace P = plmk::plattform;

namespace {

// A 16x16 icon of one colour, so a picture can be told apart by its first pixel alone.
QIcon farbig(Qt::GlobalColor farbe)
{
    QPixmap bild(16, 16);
    bild.fill(farbe);
    return QIcon(bild);
}

// The colour of each picture put, in order.
QList<QRgb> farben(const QList<QIcon>& bilder)
{
    // The pixel at (0,0) of each icon, drawn at 16x16, in the order the icons were put.
    QList<QRgb> liste;
    for (const QIcon& b : bilder)
        liste.append(b.pixmap(16, 16).toImage().pixel(0, 0));
    return liste;
}

// Sets an environment variable for a scope.
class Umgebung {
public:
    // Keeps the old value and whether the variable was set at all, so the destructor can tell an
    // empty value from an unset one.
    Umgebung(const char* name, const QByteArray& wert) : m_name(name), m_alt(qgetenv(name)), m_war(qEnvironmentVariableIsSet(name))
    {
        // A null QByteArray unsets the variable; any other value, even an empty one, sets it.
        wert.isNull() ? qunsetenv(name) : qputenv(name, wert);
    }
    // Puts back the old value, or unsets the variable again if it was not set before.
    ~Umgebung() { m_war ? qputenv(m_name, m_alt) : qunsetenv(m_name); }

private:
    // Points at the caller's string, which must outlive the object; the tests pass string
    // literals.
    const char* m_name;
    QByteArray m_alt;
    bool m_war;
};

} // namespace

class TstDesktopdienste : public QObject {
    Q_OBJECT
private slots:
    // Each Programm_ function is compared by address with the Qt backend the offscreen test
    // platform leads to.
    void defaults_in_a_widget_application()
    {
        // Offscreen is no Wayland session: the screen is read through Qt.
        QCOMPARE(&P::Programm_Bildschirmleser(), &P::Qt_Bildschirmleser());
        QCOMPARE(&P::Programm_Dialoge(), &P::Qt_Dialoge());
        QCOMPARE(&P::Programm_Systray(), &P::Qt_Systray());
        QCOMPARE(&P::Programm_Zwischenablage(), &P::Qt_Zwischenablage());
    }

    void screen_saver_default_follows_the_session_data()
    {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("bus");
        QTest::addColumn<bool>("desktop");
        // A null QByteArray in a row unsets that variable for the case.
        QTest::newRow("neither bus nor X") << QByteArray() << QByteArray() << false;
        QTest::newRow("X display") << QByteArray(":99") << QByteArray() << true;
        QTest::newRow("session bus") << QByteArray() << QByteArray("unix:path=/nowhere/bus") << true;
    }
    void screen_saver_default_follows_the_session()
    {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, bus);
        QFETCH(bool, desktop);
        QTemporaryDir leer;
        Umgebung d("DISPLAY", display);
        Umgebung b("DBUS_SESSION_BUS_ADDRESS", bus);
        // The runtime folder is an empty temporary one, so the bus row finds its socket only
        // through DBUS_SESSION_BUS_ADDRESS.
        Umgebung r("XDG_RUNTIME_DIR", leer.path().toUtf8()); // no bus socket there
        // Either DISPLAY or a session bus address is enough for the desktop screen saver; with
        // neither set, the null one is chosen.
        QCOMPARE(&P::Programm_Bildschirmschoner(), desktop ? &P::Desktop_Bildschirmschoner() : &P::Null_Bildschirmschoner());
    }

    // What ships for a missing facility does nothing, reports nothing
    // there, and never fails.
    void null_backends_do_nothing()
    {
        P::Bildschirmleser& leser = P::Null_Bildschirmleser();
        QVERIFY(leser.greifen(QRect(0, 0, 10, 10)).isNull());
        QVERIFY(!leser.lesbar());
        // The null reader cannot grab, yet still reports as many screens as Qt knows.
        QCOMPARE(leser.bildschirme().size(), QGuiApplication::screens().size()); // the layout is still known

        P::Dateidialog_Anfrage anfrage;
        anfrage.speichern = true;
        const P::Dateidialog_Antwort datei = P::Null_Dialoge().dateidialog(anfrage);
        QVERIFY(!datei.bestaetigt);
        QVERIFY(datei.pfad.isEmpty());
        // An error of 0 with no confirmation is read as a cancelled dialog, not a failed one.
        QCOMPARE(datei.fehler, 0); // cancelled, not failed
        QPrinter drucker;
        const P::Druckdialog_Antwort druck = P::Null_Dialoge().druckdialog(nullptr, drucker);
        QVERIFY(!druck.bestaetigt);
        QCOMPARE(druck.fehler, 0);

        QVERIFY(!P::Null_Bildschirmschoner().aktiv());
        P::Null_Bildschirmschoner().beenden();

        QVERIFY(!P::Null_Systray().verfuegbar());
        std::unique_ptr<P::Traysymbol> symbol = P::Null_Systray().symbol_anlegen(QStringLiteral("x"));
        // The null tray still hands out a symbol, so its calls below must all be accepted and do
        // nothing.
        QVERIFY(symbol);
        int klicks = 0;
        symbol->bei_klick([&] { ++klicks; });
        symbol->symbol_setzen(farbig(Qt::red));
        symbol->tipp_setzen(QStringLiteral("tip"));
        symbol->meldung_zeigen(QStringLiteral("t"), QStringLiteral("m"), 1000);
        symbol->zeigen();
        // zeigen did not make the symbol visible.
        QVERIFY(!symbol->sichtbar());
        symbol->blinken(farbig(Qt::red), farbig(Qt::black), 10);
        QTest::qWait(50);
        // The symbol is destroyed while it still blinks; no click has come through at any point.
        symbol.reset(); // blinking while it goes
        QCOMPARE(klicks, 0);

        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        QImage bild(4, 3, QImage::Format_RGB32);
        bild.fill(Qt::red);
        P::Null_Zwischenablage().bild_setzen(bild);
        // The null clipboard leaves the text that was there before.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    // Qt's clipboard takes the picture in place of what it held.
    void qt_clipboard_holds_the_picture()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QImage bild(4, 3, QImage::Format_RGB32);
        bild.fill(Qt::red);
        P::Qt_Zwischenablage().bild_setzen(bild);
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(4, 3));
        QCOMPARE(QGuiApplication::clipboard()->image().pixel(0, 0), QColor(Qt::red).rgb());
        // The picture takes the place of the text, which is then empty.
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    }

    // Each fake's guard gives back what was in place before: nested guards
    // unwind to the default.
    void guards_restore_the_previous_backend()
    {
        Fake_Bildschirmleser schirm1, schirm2;
        Fake_Dialoge dialoge1, dialoge2;
        Fake_Systray tray1, tray2;
        Fake_Bildschirmschoner schoner1, schoner2;
        Fake_Zwischenablage ablage1, ablage2;
        Fake_Uhr uhr1, uhr2;
        // The defaults are taken before any guard is made, so the last block can compare against
        // them.
        P::Bildschirmleser* leser_vorgabe = &P::Programm_Bildschirmleser();
        P::Dialoge* dialoge_vorgabe = &P::Programm_Dialoge();
        P::Systray* tray_vorgabe = &P::Programm_Systray();
        P::Bildschirmschoner* schoner_vorgabe = &P::Programm_Bildschirmschoner();
        P::Uhr* uhr_vorgabe = &P::Programm_Uhr();
        P::Zwischenablage* ablage_vorgabe = &P::Programm_Zwischenablage();
        {
            Bildschirmleser_Ersatz a(&schirm1);
            Dialoge_Ersatz b(&dialoge1);
            Systray_Ersatz c(&tray1);
            Bildschirmschoner_Ersatz d(&schoner1);
            Uhr_Ersatz e(&uhr1);
            Zwischenablage_Ersatz f(&ablage1);
            {
                Bildschirmleser_Ersatz a2(&schirm2);
                Dialoge_Ersatz b2(&dialoge2);
                Systray_Ersatz c2(&tray2);
                Bildschirmschoner_Ersatz d2(&schoner2);
                Uhr_Ersatz e2(&uhr2);
                Zwischenablage_Ersatz f2(&ablage2);
                // The inner guards win while they live.
                QCOMPARE(&P::Programm_Bildschirmleser(), &schirm2);
                QCOMPARE(&P::Programm_Dialoge(), &dialoge2);
                QCOMPARE(&P::Programm_Systray(), &tray2);
                QCOMPARE(&P::Programm_Bildschirmschoner(), &schoner2);
                QCOMPARE(&P::Programm_Uhr(), &uhr2);
                QCOMPARE(&P::Programm_Zwischenablage(), &ablage2);
            }
            // Leaving the inner scope gives back the outer fakes, not the defaults.
            QCOMPARE(&P::Programm_Bildschirmleser(), &schirm1);
            QCOMPARE(&P::Programm_Dialoge(), &dialoge1);
            QCOMPARE(&P::Programm_Systray(), &tray1);
            QCOMPARE(&P::Programm_Bildschirmschoner(), &schoner1);
            QCOMPARE(&P::Programm_Uhr(), &uhr1);
            QCOMPARE(&P::Programm_Zwischenablage(), &ablage1);
        }
        QCOMPARE(&P::Programm_Bildschirmleser(), leser_vorgabe);
        QCOMPARE(&P::Programm_Dialoge(), dialoge_vorgabe);
        QCOMPARE(&P::Programm_Systray(), tray_vorgabe);
        QCOMPARE(&P::Programm_Bildschirmschoner(), schoner_vorgabe);
        QCOMPARE(&P::Programm_Uhr(), uhr_vorgabe);
        QCOMPARE(&P::Programm_Zwischenablage(), ablage_vorgabe);
        // Once every guard is gone, no clock replacement is expected to be left in place.
        QVERIFY(P::Uhr_ersetzen(nullptr) == nullptr); // nothing left in place
    }

    // Blinking puts the first picture at once, then the two in turn at the
    // interval; a fixed picture ends it.
    void blinking_alternates_at_the_interval()
    {
        Fake_Systray tray;
        std::unique_ptr<P::Traysymbol> s = tray.symbol_anlegen(QStringLiteral("ISDN"));
        auto* symbol = tray.symbol(QStringLiteral("ISDN"));
        const QRgb rot = qRgb(255, 0, 0), schwarz = qRgb(0, 0, 0), weiss = qRgb(255, 255, 255);
        // At 700 ms only the first picture is put at once; the next would come far later than the
        // check.
        s->blinken(farbig(Qt::black), farbig(Qt::red), 700);
        QVERIFY(s->blinkt());
        QCOMPARE(s->blinkintervall(), 700);
        QCOMPARE(farben(symbol->bilder), QList<QRgb>{schwarz});

        const qint64 start = QDateTime::currentMSecsSinceEpoch();
        // Six pictures: black from the first call, black again at once from this one, then red,
        // black, red, black, one per 40 ms; those last four need at least 4 × 40 = 160 ms.
        s->blinken(farbig(Qt::black), farbig(Qt::red), 40);
        QTRY_VERIFY_WITH_TIMEOUT(symbol->bilder.size() >= 6, 5000);
        QVERIFY(QDateTime::currentMSecsSinceEpoch() - start >= 4 * 40); // no faster than the interval
        // A fixed picture stops the blinking and is put last.
        s->symbol_setzen(farbig(Qt::white));
        QVERIFY(!s->blinkt());
        const QList<QRgb> gesehen = farben(symbol->bilder);
        QCOMPARE(gesehen.mid(0, 6), (QList<QRgb>{schwarz, schwarz, rot, schwarz, rot, schwarz}));
        QCOMPARE(gesehen.constLast(), weiss);
        const qsizetype danach = symbol->bilder.size();
        // Three intervals pass with no new picture, so the timer is gone.
        QTest::qWait(120);
        QCOMPARE(symbol->bilder.size(), danach);
    }

    // The Qt backend blinks the same way on a real QSystemTrayIcon (offscreen:
    // no host, the icon is kept all the same).
    void qt_tray_icon_blinks_and_goes()
    {
        // The same calls on the Qt backend must not fail, though offscreen there is no tray host.
        std::unique_ptr<P::Traysymbol> s = P::Qt_Systray().symbol_anlegen(QStringLiteral("Systray_Symbol"));
        s->symbol_setzen(farbig(Qt::red));
        s->tipp_setzen(QStringLiteral("tip"));
        s->zeigen();
        s->blinken(farbig(Qt::black), farbig(Qt::red), 20);
        QVERIFY(s->blinkt());
        QTest::qWait(100);
        s->blinken_beenden();
        QVERIFY(!s->blinkt());
        s->verbergen();
        QVERIFY(!s->sichtbar());
    }

    // The fake screen reads its pattern; the greifen rule of the interface
    // blackens what lies beyond the screen and refuses a Wayland session.
    void fake_screen_through_the_interface()
    {
        // A fake screen of 100 by 50 pixels.
        Fake_Bildschirmleser schirm(QSize(100, 50));
        Bildschirmleser_Ersatz ersatz(&schirm);
        P::Bildschirmleser& leser = P::Programm_Bildschirmleser();
        // The area 90,40 to 110,60 reaches 10 pixels past the right and bottom edge.
        const QImage bild = leser.greifen(QRect(90, 40, 20, 20));
        QCOMPARE(bild.size(), QSize(20, 20));
        // Pixel (5,5) of the picture is screen point (95,45), inside the screen.
        QCOMPARE(bild.pixelColor(5, 5), Fake_Bildschirmleser::farbe_bei(QPoint(95, 45)));
        // Pixel (15,15) is screen point (105,55), beyond the screen, so it is black.
        QCOMPARE(bild.pixelColor(15, 15), QColor(Qt::black));
        // Only the 10x10 part inside the screen is asked of the fake.
        QCOMPARE(schirm.letzter_bereich, QRect(90, 40, 10, 10));
        // In a Wayland session grabbing gives a null picture and the screen counts as not
        // readable.
        schirm.wayland = true;
        QVERIFY(leser.greifen(QRect(0, 0, 10, 10)).isNull());
        QVERIFY(!leser.lesbar());
    }
};

QTEST_MAIN(TstDesktopdienste)
#include "tst_desktopdienste.moc"
