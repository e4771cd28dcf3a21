// The drive backend through libcdio on disc images that libcdio opens with
// its own image drivers, so the code real drives use runs without one: the
// table of contents and the disc identity against the image backend's for
// the same sheet, the disc's presence and the door, the device named by
// PLMK_CD_DEVICE, and the audio read by libcdio-paranoia against the bytes
// of the BIN file.

#include "cd_abbild.h"
#include "cd_geraet.h"
#include "cd_wiedergabe.h"
#include "cdlaufwerk.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

using namespace plmk::plattform;

namespace {

// Sectors of a sine tone, 16-bit stereo little-endian.
QByteArray ton(int hz, qint64 sektoren)
{
    QByteArray b(qsizetype(sektoren * Cd_Sektor_Bytes), '\0');
    const qint64 frames = sektoren * Cd_Sektor_Bytes / 4;
    for (qint64 i = 0; i < frames; ++i) {
        const auto v = qint16(std::lround(8000 * std::sin(2 * M_PI * hz * double(i) / 44100)));
        for (int k = 0; k < 2; ++k) {
            b[qsizetype(i * 4 + k * 2)] = char(v & 0xff);
            b[qsizetype(i * 4 + k * 2 + 1)] = char((v >> 8) & 0xff);
        }
    }
    return b;
}

// Sectors of a data track: not audio, so a reader that mixes them up with
// the music is seen.
QByteArray daten(qint64 sektoren)
{
    QByteArray b(qsizetype(sektoren * Cd_Sektor_Bytes), '\0');
    for (qsizetype i = 0; i < b.size(); ++i)
        b[i] = char(0x5a ^ (i & 0xff));
    return b;
}

// Writes disc.cue and disc.bin into dir; answers the sheet's path.
QString schreiben(const QTemporaryDir& dir, const QByteArray& cue, const QByteArray& bin)
{
    QFile b(dir.filePath(QStringLiteral("disc.bin")));
    QFile c(dir.filePath(QStringLiteral("disc.cue")));
    if (!b.open(QIODevice::WriteOnly) || b.write(bin) != bin.size() || !c.open(QIODevice::WriteOnly)
        || c.write(cue) != cue.size())
        return {};
    return c.fileName();
}

// The backend answers from what its worker last found: waits (bounded) for
// the disc to be seen, or not.
bool warten_auf(Cdlaufwerk& lw, bool da)
{
    for (int i = 0; i < 100; ++i) {
        if (lw.medium_da() == da)
            return true;
        QTest::qWait(50);
    }
    return false;
}

// An NRG image as Nero writes one of an audio disc: the audio from the
// first track's two-second pregap on, then the chunks (the cue points, the
// disc-at-once table with each track's bytes in the file, the session, the
// medium) and the footer of version 2 (NER5, with the chunks' offset), all
// numbers big-endian.
QByteArray nrg(const QList<QByteArray>& titel)
{
    QByteArray b;
    const auto zahl = [&b](quint64 wert, int bytes) {
        for (int i = bytes - 1; i >= 0; --i)
            b.append(char((wert >> (8 * i)) & 0xff));
    };
    const auto bcd = [](int n) { return char((n / 10) << 4 | (n % 10)); };
    const auto chunk = [&b, &zahl](const char* id, qsizetype laenge) {
        b.append(id, 4);
        zahl(quint64(laenge), 4);
    };
    const qint64 pregap = 150 * Cd_Sektor_Bytes;
    b.append(QByteArray(qsizetype(pregap), '\0'));
    for (const QByteArray& t : titel)
        b.append(t);
    const qint64 chunks = b.size();

    // Cue points: the lead-in, index 0 and 1 of each track, the lead-out;
    // addresses are sectors from the first track's index 1.
    const auto punkt = [&b, &zahl](int track, int index, qint64 sektor) {
        b.append(char(0x01)); // audio
        b.append(track < 0 ? char(0xaa) : char(track));
        b.append(char(index));
        b.append('\0');
        zahl(quint64(quint32(qint32(sektor))), 4);
    };
    chunk("CUEX", (2 * titel.size() + 2) * 8);
    punkt(0, 0, -150);
    qint64 sektor = 0;
    for (int i = 0; i < titel.size(); ++i) {
        punkt(bcd(i + 1), 0, i == 0 ? -150 : sektor);
        punkt(bcd(i + 1), 1, sektor);
        sektor += titel[i].size() / Cd_Sektor_Bytes;
    }
    punkt(-1, 1, sektor);

    const qsizetype dao = 22 + titel.size() * 42;
    chunk("DAOX", dao);
    for (int i = 0; i < 4; ++i) // its own size once more, little-endian
        b.append(char((dao >> (8 * i)) & 0xff));
    b.append(QByteArray(13 + 3, '\0')); // no catalogue number
    b.append(char(1));
    b.append(char(titel.size()));
    qint64 ab = pregap;
    for (int i = 0; i < titel.size(); ++i) {
        b.append(QByteArray(12, '\0')); // no ISRC
        zahl(quint64(Cd_Sektor_Bytes), 2);
        zahl(0x0700, 2); // audio
        zahl(0x0001, 2);
        zahl(quint64(i == 0 ? 0 : ab), 8); // index 0
        zahl(quint64(ab), 8);                // index 1
        ab += titel[i].size();
        zahl(quint64(ab), 8); // end
    }
    chunk("SINF", 4);
    zahl(quint64(titel.size()), 4);
    chunk("MTYP", 4);
    zahl(1, 4);
    chunk("END!", 0);
    b.append("NER5", 4);
    zahl(quint64(chunks), 8);
    return b;
}

// Runs the read in a thread of its own and waits for it a bounded time: a
// reader that never comes back fails the test instead of hanging it (the
// thread is then left to the end of the process).
struct Lesung {
    std::atomic<bool> fertig{false};
    std::atomic<int> gelesen{-1};
    QByteArray puffer;
};
std::shared_ptr<Lesung> lesen_begrenzt(std::shared_ptr<Cd_Audioquelle> quelle, qint64 ab, int n,
                                       std::chrono::milliseconds frist)
{
    auto l = std::make_shared<Lesung>();
    l->puffer = QByteArray(qsizetype(n * Cd_Sektor_Bytes), '\x77');
    std::thread([l, quelle, ab, n] {
        int summe = 0;
        while (summe < n) {
            const int k = std::min(25, n - summe);
            const int r = quelle->lesen(ab + summe, k, l->puffer.data() + summe * Cd_Sektor_Bytes);
            summe += r;
            if (r < k)
                break;
        }
        l->gelesen = summe;
        l->fertig = true;
    }).detach();
    const auto ende = std::chrono::steady_clock::now() + frist;
    while (!l->fertig && std::chrono::steady_clock::now() < ende)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return l;
}

} // namespace

