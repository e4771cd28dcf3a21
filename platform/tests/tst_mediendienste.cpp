// The media services: the router hands each command to the right backend
// while the recorder sees all, the CD addresses of a table of contents, the
// null backends, the automatic choice of the sound backend, and the guards
// that put fakes in place.

#include "capi.h"
#include "fake_capi.h"
#include "fake_cdlaufwerk.h"
#include "cd_geraet.h"
#include "cdlaufwerk.h"
#include "media.h"
#include "fake_klanggeraet.h"
#include "medienrekorder.h"
#include "medienrouter.h"
#include "pulse_verbindung.h"

#include <QtTest>

#include <dlfcn.h>

using namespace plmk;
using namespace plmk::plattform;
using A = Medienbefehl::Art;

namespace {

// Three tracks at sectors 0, 15000 and 30000, lead-out at 45000.
Cd_Inhalt drei_titel()
{
    return testhilfen::Testdisc({0, 15000, 30000}, 45000);
}

Medienbefehl befehl(A art, const QString& alias, qint64 zahl, qint64 bis = 0)
{
    if (art == A::Oeffnen)
        return Medienbefehl::Oeffnen(QStringLiteral("/a/b.wav"), QStringLiteral("waveaudio"), alias);
    if (art == A::Cd_Abspielen_von_bis)
        return Medienbefehl::Cd_von_bis(zahl, bis);
    return art >= A::Cd_Oeffnen ? Medienbefehl::Cd(art, zahl) : Medienbefehl::mit(art, alias, zahl);
}

// Every command of the vocabulary once.
QList<Medienbefehl> alle_befehle()
{
    QList<Medienbefehl> alle;
    for (int a = int(A::Stop); a <= int(A::Cd_Geschwindigkeit); ++a)
        alle.append(befehl(A(a), QStringLiteral("Alarm"), 1, 2));
    return alle;
}

} // namespace

