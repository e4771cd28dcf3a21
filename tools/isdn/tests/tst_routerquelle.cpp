// The router call source: its lines, its address, its back-off, and a run
// against a small server that plays a script of lines.

#include "routerquelle.h"

#include "anrufliste.h"
#include "telefonbuch.h"

#include "Mod_Sprache.h"
#include "Mod_Variablen.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

using namespace plmk;

namespace {

using Art = Routermeldung::Art;

// The server's side of the next connection; the event loop runs meanwhile,
// so the source's own timers can make it.
QTcpSocket* annehmen(QTcpServer& server)
{
    QDeadlineTimer frist(10000);
    while (!server.hasPendingConnections() && !frist.hasExpired())
        QTest::qWait(10);
    return server.nextPendingConnection();
}

void senden(QTcpSocket* s, const QByteArray& bytes)
{
    s->write(bytes);
    s->flush();
    s->waitForBytesWritten(1000);
}

// A port of 127.0.0.1 where nothing listens (yet).
quint16 freier_port()
{
    QTcpServer s;
    return s.listen(QHostAddress::LocalHost) ? s.serverPort() : 0;
}

// How long after the server starts listening again the source is back: the
// time until the server has the source's connection, in ms (-1: not in 10 s).
qint64 zurueck_nach(QTcpServer& server, quint16 port, QTcpSocket** verbindung)
{
    if (!server.listen(QHostAddress::LocalHost, port))
        return -1;
    QElapsedTimer uhr;
    uhr.start();
    *verbindung = annehmen(server);
    return *verbindung ? uhr.elapsed() : -1;
}

int socketwert(int fd, int ebene, int option)
{
    int wert = -1;
    socklen_t laenge = sizeof wert;
    return ::getsockopt(fd, ebene, option, &wert, &laenge) == 0 ? wert : -1;
}

} // namespace

