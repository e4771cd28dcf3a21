// The session's kind, and the desktop portal's D-Bus backend against a portal
// of our own on a private session bus.
#include "desktopportal.h"
#include "fake_portaldienst.h"
#include "sitzung.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

using namespace plmk;
namespace P = plmk::plattform;
using plmk::testhilfen::Fake_Portaldienst;
using plmk::testhilfen::Privater_Bus;

// Registers the status enum and the fake service's answer type with the meta-type system, so the
// data tables can carry a Portalstatus and a QList of answers as columns and QFETCH can read them
// back.
Q_DECLARE_METATYPE(P::Portalstatus)
Q_DECLARE_METATYPE(plmk::testhilfen::Fake_Portaldienst::Antwort)

namespace {
// Set once in main, before the application exists, and pointing at a stack object that outlives
// every test. Each bus test asks laeuft() first and skips when no daemon could be started.
Privater_Bus* bus = nullptr;

// What one portal request delivered. da stays false until the callback has run, so an empty
// Ergebnis means no answer came, and the tests check da before anything else.
struct Ergebnis {
    bool da = false;
    P::Portalstatus status = P::Portalstatus::Ok;
    QImage bild;
    QColor farbe;
};

// Starts one request on portal and waits in the event loop for its callback. The result sits in a
// shared_ptr that the lambda captures by value, so a callback arriving after the ten-second wait
// gave up still writes into live memory, not into this returned stack frame. Only the exact name
// Screenshot takes a picture; every other name, PickColor included, picks a colour.
Ergebnis fragen(P::Desktopportal& portal, const QString& methode, QObject* empfaenger)
{
    auto e = std::make_shared<Ergebnis>();
    if (methode == u"Screenshot")
        portal.bildschirmfoto(empfaenger, [e](const P::Portalbild& a) { *e = {true, a.status, a.bild, {}}; });
    else
        portal.farbe_waehlen(empfaenger, [e](const P::Portalfarbe& a) { *e = {true, a.status, {}, a.farbe}; });
    // Never answered inside the call.
    if (e->da)
        return {};
    // An answer given during the call has already returned an Ergebnis with da false, which makes
    // the caller's QVERIFY(e.da) fail. Otherwise the event loop runs until the callback sets da or
    // 10000 ms pass, and the copy returned is whatever arrived by then.
    QTest::qWaitFor([&] { return e->da; }, 10000);
    return *e;
}
} // namespace

class TstDesktopportal : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;

