// The ISDN adapter as a call source: registration and LISTEN, the answers to
// every indication, the events handed on, broken messages, a driver that is
// missing or refuses, and whole calls played by the scripted driver.

#include "capi_anrufquelle.h"
#include "capi_nachrichten.h"
#include "capi_skript.h"
#include "fake_capi.h"
#include "fake_uhr.h"

#include "Mod_Sprache.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace plmk;
using namespace plmk::testhilfen;
namespace wert = plmk::plattform::capi_wert;

namespace {

// Turns grouped hex text into raw bytes; QByteArray::fromHex skips the spaces, and the bytes are
// kept exactly as written, including a first length field that may disagree with the real size,
// which the short, truncated and over-long rows depend on.
QByteArray hx(const char* text)
{
    return QByteArray::fromHex(text);
}

// A well-formed message: its Total length set to its size.
QByteArray nachricht(const char* text)
{
    // Builds the bytes first so the size is known before the length field is written.
    QByteArray n = QByteArray::fromHex(text);
    // Writes the size little-endian over the first two bytes, replacing whatever the text had
    // there. A 38-byte message gets n[0] = 0x26 and n[1] = 0x00; a 300-byte one gets 0x2C and
    // 0x01.
    n[0] = char(n.size() & 0xFF);
    n[1] = char(n.size() >> 8);
    return n;
}

// Renders each message as space-separated hex in the list's order, so a failed QCOMPARE shows
// which byte of which answer differs instead of two opaque byte lists.
QStringList hexliste(const QList<QByteArray>& l)
{
    QStringList s;
    for (const QByteArray& b : l)
        s << QString::fromLatin1(b.toHex(' '));
    return s;
}

// Every event of a source as one line, in order.
struct Mitschrift {
    // Call events in emission order. The call reference and reason are printed in hex without
    // padding, so a PLCI 0x0201 appears as "201" and a reason 0x3490 as "3490".
    QStringList zeilen;
    // Every text zustand_geaendert carried, kept apart from zeilen so state changes never disturb
    // the comparisons of call sequences.
    QStringList zustaende;
    // Listens to the four signals of the source it is given. The time is formatted as HH:mm:ss
    // only, so the rows compare the clock time the fake clock showed when the call came.
    explicit Mitschrift(Anrufquelle& q)
    {
        QObject::connect(&q, &Anrufquelle::anruf_kommt,
                         [this](quint32 k, const QString& anrufer, const QString& msn, const QDateTime& zeit) {
                             // Caller and MSN are quoted, so an empty or restricted number is
                             // still visible in a failure message.
                             zeilen << QStringLiteral("call %1 from '%2' to '%3' at %4")
                                           .arg(k, 0, 16)
                                           .arg(anrufer, msn, zeit.toString(QStringLiteral("HH:mm:ss")));
                         });
        QObject::connect(&q, &Anrufquelle::anruf_verbunden,
                         [this](quint32 k) { zeilen << QStringLiteral("answered %1").arg(k, 0, 16); });
        QObject::connect(&q, &Anrufquelle::anruf_beendet, [this](quint32 k, int grund) {
            zeilen << QStringLiteral("end %1 reason %2").arg(k, 0, 16).arg(grund, 0, 16);
        });
        QObject::connect(&q, &Anrufquelle::zustand_geaendert, [this](const QString& t) { zustaende << t; });
    }
};

} // namespace

// The fake clock is put in place for the whole test object through Uhr_Ersatz. Every time stamp a
// source gives a call comes from uhr until the object goes.
class Tst_Capi_Anrufquelle : public QObject {
    Q_OBJECT
    Fake_Uhr uhr;
    // Declared after uhr, so the member it points at is already constructed when the replacement
    // is made.
    Uhr_Ersatz uhr_ersatz{&uhr};

private slots:
    // English texts make the zustand strings comparable. The clock is fixed at 07:30:00, so the
    // "at" in every event row is predictable until a test moves it on.
    void initTestCase()
    {
        Sprache_setzen(QStringLiteral("Englisch"));
        uhr.setzen(QStringLiteral("2025-06-10T07:30:00"));
    }

