// The CD drive on a disc image: the table of contents read from CUE sheets
// (whole and broken), the disc identity, the transport by position, and what
// really reaches the sound server: a null sink of the test's own is recorded
// and its tones told apart by their zero crossings. The CD audio line on the
// same stream: levels and mute set here are heard, a mute set by another
// client is read back.

#include "cd_abbild.h"
#include "cd_geraet.h"
#include "cd_mischer.h"
#include "cd_mischer_pulse.h"
#include "cd_wiedergabe.h"
#include "fake_cdlaufwerk.h"
#include "cdlaufwerk.h"
#include "media.h"
#include "medienrouter.h"
#include "pulse_mitschnitt.h"
#include "pulse_verbindung.h"
#include "tonfolge.h"
#include "wave_kopf.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <cmath>

using namespace plmk;
using namespace plmk::plattform;

namespace {

// The three tones of the test disc, one per track.
constexpr int ton_hz[] = {440, 660, 990};
constexpr qint64 titel_sektoren = 150; // two seconds

// Sectors of a sine tone, 16-bit stereo little-endian (big-endian for a
// MOTOROLA file).
QByteArray ton(int hz, qint64 sektoren, bool motorola = false)
{
    QByteArray b = testhilfen::Sinuston(hz, sektoren * Cd_Sektor_Bytes / 4, 44100, 2);
    if (motorola)
        for (qsizetype i = 0; i + 1 < b.size(); i += 2)
            std::swap(b[i], b[i + 1]);
    return b;
}

QByteArray drei_toene()
{
    return ton(ton_hz[0], titel_sektoren) + ton(ton_hz[1], titel_sektoren) + ton(ton_hz[2], titel_sektoren);
}

using Dateien = QMap<QString, QByteArray>;

// Writes the sheet and its files into dir; answers the sheet's path.
QString schreiben(const QTemporaryDir& dir, const QByteArray& cue, const Dateien& dateien)
{
    for (auto it = dateien.cbegin(); it != dateien.cend(); ++it) {
        QFile f(dir.filePath(it.key()));
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(it.value());
    }
    QFile f(dir.filePath(QStringLiteral("disc.cue")));
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(cue);
    return f.fileName();
}

const QByteArray ein_bin = "FILE \"disc.bin\" BINARY\n"
                           "  TRACK 01 AUDIO\n    TITLE \"Erster\"\n    INDEX 01 00:00:00\n"
                           "  TRACK 02 AUDIO\n    INDEX 01 00:02:00\n"
                           "  TRACK 03 AUDIO\n    TITLE \"Dritter\"\n    INDEX 01 00:04:00\n";

QByteArray sektoren(qint64 n)
{
    return QByteArray(int(n * Cd_Sektor_Bytes), '\0');
}

// A WAVE file of CD audio around the samples.
QByteArray wave(const QByteArray& pcm)
{
    return testhilfen::Wave_Datei(pcm, 44100, 2);
}

// The same with chunks put in after "WAVE", before its "fmt " and "data".
QByteArray wave_mit(const QByteArray& bloecke, const QByteArray& pcm)
{
    QByteArray w = wave(pcm);
    w.insert(12, bloecke);
    return w;
}

// n empty chunks.
QByteArray leere_bloecke(int n)
{
    return QByteArray("JUNK\0\0\0\0", 8).repeated(n);
}

// --- hearing ----------------------------------------------------------------

// The CD stream goes to a null sink of the test's own (Eigene_Senke); its
// monitor is told as the sequence of the disc's tones.
class Mithoerer : public testhilfen::Tonfolge {
public:
    explicit Mithoerer(const QString& senke) : Tonfolge(senke, {ton_hz[0], ton_hz[1], ton_hz[2]}) {}
};

// The index of this process's CD stream on the server, from pactl; -1: none.
int cd_strom_index()
{
    QProcess p;
    p.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    p.waitForFinished(10000);
    const QStringList bloecke = QString::fromUtf8(p.readAllStandardOutput()).split(QStringLiteral("Sink Input #"));
    const QString pid = QStringLiteral("application.process.id = \"%1\"").arg(QCoreApplication::applicationPid());
    for (const QString& b : bloecke)
        if (b.contains(QLatin1String(Cd_Strom_Eigenschaft)) && b.contains(pid))
            return b.section(u'\n', 0, 0).trimmed().toInt();
    return -1;
}

} // namespace

