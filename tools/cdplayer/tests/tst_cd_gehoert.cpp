// The whole CD player by ear: its panel with its own timers, on a disc image
// of three tones made here, played by the image drive (or by the drive
// backend through libcdio, which reads the same sheet with its own image
// driver) through the sound server into a null sink of the test's own. Each
// case clicks the panel and checks which tones reach the sink, in which
// order, and where the drive is.

#include "Tool_CD_Player.h"
#include "cd_abbild.h"
#include "cd_geraet.h"
#include "cd_wiedergabe.h"
#include "cd_fall.h"
#include "fake_cdlaufwerk.h"
#include "fake_cd_mischer.h"
#include "fensterhilfen.h"
#include "fenstertest.h"
#include "pulse_mitschnitt.h"
#include "tonfolge.h"

#include "Mod_Variablen.h"
#include "pfade.h"

#include <QAction>
#include <QLabel>
#include <QMutex>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace plmk;
using namespace plmk::testhilfen;

namespace {

constexpr int toene[] = {440, 660, 990};
// Four seconds a track: longer than the shortest intro (3.5 s), short enough
// for a quick test.
constexpr qint64 titel_sektoren = 300;

// Sectors of a sine tone, 16-bit stereo.
QByteArray ton(int hz, qint64 sektoren)
{
    QByteArray b;
    for (qint64 i = 0; i < sektoren * plattform::Cd_Sektor_Bytes / 4; ++i) {
        const auto s = qint16(std::lround(8000.0 * std::sin(2 * M_PI * hz * double(i) / 44100.0)));
        const char zwei[] = {char(s & 0xff), char((s >> 8) & 0xff)};
        b.append(zwei, 2).append(zwei, 2);
    }
    return b;
}

QString schreiben(const QTemporaryDir& dir, const QByteArray& cue, const QByteArray& bin)
{
    QFile b(dir.filePath(QStringLiteral("disc.bin")));
    QFile c(dir.filePath(QStringLiteral("disc.cue")));
    if (!b.open(QIODevice::WriteOnly) || !c.open(QIODevice::WriteOnly))
        return {};
    b.write(bin);
    c.write(cue);
    return c.fileName();
}

QString drei_toene(const QTemporaryDir& dir)
{
    QByteArray bin;
    for (int hz : toene)
        bin += ton(hz, titel_sektoren);
    return schreiben(dir,
                     "FILE \"disc.bin\" BINARY\n"
                     "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                     "  TRACK 02 AUDIO\n    INDEX 01 00:04:00\n"
                     "  TRACK 03 AUDIO\n    INDEX 01 00:08:00\n",
                     bin);
}

// Three tones of 3.4, 3.2 and 3.0 s in one BIN, each a whole number of
// periods from phase 0: where one track runs into the next the wave goes on
// without a step.
constexpr qint64 nahtlos_sektoren[] = {255, 240, 225};

QString drei_toene_nahtlos(const QTemporaryDir& dir)
{
    QByteArray bin;
    for (int i = 0; i < 3; ++i)
        bin += ton(toene[i], nahtlos_sektoren[i]);
    return schreiben(dir,
                     "FILE \"disc.bin\" BINARY\n"
                     "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                     "  TRACK 02 AUDIO\n    INDEX 01 00:03:30\n"
                     "  TRACK 03 AUDIO\n    INDEX 01 00:06:45\n",
                     bin);
}

// One track in a file of its own. Track 1 lasts 6 s: longer than the
// player reads ahead (4 s), so track 2's file is not read yet when a case
// takes it away while track 1 plays.
constexpr qint64 dateien_sektoren[] = {450, titel_sektoren, titel_sektoren};

QString drei_toene_drei_dateien(const QTemporaryDir& dir)
{
    QByteArray cue;
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "t" + QByteArray::number(i + 1) + ".bin";
        QFile f(dir.filePath(QString::fromLatin1(name)));
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(ton(toene[i], dateien_sektoren[i]));
        cue += "FILE \"" + name + "\" BINARY\n  TRACK 0" + QByteArray::number(i + 1) + " AUDIO\n    INDEX 01 00:00:00\n";
    }
    QFile c(dir.filePath(QStringLiteral("disc.cue")));
    if (!c.open(QIODevice::WriteOnly))
        return {};
    c.write(cue);
    return c.fileName();
}

