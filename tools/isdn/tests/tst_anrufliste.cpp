// The call list: log format, status texts, calls and their ends, brackets,
// navigation, deletion, tolerant reading, a large log.

#include "anrufliste.h"
#include "anruflistenmodell.h"
#include "anrufquelle.h"
#include "telefonbuch.h"

#include "Mod_Gebietsschema.h"
#include "Mod_Sprache.h"
#include "Mod_Variablen.h"
#include "testhilfen.h"
#include "fake_uhr.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace plmk;
using testhilfen::anlegen;
using testhilfen::inhalt;

namespace {

// A call source the test drives by hand.
class Handquelle : public Anrufquelle {
public:
    // The control methods ask nothing of the test: starting succeeds, stopping does nothing, the
    // source always reports itself running and its state text is empty, so only kommt and endet
    // make anything happen.
    bool starten() override { return true; }
    void anhalten() override {}
    bool laeuft() const override { return true; }
    QString zustand() const override { return {}; }
    // kommt announces an incoming call with the given id, caller and MSN, leaving the fourth
    // signal argument empty; endet ends the call with that id, and g becomes the status written
    // into that call's log line.
    void kommt(quint32 k, const QString& a, const QString& m) { emit anruf_kommt(k, a, m, {}); }
    void endet(quint32 k, int g) { emit anruf_beendet(k, g); }
};

// Builds an Anruf with every field set from the arguments; the texts are taken as UTF-8 so that
// rows such as "Jürgen" keep their umlaut.
Anruf anruf(const char* name, int tag, int monat, int jahr, int h, int m, int s, const char* msn,
            const char* nummer, qint32 status)
{
    Anruf a;
    a.name = QString::fromUtf8(name);
    a.tag = tag, a.monat = monat, a.jahr = jahr, a.stunde = h, a.minute = m, a.sekunde = s;
    a.msn = QString::fromUtf8(msn);
    a.nummer = QString::fromUtf8(nummer);
    a.status = status;
    return a;
}

// Collects the visible text of every entry in list order: the current entry shows as "[name]",
// every other one with a leading blank, which is the form the bracket checks compare against.
QStringList anzeige(const Anrufliste& l)
{
    QStringList r;
    for (int i = 0; i < l.anzahl(); ++i)
        r << l.Anzeigetext(i);
    return r;
}

} // namespace

