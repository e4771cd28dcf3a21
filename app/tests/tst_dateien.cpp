// Every file the program writes, through its real writer, on a small disk of
// the test's own that is full, nearly full or partly free: each write fails,
// the old version stays whole, and the failure is told. A call that the log
// cannot take while the data folder turned read-only reaches the user in
// the program's message.

#include "Mod_Main_Einstellungen.h"
#include "Mod_Programm.h"
#include "Tool_ISDN_Monitor.h"
#include "anrufliste.h"
#include "capi.h"
#include "capi_skript.h"
#include "cd_info.h"
#include "datei_schreiben.h"
#include "fake_systray.h"
#include "fensterhilfen.h"
#include "fenstertest.h"
#include "kleines_tmpfs.h"
#include "pfade.h"
#include "telefonbuch.h"
#include "testhilfen.h"
#include "fake_uhr.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace plmk;
using namespace plmk::testhilfen;

namespace {

// A write of about `groesse` bytes through the file's own writer: whether it
// worked, and whether its failure was told.
struct Ergebnis {
    bool geschrieben = false;
    bool gemeldet = false;
};

struct Dateiart {
    QString name;
    QByteArray alt; // the old version on the disk
    std::function<Ergebnis(const QString& pfad, int groesse)> schreiben;
};

QStringList gemeldet; // files told through the program's write failure hook

// Runs a write that reports only through the program's write failure hook. Told means the hook
// named exactly this path once. Written means the hook named nothing at all, so a report of
// another file, or of this file twice, counts as neither.
Ergebnis durch_den_speicher(const QString& pfad, const std::function<void()>& schreiben)
{
    gemeldet.clear();
    schreiben();
    Ergebnis e;
    e.gemeldet = gemeldet == QStringList{pfad};
    e.geschrieben = !e.gemeldet && gemeldet.isEmpty();
    return e;
}

const QList<Dateiart>& dateiarten()
{
    // Seven kinds, each with an old content and a write that grows with groesse; the data rows
    // index this list.
    static const QList<Dateiart> arten = {
        {QStringLiteral("plmk.cfg"), "[(test) Programm]\r\nSkin=Skin2\r\n",
         [](const QString& pfad, int groesse) {
             return durch_den_speicher(pfad, [&] {
                 Einstellung_setzen(QStringLiteral("Programm"), QStringLiteral("Gross"), QString(groesse, u'n'));
             });
         }},
        {QStringLiteral("english.lng"), "[Programm]\r\nText=alt\r\n",
         [](const QString& pfad, int groesse) {
             return durch_den_speicher(pfad, [&] {
                 Einstellung_schreiben(pfad, QStringLiteral("Programm"), QStringLiteral("Text"), QString(groesse, u't'));
             });
         }},
        {QStringLiteral("12345.cdi"), "[(test) CD-Info]\r\nTitel=Alt\r\n",
         [](const QString& pfad, int groesse) {
             return durch_den_speicher(pfad, [&] {
                 const bool power = true;
                 // The disc id matches the file name 12345.cdi.
                 const qint32 discid = 12345;
                 CD_Info_Speicher(power, discid).Track_Titel_setzen(1, QString(groesse, u'c'));
             });
         }},
        {QStringLiteral("isdn.log"), "Alt+-+1+-+2+-+2020+-+3+-+4+-+5+-+4567+-+301+-+13456\r\n",
         [](const QString& pfad, int groesse) {
             // The caller's name from the phonebook makes the line as long as asked.
             Telefonbuecher buch;
             buch.anrufer.einfuegen(QString(groesse, u'a'), QStringLiteral("301234567"));
             Anrufliste liste(buch);
             liste.ListeRead(pfad);
             QSignalSpy fehler(&liste, &Anrufliste::schreiben_fehlgeschlagen);
             liste.Neuer_Anruf(1, QStringLiteral("301234567"), QStringLiteral("4567"));
             // Told means the failure signal came exactly once with a non-empty first argument;
             // written means it never came.
             return Ergebnis{fehler.isEmpty(), fehler.size() == 1 && !fehler[0][0].toString().isEmpty()};
         }},
        {QStringLiteral("telbuch.dat"), "Alt +-+301\r\n",
         [](const QString& pfad, int groesse) {
             Namensliste liste;
             liste.ListeRead(pfad);
             liste.einfuegen(QString(groesse, u'b'), QStringLiteral("302"));
             QString grund;
             const bool ok = liste.ListeSave(pfad, &grund);
             // Told needs both a failed save and a reason filled in.
             return Ergebnis{ok, !ok && !grund.isEmpty()};
         }},
        {QStringLiteral("msn.dat"), "Office +-+4567\r\n",
         [](const QString& pfad, int groesse) {
             Namensliste liste;
             liste.ListeRead(pfad);
             liste.einfuegen(QString(groesse, u'm'), QStringLiteral("4568"));
             QString grund;
             const bool ok = liste.ListeSave(pfad, &grund);
             return Ergebnis{ok, !ok && !grund.isEmpty()};
         }},
        {QStringLiteral("bild.bmp"), "BM alt",
         [](const QString& pfad, int groesse) {
             // As the screenshot saves: encoded in memory, then written.
             QImage bild(std::max(1, groesse / 3), 1, QImage::Format_RGB888);
             bild.fill(Qt::darkCyan);
             QByteArray bmp;
             QBuffer puffer(&bmp);
             puffer.open(QIODevice::WriteOnly);
             bild.save(&puffer, "BMP");
             QString grund;
             const bool ok = plattform::datei_schreiben(pfad, bmp, &grund);
             return Ergebnis{ok, !ok && !grund.isEmpty()};
         }},
    };
    return arten;
}

// Joins the text of every label in the window, one per line, so the message can be searched.
QString texte(const QWidget* fenster)
{
    QString t;
    for (const QLabel* l : fenster->findChildren<QLabel*>())
        t += l->text() + u'\n';
    return t;
}

} // namespace