// A run of one tone in a recording, to the sample: from its first rising
// zero crossing to one period after its last.
struct Lauf {
    int hz = 0;
    qsizetype von = 0;
    qsizetype bis = 0;
    double sekunden() const { return double(bis - von) / Pulse_Mitschnitt::Abtastrate; }
};

// The runs of the tones in the recording's left channel, and the breaks
// between its first and its last crossing: a stretch between two crossings
// that is neither a period of a tone nor the seam of two (silence, a step,
// a jump back), each as its sample.
struct Runs {
    QList<Lauf> laeufe;
    QList<qsizetype> brueche;
};

Runs laeufe_von(const QVector<qint16>& proben)
{
    QList<qsizetype> null;
    const qsizetype frames = Pulse_Mitschnitt::Frames(proben);
    for (qsizetype i = 1; i < frames; ++i)
        if (proben[2 * (i - 1)] < 0 && proben[2 * i] >= 0)
            null.append(i);
    const auto ton_von = [](qsizetype abstand) {
        for (int hz : toene)
            if (std::abs(double(Pulse_Mitschnitt::Abtastrate) / double(abstand) - hz) < hz * 0.05)
                return hz;
        return 0;
    };
    Runs r;
    int fremd = 0; // unclassified stretches in a row
    for (int k = 1; k < null.size(); ++k) {
        const int hz = ton_von(null[k] - null[k - 1]);
        if (hz == 0) {
            // One odd stretch is the seam where two tones meet; two in a row,
            // or one longer than the lowest tone's period, is a break.
            if (++fremd > 1 || null[k] - null[k - 1] > Pulse_Mitschnitt::Abtastrate / toene[0] + 2)
                r.brueche.append(null[k - 1]);
            continue;
        }
        fremd = 0;
        if (!r.laeufe.isEmpty() && r.laeufe.last().hz == hz)
            r.laeufe.last().bis = null[k];
        else
            r.laeufe.append({hz, null[k - 1], null[k]});
    }
    for (Lauf& l : r.laeufe)
        l.bis += Pulse_Mitschnitt::Abtastrate / l.hz; // the last period
    return r;
}

// Messages of the program to its log (also from the playback thread), for
// a case to count.
QMutex meldungen_sperre;
QStringList meldungen_liste;
QStringList meldungen()
{
    QMutexLocker l(&meldungen_sperre);
    return meldungen_liste;
}
QtMessageHandler vorheriger = nullptr;
void melden(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
{
    {
        QMutexLocker l(&meldungen_sperre);
        meldungen_liste.append(text);
    }
    if (vorheriger)
        vorheriger(typ, kontext, text);
}

// The tones in the order heard, silence left out (the cases ask for it
// where it belongs), repeats merged.
QList<int> toene_gehoert(const Tonfolge& ohr)
{
    QList<int> f;
    for (int hz : ohr.folge())
        if (hz != 0 && (f.isEmpty() || f.last() != hz))
            f.append(hz);
    return f;
}

// The machine kept busy: a child process spinning on each core, at normal
// priority, for as long as this lives (and no longer than the test).
class Last {
public:
    Last()
    {
        const long kerne = std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
        for (long i = 0; i < kerne; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                for (;;)
                    asm volatile(""); // not optimised away
            }
            if (pid > 0)
                m_kinder.append(pid);
        }
    }
    ~Last()
    {
        for (pid_t pid : m_kinder)
            kill(pid, SIGKILL);
        for (pid_t pid : m_kinder)
            waitpid(pid, nullptr, 0);
    }
    Last(const Last&) = delete;
    Last& operator=(const Last&) = delete;
    qsizetype zahl() const { return m_kinder.size(); }

private:
    QList<pid_t> m_kinder;
};

} // namespace

class TstCdGehoert : public QObject {
    Q_OBJECT

    std::unique_ptr<Eigene_Senke> m_senke;
    std::unique_ptr<Tonfolge> m_ohr;
    std::unique_ptr<Cd_Fall> m_fall;
    plattform::Cdlaufwerk* m_lw = nullptr;

    QPushButton* knopf(Tool_CD_Player* p, const QString& name)
    {
        auto* k = p->container()->findChild<QPushButton*>(name);
        if (!k)
            qFatal("no button %s", qPrintable(name));
        return k;
    }