    void switching_on_registers_once_and_listens()
    {
        Fake_Capi capi;
        // An application id other than 1, so the LISTEN_REQ compared below must carry the id the
        // driver handed back at registration.
        capi.appl_id = 0x0203;
        Capi_Ersatz ersatz{capi};
        Capi_Anrufquelle quelle;
        Mitschrift m{quelle};
        QVERIFY(!quelle.laeuft());
        QCOMPARE(quelle.zustand(), QStringLiteral("The call monitor is off."));

        QVERIFY(quelle.starten());
        QCOMPARE(capi.registrierungen, 1);
        // The registration parameters the source passes to the driver, compared exactly as given.
        QCOMPARE(capi.registrier_werte, (QList<quint32>{3072, 2, 7, 2048}));
        QCOMPARE(hexliste(capi.gesendet), hexliste({capi::Listen_Req(0x0203)}));
        QVERIFY(quelle.laeuft());
        // Registration alone starts the one-second poll; the LISTEN confirmation is not waited
        // for.
        QVERIFY(quelle.Timer_ISDN_Monitor().isActive());
        QCOMPARE(quelle.Timer_ISDN_Monitor().interval(), 1000);

        // A second switch-on while registered only keeps the poll going.
        QVERIFY(quelle.starten());
        QCOMPARE(capi.registrierungen, 1);
        QCOMPARE(capi.gesendet.size(), 1);

        // The adapter confirms the LISTEN_REQ: waiting for calls.
        capi.eingang << hx("0e00 0302 05 81 0100 01000000 0000");
        // Returns true when a message was taken from the driver's queue; the state changes only
        // once the confirmation has been read here.
        QVERIFY(quelle.Get_Capi_Message());
        QCOMPARE(quelle.stand(), Capi_Anrufquelle::Stand::Bereit);
        QCOMPARE(quelle.zustand(), QStringLiteral("Waiting for calls."));
        QCOMPARE(m.zustaende.last(), QStringLiteral("Waiting for calls."));
        QCOMPARE(capi.gesendet.size(), 1); // a confirmation is not answered

        // Releases the application and stops the poll. The second anhalten finds nothing
        // registered and releases nothing more.
        quelle.anhalten();
        QCOMPARE(capi.freigaben, 1);
        QVERIFY(!quelle.laeuft());
        QVERIFY(!quelle.Timer_ISDN_Monitor().isActive());
        QCOMPARE(m.zustaende.last(), QStringLiteral("The call monitor is off."));
        quelle.anhalten();
        QCOMPARE(capi.freigaben, 1);

        // The next on period registers again.
        QVERIFY(quelle.starten());
        QCOMPARE(capi.registrierungen, 2);
    }

    // Destroying a started source must release its application even without anhalten.
    void the_application_is_released_when_the_source_goes()
    {
        Fake_Capi capi;
        Capi_Ersatz ersatz{capi};
        {
            Capi_Anrufquelle quelle;
            quelle.starten();
        }
        QCOMPARE(capi.freigaben, 1);
    }