// One temporary folder, one phonebook and one fake clock serve every test; init puts the clock
// back and removes the log, so each test starts from a missing log.
class TstAnrufliste : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Loaded once in initTestCase and shared by every Anrufliste built here; it names 0301234 as
    // Anna and the MSN 5551 as Office.
    Telefonbuecher m_buch;
    testhilfen::Fake_Uhr m_uhr;
    // Holds a pointer to m_uhr so that calls the list records take the fake time: advancing it by
    // 4000 and then by 1000 turns 21:05:09 into 21:05:13 and 21:05:14.
    testhilfen::Uhr_Ersatz m_uhr_ersatz{&m_uhr};

    // The log lives in the temporary folder and is deleted before each test.
    QString log() const { return m_dir.filePath(QStringLiteral("isdn.log")); }

    // A list read from a log of the given names (newest first), all from
    // 2 January 2006, status 13456.
    void fuellen(Anrufliste& l, const QStringList& namen)
    {
        // Each line holds ten fields joined by "+-+": the name, day 2, month 1, year 2006, hour
        // 21, minute 5, second 9, MSN 4567, the name again as the number, and status 13456, ended
        // by CRLF.
        QByteArray datei;
        for (const QString& n : namen)
            datei += n.toUtf8() + "+-+2+-+1+-+2006+-+21+-+5+-+9+-+4567+-+" + n.toUtf8() + "+-+13456\r\n";
        anlegen(log(), datei);
        // No line may be skipped, since every generated line is well formed; an empty name list
        // writes an empty file and yields an empty list.
        QCOMPARE(l.ListeRead(log()), 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The separator carries a blank before it, as Namensliste writes it; these two entries
        // give the names Anna and Office that the later checks expect.
        anlegen(m_dir.filePath(QStringLiteral("telbuch.dat")), "Anna +-+0301234\r\n");
        anlegen(m_dir.filePath(QStringLiteral("msn.dat")), "Office +-+5551\r\n");
        // Both lists are read once; nothing here changes them, so every test sees the same
        // lookups.
        m_buch.Telefonbuch_Anrufer_laden(m_dir.filePath(QStringLiteral("telbuch.dat")));
        m_buch.Telefonbuch_MSN_laden(m_dir.filePath(QStringLiteral("msn.dat")));
    }

    void init()
    {
        // Each test starts from reset variables, English texts, German date and time formats
        // (02.01.2006), the clock at 2 January 2006 21:05:09, and no log.
        Mod_Variablen::zuruecksetzen();
        Sprache_setzen(QStringLiteral("Englisch"));
        Gebietsschema_ermitteln(QStringLiteral("de_DE.UTF-8"), {});
        m_uhr.setzen(QStringLiteral("2006-01-02T21:05:09"));
        // With the file gone, the next ListeRead creates it empty, as missing_log_is_created
        // checks.
        QFile::remove(log());
    }

    void log_line_data()
    {
        // Each row pairs a call with its exact log line: numbers are written without leading zeros
        // (hour 0 as "0"), a call still ringing has status -1, and empty texts leave two
        // separators side by side ("+-++-+").
        QTest::addColumn<Anruf>("anruf");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("unknown caller, hung up")
            << anruf("0123", 2, 1, 2006, 21, 5, 9, "4567", "0123", 13456)
            << "0123+-+2+-+1+-+2006+-+21+-+5+-+9+-+4567+-+0123+-+13456";
        QTest::newRow("named caller, still ringing")
            << anruf("Anna", 31, 12, 2025, 0, 0, 0, "5551", "0301234", -1)
            << "Anna+-+31+-+12+-+2025+-+0+-+0+-+0+-+5551+-+0301234+-+-1";
        QTest::newRow("no number")
            << anruf("XXX", 29, 2, 2024, 23, 59, 59, "5552", "0", 13542)
            << "XXX+-+29+-+2+-+2024+-+23+-+59+-+59+-+5552+-+0+-+13542";
        QTest::newRow("empty caller text")
            << anruf("", 1, 7, 2030, 12, 30, 1, "", "", 0) << "+-+1+-+7+-+2030+-+12+-+30+-+1+-++-++-+0";
        QTest::newRow("name with umlaut, large cause")
            << anruf("Jürgen", 5, 5, 2005, 5, 5, 5, "1", "02", 2147483647)
            << QString::fromUtf8("Jürgen+-+5+-+5+-+2005+-+5+-+5+-+5+-+1+-+02+-+2147483647");
    }
    void log_line()
    {
        QFETCH(Anruf, anruf);
        QFETCH(QString, zeile);
        // A round trip: writing, reading back and writing again gives the same line, and the name,
        // number, MSN and status all survive.
        QCOMPARE(Anrufliste::Logzeile(anruf), zeile);
        // The result converts to false for a rejected line and is dereferenced for the fields when
        // it holds a call.
        const auto zurueck = Anrufliste::Logzeile_lesen(zeile);
        QVERIFY(zurueck);
        QCOMPARE(Anrufliste::Logzeile(*zurueck), zeile);
        QCOMPARE(zurueck->name, anruf.name);
        QCOMPARE(zurueck->nummer, anruf.nummer);
        QCOMPARE(zurueck->msn, anruf.msn);
        QCOMPARE(zurueck->status, anruf.status);
    }

    void bad_log_line_data()
    {
        // A line is refused unless it has exactly ten fields, a real calendar date (no day 32, no
        // 31 February, no month 0), a year that is not two digits, an hour below 24, a second
        // below 60, no blank inside a number, and a status that is a non-empty 32-bit integer:
        // 2147483647 passes in log_line, while 2147483648 fails here.
        QTest::addColumn<QString>("zeile");
        QTest::newRow("nine fields") << "0123+-+2+-+1+-+2006+-+21+-+5+-+9+-+4567+-+0123";
        QTest::newRow("eleven fields") << "A+-+B+-+2+-+1+-+2006+-+21+-+5+-+9+-+4567+-+0123+-+13456";
        QTest::newRow("day 32") << "x+-+32+-+1+-+2006+-+21+-+5+-+9+-+1+-+x+-+0";
        QTest::newRow("31 February") << "x+-+31+-+2+-+2006+-+21+-+5+-+9+-+1+-+x+-+0";
        QTest::newRow("month 0") << "x+-+1+-+0+-+2006+-+21+-+5+-+9+-+1+-+x+-+0";
        QTest::newRow("two-digit year") << "x+-+1+-+1+-+06+-+21+-+5+-+9+-+1+-+x+-+0";
        QTest::newRow("hour 24") << "x+-+1+-+1+-+2006+-+24+-+5+-+9+-+1+-+x+-+0";
        QTest::newRow("second 60") << "x+-+1+-+1+-+2006+-+23+-+5+-+60+-+1+-+x+-+0";
        QTest::newRow("blank in a number") << "x+-+1+-+1+-+2006+-+ 3+-+5+-+9+-+1+-+x+-+0";
        QTest::newRow("status not a number") << "x+-+1+-+1+-+2006+-+3+-+5+-+9+-+1+-+x+-+abc";
        QTest::newRow("status beyond 32 bits") << "x+-+1+-+1+-+2006+-+3+-+5+-+9+-+1+-+x+-+2147483648";
        QTest::newRow("empty status") << "x+-+1+-+1+-+2006+-+3+-+5+-+9+-+1+-+x+-+";
        QTest::newRow("garbage") << QString::fromUtf8("\xef\xbf\xbd\x01 hello");
    }
    void bad_log_line()
    {
        QFETCH(QString, zeile);
        QVERIFY(!Anrufliste::Logzeile_lesen(zeile));
    }

    void status_text_data()
    {
        // Status_Text(code, flag) takes -1 for the long text and 0 for the short one; codes that
        // have both forms give "---" for any other flag, codes with one text give it for every
        // flag, and a running call (-1) or an unlisted code gives "---".
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("text");
        QTest::newRow("running") << "Englisch" << -1 << -1 << "---";
        QTest::newRow("0 any flag") << "Englisch" << 0 << 5 << "Refused";
        QTest::newRow("13059 long") << "Englisch" << 13059 << -1 << "No check (alert off)";
        QTest::newRow("13059 short") << "Englisch" << 13059 << 0 << "No check";
        QTest::newRow("13059 other flag") << "Englisch" << 13059 << 1 << "---";
        QTest::newRow("13060") << "Englisch" << 13060 << 0 << "PC application";
        QTest::newRow("13456") << "Englisch" << 13456 << -1 << "Hung up";
        QTest::newRow("13466") << "Englisch" << 13466 << 0 << "Accepted";
        QTest::newRow("13471") << "Englisch" << 13471 << 3 << "Redirected";
        QTest::newRow("13542 long") << "Englisch" << 13542 << -1 << "Terminated by exchange";
        QTest::newRow("13542 short") << "Englisch" << 13542 << 0 << "Terminated";
        QTest::newRow("13542 other flag") << "Englisch" << 13542 << 2 << "---";
        QTest::newRow("unlisted cause") << "Englisch" << 13457 << -1 << "---";
        QTest::newRow("German 0") << "Deutsch" << 0 << -1 << "Abgewiesen";
        QTest::newRow("German 13059 short") << "Deutsch" << 13059 << 0 << "Kein Check";
        QTest::newRow("German 13542 long") << "Deutsch" << 13542 << -1 << "Abbruch durch Vermittlungsstelle";
        QTest::newRow("German 13466") << "Deutsch" << 13466 << -1 << "Angenommen";
    }
    void status_text()
    {
        QFETCH(QString, sprache);
        QFETCH(int, code);
        QFETCH(int, flag);
        // The language changes only for this row; init sets English again before the next one.
        Sprache_setzen(sprache);
        QTEST(Status_Text(code, flag), "text");
    }

    void tolerant_reading_data()
    {
        // Lines may end in CRLF or LF and the last may have no end at all; empty lines are passed
        // over without being counted, while every bad line is counted and skipped, and the lines
        // after it are still read.
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<int>("uebersprungen");
        const QByteArray a = "A+-+2+-+1+-+2006+-+21+-+5+-+9+-+1+-+01+-+0";
        const QByteArray b = "B+-+3+-+1+-+2006+-+21+-+5+-+9+-+1+-+02+-+0";
        QTest::newRow("file order kept") << a + "\r\n" + b + "\r\n" << QStringList{"A", "B"} << 0;
        QTest::newRow("LF only, no final end") << a + "\n" + b << QStringList{"A", "B"} << 0;
        QTest::newRow("empty lines passed over") << "\r\n" + a + "\r\n\r\n" + b + "\r\n" << QStringList{"A", "B"} << 0;
        QTest::newRow("short line skipped, later lines kept")
            << a + "\r\nC+-+1+-+1\r\n" + b + "\r\n" << QStringList{"A", "B"} << 1;
        // The three bad lines are "junk", a call in month 13 and a line of control bytes; the
        // empty lines around them do not count.
        QTest::newRow("several bad lines")
            << "junk\r\n" + a + "\r\nX+-+1+-+13+-+2006+-+1+-+1+-+1+-+1+-+1+-+0\r\n" + b + "\r\n\x01\x02\r\n"
            << QStringList{"A", "B"} << 3;
        // A name stored in a single-byte code page rather than UTF-8 still reads as the expected
        // name.
        QTest::newRow("old 8-bit code page")
            << QByteArray("M\xfcller+-+2+-+1+-+2006+-+21+-+5+-+9+-+1+-+01+-+0\r\n") + b + "\r\n"
            << QStringList{QString::fromUtf8("Müller"), "B"} << 0;
    }
    void tolerant_reading()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, namen);
        anlegen(log(), datei);
        Anrufliste l(m_buch);
        QTEST(l.ListeRead(log()), "uebersprungen");
        QStringList gelesen;
        for (int i = 0; i < l.anzahl(); ++i)
            gelesen << l.eintrag(i).name;
        QCOMPARE(gelesen, namen);
        // Nothing is bracketed or shown until the user clicks.
        QCOMPARE(l.gezeigter_Eintrag(), -1);
        QVERIFY(!anzeige(l).join(QString()).contains(u'['));
    }

    // A rewrite keeps the lines the read skipped (a newer version's line, a
    // damaged one, an empty one) byte for byte before the call they stood
    // before; a call not changed keeps its bytes (its code page, its line end).
    void rewrite_keeps_what_was_not_read_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<QByteArray>("danach");
        const QByteArray a = "A+-+2+-+1+-+2006+-+21+-+5+-+9+-+1+-+01+-+0\r\n",
                         neuer = "N+-+2+-+1+-+2006+-+21+-+5+-+9+-+1+-+01+-+0+-+a newer version's field\r\n",
                         b = "M\xfcller+-+3+-+1+-+2006+-+21+-+5+-+9+-+1+-+02+-+0\n", kaputt = "kaputt\r\n\r\n",
                         c = "C+-+4+-+1+-+2006+-+21+-+5+-+9+-+1+-+03+-+0";
        // The line a new call from 0401 on MSN 5551 writes: the number is not in the phonebook, so
        // it also serves as the name; the time comes from the fake clock; the status is -1 while
        // the call rings; and the line goes first, because the newest call is listed at the top.
        const QByteArray neu = "0401+-+2+-+1+-+2006+-+21+-+5+-+9+-+5551+-+0401+-+-1\r\n";
        QTest::newRow("a new call") << "anruf" << neu + a + neuer + b + kaputt + c;
        QTest::newRow("a new call and its end")
            << "ende" << "0401+-+2+-+1+-+2006+-+21+-+5+-+9+-+5551+-+0401+-+13456\r\n" + a + neuer + b + kaputt + c;
        // Clicking index 1 deletes the call that stood after the newer-version line; that skipped
        // line stays. Deleting index 2 removes the unended last line, keeping the damaged lines
        // that stood before it.
        QTest::newRow("an entry deleted: the lines before it stay") << "einzeln" << a + neuer + kaputt + c;
        QTest::newRow("the last entry deleted") << "letzten" << a + neuer + b + kaputt;
        QTest::newRow("all entries deleted: the unread lines stay") << "alle" << neuer + kaputt;
    }
    void rewrite_keeps_what_was_not_read()
    {
        QFETCH(QString, aenderung);
        anlegen(log(), "A+-+2+-+1+-+2006+-+21+-+5+-+9+-+1+-+01+-+0\r\n"
                       "N+-+2+-+1+-+2006+-+21+-+5+-+9+-+1+-+01+-+0+-+a newer version's field\r\n"
                       "M\xfcller+-+3+-+1+-+2006+-+21+-+5+-+9+-+1+-+02+-+0\n"
                       "kaputt\r\n\r\n"
                       "C+-+4+-+1+-+2006+-+21+-+5+-+9+-+1+-+03+-+0");
        Anrufliste l(m_buch);
        // Two lines are skipped, the eleven-field line and "kaputt"; the empty line after "kaputt"
        // is not counted. That leaves three entries: A, the code-page name, and C.
        QCOMPARE(l.ListeRead(log()), 2);
        QCOMPARE(l.anzahl(), 3);
        if (aenderung == u"anruf" || aenderung == u"ende") {
            // The change is written to the log at once, with no separate save. Anruf_beendet
            // returns 0, the index of the ended call, which is the newest.
            l.Neuer_Anruf(7, QStringLiteral("0401"), QStringLiteral("5551"));
            if (aenderung == u"ende")
                QCOMPARE(l.Anruf_beendet(7, 13456), 0);
        } else if (aenderung == u"alle") {
            // false deletes every entry without a click; true deletes only the clicked entry,
            // which is why the other rows click first.
            l.Eintrag_loeschen(false);
        } else {
            QVERIFY(l.Eintrag_klicken(aenderung == u"einzeln" ? 1 : 2));
            l.Eintrag_loeschen(true);
        }
        QTEST(inhalt(log()), "danach");
        // Reading the rewritten file skips the same two lines again, so the kept lines stay unread
        // and the entry count matches.
        Anrufliste zurueck(m_buch);
        QCOMPARE(zurueck.ListeRead(log()), 2);
        QCOMPARE(zurueck.anzahl(), l.anzahl());
    }

    void missing_log_is_created()
    {
        // A missing log is created empty, and reading it gives no entries and no skipped lines.
        Anrufliste l(m_buch);
        QCOMPARE(l.ListeRead(log()), 0);
        QCOMPARE(l.anzahl(), 0);
        QCOMPARE(inhalt(log()), QByteArray());
    }

    void calls_and_their_end_by_id()
    {
        Anrufliste l(m_buch);
        fuellen(l, {QStringLiteral("0999")});
        Handquelle quelle;
        l.Quelle_anschliessen(quelle);
        QSignalSpy eingetragen(&l, &Anrufliste::anruf_eingetragen);
        QSignalSpy beendet(&l, &Anrufliste::status_eingetragen);

        // The three calls arrive with ids 7, 8 and 9, at seconds 9, 13 and 14 on the fake clock.
        quelle.kommt(7, QStringLiteral("0301234"), QStringLiteral("5551")); // in the phonebook
        m_uhr.weiter(4000);
        quelle.kommt(8, QStringLiteral("0"), QStringLiteral("5552")); // no number
        m_uhr.weiter(1000);
        quelle.kommt(9, QStringLiteral("0401"), QStringLiteral("5551")); // unknown
        QCOMPARE(eingetragen.size(), 3);
        // One entry from the file plus the three new calls, newest first: ids 9, 8 and 7 sit at
        // indexes 0, 1 and 2.
        QCOMPARE(l.anzahl(), 4);

        // The end of the first call reaches its own record, two places down.
        quelle.endet(7, 13466);
        QCOMPARE(beendet.size(), 1);
        // status_eingetragen carries the index of the changed entry: call 7 is now at 2, below the
        // two calls that came after it.
        QCOMPARE(beendet.at(0).at(0).toInt(), 2);
        quelle.endet(9, 13456);
        QCOMPARE(beendet.at(1).at(0).toInt(), 0);
        // An end that belongs to no listed call changes nothing.
        QCOMPARE(l.Anruf_beendet(7, 0), -1);
        QCOMPARE(l.Anruf_beendet(1234, 0), -1);

        // Call 8, with number "0", is written with the name XXX and keeps status -1 because it
        // never ended; the known caller is stored under the name Anna.
        QCOMPARE(inhalt(log()),
                 QByteArray("0401+-+2+-+1+-+2006+-+21+-+5+-+14+-+5551+-+0401+-+13456\r\n"
                            "XXX+-+2+-+1+-+2006+-+21+-+5+-+13+-+5552+-+0+-+-1\r\n"
                            "Anna+-+2+-+1+-+2006+-+21+-+5+-+9+-+5551+-+0301234+-+13466\r\n"
                            "0999+-+2+-+1+-+2006+-+21+-+5+-+9+-+4567+-+0999+-+13456\r\n"));
        // The newest call took the brackets when it came in.
        QCOMPARE(anzeige(l), QStringList({"[0401]", " XXX", " Anna", " 0999"}));

        // The call still ringing is deleted: its end finds nothing.
        QVERIFY(l.Eintrag_klicken(1));
        l.Eintrag_loeschen(true);
        QCOMPARE(l.Anruf_beendet(8, 13456), -1);
        QCOMPARE(l.anzahl(), 3);
    }

    void brackets_and_navigation()
    {
        Anrufliste l(m_buch);
        fuellen(l, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        // Index 3 is past the last of the three entries, so the click is refused.
        QVERIFY(!l.Eintrag_klicken(3));
        QVERIFY(l.Eintrag_klicken(0)); // already current: still gets its brackets
        QCOMPARE(anzeige(l), QStringList({"[A]", " B", " C"}));
        // hoch fails on the top entry and runter fails on the bottom one; each successful step
        // moves the brackets, and List_Index and gezeigter_Eintrag follow them.
        QVERIFY(!l.hoch());
        QVERIFY(l.runter());
        QVERIFY(l.runter());
        QVERIFY(!l.runter());
        QCOMPARE(anzeige(l), QStringList({" A", " B", "[C]"}));
        QCOMPARE(l.List_Index(), 2);
        QCOMPARE(l.gezeigter_Eintrag(), 2);
        QVERIFY(l.hoch());
        QCOMPARE(anzeige(l), QStringList({" A", "[B]", " C"}));

        // A new call takes the brackets from the old current entry.
        l.Eintrag_einfuegen(QStringLiteral("0777"), QStringLiteral("1"), -1);
        // The third argument of Eintrag_einfuegen is the status, -1 for a call that is still
        // ringing.
        QCOMPARE(anzeige(l), QStringList({"[0777]", " A", " B", " C"}));
        QCOMPARE(l.List_Index(), 0);
        QCOMPARE(l.gezeigter_Eintrag(), 0);
    }

    void deleting_data()
    {
        // The columns are: the number of entries, the clicked index, single or all, the texts
        // after the deletion, List_Index, and the shown entry. For example, deleting B from the
        // middle of three moves C up to index 1 with the brackets, while the detail shows index 0.
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("aktuell");
        QTest::addColumn<bool>("einzeln");
        QTest::addColumn<QStringList>("danach");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("gezeigt");
        QTest::newRow("middle: brackets on the one moved up, detail on 0")
            << 3 << 1 << true << QStringList{" A", "[C]"} << 1 << 0;
        QTest::newRow("last: brackets on the new last") << 3 << 2 << true << QStringList{" A", "[B]"} << 1 << 0;
        QTest::newRow("first") << 3 << 0 << true << QStringList{"[B]", " C"} << 0 << 0;
        QTest::newRow("the only one: empty") << 1 << 0 << true << QStringList{} << 0 << -1;
        QTest::newRow("all") << 3 << 1 << false << QStringList{} << 0 << -1;
    }
    void deleting()
    {
        QFETCH(int, anzahl);
        QFETCH(int, aktuell);
        QFETCH(bool, einzeln);
        Anrufliste l(m_buch);
        // The first anzahl of the three names are used.
        fuellen(l, QStringList({"A", "B", "C"}).mid(0, anzahl));
        QVERIFY(l.Eintrag_klicken(aktuell));
        // alle_geloescht fires only when every entry is deleted at once, not when a single
        // deletion happens to empty the list.
        QSignalSpy alle(&l, &Anrufliste::alle_geloescht);
        l.Eintrag_loeschen(einzeln);
        QTEST(anzeige(l), "danach");
        QTEST(l.List_Index(), "index");
        QTEST(l.gezeigter_Eintrag(), "gezeigt");
        QCOMPARE(alle.size(), einzeln ? 0 : 1);
        // The log holds exactly what is left.
        Anrufliste zurueck(m_buch);
        QCOMPARE(zurueck.ListeRead(log()), 0);
        QCOMPARE(zurueck.anzahl(), l.anzahl());
        QCOMPARE(inhalt(log()), l.Dateiinhalt());
    }

    void names_updated_from_the_phonebook()
    {
        Anrufliste l(m_buch);
        // fuellen stores each number as its own name; 0301234 is Anna in the phonebook, while 0401
        // is not listed.
        fuellen(l, {QStringLiteral("0301234"), QStringLiteral("0401"), QStringLiteral("0301234")});
        QVERIFY(l.Eintrag_klicken(2));
        QCOMPARE(anzeige(l), QStringList({" 0301234", " 0401", "[0301234]"}));
        // Returns true when at least one name changed and rewrites the log; the second call finds
        // nothing left to rename and returns false.
        QVERIFY(l.Anrufliste_aktualisieren());
        // Renamed entries lose the brackets; the unknown number stays.
        QCOMPARE(anzeige(l), QStringList({" Anna", " 0401", " Anna"}));
        QVERIFY(inhalt(log()).startsWith("Anna+-+2+-+1+-+2006"));
        QVERIFY(!l.Anrufliste_aktualisieren());
    }

    void detail_view_data()
    {
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("msn");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("nummerntext");
        QTest::addColumn<QString>("msntext");
        QTest::addColumn<int>("schrift");
        using S = Eintragsanzeige::Schrift;
        // The font marks a phonebook caller, an unknown caller, or a call with no number. Number
        // "0" shows as "[No number]" with the number text XXX, and an MSN listed in msn.dat shows
        // by its name, any other by its digits.
        QTest::newRow("in the phonebook") << "0301234" << "5551" << "Anna" << "0301234" << "MSN: Office" << int(S::Standard);
        QTest::newRow("unknown") << "0401" << "5559" << "Unknown" << "0401" << "MSN: 5559" << int(S::Nicht_im_Telefonbuch);
        QTest::newRow("no number") << "0" << "5551" << "[No number]" << "XXX" << "MSN: Office" << int(S::Ohne_Nummer);
    }
    void detail_view()
    {
        QFETCH(QString, nummer);
        QFETCH(QString, msn);
        Anrufliste l(m_buch);
        // An empty list has nothing to show at index 0.
        QVERIFY(l.Eintrag_anzeigen(0).leer);
        l.Eintrag_einfuegen(nummer, msn, -1);
        const Eintragsanzeige z = l.Eintrag_anzeigen(0);
        QVERIFY(!z.leer);
        QTEST(z.name, "name");
        QTEST(z.nummer, "nummerntext");
        QTEST(z.msn, "msntext");
        QTEST(int(z.schrift), "schrift");
        // 2 January 2006 was a Monday; German short date and long time.
        QVERIFY2(z.datum.endsWith(QStringLiteral(" 02.01.2006")), qPrintable(z.datum));
        QCOMPARE(z.zeit, QStringLiteral("21:05:09"));
    }

    void entry_text_data()
    {
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("text");
        // The pattern is name, number, date and time joined by " - "; a call with number "0"
        // leaves the number out and is named XXX.
        QTest::newRow("with number") << "0301234" << "Anna - 0301234 - 02.01.2006 - 21:05:09";
        QTest::newRow("without number") << "0" << "XXX - 02.01.2006 - 21:05:09";
    }
    void entry_text()
    {
        QFETCH(QString, nummer);
        Anrufliste l(m_buch);
        l.Eintrag_einfuegen(nummer, QStringLiteral("1"), 0);
        QTEST(l.Eintragstext(0), "text");
    }

    void switches_data()
    {
        QTest::addColumn<bool>("an");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("aktuell");
        // One character per switch, in the order of the loop below. Off: only "an". On: "aus" and
        // "telefonbuch" always, "hoch" unless at the top, "runter" unless at the bottom, and
        // "loeschen" whenever there is an entry.
        QTest::addColumn<QString>("erwartet"); // an aus hoch runter telefonbuch loeschen
        QTest::newRow("off") << false << 3 << 1 << "100000";
        QTest::newRow("on, empty") << true << 0 << 0 << "010010";
        QTest::newRow("on, one entry") << true << 1 << 0 << "010011";
        QTest::newRow("on, top of three") << true << 3 << 0 << "010111";
        QTest::newRow("on, middle") << true << 3 << 1 << "011111";
        QTest::newRow("on, bottom") << true << 3 << 2 << "011011";
    }
    void switches()
    {
        QFETCH(bool, an);
        QFETCH(int, anzahl);
        QFETCH(int, aktuell);
        Anrufliste l(m_buch);
        fuellen(l, QStringList({"A", "B", "C"}).mid(0, anzahl));
        // With no entries there is nothing to click.
        if (anzahl)
            l.Eintrag_klicken(aktuell);
        const Schalterstand s = l.Schalter_aktualisieren(an);
        QString bits;
        for (bool b : {s.an, s.aus, s.hoch, s.runter, s.telefonbuch, s.loeschen})
            bits += b ? u'1' : u'0';
        QTEST(bits, "erwartet");
    }

    // The call window over three calls (newest "0", then Anna, then an
    // unknown 0401): its texts and which buttons work, by position and count.
    void call_window_data()
    {
        // Eintrag_einfuegen puts each call first, so after the three inserts index 0 is "0", 1 is
        // Anna and 2 is 0401. The position reads "index+1 of zaehler"; back works only past the
        // first place and within the counter, on works only while the counter reaches beyond the
        // position, and save works only for the unknown caller with a number. An MSN from msn.dat
        // shows as "Office [5551]".
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("zaehler");
        QTest::addColumn<QString>("texte");    // position | status | name | number | MSN
        QTest::addColumn<QString>("knoepfe");  // back, on, save
        QTest::newRow("no number, newest of three") << 0 << 3 << "1 of 3|---|[No number]|XXX|Office [5551]" << "010";
        QTest::newRow("phonebook caller in the middle") << 1 << 3 << "2 of 3|Hung up|Anna|0301234|5552" << "110";
        QTest::newRow("unknown caller, oldest") << 2 << 3 << "3 of 3|Terminated by exchange|Not in phonebook|0401|Office [5551]" << "101";
        QTest::newRow("unknown caller, the only one counted") << 2 << 1 << "3 of 1|Terminated by exchange|Not in phonebook|0401|Office [5551]" << "001";
        QTest::newRow("counter cleared") << 1 << 0 << "2 of 0|Hung up|Anna|0301234|5552" << "000";
    }
    void call_window()
    {
        QFETCH(int, index);
        QFETCH(int, zaehler);
        Anrufliste l(m_buch);
        QVERIFY(l.Anruffenster_anzeigen(0, 1).leer);
        l.Eintrag_einfuegen(QStringLiteral("0401"), QStringLiteral("5551"), 13542);
        l.Eintrag_einfuegen(QStringLiteral("0301234"), QStringLiteral("5552"), 13456);
        l.Eintrag_einfuegen(QStringLiteral("0"), QStringLiteral("5551"), -1);
        const Anruffensteranzeige z = l.Anruffenster_anzeigen(index, zaehler);
        QVERIFY(!z.leer);
        QTEST(QStringList({z.position, z.status, z.name, z.nummer, z.msn}).join(u'|'), "texte");
        QString bits;
        for (bool b : {z.zurueck, z.vor, z.speichern})
            bits += b ? u'1' : u'0';
        QTEST(bits, "knoepfe");
        QVERIFY2(z.datum.endsWith(QStringLiteral(" 02.01.2006")), qPrintable(z.datum));
        QCOMPARE(z.zeit, QStringLiteral("21:05:09"));
        // Index 3 is past the last call, so the window gets nothing to show.
        QVERIFY(l.Anruffenster_anzeigen(3, zaehler).leer);
    }

    void model()
    {
        Anrufliste l(m_buch);
        fuellen(l, {QStringLiteral("A"), QStringLiteral("B")});
        Anruflistenmodell m(l);
        // The tester checks the model's consistency after every change that follows, and reports
        // failures through QtTest.
        QAbstractItemModelTester pruefer(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy neu(&m, &QAbstractItemModel::modelReset);
        QSignalSpy anders(&m, &QAbstractItemModel::dataChanged);
        QCOMPARE(m.rowCount(), 2);

        // A click keeps the rows: repainted, not reset (the view keeps its place).
        l.Eintrag_klicken(1);
        // A click gives exactly one dataChanged and no reset, so the view keeps its place.
        QCOMPARE(neu.size(), 0);
        QCOMPARE(anders.size(), 1);
        QCOMPARE(m.data(m.index(1)).toString(), QStringLiteral("[B]"));
        QCOMPARE(m.data(m.index(0)).toString(), QStringLiteral(" A"));
        // The tooltip is the entry text (name, number, date, time) with a blank on either side;
        // fuellen made "A" both the name and the number.
        QCOMPARE(m.data(m.index(0), Qt::ToolTipRole).toString(),
                 QStringLiteral(" A - A - 02.01.2006 - 21:05:09 "));

        // A call adds a row.
        l.Eintrag_einfuegen(QStringLiteral("0"), QStringLiteral("1"), -1);
        // An inserted call resets the model rather than signalling a single row.
        QCOMPARE(neu.size(), 1);
        QCOMPARE(m.rowCount(), 3);
        QCOMPARE(m.data(m.index(0)).toString(), QStringLiteral("[XXX]"));
        QCOMPARE(m.data(m.index(0), Qt::ToolTipRole).toString(), QStringLiteral(" XXX - 02.01.2006 - 21:05:09 "));
        l.Eintrag_loeschen(false);
        QCOMPARE(m.rowCount(), 0);
    }

    void write_failure_keeps_the_old_log()
    {
        Anrufliste l(m_buch);
        fuellen(l, {QStringLiteral("A")});
        const QByteArray vorher = inhalt(log());
        // With only read permission the rewrite cannot replace the log.
        QFile::setPermissions(log(), QFileDevice::ReadOwner);
        QSignalSpy fehler(&l, &Anrufliste::schreiben_fehlgeschlagen);
        l.Eintrag_einfuegen(QStringLiteral("0401"), QStringLiteral("1"), -1);
        // Write permission returns before the checks, since a failing check leaves the test at
        // once and the file must stay writable for later tests.
        QFile::setPermissions(log(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(fehler.size(), 1);
        QVERIFY(!l.schreibfehler().isEmpty());
        QCOMPARE(inhalt(log()), vorher);
        // The failure is reported once with its reason, the old bytes stay on disk, and the new
        // call stays in memory.
        QCOMPARE(l.anzahl(), 2); // the list itself goes on
    }

    void large_log()
    {
        // 100,000 calls and 10,000 lines that cannot be read: read, then one
        // more call (which rewrites the file and keeps every one of them).
        const int n = 100000;
        QByteArray datei;
        // The reserve only spares reallocations; the content does not depend on it.
        datei.reserve(n * 66);
        for (int i = 0; i < n; ++i) {
            // Days run 1 to 28 in March, so every date is valid; minutes run 0 to 59; and a 0
            // followed by 300000+i gives each call its own number, none of them in the phonebook.
            datei += "Caller " + QByteArray::number(i) + "+-+" + QByteArray::number(i % 28 + 1)
                     + "+-+3+-+2024+-+12+-+" + QByteArray::number(i % 60) + "+-+7+-+5551+-+0"
                     + QByteArray::number(300000 + i) + "+-+13456\r\n";
            // Every tenth call is followed by an unreadable line: 100000 / 10 = 10000 skipped
            // lines.
            if (i % 10 == 9)
                datei += "unreadable " + QByteArray::number(i) + "\r\n";
        }
        anlegen(log(), datei);

        Anrufliste l(m_buch);
        QElapsedTimer t;
        t.start();
        QCOMPARE(l.ListeRead(log()), n / 10);
        const qint64 lesen_ms = t.elapsed();
        QCOMPARE(l.anzahl(), n);
        // The last entry is the file's last call, so file order is kept.
        QCOMPARE(l.eintrag(n - 1).name, QStringLiteral("Caller 99999"));
        t.restart();
        l.Eintrag_einfuegen(QStringLiteral("0301234"), QStringLiteral("5551"), -1);
        const qint64 anruf_ms = t.elapsed();
        QCOMPARE(l.anzahl(), n + 1);
        // The new call, named Anna from the phonebook, goes first, and the whole old file follows
        // byte for byte, unreadable lines included.
        QCOMPARE(inhalt(log()), "Anna+-+2+-+1+-+2006+-+21+-+5+-+9+-+5551+-+0301234+-+-1\r\n" + datei);
        // The timings are only printed; no limit is checked.
        qInfo("100000-line log: read in %lld ms, one call with the rewrite in %lld ms", lesen_ms, anruf_ms);
    }
};

// The tests need no windows, so the main function runs without a GUI application.
QTEST_GUILESS_MAIN(TstAnrufliste)
#include "tst_anrufliste.moc"