    // The panel shown and switched on, the disc read.
    Tool_CD_Player* panel_an(int tracks)
    {
        auto* p = new Tool_CD_Player;
        p->container()->setParent(nullptr);
        p->container()->show();
        p->aktivieren();
        knopf(p, QStringLiteral("cmdAn"))->click();
        p->Timer_CD_Player_Timer(); // the disc watch's first tick, not waited for
        if (p->logik().iTracks != tracks)
            qWarning("the disc has %d tracks", p->logik().iTracks);
        return p;
    }

    // The drive's position in the track, ms.
    qint64 im_titel(Tool_CD_Player* p, int track) { return m_lw->stand().position_ms - p->logik().lStart(track); }

private:
    // The disc of three tones without gaps, in the drive named by the row:
    // "libcdio" (which reads disc.bin beside disc.cue, the table read by its
    // worker in the background) or the image backend.
    bool nahtlose_scheibe_einlegen(const QString& laufwerk)
    {
        const QString cue = drei_toene_nahtlos(m_fall->ordner());
        if (laufwerk == u"libcdio") {
            m_lw = &m_fall->laufwerk_einsetzen(plattform::Cd_Geraet_oeffnen(QFile::encodeName(cue)));
            QDeadlineTimer frist(5000);
            while (!m_lw->medium_da() && !frist.hasExpired())
                QTest::qWait(20);
            return m_lw->medium_da();
        }
        m_lw = &m_fall->laufwerk_einsetzen(std::make_unique<plattform::Abbild_Laufwerk>(cue));
        return true;
    }

private slots:
    void initTestCase()
    {
        Fenstertest::anfang();
        m_senke = std::make_unique<Eigene_Senke>(QStringLiteral("plmk_cd_player_test"));
        if (!m_senke->da())
            QSKIP("no sound server reachable (or no pactl): nothing to listen to");
        m_ohr = std::make_unique<Tonfolge>(m_senke->name, QList<int>{toene[0], toene[1], toene[2]});
        QVERIFY(m_ohr->da());
    }

    void cleanupTestCase()
    {
        m_ohr.reset();
        m_senke.reset();
    }

    void init()
    {
        Fenstertest::fall_anfang();
        m_fall = std::make_unique<Cd_Fall>(QStringLiteral("data"));
        QVERIFY(m_fall->ordner().isValid());
        m_lw = &m_fall->laufwerk_einsetzen(std::make_unique<plattform::Abbild_Laufwerk>(drei_toene(m_fall->ordner())));
    }

    void cleanup()
    {
        const bool leer = Fenstertest::fall_ende();
        m_fall.reset();
        m_lw = nullptr;
        QVERIFY2(leer, "a window was left open");
    }