    // No library, no driver, a refusal: nothing is sent, nothing polls, no
    // call ever comes, and the reason is there for the display and the log.
    void a_missing_or_refusing_driver_leaves_the_source_silent_data()
    {
        // null_backend selects the Null_Capi driver instead of the fake; ergebnis is the
        // registration result the fake returns.
        QTest::addColumn<bool>("null_backend");
        QTest::addColumn<quint32>("ergebnis");
        QTest::addColumn<QString>("zustand");
        // The null backend and Registrierung_nicht_installiert share one text; any other refusal
        // shows its code in hex.
        QTest::newRow("no library (the null backend)") << true << quint32(0) << "No ISDN driver installed (libcapi20).";
        QTest::newRow("driver not installed") << false << quint32(wert::Registrierung_nicht_installiert)
                                              << "No ISDN driver installed (libcapi20).";
        QTest::newRow("refused: out of resources") << false << quint32(0x1108)
                                                   << "The ISDN driver refused the registration (error 0x1108).";
        QTest::newRow("refused: bad buffer sizes") << false << quint32(0x1002)
                                                   << "The ISDN driver refused the registration (error 0x1002).";
    }
    void a_missing_or_refusing_driver_leaves_the_source_silent()
    {
        QFETCH(bool, null_backend);
        QFETCH(quint32, ergebnis);
        Fake_Capi capi;
        capi.registrier_ergebnis = ergebnis;
        // With the null backend the fake is never consulted, yet its queue is still filled so a
        // read of it would show.
        Capi_Ersatz ersatz{null_backend ? &plattform::Null_Capi() : static_cast<plattform::Capi_Treiber*>(&capi)};
        // A disconnect waits in the queue; the size check below proves a failed start never polls
        // it.
        capi.eingang << hx("0e00 0100 04 82 0100 01010000 9034");
        Capi_Anrufquelle quelle;
        Mitschrift m{quelle};

        QVERIFY(!quelle.starten());
        QVERIFY(!quelle.laeuft());
        QVERIFY(!quelle.Timer_ISDN_Monitor().isActive());
        QVERIFY(!quelle.Get_Capi_Message());
        QVERIFY(capi.gesendet.isEmpty());
        QCOMPARE(capi.eingang.size(), 1); // never asked for a message
        QVERIFY(m.zeilen.isEmpty());
        QTEST(quelle.zustand(), "zustand");
        // zustand_geaendert fired exactly once, with the final text.
        QCOMPARE(m.zustaende, QStringList{quelle.zustand()});

        // Switching off after a failed switch-on releases nothing.
        quelle.anhalten();
        QCOMPARE(capi.freigaben, 0);
    }

    void no_controller_stops_the_poll()
    {
        Fake_Capi capi;
        Capi_Ersatz ersatz{capi};
        Capi_Anrufquelle quelle;
        quelle.starten();
        // A LISTEN confirmation carrying an error. The source moves to Kein_Controller, stops
        // polling and releases its application by itself, without anhalten.
        capi.eingang << hx("0e00 0100 05 81 0100 01000000 0220");
        QVERIFY(quelle.Get_Capi_Message());
        QCOMPARE(quelle.stand(), Capi_Anrufquelle::Stand::Kein_Controller);
        QCOMPARE(quelle.zustand(), QStringLiteral("No ISDN controller ready (error 0x2002)."));
        QVERIFY(!quelle.laeuft());
        QVERIFY(!quelle.Timer_ISDN_Monitor().isActive());
        QCOMPARE(capi.freigaben, 1);
    }

