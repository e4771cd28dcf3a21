// Media commands and the notification sounds: the command strings, the
// sequence a firing slot sends, and real playback into a sound server.

#include "Mod_Audio.h"

#include "Mod_Debug.h"
#include "Mod_Variablen.h"
#include "pfade.h"
#include "Mod_Main_Einstellungen.h"
#include "fake_klanggeraet.h"
#include "fenstertest.h"
#include "pulse_medien.h"
#include "pulse_verbindung.h"

#include <QDataStream>
#include <QDir>
#include <QRegularExpression>
#include <QTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sndfile.h>

using namespace plmk;
using plattform::Medienbefehl;
using testhilfen::Fake_Klanggeraet;
using A = plattform::Medienbefehl::Art;

namespace {

QString daten(const QString& name)
{
    return pfade::datendatei(name);
}

// A 16-bit stereo PCM WAV file of 100 frames at the given rate.
QByteArray wav(quint32 rate)
{
    const quint32 frames = 100, kanaele = 2, bytes_pro_frame = 2 * kanaele;
    QByteArray b;
    QDataStream d(&b, QIODevice::WriteOnly);
    d.setByteOrder(QDataStream::LittleEndian);
    d.writeRawData("RIFF", 4);
    d << quint32(36 + frames * bytes_pro_frame);
    d.writeRawData("WAVEfmt ", 8);
    d << quint32(16) << quint16(1) << quint16(kanaele) << rate << quint32(rate * bytes_pro_frame)
      << quint16(bytes_pro_frame) << quint16(16);
    d.writeRawData("data", 4);
    d << quint32(frames * bytes_pro_frame);
    b.append(QByteArray(int(frames * bytes_pro_frame), '\0'));
    return b;
}

} // namespace

class TstMedia : public QObject {
    Q_OBJECT

private:
    Fake_Klanggeraet m_stumm;
    testhilfen::Klanggeraet_Ersatz m_ersatz{m_stumm};

private slots:
    void initTestCase()
    {
        testhilfen::Fenstertest::anfang();
        // The shipped sounds, as an installation has them.
        for (const char* f : {"notify.mp3", "ringin.wav"}) {
            QFile::remove(daten(QLatin1String(f)));
            QVERIFY(QFile::copy(QStringLiteral(PLMK_KLANGQUELLE "/") + QLatin1String(f), daten(QLatin1String(f))));
        }
    }

    void init()
    {
        Mod_Variablen::zuruecksetzen();
        Abschnitt_loeschen(Einstellungsdatei(), Abschnittsname(QStringLiteral("Audio_Dateien")));
        Medienrekorder().leeren();
    }