class TstCdCdio : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qunsetenv("PLMK_CD_IMAGE"); }

    // The same sheet through libcdio's image driver and the image backend:
    // the same table, the same identity; the audio libcdio-paranoia reads
    // is the BIN file's (from each audio track's start to the lead-out).
    void contents_and_audio_data()
    {
        QTest::addColumn<QByteArray>("cue");
        QTest::addColumn<QByteArray>("bin");
        QTest::addColumn<QList<qint64>>("starts");
        QTest::addColumn<qint64>("leadout");
        // Where the audio starts in the file (after a data track).
        QTest::addColumn<qint64>("audio_ab");

        QTest::newRow("three tones in one BIN")
            << QByteArray("FILE \"disc.bin\" BINARY\n"
                          "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                          "  TRACK 02 AUDIO\n    INDEX 01 00:02:00\n"
                          "  TRACK 03 AUDIO\n    INDEX 01 00:04:00\n")
            << ton(440, 150) + ton(660, 150) + ton(990, 150) << QList<qint64>{0, 150, 300} << qint64(450)
            << qint64(0);
        QTest::newRow("pregaps in the file (INDEX 00): tracks start at INDEX 01")
            << QByteArray("FILE \"disc.bin\" BINARY\n"
                          "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                          "  TRACK 02 AUDIO\n    INDEX 00 00:02:00\n    INDEX 01 00:03:00\n"
                          "  TRACK 03 AUDIO\n    INDEX 00 00:05:00\n    INDEX 01 00:05:37\n")
            << ton(440, 150) + QByteArray(75 * Cd_Sektor_Bytes, '\0') + ton(660, 150)
                   + QByteArray(37 * Cd_Sektor_Bytes, '\0') + ton(990, 113)
            << QList<qint64>{0, 225, 412} << qint64(525) << qint64(0);
        QTest::newRow("mixed mode: data track 1, then the music after its pregap")
            << QByteArray("FILE \"disc.bin\" BINARY\n"
                          "  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n"
                          "  TRACK 02 AUDIO\n    INDEX 00 00:04:00\n    INDEX 01 00:06:00\n"
                          "  TRACK 03 AUDIO\n    INDEX 01 00:08:00\n")
            << daten(300) + QByteArray(150 * Cd_Sektor_Bytes, '\0') + ton(660, 150) + ton(990, 150)
            << QList<qint64>{450, 600} << qint64(750) << qint64(450);
    }
    void contents_and_audio()
    {
        QFETCH(QByteArray, cue);
        QFETCH(QByteArray, bin);
        QFETCH(QList<qint64>, starts);
        QFETCH(qint64, leadout);
        QFETCH(qint64, audio_ab);
        QTemporaryDir dir;
        const QString pfad = schreiben(dir, cue, bin);
        QVERIFY(!pfad.isEmpty());

        Abbild_Laufwerk abbild(pfad);
        QCOMPARE(abbild.inhalt().starts, starts);
        QCOMPARE(abbild.inhalt().leadout, leadout);

        const auto lw = Cd_Geraet_oeffnen(QFile::encodeName(pfad));
        QVERIFY(warten_auf(*lw, true));
        QCOMPARE(lw->inhalt(), abbild.inhalt());
        QCOMPARE(Cd_DiscID(lw->inhalt()), Cd_DiscID(abbild.inhalt()));
        QCOMPARE(lw->stand().modus, Cd_Modus::Gestoppt);
        QCOMPARE(lw->stand().titel, 1);

        // The reader, sector by sector as the playback core asks, and once
        // out of order (a seek).
        const auto quelle = Cd_Geraet_Quelle(QFile::encodeName(pfad));
        const qint64 zahl = leadout - starts.first();
        QByteArray gelesen(qsizetype(zahl * Cd_Sektor_Bytes), '\0');
        for (qint64 s = 0; s < zahl; s += 25) {
            const int n = int(std::min<qint64>(25, zahl - s));
            QCOMPARE(quelle->lesen(starts.first() + s, n, gelesen.data() + s * Cd_Sektor_Bytes), n);
        }
        QVERIFY(gelesen == bin.mid(qsizetype(audio_ab * Cd_Sektor_Bytes)));
        QByteArray sprung(qsizetype(10 * Cd_Sektor_Bytes), '\0');
        QCOMPARE(quelle->lesen(starts.last(), 10, sprung.data()), 10);
        QVERIFY(sprung == bin.mid(qsizetype((starts.last() - starts.first() + audio_ab) * Cd_Sektor_Bytes),
                                  sprung.size()));
    }

    // A cdrdao TOC file with CD-Text blocks, opened by libcdio's cdrdao
    // driver: the table and identity of the same disc as a CUE sheet, the
    // titles of the disc and of its tracks, and the audio.
    void cdrdao_toc()
    {
        QTemporaryDir dir;
        const QByteArray bin = ton(440, 150) + ton(660, 150) + ton(990, 150);
        const QString cue = schreiben(dir,
                                      "FILE \"disc.bin\" BINARY\n"
                                      "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                      "  TRACK 02 AUDIO\n    INDEX 01 00:02:00\n"
                                      "  TRACK 03 AUDIO\n    INDEX 01 00:04:00\n",
                                      bin);
        QVERIFY(!cue.isEmpty());
        QFile toc(dir.filePath(QStringLiteral("disc.toc")));
        QVERIFY(toc.open(QIODevice::WriteOnly));
        // libcdio finds a TOC's files from the working folder, not the
        // TOC's own, so the path is written whole; and it reads one item a
        // line (the layout cdrdao writes).
        const QByteArray bin_pfad = QFile::encodeName(dir.filePath(QStringLiteral("disc.bin")));
        const auto titel = [](const QByteArray& t) {
            return "CD_TEXT {\n  LANGUAGE 0 {\n    TITLE \"" + t + "\"\n  }\n}\n";
        };
        toc.write("CD_DA\n"
                  "CD_TEXT {\n  LANGUAGE_MAP { 0 : EN }\n  LANGUAGE 0 {\n"
                  "    TITLE \"Dreiklang\"\n    PERFORMER \"Stimmgabel\"\n  }\n}\n"
                  "TRACK AUDIO\n" + titel("Erster") + "FILE \"" + bin_pfad + "\" 0 00:02:00\n"
                  "TRACK AUDIO\nFILE \"" + bin_pfad + "\" 00:02:00 00:02:00\n"
                  "TRACK AUDIO\n" + titel("Dritter") + "FILE \"" + bin_pfad + "\" 00:04:00 00:02:00\n");
        toc.close();

        Abbild_Laufwerk abbild(cue);
        const auto lw = Cd_Geraet_oeffnen(QFile::encodeName(toc.fileName()));
        QVERIFY(warten_auf(*lw, true));
        QCOMPARE(lw->inhalt(), abbild.inhalt());
        QCOMPARE(Cd_DiscID(lw->inhalt()), Cd_DiscID(abbild.inhalt()));
        QCOMPARE(lw->cd_text_titel(),
                 (QStringList{QStringLiteral("Erster"), QString(), QStringLiteral("Dritter")}));
        QCOMPARE(lw->cd_text_disc().titel, QStringLiteral("Dreiklang"));
        QCOMPARE(lw->cd_text_disc().interpret, QStringLiteral("Stimmgabel"));

        QByteArray gelesen(qsizetype(450 * Cd_Sektor_Bytes), '\0');
        QCOMPARE(Cd_Geraet_Quelle(QFile::encodeName(toc.fileName()))->lesen(0, 450, gelesen.data()), 450);
        QVERIFY(gelesen == bin);
    }

    // An NRG image of three tracks through libcdio's NRG driver: the table
    // and identity of the same disc as a CUE sheet, and the audio.
    void nrg_image()
    {
        QTemporaryDir dir;
        const QList<QByteArray> titel{ton(440, 150), ton(660, 225), ton(990, 113)};
        const QByteArray bin = titel[0] + titel[1] + titel[2];
        const QString cue = schreiben(dir,
                                      "FILE \"disc.bin\" BINARY\n"
                                      "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                      "  TRACK 02 AUDIO\n    INDEX 01 00:02:00\n"
                                      "  TRACK 03 AUDIO\n    INDEX 01 00:05:00\n",
                                      bin);
        QVERIFY(!cue.isEmpty());
        QFile f(dir.filePath(QStringLiteral("disc.nrg")));
        const QByteArray bild = nrg(titel);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bild) == bild.size());
        f.close();

        Abbild_Laufwerk abbild(cue);
        QCOMPARE(abbild.inhalt(), (Cd_Inhalt{{0, 150, 375}, 488}));
        const auto lw = Cd_Geraet_oeffnen(QFile::encodeName(f.fileName()));
        QVERIFY(warten_auf(*lw, true));
        QCOMPARE(lw->inhalt(), abbild.inhalt());
        QCOMPARE(Cd_DiscID(lw->inhalt()), Cd_DiscID(abbild.inhalt()));

        const auto l = lesen_begrenzt(Cd_Geraet_Quelle(QFile::encodeName(f.fileName())), 0, 488,
                                      std::chrono::seconds(20));
        QVERIFY2(l->fertig, "the reader did not come back");
        QCOMPARE(l->gelesen.load(), 488);
        QVERIFY(l->puffer == bin);
    }

    // A read speed asked for: libcdio's image drivers cannot set one, and
    // the backend plays and reads on all the same, without a wait.
    void speed_on_an_image()
    {
        QTemporaryDir dir;
        const QByteArray bin = ton(440, 150) + ton(660, 150);
        const QString pfad = schreiben(dir,
                                       "FILE \"disc.bin\" BINARY\n"
                                       "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                       "  TRACK 02 AUDIO\n    INDEX 01 00:02:00\n",
                                       bin);
        QVERIFY(!pfad.isEmpty());
        const auto lw = Cd_Geraet_oeffnen(QFile::encodeName(pfad));
        QElapsedTimer uhr;
        uhr.start();
        lw->lesegeschwindigkeit(4);
        QVERIFY(warten_auf(*lw, true));
        lw->lesegeschwindigkeit(4);
        lw->abspielen(lw->inhalt().start_ms(2), -1);
        lw->lesegeschwindigkeit(2); // while playing
        QVERIFY2(uhr.elapsed() < 3000, qPrintable(QString::number(uhr.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(lw->stand().position_ms > lw->inhalt().start_ms(2) + 300, 5000);
        QCOMPARE(lw->inhalt(), (Cd_Inhalt{{0, 150}, 300}));
        lw->stop();

        const auto l = lesen_begrenzt(Cd_Geraet_Quelle(QFile::encodeName(pfad), 4), 0, 300, std::chrono::seconds(20));
        QVERIFY2(l->fertig, "the reader did not come back");
        QCOMPARE(l->gelesen.load(), 300);
        QVERIFY(l->puffer == bin);
    }

    // A disc that cannot be read from some point on (a TOC whose BIN is cut
    // short): what can be read comes back, and reading where nothing can be
    // read ends at once instead of retrying for ever.
    void unreadable_part_data()
    {
        QTest::addColumn<qint64>("ab");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<int>("mindestens"); // sectors of the music that must come back
        QTest::newRow("from the start across the cut") << qint64(0) << 450 << 300;
        QTest::newRow("shortly before the cut") << qint64(280) << 170 << 20;
        QTest::newRow("a seek past the cut") << qint64(310) << 100 << 0;
        QTest::newRow("a seek right to the cut") << qint64(300) << 150 << 0;
    }
    void unreadable_part()
    {
        QFETCH(qint64, ab);
        QFETCH(int, zahl);
        QFETCH(int, mindestens);
        QTemporaryDir dir;
        const QByteArray ganz = ton(440, 150) + ton(660, 150) + ton(990, 150);
        QFile bin(dir.filePath(QStringLiteral("disc.bin")));
        QVERIFY(bin.open(QIODevice::WriteOnly));
        QVERIFY(bin.write(ganz.left(qsizetype(300 * Cd_Sektor_Bytes))) == 300 * Cd_Sektor_Bytes);
        bin.close();
        QFile toc(dir.filePath(QStringLiteral("disc.toc")));
        QVERIFY(toc.open(QIODevice::WriteOnly));
        const QByteArray b = QFile::encodeName(bin.fileName());
        toc.write("CD_DA\nTRACK AUDIO\nFILE \"" + b + "\" 0 00:02:00\n"
                  "TRACK AUDIO\nFILE \"" + b + "\" 00:02:00 00:02:00\n"
                  "TRACK AUDIO\nFILE \"" + b + "\" 00:04:00 00:02:00\n");
        toc.close();
        const auto lw = Cd_Geraet_oeffnen(QFile::encodeName(toc.fileName()));
        QVERIFY(warten_auf(*lw, true));
        QCOMPARE(lw->inhalt(), (Cd_Inhalt{{0, 150, 300}, 450}));

        QElapsedTimer uhr;
        uhr.start();
        const auto l = lesen_begrenzt(Cd_Geraet_Quelle(QFile::encodeName(toc.fileName())), ab, zahl,
                                      std::chrono::seconds(20));
        QVERIFY2(l->fertig, "the reader retried for ever");
        QVERIFY2(uhr.elapsed() < 10000, qPrintable(QString::number(uhr.elapsed())));
        const int gelesen = l->gelesen.load();
        QVERIFY2(gelesen >= mindestens && gelesen <= zahl, qPrintable(QString::number(gelesen)));
        // What is read of the music is the music; past the cut, silence.
        const qsizetype lesbar = qsizetype(std::min<qint64>(gelesen, std::max<qint64>(0, 300 - ab)) * Cd_Sektor_Bytes);
        const QByteArray soll = ganz.mid(qsizetype(ab * Cd_Sektor_Bytes), lesbar);
        qsizetype erster = 0;
        while (erster < lesbar && l->puffer.at(erster) == soll.at(erster))
            ++erster;
        QVERIFY2(erster == lesbar, qPrintable(QStringLiteral("sector %1 of %2 differs").arg(ab + erster / Cd_Sektor_Bytes).arg(gelesen)));
        const qsizetype rest = qsizetype(gelesen * Cd_Sektor_Bytes) - lesbar;
        QVERIFY(rest <= 0 || l->puffer.mid(lesbar, rest) == QByteArray(rest, '\0'));
    }

    // No image, or its door opened: no disc; the door closed on another
    // sheet: the other disc.
    void medium_and_door()
    {
        const auto keins = Cd_Geraet_oeffnen("/nonexistent/disc.cue");
        QTest::qWait(300);
        QVERIFY(!keins->medium_da());
        QCOMPARE(keins->inhalt(), Cd_Inhalt{});
        QCOMPARE(keins->stand().modus, Cd_Modus::Kein_Medium);

        QTemporaryDir dir;
        const QByteArray zwei = "FILE \"disc.bin\" BINARY\n"
                                "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                "  TRACK 02 AUDIO\n    INDEX 01 00:02:00\n";
        const QString pfad = schreiben(dir, zwei, ton(440, 150) + ton(660, 150));
        QVERIFY(!pfad.isEmpty());
        const auto lw = Cd_Geraet_oeffnen(QFile::encodeName(pfad));
        QVERIFY(warten_auf(*lw, true));
        QCOMPARE(lw->inhalt().titelzahl(), 2);

        lw->tuer_oeffnen();
        QVERIFY(!lw->medium_da());
        QCOMPARE(lw->stand().modus, Cd_Modus::Tuer_offen);
        // The image is still there: the door stays open all the same, past
        // the worker's next looks.
        for (int i = 0; i < 40; ++i) {
            QVERIFY(!lw->medium_da());
            QCOMPARE(lw->stand().modus, Cd_Modus::Tuer_offen);
            QTest::qWait(50);
        }

        const QByteArray drei = zwei + "  TRACK 03 AUDIO\n    INDEX 01 00:04:00\n";
        QVERIFY(!schreiben(dir, drei, ton(440, 150) + ton(660, 150) + ton(990, 150)).isEmpty());
        lw->tuer_schliessen();
        QVERIFY(warten_auf(*lw, true));
        Abbild_Laufwerk abbild(pfad);
        QTRY_COMPARE_WITH_TIMEOUT(lw->inhalt(), abbild.inhalt(), 5000);
        QCOMPARE(lw->inhalt().titelzahl(), 3);
    }

    // PLMK_CD_DEVICE puts the backend on the named image; PLMK_CD_IMAGE
    // still takes the image backend.
    void device_named()
    {
        QTemporaryDir dir;
        const QString pfad = schreiben(dir,
                                       "FILE \"disc.bin\" BINARY\n"
                                       "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                       "  TRACK 02 AUDIO\n    INDEX 01 00:02:00\n",
                                       ton(440, 150) + ton(660, 150));
        QVERIFY(!pfad.isEmpty());
        qputenv("PLMK_CD_DEVICE", QFile::encodeName(pfad));
        Cdlaufwerk& lw = Programm_Cdlaufwerk();
        QVERIFY(Cd_Abbild_pfad().isEmpty());
        QVERIFY(warten_auf(lw, true));
        QCOMPARE(lw.inhalt(), (Cd_Inhalt{{0, 150}, 300}));

        qputenv("PLMK_CD_IMAGE", QFile::encodeName(pfad));
        QCOMPARE(Cd_Abbild_pfad(), pfad);
        QVERIFY(&Programm_Cdlaufwerk() != &lw);
        qunsetenv("PLMK_CD_IMAGE");
        QCOMPARE(&Programm_Cdlaufwerk(), &lw);
    }
};

QTEST_GUILESS_MAIN(TstCdCdio)
#include "tst_cd_cdio.moc"