class TstCdAbbild : public QObject {
    Q_OBJECT

private slots:
    // Sheets that are whole: the table of contents in sectors, the titles.
    void contents_data()
    {
        QTest::addColumn<QByteArray>("cue");
        QTest::addColumn<Dateien>("dateien");
        QTest::addColumn<QList<qint64>>("starts");
        QTest::addColumn<qint64>("leadout");
        QTest::addColumn<QStringList>("titel");
        const QByteArray bin = sektoren(450);
        QTest::newRow("one BIN, three tracks")
            << ein_bin << Dateien{{"disc.bin", bin}} << QList<qint64>{0, 150, 300} << qint64(450)
            << QStringList{"Erster", "", "Dritter"};
        QTest::newRow("INDEX 00 in the file: the track starts at INDEX 01")
            << QByteArray("FILE disc.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n"
                          "TRACK 02 AUDIO\nINDEX 00 00:01:50\nINDEX 01 00:02:00\n")
            << Dateien{{"disc.bin", bin}} << QList<qint64>{0, 150} << qint64(450) << QStringList();
        QTest::newRow("PREGAP: silence not in the file shifts what follows")
            << QByteArray("FILE disc.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n"
                          "TRACK 02 AUDIO\nPREGAP 00:01:00\nINDEX 01 00:02:00\n"
                          "TRACK 03 AUDIO\nINDEX 01 00:04:00\n")
            << Dateien{{"disc.bin", bin}} << QList<qint64>{0, 225, 375} << qint64(525) << QStringList();
        QTest::newRow("POSTGAP after track 1")
            << QByteArray("FILE disc.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\nPOSTGAP 00:00:30\n"
                          "TRACK 02 AUDIO\nINDEX 01 00:02:00\n")
            << Dateien{{"disc.bin", bin}} << QList<qint64>{0, 180} << qint64(480) << QStringList();
        QTest::newRow("one file per track")
            << QByteArray("FILE \"a.bin\" BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n"
                          "FILE \"b.bin\" BINARY\nTRACK 02 AUDIO\nINDEX 01 00:00:00\n"
                          "FILE \"c.bin\" BINARY\nTRACK 03 AUDIO\nINDEX 01 00:00:00\n")
            << Dateien{{"a.bin", sektoren(100)}, {"b.bin", sektoren(200)}, {"c.bin", sektoren(50)}}
            << QList<qint64>{0, 100, 300} << qint64(350) << QStringList();
        QTest::newRow("pregap at the end of the file before")
            << QByteArray("FILE \"a.bin\" BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n"
                          "TRACK 02 AUDIO\nINDEX 00 00:01:00\n"
                          "FILE \"b.bin\" BINARY\nINDEX 01 00:00:00\n")
            << Dateien{{"a.bin", sektoren(100)}, {"b.bin", sektoren(200)}} << QList<qint64>{0, 100}
            << qint64(300) << QStringList();
        QTest::newRow("first track after a two-second pregap of its file")
            << QByteArray("FILE \"a.bin\" BINARY\nTRACK 01 AUDIO\nINDEX 00 00:00:00\nINDEX 01 00:02:00\n")
            << Dateien{{"a.bin", sektoren(300)}} << QList<qint64>{150} << qint64(300) << QStringList();
        QTest::newRow("audio then a data track (enhanced disc)")
            << QByteArray("FILE disc.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n"
                          "TRACK 02 AUDIO\nINDEX 01 00:02:00\nTRACK 03 MODE1/2352\nINDEX 01 00:04:00\n")
            << Dateien{{"disc.bin", bin}} << QList<qint64>{0, 150} << qint64(300) << QStringList();
        QTest::newRow("data track first, audio after (mixed mode): the audio tracks only")
            << QByteArray("FILE disc.bin BINARY\nTRACK 01 MODE1/2352\nINDEX 01 00:00:00\n"
                          "TRACK 02 AUDIO\nTITLE \"Zweiter\"\nINDEX 01 00:02:00\nTRACK 03 AUDIO\nINDEX 01 00:04:00\n")
            << Dateien{{"disc.bin", bin}} << QList<qint64>{150, 300} << qint64(450)
            << QStringList{"Zweiter", ""};
        QTest::newRow("data track first in a file of its own")
            << QByteArray("FILE d.bin BINARY\nTRACK 01 MODE1/2352\nINDEX 01 00:00:00\n"
                          "FILE a.bin BINARY\nTRACK 02 AUDIO\nINDEX 01 00:00:00\n")
            << Dateien{{"d.bin", sektoren(100)}, {"a.bin", sektoren(50)}} << QList<qint64>{100} << qint64(150)
            << QStringList();
        // Sectors sized by the track's mode: 2048 (MODE1/2048), 2336
        // (MODE2/2336), 2448 (CDG), else 2352.
        const auto gemischt = [](const char* modus) {
            return "FILE \"data.iso\" BINARY\n  TRACK 01 " + QByteArray(modus)
                + "\n    INDEX 01 00:00:00\nFILE \"audio.bin\" BINARY\n  TRACK 02 AUDIO\n    PREGAP 00:02:00\n"
                  "    INDEX 01 00:00:00\n  TRACK 03 AUDIO\n    INDEX 01 00:04:00\n";
        };
        for (const auto& [modus, bytes] : {std::pair{"MODE1/2048", 2048}, {"MODE2/2336", 2336}, {"CDG", 2448},
                                          {"MODE1/2352", 2352}, {"MODE2/2352", 2352}})
            QTest::newRow(qPrintable(QStringLiteral("data track %1 in a file of its own, audio after a pregap").arg(modus)))
                << gemischt(modus) << Dateien{{"data.iso", QByteArray(300 * bytes, '\x5a')}, {"audio.bin", sektoren(600)}}
                << QList<qint64>{450, 750} << qint64(1050) << QStringList();
        QTest::newRow("data track of 2048-byte sectors and audio in one file")
            << QByteArray("FILE disc.bin BINARY\nTRACK 01 MODE1/2048\nINDEX 01 00:00:00\n"
                          "TRACK 02 AUDIO\nINDEX 01 00:04:00\nTRACK 03 AUDIO\nINDEX 01 00:06:00\n")
            << Dateien{{"disc.bin", QByteArray(300 * 2048, '\x5a') + sektoren(300)}} << QList<qint64>{300, 450}
            << qint64(600) << QStringList();
        QTest::newRow("WAVE file, lower-case words, CR LF, comments")
            << QByteArray("REM made by hand\r\nfile \"w.wav\" wave\r\n  track 1 audio\r\n  index 1 00:00:00\r\n"
                          "  track 2 audio\r\n  index 1 00:01:00\r\n")
            << Dateien{{"w.wav", wave(sektoren(120))}} << QList<qint64>{0, 75} << qint64(120) << QStringList();
        QTest::newRow("partial last sector left out")
            << QByteArray("FILE disc.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n")
            << Dateien{{"disc.bin", sektoren(10) + QByteArray(100, '\0')}} << QList<qint64>{0} << qint64(10)
            << QStringList();
    }
    void contents()
    {
        QFETCH(QByteArray, cue);
        QFETCH(Dateien, dateien);
        QFETCH(QList<qint64>, starts);
        QFETCH(qint64, leadout);
        QFETCH(QStringList, titel);
        QTemporaryDir dir;
        const Cd_Abbild a = Cd_Abbild_lesen(schreiben(dir, cue, dateien));
        QCOMPARE(a.problem, QString());
        QCOMPARE(a.inhalt.starts, starts);
        QCOMPARE(a.inhalt.leadout, leadout);
        Abbild_Laufwerk lw(dir.filePath(QStringLiteral("disc.cue")));
        QVERIFY(lw.medium_da());
        QCOMPARE(lw.cd_text_titel(), titel);
        QCOMPARE(lw.stand().modus, Cd_Modus::Gestoppt);
        QCOMPARE(lw.stand().position_ms, Cd_ms(starts.first()));
    }