class TstRouterquelle : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Mod_Variablen::zuruecksetzen();
        Sprache_setzen(QStringLiteral("Englisch"));
    }

    void reading_a_line_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<bool>("gut");
        QTest::addColumn<int>("art");
        QTest::addColumn<uint>("kennung");
        QTest::addColumn<QString>("anrufer");
        QTest::addColumn<QString>("msn");
        QTest::addColumn<int>("dauer");
        QTest::addColumn<QDateTime>("zeit");
        const QDateTime t(QDate(2024, 3, 7), QTime(21, 5, 9));
        QTest::newRow("ring") << "07.03.24 21:05:09;RING;0;0301234567;5551;SIP0;" << true << int(Art::Ring) << 0u
                              << "0301234567" << "5551" << 0 << t;
        QTest::newRow("ring, caller withheld") << "07.03.24 21:05:09;RING;3;;5551;SIP1;" << true << int(Art::Ring)
                                               << 3u << "0" << "5551" << 0 << t;
        // The caller as sent, the number called in digits.
        QTest::newRow("ring, international caller") << "07.03.24 21:05:09;RING;1;+4930123;5551;SIP0;" << true
                                                    << int(Art::Ring) << 1u << "+4930123" << "5551" << 0 << t;
        QTest::newRow("ring, international number called") << "07.03.24 21:05:09;RING;1;0301;+4930555;SIP0;" << true
                                                           << int(Art::Ring) << 1u << "0301" << "004930555" << 0 << t;
        QTest::newRow("ring, caller with a service code") << "07.03.24 21:05:09;RING;1;*31#0301;5551;SIP0;" << true
                                                          << int(Art::Ring) << 1u << "*31#0301" << "5551" << 0 << t;
        QTest::newRow("ring, caller with a letter") << "07.03.24 21:05:09;RING;1;030a1234;5551;SIP0;" << true
                                                    << int(Art::Ring) << 1u << "030a1234" << "5551" << 0 << t;
        const QString zweiunddreissig(32, u'7');
        QTest::newRow("ring, numbers of 32 characters")
            << "07.03.24 21:05:09;RING;1;+" + zweiunddreissig.left(31) + ";" + zweiunddreissig + ";SIP0;" << true
            << int(Art::Ring) << 1u << "+" + zweiunddreissig.left(31) << zweiunddreissig << 0 << t;
        QTest::newRow("ring without trailing fields") << "07.03.24 21:05:09;RING;2;0401;5552" << true
                                                      << int(Art::Ring) << 2u << "0401" << "5552" << 0 << t;
        QTest::newRow("outgoing call") << "07.03.24 21:05:09;CALL;4;10;5551;0301234;SIP0;" << true
                                       << int(Art::Call) << 4u << "" << "" << 0 << t;
        QTest::newRow("connect") << "07.03.24 21:05:09;CONNECT;0;10;0301234567;" << true << int(Art::Connect)
                                 << 0u << "" << "" << 0 << t;
        QTest::newRow("disconnect") << "07.03.24 21:05:09;DISCONNECT;0;125;" << true << int(Art::Disconnect) << 0u
                                    << "" << "" << 125 << t;
        QTest::newRow("leap day") << "29.02.24 00:00:00;DISCONNECT;9;0;" << true << int(Art::Disconnect) << 9u
                                  << "" << "" << 0 << QDateTime(QDate(2024, 2, 29), QTime(0, 0));
        const QStringList kaputt = {
            "hello",
            "",
            "07.03.24 21:05:09;RING;x;0301234;5551;SIP0;",
            "07.03.24 21:05:09;RING;-1;0301234;5551;SIP0;",
            "07.03.24 21:05:09;RING;0;0301234",
            "07.03.24 21:05:09;RING;0;03+-+01;5551;SIP0;",
            "07.03.24 21:05:09;RING;0;03\u00e401;5551;SIP0;",
            "07.03.24 21:05:09;RING;0;03\t01;5551;SIP0;",
            "07.03.24 21:05:09;RING;0;+" + QString(32, u'7') + ";5551;SIP0;",
            "07.03.24 21:05:09;RING;0;" + QString(5000, u'7') + ";5551;SIP0;",
            "07.03.24 21:05:09;RING;0;0301;" + QString(33, u'7') + ";SIP0;",
            "07.03.24 21:05:09;RING;0;0301;55a1;SIP0;",
            "07.03.24 21:05:09;RING;0;0301234;55 51;SIP0;",
            "07.03.24 21:05:09;HANGUP;0;5;",
            "07.03.24 21:05:09;DISCONNECT;0;abc;",
            "07.03.24 21:05:09;DISCONNECT;0",
            "07.03.24 21:05:09;CONNECT;0;10",
            "07.03.24 21:05:09;CALL;0;10;5551;",
            "32.03.24 21:05:09;DISCONNECT;0;5;",
            "29.02.23 21:05:09;DISCONNECT;0;5;",
            "07.03.24 25:05:09;DISCONNECT;0;5;",
            "7.3.24 21:05:09;DISCONNECT;0;5;",
            "2024-03-07 21:05:09;DISCONNECT;0;5;",
        };
        for (const QString& z : kaputt)
            QTest::addRow("garbled: %s", qPrintable(z.left(60))) << z << false << 0 << 0u << "" << "" << 0 << QDateTime();
    }
    void reading_a_line()
    {
        QFETCH(QString, zeile);
        QFETCH(bool, gut);
        const auto m = Routerzeile_lesen(zeile);
        QCOMPARE(bool(m), gut);
        if (!gut)
            return;
        QTEST(int(m->art), "art");
        QTEST(uint(m->kennung), "kennung");
        QTEST(m->anrufer, "anrufer");
        QTEST(m->msn, "msn");
        QTEST(m->dauer, "dauer");
        QTEST(m->zeit, "zeit");
    }

    void address_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("gut");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("name alone: port 1012") << "router.home" << true << "router.home" << 1012;
        QTest::newRow("address and port") << " 192.168.178.1:2012 " << true << "192.168.178.1" << 2012;
        QTest::newRow("IPv6 with port") << "[fd00::1]:1012" << true << "fd00::1" << 1012;
        QTest::newRow("IPv6 alone") << "[fd00::1]" << true << "fd00::1" << 1012;
        QTest::newRow("empty") << "" << false << "" << 0;
        QTest::newRow("port 0") << "router:0" << false << "" << 0;
        QTest::newRow("port too large") << "router:65536" << false << "" << 0;
        QTest::newRow("port not a number") << "router:abc" << false << "" << 0;
        QTest::newRow("no host") << ":1012" << false << "" << 0;
        QTest::newRow("blank in name") << "my router" << false << "" << 0;
        QTest::newRow("IPv6 unclosed") << "[fd00::1:1012" << false << "" << 0;
    }
    void address()
    {
        QFETCH(QString, adresse);
        QFETCH(bool, gut);
        QString host;
        quint16 port = 0;
        QCOMPARE(Routerquelle::Adresse_zerlegen(adresse, host, port), gut);
        if (gut) {
            QTEST(host, "host");
            QTEST(int(port), "port");
        }
    }

    void withdrawal()
    {
        // 1 s, then every 2 s.
        QList<int> folge;
        for (int p = Routerquelle::Erste_Pause_ms; folge.size() < 9;
             p = Routerquelle::Naechste_Pause(p, Routerquelle::Laengste_Pause_ms))
            folge << p / 1000;
        QCOMPARE(folge, QList<int>({1, 2, 2, 2, 2, 2, 2, 2, 2}));
    }

    void without_an_address()
    {
        Routerquelle::Adresse_speichern(QString());
        Routerquelle q;
        QVERIFY(!q.starten());
        QVERIFY(!q.laeuft());
        QCOMPARE(q.stand(), Routerquelle::Stand::Ohne_Adresse);
        QCOMPARE(q.zustand(), QStringLiteral("No router address set"));

        Routerquelle::Adresse_speichern(QStringLiteral(" 10.0.0.138:1012"));
        QCOMPARE(Routerquelle::Adresse_aus_Einstellungen(), QStringLiteral("10.0.0.138:1012"));
        Routerquelle::Adresse_speichern(QString());
    }

    void script_with_drop_and_reconnect()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const quint16 port = server.serverPort();

        QTemporaryDir dir;
        Telefonbuecher buch;
        Anrufliste liste(buch);
        QCOMPARE(liste.ListeRead(dir.filePath(QStringLiteral("isdn.log"))), 0);

        Routerquelle q;
        q.Adresse_setzen(QStringLiteral("127.0.0.1:%1").arg(port));
        q.Pausen_setzen(20, 160);
        liste.Quelle_anschliessen(q);
        QSignalSpy kommt(&q, &Anrufquelle::anruf_kommt);
        QSignalSpy verbunden(&q, &Anrufquelle::anruf_verbunden);
        QSignalSpy beendet(&q, &Anrufquelle::anruf_beendet);
        QSignalSpy zustand(&q, &Anrufquelle::zustand_geaendert);

        QVERIFY(q.starten());
        QVERIFY(q.laeuft());
        QCOMPARE(q.stand(), Routerquelle::Stand::Verbindet); // never waits for the connection
        QTcpSocket* router = annehmen(server);
        QVERIFY(router);
        QTRY_COMPARE(q.stand(), Routerquelle::Stand::Verbunden);
        QCOMPARE(q.zustand(), QStringLiteral("Connected to 127.0.0.1:%1").arg(port));

        // An answered call, a garbled line, a call nobody answered whose
        // last line arrives in two pieces, and an outgoing call.
        senden(router, "07.03.24 21:05:09;RING;0;0301234567;5551;SIP0;\r\n"
                       "07.03.24 21:05:11;RING;1;;5552;SIP1;\r\n"
                       "\x01garbage;;;\r\n"
                       "07.03.24 21:05:15;CONNECT;0;10;0301234567;\r\n"
                       "07.03.24 21:07:20;DISCONNECT;0;125;\r\n"
                       "07.03.24 21:07:30;DISCON");
        QTRY_COMPARE(beendet.size(), 1);
        senden(router, "NECT;1;0;\n"
                       "07.03.24 21:08:00;CALL;2;10;5551;0401;SIP0;\n"
                       "07.03.24 21:08:30;DISCONNECT;2;30;\n");
        QTRY_COMPARE(beendet.size(), 2);
        QTRY_COMPARE(q.Verworfene_Zeilen(), 1);

        QCOMPARE(kommt.size(), 2);
        QCOMPARE(kommt.at(0).at(0).toUInt(), 0u);
        QCOMPARE(kommt.at(0).at(1).toString(), QStringLiteral("0301234567"));
        QCOMPARE(kommt.at(0).at(2).toString(), QStringLiteral("5551"));
        QCOMPARE(kommt.at(0).at(3).toDateTime(), QDateTime(QDate(2024, 3, 7), QTime(21, 5, 9)));
        QCOMPARE(kommt.at(1).at(1).toString(), QStringLiteral("0"));
        QCOMPARE(verbunden.size(), 1);
        QCOMPARE(beendet.at(0).at(0).toUInt(), 0u);
        QCOMPARE(beendet.at(0).at(1).toInt(), Routerende_angenommen);
        QCOMPARE(beendet.at(1).at(0).toUInt(), 1u);
        QCOMPARE(beendet.at(1).at(1).toInt(), Routerende_aufgelegt);

        // Each end reached its own record in the list.
        QCOMPARE(liste.anzahl(), 2);
        QCOMPARE(liste.eintrag(0).name, QStringLiteral("XXX"));
        QCOMPARE(liste.eintrag(0).status, 13456);
        QCOMPARE(liste.eintrag(1).name, QStringLiteral("0301234567"));
        QCOMPARE(liste.eintrag(1).status, 13466);
        QCOMPARE(Status_Text(liste.eintrag(1).status, -1), QStringLiteral("Accepted"));

        // The router drops the connection: the source waits and comes back.
        router->abort();
        QTRY_COMPARE(q.stand(), Routerquelle::Stand::Wartet);
        QTcpSocket* wieder = annehmen(server);
        QVERIFY(wieder);
        QTRY_COMPARE(q.stand(), Routerquelle::Stand::Verbunden);
        QCOMPARE(q.Verbindungen(), 2);
        senden(wieder, "07.03.24 22:00:00;RING;0;0401;5551;SIP0;\n");
        QTRY_COMPARE(kommt.size(), 3);
        QCOMPARE(liste.anzahl(), 3);

        // The router is gone for a while: every failed attempt waits longer,
        // up to the longest wait.
        wieder->abort();
        server.close();
        QTRY_COMPARE_WITH_TIMEOUT(q.Pause_ms(), 160, 10000);
        QCOMPARE(q.stand(), Routerquelle::Stand::Wartet);
        QVERIFY(q.zustand().startsWith(QStringLiteral("No connection to 127.0.0.1:%1").arg(port)));

        // It is back on the same port: the source finds it by itself.
        QVERIFY(server.listen(QHostAddress::LocalHost, port));
        QTcpSocket* dritte = annehmen(server);
        QVERIFY(dritte);
        QTRY_COMPARE(q.stand(), Routerquelle::Stand::Verbunden);
        QCOMPARE(q.Verbindungen(), 3);

        // Stopped: no further attempts.
        q.anhalten();
        QCOMPARE(q.stand(), Routerquelle::Stand::Aus);
        QVERIFY(!q.laeuft());
        QCOMPARE(zustand.last().at(0).toString(), QStringLiteral("Router: off"));
        QTest::qWait(300);
        QVERIFY(!server.hasPendingConnections());
    }

    // A line longer than the reader keeps is skipped to its end, whatever
    // comes on it after the bytes that were thrown away; the lines after it
    // are read.
    void an_over_long_line_is_skipped_to_its_end()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        Routerquelle q;
        q.Adresse_setzen(QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));
        QSignalSpy kommt(&q, &Anrufquelle::anruf_kommt);
        QVERIFY(q.starten());
        QTcpSocket* router = annehmen(server);
        QVERIFY(router);
        QTRY_COMPARE(q.stand(), Routerquelle::Stand::Verbunden);

        // 1,100 bytes without a line end, then a call on the same line.
        senden(router, QByteArray(1100, 'x'));
        QTRY_COMPARE(q.Verworfene_Zeilen(), 1);
        senden(router, "13.12.26 20:22:00;RING;12;0308888;4567;SIP0;\r\n");
        // Far more than the reader keeps, in pieces, then the line end.
        for (int i = 0; i < 5; ++i) {
            senden(router, QByteArray(1500, 'y'));
            QTest::qWait(20);
        }
        senden(router, "13.12.26 20:22:01;RING;14;0309999;4567;SIP0;\n");
        // A whole over-long line in one piece, then good lines.
        senden(router, QByteArray(1100, 'z') + "13.12.26 20:22:02;RING;15;0307777;4567;SIP0;\n"
                       "13.12.26 20:22:03;RING;13;0301234;4567;SIP0;\r\n"
                       "13.12.26 20:22:04;RING;16;+4930123;4567;SIP0;\n");
        QTRY_COMPARE(kommt.size(), 2);
        QCOMPARE(kommt.at(0).at(0).toUInt(), 13u);
        QCOMPARE(kommt.at(0).at(1).toString(), QStringLiteral("0301234"));
        QCOMPARE(kommt.at(1).at(1).toString(), QStringLiteral("+4930123"));
        QCOMPARE(q.Verworfene_Zeilen(), 3);
        QTest::qWait(100);
        QCOMPARE(kommt.size(), 2);
        q.anhalten();
    }

    // A router that is away is tried every 2 s for ever: the source is back
    // within 3 s of the router listening again, whether it was not there at
    // the start or dropped the connection after a while.
    void the_router_is_found_again_within_three_seconds()
    {
        const quint16 port = freier_port();
        QVERIFY(port);
        Routerquelle q;
        q.Adresse_setzen(QStringLiteral("127.0.0.1:%1").arg(port));
        QVERIFY(q.starten());

        // Not there at the start, for longer than a doubling wait would last.
        QTRY_COMPARE(q.stand(), Routerquelle::Stand::Wartet);
        QTest::qWait(9000);
        QCOMPARE(q.Verbindungen(), 0);
        QVERIFY2(q.Pause_ms() <= 2000, qPrintable(QString::number(q.Pause_ms())));
        QTcpServer server;
        QTcpSocket* router = nullptr;
        const qint64 erst = zurueck_nach(server, port, &router);
        QVERIFY2(erst >= 0 && erst <= 3000, qPrintable(QStringLiteral("back after %1 ms").arg(erst)));
        QTRY_COMPARE(q.stand(), Routerquelle::Stand::Verbunden);

        // Connected a while, then the router goes away for 9 s.
        QTest::qWait(2500);
        router->abort();
        server.close();
        QTRY_COMPARE(q.stand(), Routerquelle::Stand::Wartet);
        QTest::qWait(9000);
        QCOMPARE(q.Verbindungen(), 1);
        const qint64 wieder = zurueck_nach(server, port, &router);
        QVERIFY2(wieder >= 0 && wieder <= 3000, qPrintable(QStringLiteral("back after %1 ms").arg(wieder)));
        QTRY_COMPARE(q.stand(), Routerquelle::Stand::Verbunden);
        QCOMPARE(q.Verbindungen(), 2);

        // The connection probes the router when it is silent, so one that
        // died without a word is given up within 90 s.
        auto* socket = q.findChild<QTcpSocket*>();
        QVERIFY(socket);
        const int fd = int(socket->socketDescriptor());
        QVERIFY(fd >= 0);
        QCOMPARE(socketwert(fd, SOL_SOCKET, SO_KEEPALIVE), 1);
        const int leerlauf = socketwert(fd, IPPROTO_TCP, TCP_KEEPIDLE);
        const int abstand = socketwert(fd, IPPROTO_TCP, TCP_KEEPINTVL);
        const int proben = socketwert(fd, IPPROTO_TCP, TCP_KEEPCNT);
        QVERIFY(leerlauf > 0 && abstand > 0 && proben > 0);
        QVERIFY2(leerlauf + abstand * proben <= 90,
                 qPrintable(QStringLiteral("%1 s + %2 x %3 s").arg(leerlauf).arg(proben).arg(abstand)));
        q.anhalten();
    }

    // While it waits, the display counts the seconds to the next attempt
    // down to 1 before the source tries again.
    void the_wait_is_counted_down()
    {
        const quint16 port = freier_port();
        QVERIFY(port);
        Routerquelle q;
        q.Adresse_setzen(QStringLiteral("127.0.0.1:%1").arg(port));
        QStringList texte;
        connect(&q, &Anrufquelle::zustand_geaendert, this, [&texte](const QString& t) { texte << t; });
        QVERIFY(q.starten());
        QTest::qWait(4500); // waits of 1 s and 2 s at least, with their attempts
        q.anhalten();

        // The waits as the display showed them, one list of seconds a wait.
        const QString warten = QStringLiteral("No connection to 127.0.0.1:%1, retrying in ").arg(port);
        QList<QList<int>> wartezeiten;
        bool in_wartezeit = false;
        for (const QString& t : std::as_const(texte)) {
            if (!t.startsWith(warten)) {
                in_wartezeit = false;
                continue;
            }
            if (!in_wartezeit)
                wartezeiten.append(QList<int>());
            in_wartezeit = true;
            wartezeiten.last() << t.mid(warten.size()).section(u' ', 0, 0).toInt();
        }
        QVERIFY2(wartezeiten.size() >= 2, qPrintable(texte.join(u'\n')));
        QCOMPARE(wartezeiten.at(0), QList<int>({1}));
        QCOMPARE(wartezeiten.at(1), QList<int>({2, 1}));
    }
};

QTEST_GUILESS_MAIN(TstRouterquelle)
#include "tst_routerquelle.moc"
