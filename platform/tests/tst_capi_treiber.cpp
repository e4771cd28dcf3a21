// The CAPI driver backends: the scripted adapter (script lines, the messages
// it makes, how it checks what it is sent), the system library opened with
// dlopen (tried on a stand-in library built with the tests), and the
// automatic choice.

#include "capi.h"
#include "capi_skript.h"
#include "fake_uhr.h"

#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

using namespace plmk::plattform;
using namespace plmk::testhilfen;

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the spaces that group the
// fields in the test strings are ignored.
QByteArray hx(const char* text)
{
    return QByteArray::fromHex(text);
}

// Writes the array's whole size into the first two bytes, low byte first, as a CAPI message's
// length field: a 35-byte message gets 23 00. The caller's first two bytes are placeholders and
// need to exist.
QByteArray mit_laenge(QByteArray n)
{
    n[0] = char(n.size() & 0xFF);
    n[1] = char(n.size() >> 8);
    return n;
}

// Requests and responses as a listening application sends them (ApplID 1).
const QByteArray listen_req = hx("1a00 0100 05 80 0100 01000000 00000000 01000000 00000000 00 00");

// Turns a failed fetch into the text "result" plus the code in hex, so that a comparison failure
// shows which code came back: 0x1104 reads "result 1104".
QByteArray holen(Capi_Treiber& t, quint32 appl = 1)
{
    QByteArray n;
    const quint32 r = t.nachricht_holen(appl, &n);
    return r == capi_wert::Kein_Fehler ? n : QByteArray("result ") + QByteArray::number(r, 16);
}

} // namespace

