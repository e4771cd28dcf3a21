// One call the whole way with nothing but the tray faked: the scripted
// adapter named by PLMK_CAPI_SCRIPT, the monitor panel polling on its own
// timer, the call log, the call window, the telephone's tip, and the ring
// played by the sound service on the sound server. The ring is heard on a
// null sink of the test's own: the tone the slot's file holds, whole, once.

#include "Tool_ISDN_Monitor.h"
#include "capi_skript.h"

#include "Mod_Main_Einstellungen.h"
#include "capi.h"
#include "fake_systray.h"
#include "fensterhilfen.h"
#include "fenstertest.h"
#include "pfade.h"
#include "pulse_mitschnitt.h"
#include "testhilfen.h"
#include "fake_uhr.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>


using namespace plmk;
using namespace plmk::testhilfen;

namespace {

constexpr int ring_hz = 1000;
constexpr int ring_ms = 600;

// A mono WAVE file of a sine tone at a rate other than the recording's, so
// a sound played at the wrong rate is heard at the wrong pitch.
QByteArray ringdatei(int hz, int ms, int rate = 22050)
{
    return Wave_Datei(Sinuston(hz, qsizetype(rate) * ms / 1000, rate, 1, 12000), rate, 1);
}

QString text_von(const QWidget* fenster, const char* name)
{
    const auto* l = kind<QLabel>(fenster, name);
    return l ? l->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// The recording in 20 ms windows: the tone heard, 0 for silence, -1 for a
// sound that is not the ring.
QList<int> toene(const QVector<qint16>& proben)
{
    const qsizetype breite = Pulse_Mitschnitt::Frames_ms(20);
    QList<int> t;
    for (qsizetype von = 0; von + breite <= Pulse_Mitschnitt::Frames(proben); von += breite) {
        const double hz = Frequenz(proben, von, breite);
        t.append(hz == 0 ? 0 : std::abs(hz - ring_hz) < ring_hz * 0.05 ? ring_hz : -1);
    }
    return t;
}

// The windows as runs, "0x40 1000x30 0x12", for the failure messages.
QString laeufe(const QList<int>& t)
{
    QStringList l;
    for (qsizetype i = 0; i < t.size();) {
        qsizetype j = i;
        while (j < t.size() && t[j] == t[i])
            ++j;
        l << QStringLiteral("%1x%2").arg(t[i]).arg(j - i);
        i = j;
    }
    return l.join(u' ');
}

} // namespace

class TstIsdnDurchgang : public QObject {
    Q_OBJECT

    Fake_Uhr m_uhr;
    Uhr_Ersatz m_uhr_ersatz{&m_uhr};
    Fake_Systray m_tray;
    Systray_Ersatz m_tray_ersatz{&m_tray};

private slots:
    void initTestCase() { Fenstertest::anfang(); }
    void init() { Fenstertest::fall_anfang(); }
    void cleanup() { QVERIFY2(Fenstertest::fall_ende(), "a window was left open"); }