    // Each row: the steps, then the tones heard in order (silence is asked
    // for by a step). Steps: a button's or a menu entry's name clicks it;
    //   hoeren HZ      the tone reaches the sink
    //   stille         silence reaches it
    //   titel N        the drive plays track N and the player knows it
    //   anfang N       the drive is within 0.4 s of track N's start
    //   merken         remembers the position
    //   versatz MS     the position is MS (up to 0.3 s more) from the one remembered
    //   steht          the position does not move
    //   schnitt N      track N is left before its end, after the intro (3.5 s)
    //   wiederholt N   track N starts again from its beginning
    //   gestoppt       the player stopped by itself, no playlist place
    //   zufall X ...   the random source gives X, ... over and over
    //   programm N ... the program is the tracks N ..., in this order
    //   keine_disc     the display shows the no-disc state
    //   disc           the disc is read again
    void heard_data()
    {
        QTest::addColumn<QString>("schritte");
        QTest::addColumn<QList<int>>("gehoert");
        // The position moves with what is heard: on a busy machine the
        // server may fall behind the wall clock by a few tens of ms.
        QTest::newRow("play") << "cmdPlay, hoeren 440, titel 1, merken, hoeren 440, versatz 100"
                              << QList<int>{440};
        QTest::newRow("pause and resume where it stood")
            << "cmdPlay, hoeren 440, cmdPause, stille, steht, merken, cmdPlay, versatz 0, hoeren 440, titel 1"
            << QList<int>{440};
        QTest::newRow("next") << "cmdPlay, hoeren 440, cmdNext, hoeren 660, titel 2, anfang 2" << QList<int>{440, 660};
        QTest::newRow("previous") << "cmd3, hoeren 990, cmdPrev, hoeren 660, titel 2, anfang 2"
                                  << QList<int>{990, 660};
        QTest::newRow("previous on the first track wraps to the last")
            << "cmdPlay, hoeren 440, cmdPrev, hoeren 990, titel 3" << QList<int>{440, 990};
        QTest::newRow("fast forward 3 s, rewind 3 s, rewind in the first 3 s restarts")
            << "cmdPlay, hoeren 440, merken, cmdFwd, versatz 3000, hoeren 440, merken, cmdRew, versatz -3000, "
               "cmdRew, anfang 1, hoeren 440"
            << QList<int>{440};
        QTest::newRow("fast forward in the last 3 s goes to the next track")
            << "cmdPlay, hoeren 440, cmdFwd, cmdFwd, titel 2, anfang 2, hoeren 660" << QList<int>{440, 660};
        QTest::newRow("repeat off: the last track ends playing")
            << "cmd3, cmdFwd, hoeren 990, stille, gestoppt" << QList<int>{990};
        QTest::newRow("intro of 3 s moves on after 3.5 s")
            << "mnuCD_Player_cmd_Intro_3_Sekunden, cmd2, hoeren 660, schnitt 2, titel 3, anfang 3, hoeren 990"
            << QList<int>{660, 990};
        QTest::newRow("repeat one plays the track again")
            << "cmdRepeat, cmd3, cmdFwd, hoeren 990, wiederholt 3, hoeren 990" << QList<int>{990};
        QTest::newRow("repeat all wraps from the last track to the first")
            << "cmdRepeat, cmdRepeat, cmd3, cmdFwd, hoeren 990, titel 1, hoeren 440" << QList<int>{990, 440};
        QTest::newRow("shuffle in the order of the random source")
            << "zufall 0.7 0.1 0.4, cmdShuffle, cmdPlay, hoeren 990, cmdNext, hoeren 440, cmdNext, hoeren 660, "
               "cmdNext, stille, gestoppt"
            << QList<int>{990, 440, 660};
        QTest::newRow("program order")
            << "programm 3 1, mnuCD_Player_cmd_Program_an, cmdPlay, hoeren 990, titel 3, cmdNext, hoeren 440, "
               "titel 1, cmdNext, stille, gestoppt"
            << QList<int>{990, 440};
        QTest::newRow("eject shows no disc, closing reads it again")
            << "cmdPlay, hoeren 440, cmdEject, stille, keine_disc, cmdClose, disc, cmdPlay, hoeren 440"
            << QList<int>{440};
    }
    void heard()
    {
        QFETCH(QString, schritte);
        QFETCH(QList<int>, gehoert);

        auto* p = new Tool_CD_Player;
        p->container()->setParent(nullptr);
        p->container()->show();
        p->aktivieren();
        CD_Player_Logik& l = p->logik();
        knopf(p, QStringLiteral("cmdAn"))->click();
        p->Timer_CD_Player_Timer(); // the disc watch's first tick, not waited for
        QCOMPARE(l.iTracks, 3);
        m_ohr->leeren();

        qint64 gemerkt = 0;
        for (const QString& schritt : schritte.split(QStringLiteral(", "))) {
            const QStringList w = schritt.split(u' ');
            const QString& was = w[0];
            const int n = w.value(1).toInt();
            if (was.startsWith(u"cmd")) {
                QVERIFY2(knopf(p, was)->isEnabled(), qPrintable(schritt));
                knopf(p, was)->click();
            } else if (was.startsWith(u"mnu")) {
                auto* a = p->findChild<QAction*>(was);
                QVERIFY2(a && a->isEnabled(), qPrintable(schritt));
                a->trigger();
            } else if (was == u"hoeren" || was == u"stille") {
                const int hz = was == u"stille" ? 0 : n;
                QTRY_COMPARE_WITH_TIMEOUT(m_ohr->jetzt(), hz, 6000);
                QTest::qWait(200); // a run long enough to count
            } else if (was == u"titel") {
                QTRY_VERIFY2_WITH_TIMEOUT(m_lw->stand().titel == n && l.iTrack == n && l.bPlaying && !l.bPaused,
                                          qPrintable(schritt), 6000);
            } else if (was == u"anfang") {
                const qint64 im = im_titel(p, n);
                QVERIFY2(im >= 0 && im < 400, qPrintable(QStringLiteral("%1: %2 ms").arg(schritt).arg(im)));
            } else if (was == u"merken") {
                gemerkt = m_lw->stand().position_ms;
            } else if (was == u"versatz") {
                const qint64 d = m_lw->stand().position_ms - gemerkt;
                QVERIFY2(d >= n && d <= n + 300, qPrintable(QStringLiteral("%1: %2 ms").arg(schritt).arg(d)));
            } else if (was == u"steht") {
                const qint64 vorher = m_lw->stand().position_ms;
                QTest::qWait(300);
                QCOMPARE(m_lw->stand().position_ms, vorher);
            } else if (was == u"schnitt") {
                // Where the drive was last seen in the track before the player moved on.
                qint64 zuletzt = 0;
                QElapsedTimer uhr;
                uhr.start();
                while (l.iTrack == n && uhr.elapsed() < 6000) {
                    const plattform::Cd_Stand s = m_lw->stand();
                    if (s.titel == n)
                        zuletzt = s.position_ms - l.lStart(n);
                    QTest::qWait(10);
                }
                QVERIFY2(l.iTrack != n, qPrintable(schritt));
                QVERIFY2(zuletzt >= 3400 && zuletzt < l.lLength(n) - 100,
                         qPrintable(QStringLiteral("%1: left at %2 ms").arg(schritt).arg(zuletzt)));
            } else if (was == u"wiederholt") {
                QVERIFY(im_titel(p, n) >= 3000);
                QTRY_VERIFY2_WITH_TIMEOUT(m_lw->stand().titel == n && im_titel(p, n) < 1000, qPrintable(schritt),
                                          3000);
                QVERIFY(l.bPlaying && l.iTrack == n);
            } else if (was == u"gestoppt") {
                QTRY_VERIFY2_WITH_TIMEOUT(!l.bPlaying, qPrintable(schritt), 3000);
                QCOMPARE(l.playlist.Playlist_Pos, 0);
                QVERIFY(knopf(p, QStringLiteral("cmdPlay"))->isEnabled());
            } else if (was == u"zufall") {
                QList<double> x;
                for (int i = 1; i < w.size(); ++i)
                    x.append(w[i].toDouble());
                l.playlist.Zufall_setzen([x, i = 0]() mutable { return x[i++ % x.size()]; });
            } else if (was == u"programm") {
                l.mnuProgram_edit();
                for (int ziel = 0; ziel + 1 < w.size(); ++ziel) {
                    int zeile = 0;
                    while (l.programm.zeilen[zeile].track != w[ziel + 1].toInt())
                        ++zeile;
                    l.Programm_auswaehlen(zeile);
                    for (; zeile > ziel; --zeile)
                        l.Programm_hoch();
                }
                for (int zeile = 0; zeile < l.programm.zeilen.size(); ++zeile)
                    l.Programm_ankreuzen(zeile, zeile + 1 < w.size());
                l.Programm_schliessen();
            } else if (was == u"keine_disc") {
                QTRY_COMPARE_WITH_TIMEOUT(l.iTracks, 0, 2500);
                QCOMPARE(p->container()->findChild<QLabel*>(QStringLiteral("lblDisplay"))->text(),
                         QStringLiteral("[NO DISC]"));
                QVERIFY(!knopf(p, QStringLiteral("cmdPlay"))->isEnabled());
            } else if (was == u"disc") {
                // The disc watch reads the disc within a second.
                QTRY_COMPARE_WITH_TIMEOUT(l.iTracks, 3, 1500);
                QCOMPARE(p->container()->findChild<QLabel*>(QStringLiteral("lblDisplay"))->text(),
                         QStringLiteral("[03] <00:11>"));
            } else {
                QFAIL(qPrintable(QStringLiteral("unknown step ") + schritt));
            }
        }
        QCOMPARE(toene_gehoert(*m_ohr), gehoert);
        delete p;
    }