    // Broken sheets and files: the tracks that are whole, the fault told.
    void broken_data()
    {
        QTest::addColumn<QByteArray>("cue");
        QTest::addColumn<Dateien>("dateien");
        QTest::addColumn<QList<qint64>>("starts");
        QTest::addColumn<qint64>("leadout");
        QTest::addColumn<QString>("problem"); // a part of the text
        const QByteArray bin = sektoren(450);
        QTest::newRow("missing BIN") << ein_bin << Dateien{} << QList<qint64>{} << qint64(0) << "missing";
        QTest::newRow("short BIN: the last two tracks cut")
            << ein_bin << Dateien{{"disc.bin", sektoren(200)}} << QList<qint64>{0} << qint64(150) << "short";
        QTest::newRow("short BIN: ends where track 3 begins")
            << ein_bin << Dateien{{"disc.bin", sektoren(300)}} << QList<qint64>{0, 150} << qint64(300) << "short";
        QTest::newRow("empty BIN") << ein_bin << Dateien{{"disc.bin", {}}} << QList<qint64>{} << qint64(0)
                                   << "short";
        QTest::newRow("garbage text") << QByteArray("Dies ist kein Cue-Sheet.\nNur Text.\n")
                                      << Dateien{} << QList<qint64>{} << qint64(0) << "no tracks";
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\x13\x37\nFILE\x00\x01", 12) << Dateien{}
                                        << QList<qint64>{} << qint64(0) << "no tracks";
        QTest::newRow("a file but no tracks") << QByteArray("FILE disc.bin BINARY\n") << Dateien{{"disc.bin", bin}}
                                              << QList<qint64>{} << qint64(0) << "no tracks";
        QTest::newRow("data track only")
            << QByteArray("FILE disc.bin BINARY\nTRACK 01 MODE1/2352\nINDEX 01 00:00:00\n")
            << Dateien{{"disc.bin", bin}} << QList<qint64>{} << qint64(0) << "data disc";
        QTest::newRow("track without INDEX 01")
            << QByteArray("FILE disc.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\nTRACK 02 AUDIO\n"
                          "TRACK 03 AUDIO\nINDEX 01 00:04:00\n")
            << Dateien{{"disc.bin", bin}} << QList<qint64>{0} << qint64(450) << "INDEX 01";
        QTest::newRow("bad time") << QByteArray("FILE disc.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n"
                                                "TRACK 02 AUDIO\nINDEX 01 00:61:00\n")
                                  << Dateien{{"disc.bin", bin}} << QList<qint64>{0} << qint64(450) << "line 5";
        QTest::newRow("track numbers skip")
            << QByteArray("FILE disc.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\nTRACK 03 AUDIO\nINDEX 01 00:02:00\n")
            << Dateien{{"disc.bin", bin}} << QList<qint64>{0} << qint64(450) << "count up";
        QTest::newRow("positions going back")
            << QByteArray("FILE disc.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\nTRACK 02 AUDIO\nINDEX 01 00:04:00\n"
                          "TRACK 03 AUDIO\nINDEX 01 00:02:00\n")
            << Dateien{{"disc.bin", bin}} << QList<qint64>{0} << qint64(300) << "go back";
        // Track 3's pregap starts inside track 2, before its INDEX 01: with
        // a postgap to place there the audio pieces overlapped.
        QTest::newRow("INDEX 00 before the track before")
            << QByteArray("FILE disc.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\nTRACK 02 AUDIO\nINDEX 01 00:04:00\n"
                          "POSTGAP 00:01:00\nTRACK 03 AUDIO\nINDEX 00 00:02:00\nINDEX 01 00:05:00\n")
            << Dateien{{"disc.bin", bin}} << QList<qint64>{0} << qint64(300) << "go back";
        QTest::newRow("second of three files missing")
            << QByteArray("FILE \"a.bin\" BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n"
                          "FILE \"b.bin\" BINARY\nTRACK 02 AUDIO\nINDEX 01 00:00:00\n"
                          "FILE \"c.bin\" BINARY\nTRACK 03 AUDIO\nINDEX 01 00:00:00\n")
            << Dateien{{"a.bin", sektoren(100)}, {"c.bin", sektoren(50)}} << QList<qint64>{0} << qint64(100)
            << "b.bin is missing";
        // "a" is there: a name cut at its NUL must not reach it.
        const QByteArray mit_nul = QByteArrayLiteral("FILE \"a\0.bin\" BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n");
        QTest::newRow("NUL in a file name") << mit_nul << Dateien{{"a", bin}} << QList<qint64>{} << qint64(0)
                                            << "NUL";
        QTest::newRow("unknown file type") << QByteArray("FILE a.mp3 MP3\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n")
                                           << Dateien{{"a.mp3", bin}} << QList<qint64>{} << qint64(0) << "MP3";
        QTest::newRow("WAVE that is not CD audio")
            << QByteArray("FILE w.wav WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n")
            << Dateien{{"w.wav", testhilfen::Wave_Datei(QByteArray(400, '\0'), 44100, 1)}}
            << QList<qint64>{} << qint64(0) << "WAVE";
        QTest::newRow("WAVE with its samples behind 100,000 empty chunks")
            << QByteArray("FILE w.wav WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n")
            << Dateien{{"w.wav", wave_mit(leere_bloecke(100000), sektoren(120))}} << QList<qint64>{} << qint64(0)
            << "WAVE";
    }
    void broken()
    {
        QFETCH(QByteArray, cue);
        QFETCH(Dateien, dateien);
        QFETCH(QList<qint64>, starts);
        QFETCH(qint64, leadout);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString pfad = schreiben(dir, cue, dateien);
        const Cd_Abbild a = Cd_Abbild_lesen(pfad);
        QVERIFY2(a.problem.contains(problem), qPrintable(a.problem));
        QCOMPARE(a.inhalt.starts, starts);
        QCOMPARE(a.inhalt.leadout, leadout);

        // Through the backend: reported once, never a crash, and playing what
        // is left (or nothing) ends.
        Abbild_Laufwerk lw(pfad);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(a.problem));
        QCOMPARE(lw.medium_da(), !starts.isEmpty());
        QCOMPARE(lw.problem(), a.problem);
        lw.tuer_oeffnen();
        lw.tuer_schliessen(); // read again, the same fault: no second warning
        QCOMPARE(lw.inhalt().starts, starts);
        lw.abspielen(0, -1);
        if (starts.isEmpty()) {
            QCOMPARE(lw.stand().modus, Cd_Modus::Kein_Medium);
            QCOMPARE(lw.stand().position_ms, 0);
        } else {
            QCOMPARE(lw.stand().modus, Cd_Modus::Spielt);
            lw.stop();
        }
    }

    // Where the samples of a WAVE file lie: behind the chunks a real file
    // has, not behind an endless row of them.
    void wave_header_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<qint64>("anfang"); // -1: refused
        QTest::addColumn<qint64>("laenge");
        const QByteArray pcm(4000, '\x11');
        QTest::newRow("plain") << wave(pcm) << qint64(44) << qint64(4000);
        QTest::newRow("LIST and an odd chunk with its pad byte first")
            << wave_mit(QByteArray("LIST\4\0\0\0INFOJUNK\3\0\0\0abc\0", 24), pcm) << qint64(68) << qint64(4000);
        QTest::newRow("samples cut by the file's end") << wave(pcm).chopped(1000) << qint64(44) << qint64(3000);
        QTest::newRow("200 empty chunks first") << wave_mit(leere_bloecke(200), pcm) << qint64(44 + 1600) << qint64(4000);
        QTest::newRow("data before fmt") << QByteArray(wave(pcm)).replace("fmt ", "fmx ") << qint64(-1) << qint64(0);
        QTest::newRow("mono") << testhilfen::Wave_Datei(pcm, 44100, 1) << qint64(-1) << qint64(0);
        QTest::newRow("a chunk reaching past the end") << wave_mit(QByteArray("JUNK\xff\xff\xff\x7f", 8), pcm)
                                                       << qint64(-1) << qint64(0);
        QTest::newRow("100,000 empty chunks first") << wave_mit(leere_bloecke(100000), pcm) << qint64(-1) << qint64(0);
        QTest::newRow("not RIFF") << QByteArray(wave(pcm)).replace(0, 4, "RIFX") << qint64(-1) << qint64(0);
    }
    void wave_header()
    {
        QFETCH(QByteArray, datei);
        QFETCH(qint64, anfang);
        QBuffer b(&datei);
        QVERIFY(b.open(QIODevice::ReadOnly));
        const auto w = Wave_Daten_lesen(b);
        QCOMPARE(w.has_value(), anfang >= 0);
        if (w) {
            QCOMPARE(w->anfang, anfang);
            QTEST(w->laenge, "laenge");
        }
    }

    // A 40 MB WAVE file of nothing but empty chunks is refused at once.
    void wave_of_empty_blocks_does_not_hold_up()
    {
        QTemporaryDir dir;
        const QString pfad = schreiben(dir, "FILE w.wav WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n",
                                       Dateien{{"w.wav", wave_mit(leere_bloecke(5 * 1000 * 1000), {})}});
        QElapsedTimer t;
        t.start();
        const Cd_Abbild a = Cd_Abbild_lesen(pfad);
        const qint64 ms = t.elapsed();
        QVERIFY2(a.problem.contains(QLatin1String("WAVE")), qPrintable(a.problem));
        QVERIFY2(ms < 1000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    }

    // A sheet may name anything; a pipe (or a device) is refused like a
    // missing file instead of waiting for a writer for ever.
    void pipe_named_as_the_file()
    {
        QTemporaryDir dir;
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("disc.bin"))).constData(), 0600) == 0);
        const Cd_Abbild a = Cd_Abbild_lesen(schreiben(dir, ein_bin, Dateien{}));
        QVERIFY2(a.problem.contains(QLatin1String("missing")), qPrintable(a.problem));
        QCOMPARE(a.inhalt.titelzahl(), 0);
    }

    void missing_sheet()
    {
        Abbild_Laufwerk lw(QStringLiteral("/nonexistent/disc.cue"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("CUE sheet is missing")));
        QVERIFY(!lw.medium_da());
        QCOMPARE(lw.inhalt(), Cd_Inhalt());
        QCOMPARE(lw.stand().modus, Cd_Modus::Kein_Medium);
    }

    // The identity of a table of contents: disc length, track count, start
    // and length of the first and the last track, in ms.
    void disc_id_data()
    {
        QTest::addColumn<QList<qint64>>("starts");
        QTest::addColumn<qint64>("leadout");
        QTest::addColumn<quint32>("id");
        // 599986 + 3 + 2000 + 200000 + 402000 + 199986
        QTest::newRow("three tracks") << QList<qint64>{0, 15000, 30000} << qint64(45000) << quint32(1403975);
        // one track counts twice: 9986 + 1 + (2000 + 9986) * 2
        QTest::newRow("one track") << QList<qint64>{0} << qint64(750) << quint32(33959);
        // 2226 + 2 + 2426 + 1106 + 3533 + 1120
        QTest::newRow("odd sectors") << QList<qint64>{32, 115} << qint64(200) << quint32(10413);
        QTest::newRow("no disc") << QList<qint64>{} << qint64(0) << quint32(0);
    }
    void disc_id()
    {
        QFETCH(QList<qint64>, starts);
        QFETCH(qint64, leadout);
        QFETCH(quint32, id);
        QCOMPARE(Cd_DiscID(testhilfen::Testdisc(starts, leadout)), id);
    }

    // What the player adds up from the drive's answers is the same identity,
    // and the image gives its disc the identity of the same table.
    void disc_id_through_the_router()
    {
        QTemporaryDir dir;
        Abbild_Laufwerk lw(schreiben(dir, ein_bin, {{"disc.bin", drei_toene()}}));
        testhilfen::Cdlaufwerk_Ersatz ersatz{lw};
        Medienrouter r;
        using A = Medienbefehl::Art;
        const auto cd = [&r](A art, qint64 n = 0) { return r.senden(Medienbefehl::Cd(art, n)); };
        const qint64 n = cd(A::Cd_Titelzahl);
        QCOMPARE(n, 3);
        const quint32 summe = quint32(cd(A::Cd_Laenge) + n + cd(A::Cd_Titelposition, 1) + cd(A::Cd_Titellaenge, 1)
                                      + cd(A::Cd_Titelposition, n) + cd(A::Cd_Titellaenge, n));
        QCOMPARE(Cd_DiscID(lw.inhalt()), summe);
        QCOMPARE(Cd_DiscID(lw.inhalt()), Cd_DiscID(testhilfen::Testdisc({0, 150, 300}, 450)));
    }

    // The automatic choice: an image chosen in the player, else the one of
    // PLMK_CD_IMAGE, else a drive, else the null backend; the CD audio line
    // of the sound server only when one answers.
    void choice()
    {
        QTemporaryDir dir;
        const QString gut = schreiben(dir, ein_bin, {{"disc.bin", drei_toene()}});
        const QString kaputt = dir.filePath(QStringLiteral("fehlt.cue"));
        const QByteArray vorher = qgetenv("PLMK_CD_IMAGE");

        qputenv("PLMK_CD_IMAGE", gut.toUtf8());
        QCOMPARE(Cd_Abbild_pfad(), gut);
        QCOMPARE(Programm_Cdlaufwerk().inhalt().titelzahl(), 3);
        QCOMPARE(Cd_Abbild_Problem(), QString());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("CUE sheet is missing")));
        Cd_Abbild_waehlen(kaputt);
        QCOMPARE(Cd_Abbild_pfad(), kaputt);
        QVERIFY(!Programm_Cdlaufwerk().medium_da());
        QVERIFY(Cd_Abbild_Problem().contains(QLatin1String("missing")));
        QVERIFY(Cd_Abbild_Problem().contains(QLatin1String("missing"))); // logged once only

        Cd_Abbild_waehlen({});
        QCOMPARE(Cd_Abbild_pfad(), gut);
        QVERIFY(Programm_Cdlaufwerk().medium_da());

        qunsetenv("PLMK_CD_IMAGE");
        QCOMPARE(Cd_Abbild_pfad(), QString());
        QCOMPARE(Cd_Abbild_Problem(), QString());
        Cdlaufwerk* geraet = Cd_Geraet_finden();
        QCOMPARE(&Programm_Cdlaufwerk(), geraet ? geraet : &Null_Cdlaufwerk());
        if (!vorher.isNull())
            qputenv("PLMK_CD_IMAGE", vorher);

        testhilfen::Cdlaufwerk_Ersatz ersatz{Null_Cdlaufwerk()};
        qputenv("PLMK_CD_IMAGE", gut.toUtf8());
        QCOMPARE(&Programm_Cdlaufwerk(), &Null_Cdlaufwerk()); // a test's drive comes first
        if (vorher.isNull())
            qunsetenv("PLMK_CD_IMAGE");
        else
            qputenv("PLMK_CD_IMAGE", vorher);

        if (pulse::server_erreichbar(2000))
            QTRY_COMPARE_WITH_TIMEOUT(&Programm_Cd_Mischer(), &Pulse_Cd_Mischer(), 3000);
        else
            QCOMPARE(&Programm_Cd_Mischer(), &Null_Cd_Mischer());
    }

    void byte_addresses()
    {
        for (qint64 s : {0, 1, 2, 74, 150, 15000, 333333}) {
            QCOMPARE(Cd_ms_bytes(Cd_ms(s)), s * Cd_Sektor_Bytes);
            QCOMPARE(Cd_bytes_ms(s * Cd_Sektor_Bytes), Cd_ms(s));
        }
        QCOMPARE(Cd_ms_bytes(3000), 44100 * 4); // one second in
        QCOMPARE(Cd_bytes_ms(44100 * 4), 3000);
        QCOMPARE(Cd_ms_bytes(0), 0);
    }

    // The transport by position: play, pause, resume, seek, end of a range,
    // door. Runs with or without a sound server (silent, by the clock).
    void transport()
    {
        QTemporaryDir dir;
        Abbild_Laufwerk lw(schreiben(dir, ein_bin, {{"disc.bin", drei_toene()}}));
        const Cd_Inhalt d = lw.inhalt();
        const qint64 t2 = d.start_ms(2), t3 = d.start_ms(3);

        lw.abspielen(t2, -1);
        QCOMPARE(lw.stand().modus, Cd_Modus::Spielt);
        QCOMPARE(lw.stand().titel, 2);
        QVERIFY(lw.stand().position_ms >= t2);
        QTRY_VERIFY_WITH_TIMEOUT(lw.stand().position_ms > t2 + 300, 5000);

        lw.pause();
        QCOMPARE(lw.stand().modus, Cd_Modus::Pause);
        QTest::qWait(200); // the pause reaches the server
        const qint64 p = lw.stand().position_ms;
        QTest::qWait(400);
        QCOMPARE(lw.stand().position_ms, p);
        lw.pause(); // twice is once
        QCOMPARE(lw.stand().position_ms, p);

        lw.fortsetzen();
        QCOMPARE(lw.stand().modus, Cd_Modus::Spielt);
        QTRY_VERIFY_WITH_TIMEOUT(lw.stand().position_ms > p + 200, 5000);

        // A seek is a pause at the address.
        lw.suchen(t3 + 500);
        QCOMPARE(lw.stand().modus, Cd_Modus::Pause);
        QCOMPARE(lw.stand().position_ms, t3 + 500);
        QCOMPARE(lw.stand().titel, 3);
        QTest::qWait(300);
        QCOMPARE(lw.stand().position_ms, t3 + 500);
        lw.fortsetzen();
        QTRY_VERIFY_WITH_TIMEOUT(lw.stand().position_ms > t3 + 700, 5000);

        // A range ends stopped at its end; "play" then does nothing.
        lw.abspielen(d.start_ms(1), d.start_ms(1) + 700);
        QCOMPARE(lw.stand().titel, 1);
        QTRY_COMPARE_WITH_TIMEOUT(lw.stand().modus, Cd_Modus::Gestoppt, 5000);
        QCOMPARE(lw.stand().position_ms, d.start_ms(1) + 700);
        lw.fortsetzen();
        QCOMPARE(lw.stand().modus, Cd_Modus::Gestoppt);

        // To the end of the disc: stopped at its end.
        lw.abspielen(t3 + 1400, -1);
        QTRY_COMPARE_WITH_TIMEOUT(lw.stand().modus, Cd_Modus::Gestoppt, 5000);
        QCOMPARE(lw.stand().position_ms, d.start_ms(1) + d.gesamt_ms());

        // Stop keeps the position; the door empties the drive, closing reads again.
        lw.abspielen(t2, -1);
        lw.stop();
        QCOMPARE(lw.stand().modus, Cd_Modus::Gestoppt);
        lw.tuer_oeffnen();
        QVERIFY(!lw.medium_da());
        QCOMPARE(lw.stand().modus, Cd_Modus::Tuer_offen);
        QCOMPARE(lw.inhalt(), Cd_Inhalt());
        lw.abspielen(t2, -1);
        QCOMPARE(lw.stand().modus, Cd_Modus::Tuer_offen);
        // Meanwhile the image lost its last track.
        QFile bin(dir.filePath(QStringLiteral("disc.bin")));
        QVERIFY(bin.resize(300 * Cd_Sektor_Bytes));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("short")));
        lw.tuer_schliessen();
        QVERIFY(lw.medium_da());
        QCOMPARE(lw.inhalt().titelzahl(), 2);
        QCOMPARE(lw.stand().modus, Cd_Modus::Gestoppt);
        QCOMPARE(lw.stand().position_ms, d.start_ms(1));
    }

    // The position is what was heard: a play that just started has not got
    // further than the time since it started, though the reader is ahead.
    void position_is_what_is_heard()
    {
        if (!pulse::server_erreichbar(2000))
            QSKIP("no sound server reachable");
        QTemporaryDir dir;
        Abbild_Laufwerk lw(schreiben(dir, ein_bin, {{"disc.bin", drei_toene()}}));
        const qint64 t1 = lw.inhalt().start_ms(1);
        QElapsedTimer uhr;
        uhr.start();
        lw.abspielen(t1, -1);
        for (int i = 0; i < 20; ++i) {
            const qint64 p = lw.stand().position_ms - t1;
            QVERIFY2(p <= uhr.elapsed() + 50, qPrintable(QStringLiteral("%1 ms after %2 ms").arg(p).arg(uhr.elapsed())));
            QTest::qWait(25);
        }
        QTRY_VERIFY_WITH_TIMEOUT(lw.stand().position_ms > t1, 5000);
        lw.stop();
    }

    // What reaches the sound server, in order: a jump to track 3, a pause
    // (silence), a seek to track 2 and on to the end (silence after).
    void heard()
    {
        testhilfen::Eigene_Senke senke(QStringLiteral("plmk_cd_test"));
        if (!senke.da())
            QSKIP("no sound server reachable (or no pactl)");
        Mithoerer ohr(senke.name);
        QVERIFY(ohr.da());
        QTemporaryDir dir;
        Abbild_Laufwerk lw(schreiben(dir, ein_bin, {{"disc.bin", drei_toene()}}));
        const Cd_Inhalt d = lw.inhalt();

        lw.abspielen(d.start_ms(1), -1);
        QTRY_VERIFY_WITH_TIMEOUT(lw.stand().position_ms > d.start_ms(1) + 800, 5000);
        lw.abspielen(d.start_ms(3), -1);
        QTRY_VERIFY_WITH_TIMEOUT(lw.stand().position_ms > d.start_ms(3) + 800, 5000);
        lw.pause();
        QTest::qWait(800);
        lw.suchen(d.start_ms(2));
        QTest::qWait(300);
        lw.fortsetzen();
        QTRY_COMPARE_WITH_TIMEOUT(lw.stand().modus, Cd_Modus::Gestoppt, 10000);
        QTest::qWait(400);
        QList<int> folge = ohr.folge();
        while (!folge.isEmpty() && folge.first() == 0)
            folge.removeFirst(); // before the first sound
        QCOMPARE(folge, (QList<int>{440, 990, 0, 660, 990, 0}));
        QVERIFY(lw.stand().position_ms == d.start_ms(1) + d.gesamt_ms());
    }

    // cdrdao reads the same sheets into the same track starts and lead-out:
    // an outside check of the sheet reading (the audio tracks only; a data
    // track before them is left out by both).
    void cdrdao_cross_check_data()
    {
        QTest::addColumn<QByteArray>("cue");
        QTest::addColumn<Dateien>("dateien");
        QTest::addColumn<QList<qint64>>("starts");
        QTest::addColumn<qint64>("leadout");
        QTest::newRow("mixed mode: data track of 2048-byte sectors, audio after a pregap")
            << QByteArray("FILE \"data.iso\" BINARY\n  TRACK 01 MODE1/2048\n    INDEX 01 00:00:00\n"
                          "FILE \"audio.bin\" BINARY\n  TRACK 02 AUDIO\n    PREGAP 00:02:00\n"
                          "    INDEX 01 00:00:00\n  TRACK 03 AUDIO\n    INDEX 01 00:04:00\n")
            << Dateien{{"data.iso", QByteArray(300 * 2048, '\x5a')}, {"audio.bin", sektoren(600)}}
            << QList<qint64>{450, 750} << qint64(1050);
        QTest::newRow("pregaps in the file and one not")
            << QByteArray("FILE disc.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n"
                          "TRACK 02 AUDIO\nINDEX 00 00:02:00\nINDEX 01 00:03:00\n"
                          "TRACK 03 AUDIO\nPREGAP 00:01:00\nINDEX 01 00:04:00\n")
            << Dateien{{"disc.bin", sektoren(450)}} << QList<qint64>{0, 225, 375} << qint64(525);
        QTest::newRow("one file per track")
            << QByteArray("FILE \"a.bin\" BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n"
                          "FILE \"b.bin\" BINARY\nTRACK 02 AUDIO\nINDEX 01 00:00:00\n")
            << Dateien{{"a.bin", sektoren(100)}, {"b.bin", sektoren(200)}} << QList<qint64>{0, 100} << qint64(300);
    }
    void cdrdao_cross_check()
    {
        QFETCH(QByteArray, cue);
        QFETCH(Dateien, dateien);
        QFETCH(QList<qint64>, starts);
        QFETCH(qint64, leadout);
        if (QStandardPaths::findExecutable(QStringLiteral("cdrdao")).isEmpty())
            QSKIP("cdrdao is not installed (scripts/setup installs it)");
        QTemporaryDir dir;
        const QString pfad = schreiben(dir, cue, dateien);
        const Cd_Abbild a = Cd_Abbild_lesen(pfad);
        QCOMPARE(a.problem, QString());
        QCOMPARE(a.inhalt.starts, starts);
        QCOMPARE(a.inhalt.leadout, leadout);

        QProcess cdrdao;
        cdrdao.setWorkingDirectory(dir.path());
        cdrdao.start(QStringLiteral("cdrdao"), {QStringLiteral("show-toc"), pfad});
        QVERIFY(cdrdao.waitForFinished(20000));
        const QString aus = QString::fromLocal8Bit(cdrdao.readAllStandardOutput());
        QCOMPARE(cdrdao.exitCode(), 0);
        // "TRACK  2  Mode AUDIO:" ... "START  00:06:00(   450)" ... "END  00:10:00(   750)"
        QList<qint64> audio_starts;
        qint64 ende = -1;
        bool ist_audio = false;
        static const QRegularExpression track(QStringLiteral(R"(^TRACK\s+\d+\s+Mode\s+(\S+):)"));
        static const QRegularExpression zeit(QStringLiteral(R"(^\s*(START|END)\s+\d+:\d+:\d+\(\s*(\d+)\))"));
        for (const QString& zeile : aus.split(u'\n')) {
            if (const auto m = track.match(zeile); m.hasMatch())
                ist_audio = m.captured(1) == u"AUDIO";
            else if (const auto z = zeit.match(zeile); z.hasMatch()) {
                if (z.captured(1) == u"START" && ist_audio)
                    audio_starts.append(z.captured(2).toLongLong());
                else if (z.captured(1) == u"END")
                    ende = z.captured(2).toLongLong();
            }
        }
        QVERIFY2(!audio_starts.isEmpty(), qPrintable(aus));
        QCOMPARE(audio_starts, a.inhalt.starts);
        QCOMPARE(ende, a.inhalt.leadout);
    }

    // The audio after a data track of 2048-byte sectors in the same file is
    // read from its own bytes; the data sectors read as silence.
    void mixed_2048_read()
    {
        QTemporaryDir dir;
        const QByteArray audio = ton(ton_hz[0], 10);
        const QString cue = schreiben(dir,
                                      "FILE disc.bin BINARY\nTRACK 01 MODE1/2048\nINDEX 01 00:00:00\n"
                                      "TRACK 02 AUDIO\nINDEX 01 00:00:20\n",
                                      {{"disc.bin", QByteArray(20 * 2048, '\x5a') + audio}});
        const Cd_Abbild a = Cd_Abbild_lesen(cue);
        QCOMPARE(a.problem, QString());
        QCOMPARE(a.inhalt, testhilfen::Testdisc({20}, 30));
        QByteArray gelesen(int(30 * Cd_Sektor_Bytes), 'x');
        QCOMPARE(Cd_Abbild_Quelle(a)->lesen(0, 30, gelesen.data()), 30);
        QCOMPARE(gelesen.left(int(20 * Cd_Sektor_Bytes)), QByteArray(int(20 * Cd_Sektor_Bytes), '\0'));
        QVERIFY(gelesen.mid(int(20 * Cd_Sektor_Bytes)) == audio);
    }

    // The disc's own TITLE and PERFORMER, before its first track; a track's
    // PERFORMER is not the disc's.
    void cd_text_of_the_disc()
    {
        QTemporaryDir dir;
        Abbild_Laufwerk lw(schreiben(dir,
                                     "REM GENRE Test\nPERFORMER \"Die Band\"\nTITLE \"Das Album\"\nFILE disc.bin BINARY\n"
                                     "TRACK 01 AUDIO\nTITLE \"Eins\"\nPERFORMER \"Gast\"\nINDEX 01 00:00:00\n",
                                     {{"disc.bin", sektoren(100)}}));
        QCOMPARE(lw.cd_text_disc().titel, QStringLiteral("Das Album"));
        QCOMPARE(lw.cd_text_disc().interpret, QStringLiteral("Die Band"));
        QCOMPARE(lw.cd_text_titel(), QStringList{"Eins"});
        Abbild_Laufwerk ohne(schreiben(dir, ein_bin, {{"disc.bin", sektoren(450)}}));
        QCOMPARE(ohne.cd_text_disc().titel, QString());
        QCOMPARE(ohne.cd_text_disc().interpret, QString());
    }

    // A mixed-mode disc asked to play from its very start begins at the
    // music: the data track before it is never heard.
    void mixed_heard()
    {
        testhilfen::Eigene_Senke senke(QStringLiteral("plmk_cd_test"));
        if (!senke.da())
            QSKIP("no sound server reachable (or no pactl)");
        Mithoerer ohr(senke.name);
        QVERIFY(ohr.da());
        QTemporaryDir dir;
        QByteArray daten(int(75 * Cd_Sektor_Bytes), Qt::Uninitialized);
        for (int i = 0; i < daten.size(); ++i)
            daten[i] = char((i * 7919) >> 3); // loud and no tone of the disc
        Abbild_Laufwerk lw(schreiben(dir,
                                     "FILE disc.bin BINARY\nTRACK 01 MODE1/2352\nINDEX 01 00:00:00\n"
                                     "TRACK 02 AUDIO\nINDEX 01 00:01:00\nTRACK 03 AUDIO\nINDEX 01 00:02:00\n",
                                     {{"disc.bin", daten + ton(ton_hz[1], 75) + ton(ton_hz[2], 75)}}));
        QCOMPARE(lw.inhalt(), testhilfen::Testdisc({75, 150}, 225));
        lw.abspielen(Cd_ms(0), -1);
        QTRY_COMPARE_WITH_TIMEOUT(lw.stand().modus, Cd_Modus::Gestoppt, 10000);
        QTest::qWait(400);
        QList<int> folge = ohr.folge();
        while (!folge.isEmpty() && folge.first() == 0)
            folge.removeFirst();
        QCOMPARE(folge, (QList<int>{660, 990, 0}));
    }

    // The CD audio line: levels kept before the stream starts are applied
    // to it (heard as the ratio of the channels), mute silences it, and a
    // mute set by another client (the desktop's volume control) is read back.
    void audio_line()
    {
        testhilfen::Eigene_Senke senke(QStringLiteral("plmk_cd_test"));
        if (!senke.da())
            QSKIP("no sound server reachable (or no pactl)");
        Cd_Mischer& linie = Pulse_Cd_Mischer();
        QVERIFY(linie.vorhanden());
        linie.pegel_setzen({40000, 30000});
        linie.stumm_setzen(false);
        QCOMPARE(linie.pegel(), (Cd_Pegel{40000, 30000}));

        Mithoerer ohr(senke.name);
        QTemporaryDir dir;
        Abbild_Laufwerk lw(schreiben(dir, ein_bin, {{"disc.bin", drei_toene()}}));
        lw.abspielen(lw.inhalt().start_ms(1), -1);
        QTRY_VERIFY_WITH_TIMEOUT(lw.stand().position_ms > lw.inhalt().start_ms(1) + 1000, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(cd_strom_index() >= 0, 5000);
        ohr.leeren();
        QTest::qWait(300);
        // The server's volume is cubic: (4/3)^3 between the channels.
        int links = 0, rechts = 0;
        for (const auto& f : ohr.fenster()) {
            links = std::max(links, f.links);
            rechts = std::max(rechts, f.rechts);
        }
        QVERIFY2(rechts > 0 && std::abs(double(links) / rechts - 64.0 / 27.0) < 0.25,
                 qPrintable(QStringLiteral("left %1, right %2").arg(links).arg(rechts)));

        linie.stumm_setzen(true);
        QTest::qWait(300);
        ohr.leeren();
        QTest::qWait(300);
        for (const auto& f : ohr.fenster())
            QCOMPARE(f.hz, 0);

        // The desktop unmutes it and turns it down: read back.
        const QString index = QString::number(cd_strom_index());
        QCOMPARE(QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("set-sink-input-mute"), index,
                                                             QStringLiteral("0")}),
                 0);
        QCOMPARE(QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("set-sink-input-volume"), index,
                                                             QStringLiteral("32768"), QStringLiteral("16384")}),
                 0);
        QTRY_VERIFY_WITH_TIMEOUT(!linie.stumm(), 3000);
        QTRY_COMPARE_WITH_TIMEOUT(linie.pegel(), (Cd_Pegel{32768, 16384}), 3000);
        lw.stop();
        linie.pegel_setzen({Cd_Mischer_Hoechstwert, Cd_Mischer_Hoechstwert});
    }
};

QTEST_MAIN(TstCdAbbild)
#include "tst_cd_abbild.moc"