    // One message from the adapter: what goes back, what is handed on.
    // ApplID 1; the responses echo the indication's number and PLCI.
    void every_message_gets_its_answer_data()
    {
        // nachricht is the raw input, antworten the expected sent messages in hexliste form,
        // ereignisse the expected event lines, and verworfen how many messages the source counted
        // as discarded.
        QTest::addColumn<QByteArray>("nachricht");
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<QStringList>("ereignisse");
        QTest::addColumn<int>("verworfen");
        // Turns a brace list of built messages into the same text form as capi.gesendet.
        const auto a = [](std::initializer_list<QByteArray> l) { return hexliste(QList<QByteArray>(l)); };

        // The CONNECT_IND rows use nachricht() so their length field is right. The other rows use
        // hx() with the length written out, which is how the broken rows get a length that
        // disagrees with the size.
        QTest::newRow("CONNECT_IND: ALERT_REQ, then CONNECT_RESP ignoring the call")
            << nachricht("0000 0100 02 82 3412 01020000 0100 05 81 34353637 05 21 83 313233 00000000000000")
            << a({capi::Alert_Req(1, 0x0201), capi::Connect_Resp(1, 0x1234, 0x0201)})
            << QStringList{"call 201 from '0123' to '4567' at 07:30:00"} << 0;
        QTest::newRow("CONNECT_IND, number restricted")
            << nachricht("0000 0100 02 82 3412 01020000 0100 02 81 31 02 21 a3 00000000000000")
            << a({capi::Alert_Req(1, 0x0201), capi::Connect_Resp(1, 0x1234, 0x0201)})
            << QStringList{"call 201 from '0' to '1' at 07:30:00"} << 0;
        // The same as the restricted row but for one length byte: the answers still go out, and
        // the call is only counted as discarded.
        QTest::newRow("CONNECT_IND with garbled numbers: answered, not handed on")
            << nachricht("0000 0100 02 82 3412 01020000 0100 02 81 31 07 21 a3 00000000000000")
            << a({capi::Alert_Req(1, 0x0201), capi::Connect_Resp(1, 0x1234, 0x0201)}) << QStringList{} << 1;
        // Too short to hold a PLCI, it gets no answer at all.
        QTest::newRow("CONNECT_IND without a PLCI: dropped") << hx("0a00 0100 02 82 3412 0102") << QStringList{}
                                                           << QStringList{} << 1;
        QTest::newRow("INFO_IND: INFO_RESP with its own number and PLCI")
            << hx("0f00 0100 08 82 0700 01030000 1e00 00") << a({capi::Info_Resp(1, 7, 0x0301)}) << QStringList{}
            << 0;
        QTest::newRow("DISCONNECT_IND, hung up") << hx("0e00 0100 04 82 0800 01020000 9034")
                                                 << a({capi::Disconnect_Resp(1, 8, 0x0201)})
                                                 << QStringList{"end 201 reason 3490"} << 0;
        QTest::newRow("DISCONNECT_IND, answered at another telephone")
            << hx("0e00 0100 04 82 0800 01020000 9a34") << a({capi::Disconnect_Resp(1, 8, 0x0201)})
            << QStringList{"answered 201", "end 201 reason 349a"} << 0;
        QTest::newRow("DISCONNECT_IND, another application took the call")
            << hx("0e00 0100 04 82 0800 01020000 0433") << a({capi::Disconnect_Resp(1, 8, 0x0201)})
            << QStringList{"end 201 reason 3304"} << 0;
        QTest::newRow("DISCONNECT_IND without its reason: answered, not handed on")
            << hx("0c00 0100 04 82 0800 01020000") << a({capi::Disconnect_Resp(1, 8, 0x0201)}) << QStringList{} << 1;
        // Confirmations produce neither answers nor events and are not counted as discarded.
        QTest::newRow("CONNECT_CONF") << hx("0e00 0100 02 81 0100 01020000 0000") << QStringList{} << QStringList{} << 0;
        QTest::newRow("ALERT_CONF") << hx("0e00 0100 01 81 0000 01020000 0000") << QStringList{} << QStringList{} << 0;
        QTest::newRow("DISCONNECT_CONF") << hx("0e00 0100 04 81 0000 01020000 0000") << QStringList{} << QStringList{}
                                         << 0;
        QTest::newRow("CONNECT_ACTIVE_IND (not listened for)") << hx("0d00 0100 03 82 0900 01020000 00")
                                                               << QStringList{} << QStringList{} << 0;
        QTest::newRow("unknown command") << hx("0c00 0100 77 82 0900 01020000") << QStringList{} << QStringList{}
                                         << 0;
        // A message for an application id other than 1 is counted as discarded and gets no answer.
        QTest::newRow("another application's message") << hx("0e00 0200 04 82 0800 01020000 9034")
                                                      << QStringList{} << QStringList{} << 1;
        QTest::newRow("short") << hx("0e00 0100 04") << QStringList{} << QStringList{} << 1;
        QTest::newRow("truncated") << hx("1000 0100 04 82 0800 01020000 9034") << QStringList{} << QStringList{}
                                   << 1;
        QTest::newRow("over-long") << hx("0c00 0100 04 82 0800 01020000 9034") << QStringList{} << QStringList{}
                                   << 1;
        QTest::newRow("garbage") << hx("ffff ffff ffff ffff ffff") << QStringList{} << QStringList{} << 1;
    }
    void every_message_gets_its_answer()
    {
        QFETCH(QByteArray, nachricht);
        Fake_Capi capi;
        Capi_Ersatz ersatz{capi};
        Capi_Anrufquelle quelle;
        Mitschrift m{quelle};
        quelle.starten();
        // Drops the LISTEN_REQ that starten sent, so gesendet holds only the answers to this one
        // message.
        capi.gesendet.clear();
        capi.eingang << QByteArray(nachricht.constData(), nachricht.size());

        QVERIFY(quelle.Get_Capi_Message());
        QTEST(hexliste(capi.gesendet), "antworten");
        QTEST(m.zeilen, "ereignisse");
        QTEST(quelle.verworfen(), "verworfen");
        QVERIFY(quelle.laeuft()); // nothing a message says stops the monitor
        QVERIFY(!quelle.Get_Capi_Message()); // the queue is empty now
    }