class TstMediendienste : public QObject {
    Q_OBJECT

private slots:
    // Each row: a command, which backend must get it ("klang" or "cd"), the
    // call the drive must see (empty: none) and the answer.
    void router_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<qint64>("zahl");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("aufruf");
        QTest::addColumn<qint64>("antwort");
        QTest::addColumn<qint64>("bis");
        const auto z = [](const char* name, A art, const char* alias, qint64 zahl, const char* ziel,
                          const char* aufruf, qint64 antwort, qint64 bis = 0) {
            QTest::newRow(name) << int(art) << QString::fromLatin1(alias) << zahl << QString::fromLatin1(ziel)
                                << QString::fromLatin1(aufruf) << antwort << bis;
        };
        z("stop Alarm", A::Stop, "Alarm", 0, "klang", "", 0);
        z("close Countdown", A::Schliessen, "Countdown", 0, "klang", "", 0);
        z("open ISDN-Monitor", A::Oeffnen, "ISDN-Monitor", 0, "klang", "", 0);
        z("time format of a slot", A::Zeitformat_ms, "Alarm", 0, "klang", "", 0);
        z("play a slot", A::Abspielen_ab, "Countdown", 0, "klang", "", 0);
        z("put a slot", A::Ziel_setzen, "ISDN-Monitor", 0, "klang", "", 0);
        z("any alias is a slot", A::Stop, "Klangplatz", 0, "klang", "", 0);
        z("open cdaudio", A::Cd_Oeffnen, "", 0, "cd", "", 0);
        z("cd time format", A::Cd_Zeitformat_ms, "", 0, "cd", "", 0);
        z("close cdaudio stops", A::Cd_Schliessen, "", 0, "cd", "stop", 0);
        z("stop cdaudio pauses", A::Cd_Stop, "", 0, "cd", "pause", 0);
        z("play cdaudio resumes", A::Cd_Abspielen, "", 0, "cd", "fortsetzen", 0);
        z("play from, to the end", A::Cd_Abspielen_ab, "", 183000, "cd", "abspielen 183000 -1", 0);
        z("play from, to", A::Cd_Abspielen_von_bis, "", 183000, "cd", "abspielen 183000 402000", 0, 402000);
        z("play from, to before the start: nothing", A::Cd_Abspielen_von_bis, "", 183000, "cd",
          "abspielen 183000 183000", 0, -1);
        z("door open", A::Cd_Tuer_auf, "", 0, "cd", "tuer_oeffnen", 0);
        z("door closed", A::Cd_Tuer_zu, "", 0, "cd", "tuer_schliessen", 0);
        z("length", A::Cd_Laenge, "", 0, "cd", "", 599986);
        z("number of tracks", A::Cd_Titelzahl, "", 0, "cd", "", 3);
        z("position", A::Cd_Position, "", 0, "cd", "", 2000);
        z("current track", A::Cd_Aktueller_Titel, "", 0, "cd", "", 1);
        z("position track 2", A::Cd_Titelposition, "", 2, "cd", "", 202000);
        z("position track 4 ends the scan", A::Cd_Titelposition, "", 4, "cd", "", 0);
        z("length track 1", A::Cd_Titellaenge, "", 1, "cd", "", 200000);
        z("length of the last track", A::Cd_Titellaenge, "", 3, "cd", "", 199986);
        z("length track 0", A::Cd_Titellaenge, "", 0, "cd", "", 0);
        z("mode: stopped", A::Cd_Zustand, "", 0, "cd", "", qint64(Cd_Modus::Gestoppt));
        z("read speed", A::Cd_Geschwindigkeit, "", 4, "cd", "", 0);
    }
    void router()
    {
        QFETCH(int, art);
        QFETCH(QString, alias);
        QFETCH(qint64, zahl);
        QFETCH(QString, ziel);
        QFETCH(QString, aufruf);
        QFETCH(qint64, antwort);
        QFETCH(qint64, bis);
        testhilfen::Fake_Klanggeraet klang;
        testhilfen::Klanggeraet_Ersatz klang_ersatz{klang};
        testhilfen::Fake_Cdlaufwerk laufwerk;
        laufwerk.einlegen(drei_titel());
        testhilfen::Cdlaufwerk_Ersatz cd_ersatz{laufwerk};
        Medienrouter router;
        Medienrekorder rekorder(&router);

        const Medienbefehl b = befehl(A(art), alias, zahl, bis);
        QCOMPARE(rekorder.senden(b), antwort);

        QCOMPARE(rekorder.befehle(), QStringList{b.text()});
        QCOMPARE(klang.befehle, ziel == u"klang" ? QStringList{b.text()} : QStringList());
        QCOMPARE(laufwerk.aufrufe, aufruf.isEmpty() ? QStringList() : QStringList{aufruf});
        QCOMPARE(laufwerk.geschwindigkeiten, A(art) == A::Cd_Geschwindigkeit ? QList<int>{int(zahl)} : QList<int>{});
    }

    // The player pauses with "stop cdaudio" and goes on with "play cdaudio";
    // an open door reads as an empty drive.
    void cd_pause_and_door()
    {
        testhilfen::Fake_Cdlaufwerk laufwerk;
        laufwerk.einlegen(drei_titel());
        testhilfen::Cdlaufwerk_Ersatz ersatz{laufwerk};
        Medienrouter r;
        const auto cd = [&r](A art, qint64 zahl = 0) { return r.senden(Medienbefehl::Cd(art, zahl)); };

        cd(A::Cd_Abspielen_ab, 202000);
        laufwerk.weiter(5000);
        QCOMPARE(cd(A::Cd_Position), 207000);
        QCOMPARE(cd(A::Cd_Aktueller_Titel), 2);
        cd(A::Cd_Stop);
        laufwerk.weiter(3000);
        QCOMPARE(cd(A::Cd_Position), 207000);
        cd(A::Cd_Abspielen);
        laufwerk.weiter(1000);
        QCOMPARE(cd(A::Cd_Position), 208000);

        // A range keeps its end over a pause: the drive stops there by itself.
        r.senden(Medienbefehl::Cd_von_bis(202000, 210000));
        laufwerk.weiter(5000);
        cd(A::Cd_Stop);
        cd(A::Cd_Abspielen);
        laufwerk.weiter(5000);
        QCOMPARE(cd(A::Cd_Position), 210000);
        QCOMPARE(cd(A::Cd_Zustand), qint64(Cd_Modus::Gestoppt));

        cd(A::Cd_Tuer_auf);
        for (A frage : {A::Cd_Laenge, A::Cd_Titelzahl, A::Cd_Position, A::Cd_Aktueller_Titel})
            QCOMPARE(cd(frage), 0);
        QCOMPARE(cd(A::Cd_Titelposition, 1), 0);
        cd(A::Cd_Tuer_zu);
        QCOMPARE(cd(A::Cd_Titelzahl), 3);
    }

    // Addresses and lengths of a table of contents, in ms.
    void cd_contents_data()
    {
        QTest::addColumn<QList<qint64>>("starts");
        QTest::addColumn<qint64>("leadout");
        QTest::addColumn<QList<qint64>>("start_ms");  // tracks 0 .. n+1
        QTest::addColumn<QList<qint64>>("laenge_ms"); // tracks 0 .. n+1
        QTest::addColumn<qint64>("gesamt_ms");
        QTest::newRow("three tracks") << QList<qint64>{0, 15000, 30000} << qint64(45000)
                                      << QList<qint64>{0, 2000, 202000, 402000, 0}
                                      << QList<qint64>{0, 200000, 200000, 199986, 0} << qint64(599986);
        // Lengths come from the sectors, not from the rounded addresses
        // (3533 - 2426 would give 1107).
        QTest::newRow("odd sectors") << QList<qint64>{32, 115} << qint64(200)
                                     << QList<qint64>{0, 2426, 3533, 0}
                                     << QList<qint64>{0, 1106, 1120, 0} << qint64(2226);
        QTest::newRow("one track") << QList<qint64>{0} << qint64(750) << QList<qint64>{0, 2000, 0}
                                   << QList<qint64>{0, 9986, 0} << qint64(9986);
        QTest::newRow("no disc") << QList<qint64>{} << qint64(0) << QList<qint64>{0, 0}
                                 << QList<qint64>{0, 0} << qint64(0);
    }
    void cd_contents()
    {
        QFETCH(QList<qint64>, starts);
        QFETCH(qint64, leadout);
        QFETCH(QList<qint64>, start_ms);
        QFETCH(QList<qint64>, laenge_ms);
        QFETCH(qint64, gesamt_ms);
        const Cd_Inhalt d = testhilfen::Testdisc(starts, leadout);
        for (int t = 0; t < start_ms.size(); ++t) {
            QCOMPARE(d.start_ms(t), start_ms[t]);
            QCOMPARE(d.laenge_ms(t), laenge_ms[t]);
        }
        QCOMPARE(d.gesamt_ms(), gesamt_ms);
    }

    void cd_addresses()
    {
        QCOMPARE(Cd_ms(0), 2000);
        QCOMPARE(Cd_ms(1), 2013);
        QCOMPARE(Cd_ms(75 * 60 - 150), 60000);
        QCOMPARE(Cd_sektor(0), 0);   // before the first sector
        QCOMPARE(Cd_sektor(1999), 0);
        QCOMPARE(Cd_sektor(2014), 1); // within sector 1, which starts at 2013.33 ms
        QCOMPARE(Cd_sektor(2026), 2);
        for (qint64 s : {0, 1, 2, 74, 75, 15000, 333333})
            QCOMPARE(Cd_sektor(Cd_ms(s)), s);
    }

    // Without a sound server, drive or driver library every command does
    // nothing, answers 0 (or the driver's "not installed"), and nothing crashes.
    void null_backends()
    {
        // The automatic choices fall back to the null backends where the
        // machine has no drive and no CAPI library (a machine that has them
        // gets the real ones, which other tests cover).
        if (!Cd_Geraet_finden())
            QCOMPARE(&Programm_Cdlaufwerk(), &Null_Cdlaufwerk());
        testhilfen::Klanggeraet_Ersatz still{Null_Klanggeraet()};
        Medienrouter router;
        for (const Medienbefehl& b : alle_befehle()) {
            QCOMPARE(Null_Klanggeraet().senden(b), 0);
            QCOMPARE(router.senden(b), 0);
        }
        Cdlaufwerk& lw = Null_Cdlaufwerk();
        lw.suchen(5000);
        lw.abspielen(2000, 9000);
        QVERIFY(!lw.medium_da());
        QCOMPARE(lw.inhalt(), Cd_Inhalt());
        QCOMPARE(lw.stand().modus, Cd_Modus::Kein_Medium);
        QCOMPARE(lw.stand().position_ms, 0);

        if (void* b = ::dlopen("libcapi20.so.3", RTLD_LAZY))
            ::dlclose(b);
        else if (qEnvironmentVariableIsEmpty("PLMK_CAPI_SCRIPT"))
            QCOMPARE(&Programm_Capi(), &Null_Capi());
        Capi_Treiber& capi = Null_Capi();
        quint32 id = 77;
        QCOMPARE(capi.registrieren(3072, 2, 7, 2048, &id), capi_wert::Registrierung_nicht_installiert);
        QCOMPARE(id, 0u);
        QVERIFY(capi.nachricht_senden(id, QByteArray(26, '\0')) != capi_wert::Kein_Fehler);
        QByteArray n("alt");
        QVERIFY(capi.nachricht_holen(id, &n) != capi_wert::Kein_Fehler);
        QVERIFY(n.isEmpty());
        QVERIFY(capi.nachricht_holen(id, nullptr) != capi_wert::Kein_Fehler);
        capi.freigeben(id);
    }

    // A guard puts back what was in place before it: an outer guard's fake,
    // then the automatic choice.
    void guards_restore()
    {
        testhilfen::Fake_Klanggeraet k1, k2;
        testhilfen::Fake_Cdlaufwerk c1, c2;
        testhilfen::Fake_Capi t1, t2;
        {
            testhilfen::Klanggeraet_Ersatz a{k1};
            testhilfen::Cdlaufwerk_Ersatz b{c1};
            testhilfen::Capi_Ersatz c{t1};
            {
                testhilfen::Klanggeraet_Ersatz a2{k2};
                testhilfen::Cdlaufwerk_Ersatz b2{c2};
                testhilfen::Capi_Ersatz c2_{t2};
                QCOMPARE(&Programm_Klanggeraet(), &k2);
                QCOMPARE(&Programm_Cdlaufwerk(), &c2);
                QCOMPARE(&Programm_Capi(), &t2);
            }
            QCOMPARE(&Programm_Klanggeraet(), &k1);
            QCOMPARE(&Programm_Cdlaufwerk(), &c1);
            QCOMPARE(&Programm_Capi(), &t1);
        }
        // nullptr in place means the automatic choice was back.
        QCOMPARE(Klanggeraet_ersetzen(nullptr), nullptr);
        QCOMPARE(Cdlaufwerk_ersetzen(nullptr), nullptr);
        QCOMPARE(Capi_ersetzen(nullptr), nullptr);
    }

    // The CAPI fake hands out the queued messages in order, then "queue empty".
    void capi_fake()
    {
        testhilfen::Fake_Capi capi;
        testhilfen::Capi_Ersatz ersatz{capi};
        capi.eingang = {QByteArray("eins"), QByteArray("zwei")};
        quint32 id = 0;
        QCOMPARE(Programm_Capi().registrieren(3072, 2, 7, 2048, &id), capi_wert::Kein_Fehler);
        QCOMPARE(id, capi.appl_id);
        Programm_Capi().nachricht_senden(id, QByteArray("listen"));
        QByteArray n;
        QCOMPARE(Programm_Capi().nachricht_holen(id, &n), capi_wert::Kein_Fehler);
        QCOMPARE(n, QByteArray("eins"));
        QCOMPARE(Programm_Capi().nachricht_holen(id, &n), capi_wert::Kein_Fehler);
        QCOMPARE(n, QByteArray("zwei"));
        QCOMPARE(Programm_Capi().nachricht_holen(id, &n), capi_wert::Warteschlange_leer);
        QVERIFY(n.isEmpty());
        QCOMPARE(capi.gesendet, QList<QByteArray>{QByteArray("listen")});
    }

    // Without a sound server the null backend serves; once a server answers
    // (asked again at most once a second) the PulseAudio one does, for good.
    void sound_choice()
    {
        const QByteArray vorher = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
        QCOMPARE(&Programm_Klanggeraet(), &Null_Klanggeraet());
        for (const Medienbefehl& b : alle_befehle())
            QCOMPARE(Programm_Klanggeraet().senden(b), 0);
        if (vorher.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", vorher);
        if (!pulse::server_erreichbar(2000))
            QSKIP("no sound server reachable");
        QTRY_VERIFY_WITH_TIMEOUT(&Programm_Klanggeraet() != &Null_Klanggeraet(), 5000);
        Mediengeraet* pulse = &Programm_Klanggeraet();
        qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
        QTest::qWait(1100);
        QCOMPARE(&Programm_Klanggeraet(), pulse);
        if (vorher.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", vorher);
    }
};

QTEST_MAIN(TstMediendienste)
#include "tst_mediendienste.moc"