    void a_call_is_logged_shown_tipped_and_heard()
    {
        Eigene_Senke senke(QStringLiteral("plmk_isdn_test"));
        if (!senke.da())
            QSKIP("no sound server reachable (or no pactl): the ring cannot be heard");
        Pulse_Mitschnitt ohr(senke.name);
        QVERIFY(ohr.da());

        QTemporaryDir dir;
        const QString ring = dir.filePath(QStringLiteral("klingel.wav"));
        anlegen(ring, ringdatei(ring_hz, ring_ms));
        Einstellung_setzen(QStringLiteral("Audio_Dateien"), QStringLiteral("ISDN-Monitor"), ring);
        Einstellung_setzen(QStringLiteral("Audio_Dateien"), QStringLiteral("ISDN-Monitor_Status"),
                           QStringLiteral("An"));
        anlegen(Telefonbuecher::Telefonbuchdatei(), "Anna Schmidt +-+0301234567\r\n");
        anlegen(Telefonbuecher::MSN_Datei(), "Office +-+4567\r\n");
        const QString skript = dir.filePath(QStringLiteral("anrufe.txt"));
        anlegen(skript, "2 call anna msn=4567 from=301234567 type=national\n"
                        "5 end  anna 0x3490\n");
        qputenv("PLMK_CAPI_SCRIPT", QFile::encodeName(skript));
        auto* treiber = dynamic_cast<plattform::Capi_Skript*>(&plattform::Programm_Capi());
        QVERIFY2(treiber, "PLMK_CAPI_SCRIPT did not choose the scripted adapter");
        QVERIFY(treiber->fehler().isEmpty());
        m_uhr.setzen(QStringLiteral("2025-06-10T07:30:00"));

        Tool_ISDN_Monitor m;
        auto* an = kind<QPushButton>(m.container(), "cmd_An");
        QVERIFY(an && an->isEnabled());
        QTest::mouseClick(an, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(treiber->hoert(), 3000); // the listen request, on the panel's own timer

        // The recording runs before the call comes (a loaded machine may
        // start it late), so the silence before the ring is heard too.
        QTRY_VERIFY_WITH_TIMEOUT(Pulse_Mitschnitt::Frames(ohr.proben()) >= Pulse_Mitschnitt::Frames_ms(200), 10000);

        // The adapter's seconds pass; the panel's next poll fetches the call.
        m_uhr.weiter(2000);
        QTRY_VERIFY_WITH_TIMEOUT(m.liste().anzahl() == 1, 3000);
        QCOMPARE(inhalt(Anrufliste::Logdatei()),
                 QByteArray("Anna Schmidt+-+10+-+6+-+2025+-+7+-+30+-+2+-+4567+-+0301234567+-+-1\r\n"));
        QWidget* anruf = offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Anruf"));
        QVERIFY(anruf);
        QCOMPARE(text_von(anruf, "lbl_Display_Anrufer_Name"), QStringLiteral("Anna Schmidt"));
        QCOMPARE(text_von(anruf, "lbl_Display_MSN_Ausgabe"), QStringLiteral("Office [4567]"));
        Fake_Traysymbol* tel = m_tray.symbol(QStringLiteral("Tool_ISDN_Monitor_Systray"));
        QVERIFY(tel);
        QVERIFY(tel->gezeigt);
        QVERIFY(tel->blinkt());
        QCOMPARE(tel->tipp, QStringLiteral("Last call : Anna Schmidt"));

        // The ring reaches the sink: the file's tone, as long as the file,
        // once, with silence after it.
        const auto ring_gehoert = [&] { return toene(ohr.proben()).count(ring_hz) * 20 >= ring_ms - 100; };
        QTRY_VERIFY2_WITH_TIMEOUT(ring_gehoert(), qPrintable(laeufe(toene(ohr.proben()))), 5000);
        QTest::qWait(ring_ms + 300);

        // The end reaches its call.
        m_uhr.weiter(3000);
        QTRY_COMPARE_WITH_TIMEOUT(text_von(anruf, "lbl_Display_Status_Ausgabe"), QStringLiteral("Hung up"), 3000);
        QVERIFY(inhalt(Anrufliste::Logdatei()).endsWith("+-+0301234567+-+13456\r\n"));
        QVERIFY2(treiber->falsche_nachrichten().isEmpty(), qPrintable(treiber->falsche_nachrichten().join(u'\n')));
        QCOMPARE(treiber->offene_antworten(), 0);

        const QList<int> gehoert = toene(ohr.stoppen());
        const QByteArray bild = laeufe(gehoert).toLatin1();
        const qsizetype erster = gehoert.indexOf(ring_hz);
        const qsizetype letzter = gehoert.lastIndexOf(ring_hz);
        // Windows at the tone's edges may mix tone and silence.
        QVERIFY2(erster > 0, bild);
        QVERIFY2(gehoert.mid(0, erster - 1).count(0) == erster - 1, "a sound before the ring: " + bild);
        const QList<int> ton = gehoert.mid(erster + 1, letzter - erster - 1);
        QVERIFY2(ton.count(ring_hz) >= ton.size() - 1, "the ring broke up: " + bild);
        QVERIFY2(std::abs((letzter - erster + 1) * 20 - ring_ms) <= 60, "the ring's length is off: " + bild);
        QVERIFY2(gehoert.mid(letzter + 2).count(0) == gehoert.size() - letzter - 2, "a sound after the ring: " + bild);

        m.cmd_Aus_Click();
        QVERIFY(!treiber->hoert());
        qunsetenv("PLMK_CAPI_SCRIPT");
    }
};

QTEST_MAIN(TstIsdnDurchgang)
#include "tst_isdn_durchgang.moc"