    // Three identical messages queued. Each poll removes exactly one, leaving 2, then 1, then 0.
    void one_message_per_poll()
    {
        Fake_Capi capi;
        Capi_Ersatz ersatz{capi};
        Capi_Anrufquelle quelle;
        quelle.starten();
        for (int i = 0; i < 3; ++i)
            capi.eingang << hx("0e00 0100 04 82 0800 01020000 9034");
        for (int rest : {2, 1, 0}) {
            QVERIFY(quelle.Get_Capi_Message());
            QCOMPARE(capi.eingang.size(), rest);
        }
    }

    // Two calls overlap: every response names the indication it answers and
    // each end belongs to its own call, not to the latest one.
    void overlapping_calls_keep_their_plcis()
    {
        Fake_Capi capi;
        Capi_Ersatz ersatz{capi};
        Capi_Anrufquelle quelle;
        Mitschrift m{quelle};
        quelle.starten();
        capi.gesendet.clear();
        capi.eingang << nachricht("0000 0100 02 82 0a00 01010000 0100 02 81 31 04 21 83 3131 00000000000000")
                     << nachricht("0000 0100 02 82 0b00 01020000 0100 02 81 32 04 21 83 3232 00000000000000")
                     << hx("0e00 0100 04 82 0c00 01010000 9034") << hx("0f00 0100 08 82 0d00 01010000 1e00 00")
                     << hx("0e00 0100 04 82 0e00 01020000 9a34");
        // Polls until Get_Capi_Message reports an empty queue.
        while (quelle.Get_Capi_Message()) {
        }
        // Each response carries its indication's message number and PLCI. The hang-up numbered
        // 0x0c and the INFO_IND go to 0x0101 even though 0x0201 came after it.
        QCOMPARE(hexliste(capi.gesendet),
                 hexliste({capi::Alert_Req(1, 0x0101), capi::Connect_Resp(1, 0x0a, 0x0101), capi::Alert_Req(1, 0x0201),
                           capi::Connect_Resp(1, 0x0b, 0x0201), capi::Disconnect_Resp(1, 0x0c, 0x0101),
                           capi::Info_Resp(1, 0x0d, 0x0101), capi::Disconnect_Resp(1, 0x0e, 0x0201)}));
        QCOMPARE(m.zeilen, (QStringList{"call 101 from '011' to '1' at 07:30:00",
                                        "call 201 from '022' to '2' at 07:30:00", "end 101 reason 3490",
                                        "answered 201", "end 201 reason 349a"}));
        // letzte_plci and parametertext keep the latest CONNECT_IND's values, those of the second
        // call, even after later indications for the first.
        QCOMPARE(quelle.letzte_plci(), quint32(0x0201));
        QCOMPARE(quelle.parametertext(), hx("02 81 32 04 21 83 3232 00000000000000"));
    }