private slots:
    // Each row gives the platform plugin, WAYLAND_DISPLAY, the session type, the XWayland flag and
    // the expected verdict. Example: xcb with wayland-1 and session type tty counts as Wayland,
    // while xcb with wayland-1 and session type x11 does not, so an explicit x11 type outweighs
    // the display name. offscreen and minimal never count as Wayland, even with a full Wayland
    // environment.
    void wayland_session_data()
    {
        QTest::addColumn<QString>("plattform");
        QTest::addColumn<QString>("wayland_display");
        QTest::addColumn<QString>("sitzungsart");
        QTest::addColumn<bool>("xwayland");
        QTest::addColumn<bool>("wayland");
        QTest::newRow("native Wayland client") << QStringLiteral("wayland") << QStringLiteral("wayland-0") << QStringLiteral("wayland") << false << true;
        QTest::newRow("Wayland plugin, no environment") << QStringLiteral("wayland") << QStringLiteral("") << QStringLiteral("") << false << true;
        QTest::newRow("EGL Wayland plugin") << QStringLiteral("wayland-egl") << QStringLiteral("") << QStringLiteral("") << false << true;
        QTest::newRow("XWayland, whole environment") << QStringLiteral("xcb") << QStringLiteral("wayland-0") << QStringLiteral("wayland") << true << true;
        QTest::newRow("XWayland, environment cleared") << QStringLiteral("xcb") << QStringLiteral("") << QStringLiteral("") << true << true;
        QTest::newRow("X11 plugin, session type wayland") << QStringLiteral("xcb") << QStringLiteral("") << QStringLiteral("wayland") << false << true;
        QTest::newRow("X11 plugin, session type Wayland in capitals") << QStringLiteral("xcb") << QStringLiteral("") << QStringLiteral("Wayland") << false << true;
        QTest::newRow("X11 plugin, only WAYLAND_DISPLAY") << QStringLiteral("xcb") << QStringLiteral("wayland-1") << QStringLiteral("") << false << true;
        QTest::newRow("X11 plugin, tty session with WAYLAND_DISPLAY") << QStringLiteral("xcb") << QStringLiteral("wayland-1") << QStringLiteral("tty") << false << true;
        QTest::newRow("plain X11") << QStringLiteral("xcb") << QStringLiteral("") << QStringLiteral("x11") << false << false;
        QTest::newRow("X11 with nothing set") << QStringLiteral("xcb") << QStringLiteral("") << QStringLiteral("") << false << false;
        QTest::newRow("compositor nested in X11") << QStringLiteral("xcb") << QStringLiteral("wayland-1") << QStringLiteral("x11") << false << false;
        QTest::newRow("offscreen on a Wayland desktop") << QStringLiteral("offscreen") << QStringLiteral("wayland-0") << QStringLiteral("wayland") << false << false;
        QTest::newRow("minimal on a Wayland desktop") << QStringLiteral("minimal") << QStringLiteral("wayland-0") << QStringLiteral("wayland") << false << false;
    }
    void wayland_session()
    {
        QFETCH(QString, plattform);
        QFETCH(QString, wayland_display);
        QFETCH(QString, sitzungsart);
        QFETCH(bool, xwayland);
        QFETCH(bool, wayland);
        // The braces fill the fields in the order plattform, wayland_display, sitzungsart,
        // xwayland.
        QCOMPARE(P::Wayland_Sitzung({plattform, wayland_display, sitzungsart, xwayland}), wayland);
    }

    void this_process_is_offscreen()
    {
        // Reads the running process, so this passes only when the test binary itself runs on the
        // offscreen platform plugin.
        const P::Sitzungsmerkmale m = P::Sitzungsmerkmale_lesen();
        QCOMPARE(m.plattform, QStringLiteral("offscreen"));
        QVERIFY(!m.xwayland);
    }

    // Each answer is {portal response code, colour, URI}, given to the requests in the order they
    // arrive. Codes follow the portal convention: 0 with content is Ok, 1 is cancelled, 2 is
    // refused. mit_dialog holds the interactive flag expected on each request, and its length is
    // the number of requests. Example: refused without, taken with a dialog sends
    // interactive=false, gets 2, retries with interactive=true, gets 0 and the URI, and ends as Ok
    // after two requests.
    void answers_data()
    {
        using A = Fake_Portaldienst::Antwort;
        QTest::addColumn<QString>("methode");
        QTest::addColumn<QList<A>>("antworten");
        QTest::addColumn<P::Portalstatus>("status");
        QTest::addColumn<QList<bool>>("mit_dialog"); // the interactive option of each request
        const QString png = m_tmp.filePath(QStringLiteral("schirm.png"));
        const QString uri = QUrl::fromLocalFile(png).toString();
        const QList<bool> nein{false};
        QTest::newRow("colour picked") << QStringLiteral("PickColor") << QList<A>{{0, QColor(255, 128, 0), {}}} << P::Portalstatus::Ok
                                       << QList<bool>{false};
        QTest::newRow("pick cancelled") << QStringLiteral("PickColor") << QList<A>{{1, {}, {}}} << P::Portalstatus::Abgebrochen
                                        << QList<bool>{false};
        // The second answer is never used: a refused colour pick sends only one request, as
        // mit_dialog's single entry checks.
        QTest::newRow("pick refused, not asked again")
            << QStringLiteral("PickColor") << QList<A>{{2, {}, {}}, {0, Qt::red, {}}} << P::Portalstatus::Abgelehnt << QList<bool>{false};
        QTest::newRow("pick without a colour") << QStringLiteral("PickColor") << QList<A>{{0, {}, {}}} << P::Portalstatus::Abgelehnt
                                               << QList<bool>{false};
        QTest::newRow("screenshot without a dialog") << QStringLiteral("Screenshot") << QList<A>{{0, {}, uri}} << P::Portalstatus::Ok
                                                     << nein;
        QTest::newRow("refused without, taken with a dialog")
            << QStringLiteral("Screenshot") << QList<A>{{2, {}, {}}, {0, {}, uri}} << P::Portalstatus::Ok << QList<bool>{false, true};
        QTest::newRow("refused with the dialog too")
            << QStringLiteral("Screenshot") << QList<A>{{2, {}, {}}, {2, {}, {}}} << P::Portalstatus::Abgelehnt
            << QList<bool>{false, true};
        QTest::newRow("screenshot cancelled, not asked again")
            << QStringLiteral("Screenshot") << QList<A>{{1, {}, {}}, {0, {}, uri}} << P::Portalstatus::Abgebrochen << nein;
        QTest::newRow("picture that cannot be read")
            << QStringLiteral("Screenshot") << QList<A>{{0, {}, QUrl::fromLocalFile(m_tmp.filePath(QStringLiteral("fehlt.png"))).toString()}}
            << P::Portalstatus::Abgelehnt << nein;
        // A URI that is not a local file is refused, without any attempt to fetch it.
        QTest::newRow("picture not in a file") << QStringLiteral("Screenshot") << QList<A>{{0, {}, QStringLiteral("https://x/y.png")}}
                                               << P::Portalstatus::Abgelehnt << nein;
    }
    void answers()
    {
        using A = Fake_Portaldienst::Antwort;
        QFETCH(QString, methode);
        QFETCH(QList<A>, antworten);
        QFETCH(P::Portalstatus, status);
        QFETCH(QList<bool>, mit_dialog);
        if (!bus->laeuft())
            QSKIP("dbus-daemon cannot be started");
        // A picture of distinct quarters, so a turned or scaled copy shows.
        QImage bild(64, 48, QImage::Format_RGB32);
        bild.fill(QColor(10, 20, 30));
        // The top-left 32×24 block gets its own colour, so a mirrored, rotated or rescaled copy
        // cannot compare equal.
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 32; ++x)
                bild.setPixelColor(x, y, QColor(200, 100, 50));
        // Written before every row, because the Ok screenshot rows read back exactly this file
        // through the URI.
        QVERIFY(bild.save(m_tmp.filePath(QStringLiteral("schirm.png"))));

        Fake_Portaldienst dienst(bus->adresse());
        QVERIFY(dienst.bereit());
        // The fake hands these out to the requests in order. bereit() above confirms it is on the
        // private bus before any request is sent.
        dienst.antworten = antworten;
        QObject empfaenger;
        const Ergebnis e = fragen(P::DBus_Desktopportal(), methode, &empfaenger);
        QVERIFY(e.da);
        QCOMPARE(e.status, status);
        // The request count proves how often the backend retried. A retry on a picking cancel or a
        // picking refusal would add an entry.
        QCOMPARE(dienst.fragen.size(), mit_dialog.size());
        for (qsizetype i = 0; i < mit_dialog.size(); ++i) {
            const auto& f = dienst.fragen.at(i);
            QCOMPARE(f.methode, methode);
            const QString token = f.optionen.value(QStringLiteral("handle_token")).toString();
            QVERIFY2(!token.isEmpty(), "every request names its handle");
            if (methode == u"Screenshot")
                QCOMPARE(f.optionen.value(QStringLiteral("interactive")).toBool(), mit_dialog.at(i));
        }
        if (status == P::Portalstatus::Ok && methode == u"PickColor")
            QCOMPARE(e.farbe, antworten.first().farbe);
        if (status == P::Portalstatus::Ok && methode == u"Screenshot") {
            QCOMPARE(e.bild.size(), bild.size());
            // The decoded file is brought to the source's format first, so the comparison is pixel
            // for pixel against the picture that was saved.
            QCOMPARE(e.bild.convertToFormat(QImage::Format_RGB32), bild);
        } else {
            QVERIFY(e.bild.isNull());
        }
        // Every failed outcome leaves the colour invalid and the picture null.
        if (status != P::Portalstatus::Ok)
            QVERIFY(!e.farbe.isValid());
    }

    void handle_tokens_differ()
    {
        if (!bus->laeuft())
            QSKIP("dbus-daemon cannot be started");
        Fake_Portaldienst dienst(bus->adresse());
        dienst.antworten = {{0, Qt::blue, {}}};
        QObject empfaenger;
        QCOMPARE(fragen(P::DBus_Desktopportal(), QStringLiteral("PickColor"), &empfaenger).farbe, QColor(Qt::blue));
        QCOMPARE(fragen(P::DBus_Desktopportal(), QStringLiteral("PickColor"), &empfaenger).farbe, QColor(Qt::blue));
        QCOMPARE(dienst.fragen.size(), 2);
        // The fake records the object path of each request. Two requests in a row must use
        // different handles, so their answers cannot be mixed up.
        QVERIFY(dienst.fragen.at(0).pfad != dienst.fragen.at(1).pfad);
    }

    void missing_portal_data()
    {
        QTest::addColumn<QString>("methode");
        QTest::newRow("screenshot") << QStringLiteral("Screenshot");
        QTest::newRow("pick") << QStringLiteral("PickColor");
    }
    void missing_portal()
    {
        QFETCH(QString, methode);
        if (!bus->laeuft())
            QSKIP("dbus-daemon cannot be started");
        QObject empfaenger;
        // Nobody owns the portal's name on this bus.
        const Ergebnis e = fragen(P::DBus_Desktopportal(), methode, &empfaenger);
        // The answer still arrives asynchronously within the wait, since fragen would hand back da
        // false for an answer given during the call.
        QVERIFY(e.da);
        QCOMPARE(e.status, P::Portalstatus::Fehlt);
        // Without a bus the null backend says the same, also from the event loop.
        const Ergebnis n = fragen(P::Null_Desktopportal(), methode, &empfaenger);
        QVERIFY(n.da);
        QCOMPARE(n.status, P::Portalstatus::Fehlt);
    }

    // The callback is bound to the receiver. Deleting the receiver must make the backend close the
    // open request, which the fake lists by path in geschlossen, and must keep the callback from
    // ever running.
    void gone_receiver_gets_nothing_and_the_request_is_closed()
    {
        if (!bus->laeuft())
            QSKIP("dbus-daemon cannot be started");
        Fake_Portaldienst dienst(bus->adresse());
        dienst.stumm = true;
        bool gerufen = false;
        auto* empfaenger = new QObject;
        P::DBus_Desktopportal().farbe_waehlen(empfaenger, [&](const P::Portalfarbe&) { gerufen = true; });
        // Waits until the request has reached the fake, so the deletion below hits an open request
        // rather than one not yet sent.
        QTRY_COMPARE(dienst.fragen.size(), 1);
        delete empfaenger;
        QTRY_COMPARE(dienst.geschlossen, QStringList{dienst.fragen.at(0).pfad});
        // Gives a late reply time to be delivered before it is checked that the callback stayed
        // silent.
        QTest::qWait(100);
        QVERIFY(!gerufen);
    }
};

int main(int argc, char** argv)
{
    // Before anything touches the session bus: ours, private.
    Privater_Bus privat;
    // privat is declared before the application and the test object, so it is destroyed after both
    // and the pointer stays valid for the whole run.
    bus = &privat;
    QGuiApplication app(argc, argv);
    TstDesktopportal test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktopportal.moc"