// uhr is declared before uhr_ersatz because members are built in declaration order, so the pointer
// handed over refers to a constructed clock. Tests move it on with uhr.weiter to make scripted
// events due.
class Tst_Capi_Treiber : public QObject {
    Q_OBJECT
    Fake_Uhr uhr;
    Uhr_Ersatz uhr_ersatz{&uhr};

private slots:
    void script_lines_that_cannot_be_read_are_listed_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("fehler");
        QTest::newRow("no time") << "call a msn=1" << "line 2: 'call' is not a time in seconds";
        QTest::newRow("negative time") << "-1 call a" << "line 2: '-1' is not a time in seconds";
        // Not a number of seconds at all, though they parse as doubles.
        QTest::newRow("nan") << "nan call a" << "line 2: 'nan' is not a time in seconds";
        QTest::newRow("-nan") << "-nan end a" << "line 2: '-nan' is not a time in seconds";
        QTest::newRow("inf") << "inf call a" << "line 2: 'inf' is not a time in seconds";
        // 1e999 overflows a double and would read as infinity.
        QTest::newRow("beyond a double") << "1e999 call a" << "line 2: '1e999' is not a time in seconds";
        QTest::newRow("no call name") << "3 end" << "line 2: an event needs a kind and a call name";
        QTest::newRow("unknown event") << "3 rign a" << "line 2: unknown event 'rign'";
        QTest::newRow("letters in a number") << "3 call a from=030abc" << "line 2: cannot read 'from=030abc'";
        QTest::newRow("unknown key") << "3 call a colour=red" << "line 2: cannot read 'colour=red'";
        QTest::newRow("unknown type") << "3 call a from=1 type=galactic" << "line 2: unknown type 'galactic'";
        // 256 is one more than a byte can hold.
        QTest::newRow("type out of range") << "3 call a from=1 type=256" << "line 2: unknown type '256'";
        // 0x10000 is one beyond sixteen bits.
        QTest::newRow("reason out of range") << "3 end a 0x10000" << "line 2: 'end' takes one reason value";
        QTest::newRow("answered with a value") << "3 answered a 5" << "line 2: 'answered' takes no values";
        QTest::newRow("register without value") << "register" << "line 2: 'register' needs one value";
    }
    void script_lines_that_cannot_be_read_are_listed()
    {
        QFETCH(QString, zeile);
        // The bad line sits between good ones, which still play.
        Capi_Skript s(QStringLiteral("0 call ok msn=1 from=2\n") + zeile + QStringLiteral("\n  # comment\n\n"));
        QTEST(s.fehler().join(u'\n'), "fehler");
        quint32 id = 0;
        // A refused line must not stop the adapter from registering and playing the lines around
        // it.
        QCOMPARE(s.registrieren(3072, 2, 7, 2048, &id), capi_wert::Kein_Fehler);
        s.nachricht_senden(id, listen_req);
        holen(s); // LISTEN_CONF
        // Bytes 4 and 5 are command and subcommand. Command 0x02 is CONNECT, so the good call at
        // second 0 arrives right after the confirmation without the clock moving.
        QCOMPARE(quint8(holen(s).at(4)), quint8(0x02)); // the good call
    }

    // What the scripted adapter sends for each kind of line, byte by byte.
    // PLCIs count up on controller 1 (0x0101, 0x0201, ...); indications
    // count their message numbers from 1.
    void script_events_become_the_adapters_messages_data()
    {
        QTest::addColumn<QString>("skript");
        QTest::addColumn<QByteArray>("erwartet");
        // The called number's length byte counts its type octet plus the digits: 5 = 1 + 4 for
        // msn=4567. The calling number's 8 = two octets + six digits.
        QTest::newRow("a national number on an MSN")
            << "1 call a msn=4567 from=301234"
            << mit_laenge(hx("0000 0100 02 82 0100 01010000 0100 05 81 34353637 08 21 83 333031323334 00000000000000"));
        // cip=16 appears after the PLCI as 1000, little-endian. An empty from= still yields two
        // octets with no digits.
        QTest::newRow("restricted, no digits, telephony")
            << "1 call a msn=9 from= restricted cip=16"
            << mit_laenge(hx("0000 0100 02 82 0100 01010000 1000 02 81 39 02 21 a3 00000000000000"));
        QTest::newRow("international, raw presentation octet")
            << "1 call a msn=9 from=4930 type=international presentation=0x80"
            << mit_laenge(hx("0000 0100 02 82 0100 01010000 0100 02 81 39 06 11 80 34393330 00000000000000"));
        // Without msn and from, both number fields are sent with length 00.
        QTest::newRow("no number, no MSN") << "1 call a"
                                           << mit_laenge(hx("0000 0100 02 82 0100 01010000 0100 00 00 00000000000000"));
    }
    void script_events_become_the_adapters_messages()
    {
        QFETCH(QString, skript);
        Capi_Skript s(skript);
        QVERIFY(s.fehler().isEmpty());
        quint32 id = 0;
        s.registrieren(3072, 2, 7, 2048, &id);
        QCOMPARE(id, quint32(1));
        s.nachricht_senden(id, listen_req);
        // LISTEN_CONF keeps the request's message number 1 and reports Info 0000.
        QCOMPARE(holen(s).toHex(' '), hx("0e00 0100 05 81 0100 01000000 0000").toHex(' '));
        QCOMPARE(holen(s), QByteArray("result 1104")); // not yet: one second to go
        // Moves the fake clock one second on, the time of the script's event.
        uhr.weiter(1000);
        QFETCH(QByteArray, erwartet);
        QCOMPARE(holen(s).toHex(' '), erwartet.toHex(' '));
    }

    // A call and its end in the adapter's order, with the checks of the
    // responses: each must name the indication it answers.
    void the_adapter_checks_every_answer()
    {
        // The call and the info happen at second 1 and the end at second 2, with reason 0x3490.
        Capi_Skript s(QStringLiteral("1 call a msn=1 from=2\n1 info a number=0x28\n2 end a 0x3490\n"));
        quint32 id = 0;
        s.registrieren(3072, 2, 7, 2048, &id);
        s.nachricht_senden(id, listen_req);
        holen(s);
        uhr.weiter(1000);
        const QByteArray ind = holen(s);
        QCOMPARE(ind.toHex(' '), mit_laenge(hx("0000 0100 02 82 0100 01010000 0100 02 81 31 03 21 83 32 00000000000000")).toHex(' '));
        const QByteArray info = holen(s);
        // INFO_IND carries message number 2, the next after CONNECT_IND's 1, and the info number
        // 0x0028 little-endian.
        QCOMPARE(info.toHex(' '), hx("0f00 0100 08 82 0200 01010000 2800 00").toHex(' '));
        // Both CONNECT_IND and INFO_IND still await their responses.
        QCOMPARE(s.offene_antworten(), 2);

        // ALERT_REQ is confirmed with its own message number.
        QCOMPARE(s.nachricht_senden(id, hx("1100 0100 01 80 3300 01010000 0000000000")), capi_wert::Kein_Fehler);
        // The confirmation repeats the request's number 0x0033 rather than taking the next
        // indication number.
        QCOMPARE(holen(s).toHex(' '), hx("0e00 0100 01 81 3300 01010000 0000").toHex(' '));
        // A response with the wrong message number is refused and noted.
        QCOMPARE(s.nachricht_senden(id, hx("1b00 0100 02 83 0000 01010000 0100 00000000000000000000000000")),
                 capi_wert::Nachricht_ungueltig);
        // The refused response is kept in the list of wrong messages, which the test counts again
        // later.
        QCOMPARE(s.falsche_nachrichten().size(), 1);
        // Carries message number 1, the one CONNECT_IND had, and so is taken.
        QCOMPARE(s.nachricht_senden(id, hx("1b00 0100 02 83 0100 01010000 0100 00000000000000000000000000")),
                 capi_wert::Kein_Fehler);
        // A response with the wrong PLCI (the latest call's, not this one's).
        QCOMPARE(s.nachricht_senden(id, hx("0c00 0100 08 83 0200 01020000")), capi_wert::Nachricht_ungueltig);
        // INFO_RESP with number 2 and PLCI 0x0101 answers the info indication.
        QCOMPARE(s.nachricht_senden(id, hx("0c00 0100 08 83 0200 01010000")), capi_wert::Kein_Fehler);

        uhr.weiter(1000);
        // The reason 0x3490 from the script arrives as 90 34, little-endian.
        QCOMPARE(holen(s).toHex(' '), hx("0e00 0100 04 82 0300 01010000 9034").toHex(' '));
        QCOMPARE(s.nachricht_senden(id, hx("0c00 0100 04 83 0300 01010000")), capi_wert::Kein_Fehler);
        QCOMPARE(s.offene_antworten(), 0);
        // The wrong message number and the wrong PLCI.
        QCOMPARE(s.falsche_nachrichten().size(), 2);

        // Messages the adapter does not take.
        QCOMPARE(s.nachricht_senden(id, hx("0c00 0100 04 83 0300 01010000")), capi_wert::Nachricht_ungueltig);
        // The length field says 13 (0x0d) but the message holds 12 bytes.
        QCOMPARE(s.nachricht_senden(id, hx("0d00 0100 04 83 0300 01010000")), capi_wert::Nachricht_ungueltig);
        // The header names application 2 while the message is sent as application 1.
        QCOMPARE(s.nachricht_senden(id, hx("0c00 0200 04 83 0300 01010000")), capi_wert::Anwendung_ungueltig);
        // No application 7 was ever registered.
        QCOMPARE(s.nachricht_senden(7, hx("0c00 0700 04 83 0300 01010000")), capi_wert::Anwendung_ungueltig);
        // Four more refusals on top of the two before: 2 + 4 = 6.
        QCOMPARE(s.falsche_nachrichten().size(), 6);
    }

    void only_a_listening_application_hears_of_calls_data()
    {
        QTest::addColumn<QString>("skript");
        QTest::addColumn<QByteArray>("listen");
        QTest::addColumn<QByteArray>("bestaetigung");
        QTest::addColumn<bool>("hoert");
        QTest::newRow("controller 1, every service")
            << "" << listen_req << hx("0e00 0100 05 81 0100 01000000 0000") << true;
        QTest::newRow("controller 2 is not there")
            << "" << hx("1a00 0100 05 80 0100 02000000 00000000 01000000 00000000 00 00")
            << hx("0e00 0100 05 81 0100 02000000 0220") << false;
        QTest::newRow("no service asked for")
            << "" << hx("1a00 0100 05 80 0100 01000000 00000000 00000000 00000000 00 00")
            << hx("0e00 0100 05 81 0100 01000000 0000") << false;
        QTest::newRow("the script's adapter has no controller")
            << "listen 0x2002" << listen_req << hx("0e00 0100 05 81 0100 01000000 0220") << false;
    }
    void only_a_listening_application_hears_of_calls()
    {
        QFETCH(QString, skript);
        QFETCH(QByteArray, listen);
        QFETCH(bool, hoert);
        // The call is at second 0, so it is due without moving the clock.
        Capi_Skript s(skript + QStringLiteral("\n0 call a msn=1 from=2\n"));
        quint32 id = 0;
        s.registrieren(3072, 2, 7, 2048, &id);
        QCOMPARE(s.nachricht_senden(id, listen), capi_wert::Kein_Fehler);
        QTEST(holen(s), "bestaetigung");
        QCOMPARE(s.hoert(), hoert);
        // An application that is not listening gets no CONNECT_IND, so the queue reports an error
        // code.
        QCOMPARE(holen(s).startsWith("result"), !hoert);
    }

    // The example in the README reads without a fault and plays its calls.
    void the_documented_example_plays()
    {
        QFile f(QStringLiteral(PLMK_README));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        // The example starts at its indented "# seconds" line. Position 0 would mean the README
        // begins with it, which is not expected, so the check is > 0.
        const qsizetype anfang = text.indexOf(QLatin1String("    # seconds"));
        QVERIFY(anfang > 0);
        QString beispiel;
        // Lines are collected while they keep the four-space indent. The first line without it
        // ends the example.
        for (const QString& z : text.mid(anfang).split(u'\n')) {
            if (!z.startsWith(QLatin1String("    ")))
                break;
            beispiel += z + u'\n';
        }
        Capi_Skript s(beispiel);
        QVERIFY2(s.fehler().isEmpty(), qPrintable(s.fehler().join(u'\n')));
        quint32 id = 0;
        s.registrieren(3072, 2, 7, 2048, &id);
        s.nachricht_senden(id, listen_req);
        holen(s);
        // Sixty seconds make every event of the example due at once.
        uhr.weiter(60000);
        QStringList art;
        // Fetches until the queue reports a code. No responses are sent, yet the indications keep
        // coming.
        for (QByteArray n = holen(s); !n.startsWith("result"); n = holen(s))
            art << QString::fromLatin1(n.mid(4, 2).toHex());
        QCOMPARE(art, (QStringList{"0282", "0482", "0282", "0482", "0282"}));
    }

    void a_script_can_refuse_the_registration()
    {
        Capi_Skript s(QStringLiteral("register 0x1009"));
        // Starts at 99 so the test sees the refusal reset it to 0.
        quint32 id = 99;
        QCOMPARE(s.registrieren(3072, 2, 7, 2048, &id), quint32(0x1009));
        QCOMPARE(id, quint32(0));
        // Nothing was registered, so fetching for application 0 gives 0x1101.
        QCOMPARE(holen(s, 0), QByteArray("result 1101"));
    }

    void an_unreadable_script_file_is_an_adapter_that_is_not_there()
    {
        // A script file that cannot be read still yields a driver object. Only its registration
        // fails.
        const auto t = Skript_Capi(QStringLiteral("/nonexistent/calls.txt"));
        QVERIFY(t);
        quint32 id = 0;
        QCOMPARE(t->registrieren(3072, 2, 7, 2048, &id), capi_wert::Registrierung_nicht_installiert);
    }

    // The library backend on the stand-in library: each call reaches the
    // library's function with its arguments, messages go both ways whole.
    void the_library_backend_maps_the_four_calls()
    {
        // PLMK_TEST_CAPI20 is the path of the library built with the tests.
        const auto t = Bibliotheks_Capi(PLMK_TEST_CAPI20);
        QVERIFY(t);
        void* b = dlopen(PLMK_TEST_CAPI20, RTLD_NOW | RTLD_LOCAL); // the same copy, so the same queue
        QVERIFY(b);
        // Hooks exported by the test library: queue a message, read back what was sent, read
        // recorded arguments, set the register result.
        const auto einreihen = reinterpret_cast<void (*)(const unsigned char*, unsigned)>(dlsym(b, "test_einreihen"));
        const auto gesendet = reinterpret_cast<unsigned (*)(unsigned, unsigned char*, unsigned)>(dlsym(b, "test_gesendet"));
        const auto wert = reinterpret_cast<unsigned (*)(unsigned)>(dlsym(b, "test_wert"));
        const auto installiert = reinterpret_cast<void (*)(unsigned)>(dlsym(b, "test_installiert"));
        QVERIFY(einreihen && gesendet && wert && installiert);

        quint32 id = 0;
        installiert(0x1009); // the library is there, the driver is not
        QCOMPARE(t->registrieren(3072, 2, 7, 2048, &id), quint32(0x1009));
        installiert(0);
        QCOMPARE(t->registrieren(3072, 2, 7, 2048, &id), capi_wert::Kein_Fehler);
        // 0x0A0B is the id the test library hands out.
        QCOMPARE(id, quint32(0x0A0B));
        // The library recorded the last three register arguments in order. The first, 3072, is not
        // checked here.
        QCOMPARE(wert(0), 2u);
        QCOMPARE(wert(1), 7u);
        QCOMPARE(wert(2), 2048u);

        QByteArray n;
        QCOMPARE(t->nachricht_holen(id, &n), capi_wert::Warteschlange_leer);
        QVERIFY(n.isEmpty());
        // The application id 0x0A0B sits in the header little-endian, as 0b0a.
        const QByteArray ind = hx("0e00 0b0a 04 82 0100 01010000 9034");
        einreihen(reinterpret_cast<const unsigned char*>(ind.constData()), unsigned(ind.size()));
        QCOMPARE(t->nachricht_holen(id, &n), capi_wert::Kein_Fehler);
        QCOMPARE(n.toHex(' '), ind.toHex(' ')); // exactly its length, nothing of the buffer after it

        const QByteArray resp = hx("0c00 0b0a 04 83 0100 01010000");
        QCOMPARE(t->nachricht_senden(id, resp), capi_wert::Kein_Fehler);
        unsigned char raus[64];
        // 12 bytes, as the message's length field 0x000c says.
        QCOMPARE(gesendet(0, raus, sizeof raus), 12u);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(raus), 12).toHex(' '), resp.toHex(' '));
        // A message whose length field claims more than it holds never
        // reaches the library.
        QCOMPARE(t->nachricht_senden(id, hx("2000 0b0a 04 83 0100 01010000")), capi_wert::Nachricht_ungueltig);
        // Two bytes are too short for a message header.
        QCOMPARE(t->nachricht_senden(id, hx("0c00")), capi_wert::Nachricht_ungueltig);
        // Neither bad message was stored, so slot 1 is still empty.
        QCOMPARE(gesendet(1, raus, sizeof raus), 0u);

        QCOMPARE(t->freigeben(id), capi_wert::Kein_Fehler);
        // A second release of the same id is refused.
        QCOMPARE(t->freigeben(id), capi_wert::Anwendung_ungueltig);
        // Closes the extra handle opened above.
        dlclose(b);
    }

    void a_missing_or_incomplete_library_gives_no_backend_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::newRow("no such library") << "libplmk-no-such-capi.so.3";
        // A library that loads but lacks one of the needed functions.
        QTest::newRow("a library without capi20_get_message") << PLMK_TEST_CAPI20_OHNE_GET;
    }
    void a_missing_or_incomplete_library_gives_no_backend()
    {
        QFETCH(QString, datei);
        // Either case yields no backend object at all.
        QVERIFY(!Bibliotheks_Capi(datei.toLocal8Bit().constData()));
    }

    // PLMK_CAPI_SCRIPT chooses the scripted driver; a fake put in place wins
    // over it and gives it back.
    void the_script_variable_chooses_the_scripted_driver()
    {
        // The temporary directory and the script in it go away with d at the end of the test.
        QTemporaryDir d;
        const QString pfad = d.filePath(QStringLiteral("calls.txt"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A script that refuses registration with a code of its own, so the answer shows that the
        // scripted driver was chosen.
        f.write("register 0x1008\n");
        f.close();
        qputenv("PLMK_CAPI_SCRIPT", pfad.toLocal8Bit());
        quint32 id = 0;
        QCOMPARE(Programm_Capi().registrieren(3072, 2, 7, 2048, &id), quint32(0x1008)); // the script's answer
        f.remove(); // chosen once: the file is not read again

        Capi_Skript anderer(QString{});
        // No replacement was in place before, so nullptr comes back.
        QCOMPARE(Capi_ersetzen(&anderer), nullptr);
        QCOMPARE(&Programm_Capi(), static_cast<Capi_Treiber*>(&anderer));
        // Removing the replacement hands back the one that was put in.
        QCOMPARE(Capi_ersetzen(nullptr), static_cast<Capi_Treiber*>(&anderer));
        // The file has been removed, yet 0x1008 is still the answer: the driver chosen before is
        // back.
        QCOMPARE(Programm_Capi().registrieren(3072, 2, 7, 2048, &id), quint32(0x1008));
    }
};

// Runs under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(Tst_Capi_Treiber)
#include "tst_capi_treiber.moc"