    void device_type_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("typ");
        const QList<std::pair<const char*, const char*>> zeilen = {
            {"a.mid", "Sequencer"},   {"a.MIDI", "Sequencer"},  {"a.rmi", "Sequencer"},
            {"a.wav", "waveaudio"},   {"A.WAV", "waveaudio"},   {"a.cda", "CDAudio"},
            {"a.aif", "MPEGVideo"},   {"a.aifc", "MPEGVideo"},  {"a.aiff", "MPEGVideo"},
            {"a.au", "MPEGVideo"},    {"a.mp3", "MPEGVideo"},   {"a.snd", "MPEGVideo"},
            {"a.wma", "MPEGVideo2"},  {"a.wmv", "MPEGVideo2"},  {"a.mpeg", "MPEGVideo"},
            {"a.mpg", "MPEGVideo"},   {"a.m1v", "MPEGVideo"},   {"a.mp2", "MPEGVideo"},
            {"a.mpa", "MPEGVideo"},   {"a.mpe", "MPEGVideo"},   {"a.xyz", "MPEGVideo"},
            {"a.avi", "AVIVideo"},    {"/x/y.z/klang", "MPEGVideo"}, {"/x/klang", ""},
            {"/x/a.b.wav", "waveaudio"},
        };
        for (const auto& [p, t] : zeilen)
            QTest::newRow(p) << QString::fromLatin1(p) << QString::fromLatin1(t);
    }
    void device_type()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, typ);
        QCOMPARE(plattform::Geraetetyp(pfad), typ);
    }

    void command_text_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<qint64>("zahl");
        QTest::addColumn<QString>("text");
        const auto z = [](const char* name, A art, qint64 n, const char* t) {
            QTest::newRow(name) << int(art) << n << QString::fromLatin1(t);
        };
        z("stop", A::Stop, 0, "stop Alarm");
        z("close", A::Schliessen, 0, "close Alarm");
        z("time format", A::Zeitformat_ms, 0, "set Alarm time format milliseconds");
        z("play", A::Abspielen_ab, 0, "play Alarm from 0");
        z("put", A::Ziel_setzen, 0, "put Alarm destination");
        z("cd open", A::Cd_Oeffnen, 0, "open cdaudio");
        z("cd close", A::Cd_Schliessen, 0, "close cdaudio");
        z("cd stop", A::Cd_Stop, 0, "stop cdaudio");
        z("cd ms", A::Cd_Zeitformat_ms, 0, "set cdaudio time format milliseconds");
        z("door open", A::Cd_Tuer_auf, 0, "set cdaudio door open");
        z("door closed", A::Cd_Tuer_zu, 0, "set cdaudio door closed");
        z("cd play from", A::Cd_Abspielen_ab, 183000, "play cdaudio from 183000");
        z("cd play", A::Cd_Abspielen, 0, "play cdaudio");
        z("cd play from, to", A::Cd_Abspielen_von_bis, 183000, "play cdaudio from 183000 to 362000");
        z("length", A::Cd_Laenge, 0, "status cdaudio length");
        z("tracks", A::Cd_Titelzahl, 0, "status cdaudio number of tracks");
        z("position", A::Cd_Position, 0, "status cdaudio position");
        z("current", A::Cd_Aktueller_Titel, 0, "status cdaudio current track");
        z("track position", A::Cd_Titelposition, 7, "status cdaudio position track 7");
        z("track length", A::Cd_Titellaenge, 12, "status cdaudio length track 12");
        z("mode", A::Cd_Zustand, 0, "status cdaudio mode");
        z("read speed", A::Cd_Geschwindigkeit, 4, "set cdaudio speed 4");
    }
    void command_text()
    {
        QFETCH(int, art);
        QFETCH(qint64, zahl);
        QFETCH(QString, text);
        Medienbefehl b = Medienbefehl::mit(A(art), QStringLiteral("Alarm"), zahl);
        if (A(art) >= A::Cd_Oeffnen)
            b = Medienbefehl::Cd(A(art), zahl);
        if (A(art) == A::Cd_Abspielen_von_bis)
            b = Medienbefehl::Cd_von_bis(zahl, 362000);
        QCOMPARE(b.text(), text);
        QCOMPARE(b.ist_abfrage(), text.startsWith(QLatin1String("status ")));
    }

    void opening_with_blanks()
    {
        QCOMPARE(Medienbefehl::Oeffnen(QStringLiteral("/a b/c.wav"), QStringLiteral("waveaudio"),
                                       QStringLiteral("ISDN-Monitor"))
                     .text(),
                 QStringLiteral("open \"/a b/c.wav\" type waveaudio alias ISDN-Monitor"));
    }

    // What a module's event sends, by the slot's settings.
    void firing_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("datei");  // empty: the default file
        QTest::addColumn<QString>("status"); // empty: not stored
        QTest::addColumn<QString>("typ");    // empty: nothing is sent
        QTest::newRow("alarm, fresh") << "Alarm" << "" << "" << "MPEGVideo";
        QTest::newRow("countdown, fresh") << "Countdown" << "" << "" << "MPEGVideo";
        QTest::newRow("calls, fresh") << "ISDN-Monitor" << "" << "" << "waveaudio";
        QTest::newRow("alarm off") << "Alarm" << "" << "Aus" << "";
        QTest::newRow("alarm, chosen wav") << "Alarm" << "ringin.wav" << "An" << "waveaudio";
        QTest::newRow("file missing") << "Countdown" << "fehlt.mp3" << "An" << "";
    }
    void firing()
    {
        QFETCH(QString, slot);
        QFETCH(QString, datei);
        QFETCH(QString, status);
        QFETCH(QString, typ);
        const QString abschnitt = QStringLiteral("Audio_Dateien");
        if (!datei.isEmpty())
            Einstellung_setzen(abschnitt, slot, daten(datei));
        if (!status.isEmpty())
            Einstellung_setzen(abschnitt, slot + QStringLiteral("_Status"), status);

        Klang_abspielen(slot);

        if (typ.isEmpty()) {
            QVERIFY(Medienrekorder().befehle().isEmpty());
            return;
        }
        const QString pfad = QFileInfo(Klangplatz_lesen(slot).datei).absoluteFilePath();
        const QStringList erwartet = {
            QStringLiteral("stop ") + slot,
            QStringLiteral("close ") + slot,
            QStringLiteral("open ") + pfad + QStringLiteral(" type ") + typ + QStringLiteral(" alias ") + slot,
            QStringLiteral("set ") + slot + QStringLiteral(" time format milliseconds"),
            QStringLiteral("play ") + slot + QStringLiteral(" from 0"),
            QStringLiteral("put ") + slot + QStringLiteral(" destination"),
        };
        QCOMPARE(Medienrekorder().befehle(), erwartet);
    }

    // Two slots due in the same pass of the event loop (here two zero-time
    // timers, as two tools firing together): both sounds are played, each
    // under its own alias.
    void two_sounds_in_one_pass()
    {
        QTimer alarm, countdown;
        for (QTimer* t : {&alarm, &countdown}) {
            t->setSingleShot(true);
            t->setInterval(0);
        }
        connect(&alarm, &QTimer::timeout, [] { Klang_abspielen(QStringLiteral("Alarm")); });
        connect(&countdown, &QTimer::timeout, [] { Klang_abspielen(QStringLiteral("Countdown")); });
        alarm.start();
        countdown.start();
        QTRY_VERIFY(!alarm.isActive() && !countdown.isActive());
        const QStringList befehle = Medienrekorder().befehle();
        QCOMPARE(befehle.filter(QStringLiteral("play Alarm from 0")).size(), 1);
        QCOMPARE(befehle.filter(QStringLiteral("play Countdown from 0")).size(), 1);
        // Each slot's commands come together: open, time format, play.
        for (const QString& slot : {QStringLiteral("Alarm"), QStringLiteral("Countdown")}) {
            const qsizetype offen = befehle.indexOf(QRegularExpression(QStringLiteral("^open .* alias ") + slot + u'$'));
            QVERIFY2(offen >= 0, qPrintable(befehle.join(u'\n')));
            QCOMPARE(befehle.value(offen + 1), QStringLiteral("set ") + slot + QStringLiteral(" time format milliseconds"));
            QCOMPARE(befehle.value(offen + 2), QStringLiteral("play ") + slot + QStringLiteral(" from 0"));
        }
    }

    void end_closes_all_three()
    {
        Klaenge_beenden();
        QCOMPARE(Medienrekorder().befehle(),
                 QStringList({"stop Alarm", "close Alarm", "stop Countdown", "close Countdown", "stop ISDN-Monitor",
                              "close ISDN-Monitor"}));
    }

    void debug_window_shows_commands()
    {
        Debug_zuruecksetzen();
        Mod_Variablen::Debugmodus = true;
        Klang_abspielen(QStringLiteral("Alarm"));
        Mod_Variablen::Debugmodus = false;
        const QString alles = Debug_Zeilen().join(u'\n');
        QVERIFY2(alles.contains(QStringLiteral(": Mod_Audio: play Alarm from 0")), qPrintable(alles));
        QVERIFY(alles.contains(QStringLiteral(" type MPEGVideo alias Alarm")));
    }

    // Without a server, or with a broken file, the play ends in silence.
    void silent_without_server_or_with_a_broken_file_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("no server") << QStringLiteral("unix:/nonexistent/pulse/native") << QByteArray();
        QTest::newRow("broken file") << QString() << QByteArray("RIFF\x10\0\0\0WAVEjunkjunkjunk", 20);
        // Valid files whose rate the sound server does not take.
        QTest::newRow("768 kHz") << QString() << wav(768000);
        QTest::newRow("header claiming 1 GHz") << QString() << wav(1000000000);
    }
    void silent_without_server_or_with_a_broken_file()
    {
        QFETCH(QString, server);
        QFETCH(QByteArray, inhalt);
        const QByteArray vorher = qgetenv("PULSE_SERVER");
        if (!server.isEmpty())
            qputenv("PULSE_SERVER", server.toUtf8());
        QString datei = daten(QStringLiteral("notify.mp3"));
        if (!inhalt.isEmpty()) {
            datei = daten(QStringLiteral("kaputt.wav"));
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        }
        plattform::Pulse_Medien pulse;
        const QString alias = QStringLiteral("Countdown");
        pulse.senden(Medienbefehl::Oeffnen(datei, plattform::Geraetetyp(datei), alias));
        pulse.senden(Medienbefehl::Abspielen_ab(alias, 0));
        QTRY_VERIFY_WITH_TIMEOUT(!pulse.stand(alias).laeuft, 10000);
        QVERIFY(pulse.stand(alias).fehler);
        QVERIFY(!pulse.stand(alias).fertig);
        if (!server.isEmpty()) {
            if (vorher.isNull())
                qunsetenv("PULSE_SERVER");
            else
                qputenv("PULSE_SERVER", vorher);
        }
    }

    // Real sound: the whole file reaches the server and is played out.
    void real_sound_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("slot");
        QTest::newRow("mp3") << "notify.mp3" << "Alarm";
        QTest::newRow("wav") << "ringin.wav" << "ISDN-Monitor";
    }
    void real_sound()
    {
        QFETCH(QString, datei);
        QFETCH(QString, slot);
        if (!plattform::pulse::server_erreichbar(2000))
            QSKIP("no sound server reachable");
        const QString pfad = daten(datei);
        SF_INFO info{};
        SNDFILE* sf = sf_open(QFile::encodeName(pfad).constData(), SFM_READ, &info);
        QVERIFY2(sf, sf_strerror(nullptr));
        sf_close(sf);
        QVERIFY(info.frames > 0);

        plattform::Pulse_Medien pulse;
        QElapsedTimer uhr;
        uhr.start();
        pulse.senden(Medienbefehl::Oeffnen(pfad, plattform::Geraetetyp(pfad), slot));
        pulse.senden(Medienbefehl::Abspielen_ab(slot, 0));
        QTRY_VERIFY_WITH_TIMEOUT(pulse.stand(slot).fertig || pulse.stand(slot).fehler, 30000);
        const plattform::Wiedergabestand s = pulse.stand(slot);
        QVERIFY(!s.fehler);
        QCOMPARE(s.frames_datei, qint64(info.frames));
        QCOMPARE(s.frames_gespielt, qint64(info.frames));
        // Drained by a sink that plays in real time: at least most of the
        // file's length has passed.
        const qint64 dauer_ms = info.frames * 1000 / info.samplerate;
        QVERIFY2(uhr.elapsed() >= dauer_ms * 8 / 10,
                 qPrintable(QStringLiteral("%1 ms for %2 ms of sound").arg(uhr.elapsed()).arg(dauer_ms)));
    }

    // Two slots sound together; stopping or restarting one leaves the other.
    void slots_do_not_disturb_each_other()
    {
        if (!plattform::pulse::server_erreichbar(2000))
            QSKIP("no sound server reachable");
        plattform::Pulse_Medien pulse;
        const QString wav = daten(QStringLiteral("ringin.wav"));
        const QString mp3 = daten(QStringLiteral("notify.mp3"));
        pulse.senden(Medienbefehl::Oeffnen(wav, plattform::Geraetetyp(wav), QStringLiteral("ISDN-Monitor")));
        pulse.senden(Medienbefehl::Abspielen_ab(QStringLiteral("ISDN-Monitor"), 0));
        pulse.senden(Medienbefehl::Oeffnen(mp3, plattform::Geraetetyp(mp3), QStringLiteral("Alarm")));
        pulse.senden(Medienbefehl::Abspielen_ab(QStringLiteral("Alarm"), 0));
        QTRY_VERIFY_WITH_TIMEOUT(pulse.stand(QStringLiteral("Alarm")).frames_gespielt > 0, 10000);
        // The alarm fires again: its own sound restarts, the call's goes on.
        pulse.senden(Medienbefehl::Stop(QStringLiteral("Alarm")));
        pulse.senden(Medienbefehl::Abspielen_ab(QStringLiteral("Alarm"), 0));
        QTRY_VERIFY_WITH_TIMEOUT(pulse.stand(QStringLiteral("Alarm")).fertig, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(pulse.stand(QStringLiteral("ISDN-Monitor")).fertig, 30000);
        QVERIFY(!pulse.stand(QStringLiteral("ISDN-Monitor")).fehler);
    }
};

QTEST_MAIN(TstMedia)
#include "tst_media.moc"