    // One BIN of three tones played through: each next track runs on from
    // the one before with no seek, so the tones follow each other to the
    // sample, each as long as its track, without a break in the wave. The
    // same by the image drive and by the libcdio drive (its reader is
    // libcdio-paranoia); and by the libcdio drive while every core is kept
    // busy: the read-ahead carries the music over the reader's delays.
    void without_a_gap_data()
    {
        QTest::addColumn<QString>("laufwerk");
        QTest::addColumn<QString>("modus");
        QTest::addColumn<bool>("last");
        for (const char* lw : {"image", "libcdio"}) {
            const QString l = QString::fromLatin1(lw);
            QTest::addRow("%s: repeat off", lw) << l << "" << false;
            QTest::addRow("%s: repeat all", lw) << l << "alle" << false;
            QTest::addRow("%s: program order", lw) << l << "programm" << false;
        }
        QTest::newRow("libcdio, every core busy: repeat off") << "libcdio" << "" << true;
    }
    void without_a_gap()
    {
        QFETCH(QString, laufwerk);
        QFETCH(QString, modus);
        QFETCH(bool, last);
        QVERIFY(nahtlose_scheibe_einlegen(laufwerk));
        const std::unique_ptr<Tool_CD_Player> panel(panel_an(3)); // gone before the drive, also when a check fails
        Tool_CD_Player* p = panel.get();
        CD_Player_Logik& l = p->logik();
        QCOMPARE(l.iTracks, 3);
        if (modus == u"alle") {
            knopf(p, QStringLiteral("cmdRepeat"))->click();
            knopf(p, QStringLiteral("cmdRepeat"))->click();
            QCOMPARE(l.modi.Mode_RepeatAll, QStringLiteral("An"));
        } else if (modus == u"programm") {
            l.mnuProgram_edit();
            for (int zeile = 0; zeile < l.programm.zeilen.size(); ++zeile)
                l.Programm_ankreuzen(zeile, true);
            l.Programm_schliessen();
            auto* a = p->findChild<QAction*>(QStringLiteral("mnuCD_Player_cmd_Program_an"));
            QVERIFY(a && a->isEnabled());
            a->trigger();
            QCOMPARE(l.modi.Mode_Program, QStringLiteral("An"));
        }
        Pulse_Mitschnitt band(m_senke->name);
        QVERIFY(band.da());
        std::unique_ptr<Last> beschaeftigt; // ended with the case, also when a check fails
        if (last) {
            beschaeftigt = std::make_unique<Last>();
            QVERIFY(beschaeftigt->zahl() > 0);
        }
        m_ohr->leeren();
        knopf(p, QStringLiteral("cmdPlay"))->click();
        if (modus == u"alle") {
            QTRY_COMPARE_WITH_TIMEOUT(toene_gehoert(*m_ohr), (QList<int>{440, 660, 990, 440}), 15000);
            knopf(p, QStringLiteral("cmdStop"))->click();
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!l.bPlaying, 15000);
            QTRY_COMPARE_WITH_TIMEOUT(m_ohr->jetzt(), 0, 2000);
            QTest::qWait(200);
            QCOMPARE(toene_gehoert(*m_ohr), (QList<int>{440, 660, 990}));
        }
        const Runs r = laeufe_von(band.stoppen());
        QVERIFY2(r.laeufe.size() >= 3, qPrintable(QString::number(r.laeufe.size())));
        // The silence after the disc's end (before repeat all starts over)
        // begins at the last tone's last crossing: no break before it (a
        // dropout at the start or at a boundary).
        for (qsizetype b : r.brueche)
            QVERIFY2(b >= r.laeufe[2].bis - Pulse_Mitschnitt::Abtastrate / toene[2],
                     qPrintable(QStringLiteral("a break at %1 s").arg(double(b) / Pulse_Mitschnitt::Abtastrate)));
        for (int i = 0; i < 3; ++i) {
            const Lauf& t = r.laeufe[i];
            const double soll = double(nahtlos_sektoren[i]) / 75;
            QCOMPARE(t.hz, toene[i]);
            QVERIFY2(std::abs(t.sekunden() - soll) <= 0.020,
                     qPrintable(QStringLiteral("tone %1: %2 s, not %3 s").arg(t.hz).arg(t.sekunden()).arg(soll)));
            if (i > 0)
                QVERIFY2(t.von - r.laeufe[i - 1].bis < Pulse_Mitschnitt::Frames_ms(3),
                         qPrintable(QStringLiteral("a pause before tone %1").arg(t.hz)));
        }
    }

    // A program that leaves out the next track on the disc: the drive stops
    // at the end of the run it was sent, so not even a few ms of the track
    // left out are heard before the jump (or the program's end). By the
    // image drive and by the libcdio drive.
    void program_without_a_next_track_data()
    {
        QTest::addColumn<QString>("laufwerk");
        QTest::addColumn<QList<int>>("programm");
        QTest::addColumn<QList<int>>("gehoert");
        for (const char* lw : {"image", "libcdio"}) {
            const QString l = QString::fromLatin1(lw);
            QTest::addRow("%s: program 1 3", lw) << l << QList<int>{1, 3} << QList<int>{toene[0], toene[2]};
            QTest::addRow("%s: program 1", lw) << l << QList<int>{1} << QList<int>{toene[0]};
        }
    }
    void program_without_a_next_track()
    {
        QFETCH(QString, laufwerk);
        QFETCH(QList<int>, programm);
        QFETCH(QList<int>, gehoert);
        QVERIFY(nahtlose_scheibe_einlegen(laufwerk));
        const std::unique_ptr<Tool_CD_Player> panel(panel_an(3)); // gone before the drive, also when a check fails
        Tool_CD_Player* p = panel.get();
        CD_Player_Logik& l = p->logik();
        QCOMPARE(l.iTracks, 3);
        QCOMPARE(l.modi.wiederholung(), CD_Modi::Wiederholung::Aus);
        l.mnuProgram_edit();
        for (int zeile = 0; zeile < l.programm.zeilen.size(); ++zeile)
            l.Programm_ankreuzen(zeile, programm.contains(l.programm.zeilen[zeile].track));
        l.Programm_schliessen();
        auto* a = p->findChild<QAction*>(QStringLiteral("mnuCD_Player_cmd_Program_an"));
        QVERIFY(a && a->isEnabled());
        a->trigger();
        QCOMPARE(l.modi.Mode_Program, QStringLiteral("An"));

        Pulse_Mitschnitt band(m_senke->name);
        QVERIFY(band.da());
        m_ohr->leeren();
        knopf(p, QStringLiteral("cmdPlay"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!l.bPlaying, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(m_ohr->jetzt(), 0, 2000);
        QTest::qWait(200);
        QCOMPARE(toene_gehoert(*m_ohr), gehoert);
        // Told to the period: a stretch of track 2's tone longer than a
        // seam's odd crossing is track 2 heard.
        const Runs r = laeufe_von(band.stoppen());
        QVERIFY(!r.laeufe.isEmpty());
        for (const Lauf& t : r.laeufe)
            QVERIFY2(t.hz != toene[1] || t.sekunden() < 0.010,
                     qPrintable(QStringLiteral("%1 Hz heard for %2 ms at %3 s")
                                    .arg(t.hz)
                                    .arg(t.sekunden() * 1000)
                                    .arg(double(t.von) / Pulse_Mitschnitt::Abtastrate)));
    }

    // A file of the image removed or cut short while the disc plays: the
    // player goes on with the next track it can read, or stops; the log
    // tells why, once for each file.
    void file_gone_during_playback_data()
    {
        QTest::addColumn<QStringList>("weg");
        QTest::addColumn<QList<int>>("gehoert");
        QTest::newRow("track 2's file removed: track 3 follows") << QStringList{"t2.bin"} << QList<int>{440, 990};
        QTest::newRow("track 2's file cut short: track 3 follows") << QStringList{"kurz t2.bin"} << QList<int>{440, 990};
        QTest::newRow("the files of tracks 2 and 3 removed: stop") << QStringList{"t2.bin", "t3.bin"} << QList<int>{440};
    }
    void file_gone_during_playback()
    {
        QFETCH(QStringList, weg);
        QFETCH(QList<int>, gehoert);
        m_lw = &m_fall->laufwerk_einsetzen(
            std::make_unique<plattform::Abbild_Laufwerk>(drei_toene_drei_dateien(m_fall->ordner())));
        const std::unique_ptr<Tool_CD_Player> panel(panel_an(3)); // gone before the drive, also when a check fails
        Tool_CD_Player* p = panel.get();
        CD_Player_Logik& l = p->logik();
        QCOMPARE(l.iTracks, 3);
        {
            QMutexLocker sperre(&meldungen_sperre);
            meldungen_liste.clear();
        }
        vorheriger = qInstallMessageHandler(melden);
        Pulse_Mitschnitt band(m_senke->name);
        QVERIFY(band.da());
        m_ohr->leeren();
        knopf(p, QStringLiteral("cmdPlay"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_ohr->jetzt(), toene[0], 6000);
        for (const QString& w : weg) {
            const QString datei = m_fall->ordner().filePath(w.section(u' ', -1));
            if (w.startsWith(u"kurz "))
                QVERIFY(QFile::resize(datei, 1000));
            else
                QVERIFY(QFile::remove(datei));
        }
        if (gehoert.last() == toene[2]) {
            QTRY_COMPARE_WITH_TIMEOUT(m_ohr->jetzt(), toene[2], 8000);
            QVERIFY(l.bPlaying);
            QCOMPARE(l.iTrack, 3);
            QTRY_VERIFY_WITH_TIMEOUT(!l.bPlaying, 6000); // the disc's end
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!l.bPlaying, 8000);
        }
        // Stopped: the display and the buttons say so.
        QCOMPARE(l.playlist.Playlist_Pos, 0);
        QVERIFY(knopf(p, QStringLiteral("cmdPlay"))->isEnabled());
        QVERIFY(!knopf(p, QStringLiteral("cmdStop"))->isEnabled());
        QTest::qWait(1200); // a disc watch tick or so more: nothing is told again
        qInstallMessageHandler(vorheriger);
        QCOMPARE(toene_gehoert(*m_ohr), gehoert);
        QCOMPARE(meldungen().filter(QStringLiteral("cannot be read")).size(), weg.size());
        for (const QString& w : weg)
            QCOMPARE(meldungen().filter(w.section(u' ', -1)).size(), 1);
        // Track 1 is heard to its very end before the player moves on.
        const Runs r = laeufe_von(band.stoppen());
        QVERIFY(!r.laeufe.isEmpty());
        QCOMPARE(r.laeufe[0].hz, toene[0]);
        const double soll = double(dateien_sektoren[0]) / 75;
        QVERIFY2(std::abs(r.laeufe[0].sekunden() - soll) <= 0.020,
                 qPrintable(QStringLiteral("track 1: %1 s, not %2 s").arg(r.laeufe[0].sekunden()).arg(soll)));
    }

    // A mixed-mode disc: its data track 1 is no track of the player; the
    // audio tracks after it are shown and played.
    void mixed_mode_disc()
    {
        QTemporaryDir dir;
        QByteArray daten(int(150 * plattform::Cd_Sektor_Bytes), Qt::Uninitialized);
        for (int i = 0; i < daten.size(); ++i)
            daten[i] = char((unsigned(i) * 7919u) >> 3);
        m_lw = &m_fall->laufwerk_einsetzen(std::make_unique<plattform::Abbild_Laufwerk>(
            schreiben(dir,
                      "FILE \"disc.bin\" BINARY\n"
                      "  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n"
                      "  TRACK 02 AUDIO\n    INDEX 01 00:02:00\n"
                      "  TRACK 03 AUDIO\n    INDEX 01 00:04:00\n",
                      daten + ton(toene[1], 150) + ton(toene[2], 150))));

        auto* p = new Tool_CD_Player;
        p->container()->setParent(nullptr);
        p->container()->show();
        p->aktivieren();
        CD_Player_Logik& l = p->logik();
        knopf(p, QStringLiteral("cmdAn"))->click();
        p->Timer_CD_Player_Timer();
        QCOMPARE(l.iTracks, 2);
        QCOMPARE(p->container()->findChild<QLabel*>(QStringLiteral("lblDisplay"))->text(),
                 QStringLiteral("[02] <00:03>"));
        QVERIFY(!knopf(p, QStringLiteral("cmd3"))->isEnabled());
        m_ohr->leeren();
        knopf(p, QStringLiteral("cmdPlay"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_ohr->jetzt(), toene[1], 6000);
        QTest::qWait(200);
        knopf(p, QStringLiteral("cmdNext"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_ohr->jetzt(), toene[2], 6000);
        QTest::qWait(200);
        QCOMPARE(toene_gehoert(*m_ohr), (QList<int>{toene[1], toene[2]}));
        delete p;
    }
};

QTEST_MAIN(TstCdGehoert)
#include "tst_cd_gehoert.moc"