class TstDateien : public QObject {
    Q_OBJECT
    QByteArray m_daten_vorher;
    // Each fake is declared before its Ersatz, so it is built first and outlives the replacement
    // that points at it.
    Fake_Uhr m_uhr;
    Uhr_Ersatz m_uhr_ersatz{&m_uhr};
    Fake_Systray m_tray;
    Systray_Ersatz m_tray_ersatz{&m_tray};

    // The data folder on the small disk for one case.
    void datenordner(const test::Kleines_tmpfs& platte)
    {
        // pfade::zuruecksetzen lets the next path lookup see the new PLMK_DATA_DIR.
        qputenv("PLMK_DATA_DIR", QFile::encodeName(platte.pfad()));
        pfade::zuruecksetzen();
        pfade::datenordner_bereitstellen();
    }

private slots:
    void initTestCase()
    {
        // Kept so that cleanup can put the data folder back after each case.
        m_daten_vorher = qgetenv("PLMK_DATA_DIR");
        Fenstertest::anfang();
    }
    void init()
    {
        Fenstertest::fall_anfang();
        Mod_Variablen::Benutzerprofil = QStringLiteral("test");
        // Collects every path the write failure hook is told, for durch_den_speicher; cleanup
        // removes the hook again.
        plattform::Schreibfehler_festlegen([](const QString& pfad, const QString&) { gemeldet << pfad; });
    }
    void cleanup()
    {
        plattform::Schreibfehler_festlegen(nullptr);
        QVERIFY2(Fenstertest::fall_ende(), "a window was left open");
        qputenv("PLMK_DATA_DIR", m_daten_vorher);
        pfade::zuruecksetzen();
    }

    void a_full_disk_keeps_every_old_file_data()
    {
        // Seven kinds times four rows gives 28 cases, each asking for more bytes than the disk has
        // free: 0 bytes free for 100 and 16,000, 4096 for 6,000, 8192 for 12,000.
        QTest::addColumn<int>("art");
        QTest::addColumn<qint64>("frei");
        QTest::addColumn<int>("groesse");
        for (int a = 0; a < dateiarten().size(); ++a) {
            const QByteArray n = dateiarten()[a].name.toUtf8();
            QTest::addRow("%s, no room, 100 bytes", n.constData()) << a << qint64(0) << 100;
            QTest::addRow("%s, no room, 16,000 bytes", n.constData()) << a << qint64(0) << 16000;
            QTest::addRow("%s, 4 KB free, 6,000 bytes", n.constData()) << a << qint64(4096) << 6000;
            QTest::addRow("%s, 8 KB free, 12,000 bytes", n.constData()) << a << qint64(8192) << 12000;
        }
    }