    // Whole calls as the scripted adapter plays them, one poll a second. One
    // message is taken per poll, so a call that comes while a confirmation
    // waits is seen a second later.
    void calls_from_the_scripted_driver_reach_the_events()
    {
        // The lines are not in time order (seconds 2, 5, 3, 4, 9, 6, 7), yet the events follow the
        // times. "none" has no from, and its caller arrives as 'Error'.
        plattform::Capi_Skript skript(QStringLiteral(R"(# three calls on two MSNs
2   call  anna   msn=4567 from=301234567          # national, shown
5   answered anna
3   call  hidden msn=4568 from= restricted
4   info  hidden
9   end   hidden
6   call  none   msn=4567
7   end   none   0x34e6
)"));
        // fehler lists the script's parse problems, joined one per line for the failure message.
        QVERIFY2(skript.fehler().isEmpty(), qPrintable(skript.fehler().join(u'\n')));
        Capi_Ersatz ersatz{skript};
        Capi_Anrufquelle quelle;
        Mitschrift m{quelle};
        // The clock is reset because an earlier case may have moved it. Twelve polls a second
        // apart reach past the last event, at second 9.
        uhr.setzen(QStringLiteral("2025-06-10T07:30:00"));
        QVERIFY(quelle.starten());
        for (int s = 0; s < 12; ++s) {
            quelle.Get_Capi_Message();
            uhr.weiter(1000);
        }
        QCOMPARE(m.zeilen, (QStringList{
                               "call 101 from '0301234567' to '4567' at 07:30:02",
                               "call 201 from '0' to '4568' at 07:30:04",
                               "answered 101",
                               "end 101 reason 349a",
                               "call 301 from 'Error' to '4567' at 07:30:08",
                               "end 301 reason 34e6",
                               "end 201 reason 3490",
                           }));
        QCOMPARE(quelle.stand(), Capi_Anrufquelle::Stand::Bereit);
        QCOMPARE(quelle.verworfen(), 0);
        // Both checks come from the script driver: no message it flagged as wrong, and none of its
        // expected answers still outstanding.
        QVERIFY2(skript.falsche_nachrichten().isEmpty(), qPrintable(skript.falsche_nachrichten().join(u'\n')));
        QCOMPARE(skript.offene_antworten(), 0);
        quelle.anhalten();
    }

    // The way a user without an adapter starts it: PLMK_CAPI_SCRIPT names the
    // file, and nothing else is put in place. (The driver is chosen once per
    // process; every other test here puts its own in place.)
    void a_script_named_in_the_environment_plays_through_the_real_choice()
    {
        // The directory and the script file in it are removed when d goes out of scope.
        QTemporaryDir d;
        QFile f(d.filePath(QStringLiteral("calls.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1 call a msn=4567 from=301234 restricted\n3 end a 0x3490\n");
        f.close();
        // Only the environment variable selects the script here; no Capi_Ersatz is put in place.
        qputenv("PLMK_CAPI_SCRIPT", f.fileName().toLocal8Bit());
        Capi_Anrufquelle quelle;
        Mitschrift m{quelle};
        uhr.setzen(QStringLiteral("2025-06-10T07:30:00"));
        QVERIFY(quelle.starten());
        for (int s = 0; s < 6; ++s) {
            quelle.Get_Capi_Message();
            uhr.weiter(1000);
        }
        QCOMPARE(m.zeilen, (QStringList{"call 101 from '0301234' to '4567' at 07:30:01", "end 101 reason 3490"}));
        quelle.anhalten();
        qunsetenv("PLMK_CAPI_SCRIPT");
    }

    void a_script_that_refuses_the_registration_leaves_the_source_silent()
    {
        // The register line makes the script refuse the registration, so its call line is never
        // played.
        plattform::Capi_Skript skript(QStringLiteral("register 0x1009\n0 call a msn=1 from=2\n"));
        Capi_Ersatz ersatz{skript};
        Capi_Anrufquelle quelle;
        Mitschrift m{quelle};
        QVERIFY(!quelle.starten());
        QCOMPARE(quelle.zustand(), QStringLiteral("No ISDN driver installed (libcapi20)."));
        QVERIFY(!quelle.Get_Capi_Message());
        QVERIFY(m.zeilen.isEmpty());
    }
};

// The source needs no widgets, so a core application suffices.
QTEST_GUILESS_MAIN(Tst_Capi_Anrufquelle)
#include "tst_capi_anrufquelle.moc"