    void a_full_disk_keeps_every_old_file()
    {
        QFETCH(int, art);
        QFETCH(qint64, frei);
        QFETCH(int, groesse);
        const Dateiart& d = dateiarten()[art];
        test::Kleines_tmpfs platte;
        if (!platte.bereit())
            QSKIP(qPrintable(platte.grund()));
        datenordner(platte);
        const QString pfad = pfade::datendatei(d.name);
        // The old file is written before the disk is filled, so it already holds its space.
        anlegen(pfad, d.alt);
        QVERIFY(platte.fuellen(frei));

        const Ergebnis voll = d.schreiben(pfad, groesse);
        QVERIFY2(!voll.geschrieben, "the write reported success");
        QVERIFY2(voll.gemeldet, "the failure was not told");
        QCOMPARE(inhalt(pfad), d.alt);
        // Only the filler and the file stay in the folder, so a failed write leaves no other file
        // behind.
        QCOMPARE(QDir(platte.pfad()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({test::Kleines_tmpfs::fuellername(), d.name}));

        // With room, the same write goes through.
        QVERIFY(QFile::remove(platte.datei(test::Kleines_tmpfs::fuellername())));
        const Ergebnis platz = d.schreiben(pfad, groesse);
        QVERIFY(platz.geschrieben && !platz.gemeldet);
        // The file must come out larger than groesse, since each writer stores more than the bare
        // payload.
        QVERIFY(inhalt(pfad).size() > groesse);
    }

    // The data folder turns read-only while the monitor runs; the next call
    // does not reach the log, and the program's message says so, naming it.
    void a_call_the_log_cannot_take_is_told()
    {
        // A disk of 1 << 20 bytes, that is 1 MiB.
        test::Kleines_tmpfs platte(1 << 20);
        if (!platte.bereit())
            QSKIP(qPrintable(platte.grund()));
        datenordner(platte);
        // Installs the program's own message hooks in place of the test hook set in init.
        Schreibfehler_anzeigen();
        QTemporaryDir dir;
        const QString skript = dir.filePath(QStringLiteral("anrufe.txt"));
        anlegen(skript, "2 call anna msn=4567 from=301234567 type=national\n");
        qputenv("PLMK_CAPI_SCRIPT", QFile::encodeName(skript));
        // The environment variable must make Programm_Capi the scripted adapter; otherwise the
        // cast yields nullptr and the case fails.
        auto* treiber = dynamic_cast<plattform::Capi_Skript*>(&plattform::Programm_Capi());
        QVERIFY2(treiber, "PLMK_CAPI_SCRIPT did not choose the scripted adapter");

        Tool_ISDN_Monitor m;
        auto* an = kind<QPushButton>(m.container(), "cmd_An");
        QVERIFY(an && an->isEnabled());
        QTest::mouseClick(an, Qt::LeftButton);
        // Waits until the adapter listens, then keeps the log as it stands before the folder turns
        // read-only.
        QTRY_VERIFY_WITH_TIMEOUT(treiber->hoert(), 3000);
        const QByteArray log_vorher = inhalt(Anrufliste::Logdatei());

        QVERIFY(platte.schreibgeschuetzt(true));
        // The fake clock moves on by 2000; the case then waits for the call to reach the monitor's
        // list, even though the log cannot take it.
        m_uhr.weiter(2000);
        QTRY_VERIFY_WITH_TIMEOUT(m.liste().anzahl() == 1, 3000);
        // The program's hook shows the message through a zero-delay timer, so the case waits for
        // the window instead of expecting it at once.
        QTRY_VERIFY_WITH_TIMEOUT(offenes_fenster(QStringLiteral("Main_Schreibfehler")), 3000);
        const QString text = texte(offenes_fenster(QStringLiteral("Main_Schreibfehler")));
        QVERIFY2(text.contains(Anrufliste::Logdatei()), qPrintable(text));
        QCOMPARE(inhalt(Anrufliste::Logdatei()), log_vorher);
        offenes_fenster(QStringLiteral("Main_Schreibfehler"))->close();
        // The message window is closed and waited for, so that cleanup's check for open windows
        // passes.
        QTRY_VERIFY(!offenes_fenster(QStringLiteral("Main_Schreibfehler")));

        // Switches the monitor off, drops the script variable and makes the disk writable again
        // before the case ends.
        m.cmd_Aus_Click();
        qunsetenv("PLMK_CAPI_SCRIPT");
        QVERIFY(platte.schreibgeschuetzt(false));
    }
};

// QTEST_MAIN creates the application and runs the test slots.
QTEST_MAIN(TstDateien)
#include "tst_dateien.moc"
