// The call monitor's windows against the scripted adapter, a fake tray and a
// silent sound device: a call from the adapter through the panel to the log,
// the call window, the blinking telephone and the ring; the display's hint
// when the source cannot take calls; navigation and the delete menu; the
// phonebook window; the router chosen by the setting.

#include "Tool_ISDN_Monitor.h"
#include "Tool_ISDN_Monitor_Anruf.h"
#include "Tool_ISDN_Monitor_Quelle.h"
#include "Tool_ISDN_Monitor_Telefonbuch.h"
#include "capi_anrufquelle.h"
#include "capi_skript.h"
#include "routerquelle.h"

#include "Mod_Audio.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Sprache.h"
#include "fake_capi.h"
#include "fake_systray.h"
#include "fensterhilfen.h"
#include "fenstertest.h"
#include "pfade.h"
#include "werkzeugumgebung.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace plmk;
using namespace plmk::testhilfen;

namespace {

// Truncate makes a shorter content replace a longer file completely. A failed open is recorded as
// a failure, and QVERIFY returns from this helper only.
void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

// A missing or unreadable file reads as empty, so a deleted log compares equal to an empty one.
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A missing label yields "<no name>", so a comparison fails naming the absent widget instead of
// dereferencing null.
QString text_von(const QWidget* fenster, const char* name)
{
    const auto* l = kind<QLabel>(fenster, name);
    return l ? l->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// False both for a widget that is absent and for one that is disabled.
bool an(const QWidget* fenster, const char* name)
{
    const auto* k = kind<QWidget>(fenster, name);
    return k && k->isEnabled();
}

// Refuses a missing or disabled button with its name, so a click the user could not make fails
// visibly rather than doing nothing.
void klicken(const QWidget* fenster, const char* name)
{
    auto* k = kind<QPushButton>(fenster, name);
    QVERIFY2(k, name);
    QVERIFY2(k->isEnabled(), name);
    QTest::mouseClick(k, Qt::LeftButton);
}

// Lets the adapter's seconds pass, one poll each.
void sekunden(Tool_ISDN_Monitor& m, Fake_Uhr& uhr, int n)
{
    auto* q = qobject_cast<Capi_Anrufquelle*>(m.quelle());
    QVERIFY(q);
    for (int i = 0; i < n; ++i) {
        q->Get_Capi_Message();
        uhr.weiter(1000);
    }
}

// Finds the action by object name among the menu's children; null if there is none.
QAction* aktion(QMenu* menue, const char* name)
{
    return menue->findChild<QAction*>(QLatin1String(name));
}

} // namespace

// The environment supplies the fake clock; the fake tray is put in place for every case.
class TstIsdnFenster : public QObject {
    Q_OBJECT

    Werkzeugumgebung m_umgebung;
    // A reference into m_umgebung, declared after it so it binds to a constructed member.
    Fake_Uhr& m_uhr = m_umgebung.uhr;
    Fake_Systray m_tray;
    Systray_Ersatz m_tray_ersatz{&m_tray};

private slots:
    void initTestCase() { Fenstertest::anfang(); }

    // Stored sections, the log, both phonebooks and the recorded media commands from earlier cases
    // are removed, so each case starts switched off with no calls and no names.
    void init()
    {
        Fenstertest::fall_anfang();
        for (const char* a : {"Tool_ISDN_Monitor", "Tool_ISDN_Monitor_Anruf", "Tool_ISDN_Monitor_Telefonbuch",
                              "Audio_Dateien"})
            Abschnitt_loeschen(Einstellungsdatei(), Abschnittsname(QLatin1String(a)));
        for (const char* d : {"isdn.log", "telbuch.dat", "msn.dat"})
            QFile::remove(pfade::datendatei(QLatin1String(d)));
        Medienrekorder().leeren();
        m_uhr.setzen(QStringLiteral("2025-06-10T07:30:00")); // local time
    }

    void cleanup() { QVERIFY2(Fenstertest::fall_ende(), "a window was left open"); }

    // The way of one call: the adapter offers it, the panel lists it under
    // its phonebook name, the log has it, the call window shows it, the
    // telephone blinks with the caller as its tip, the ring plays; the end
    // reaches the call it belongs to; closing the call window ends the
    // blinking and the count.
    void a_scripted_call_reaches_log_call_window_tray_and_sound()
    {
        schreiben(Telefonbuecher::Telefonbuchdatei(), "Anna Schmidt +-+0301234567\r\n");
        schreiben(Telefonbuecher::MSN_Datei(), "Office +-+4567\r\n");
        // The ring file need only exist; what is played is read from Medienrekorder as commands.
        schreiben(pfade::datendatei(QStringLiteral("ringin.wav")), "RIFF");
        // bernd has an empty, restricted number; carl's call at second 11 comes after anna's end
        // at second 7.
        plattform::Capi_Skript skript(QStringLiteral(R"(
2 call anna  msn=4567 from=301234567
4 call bernd msn=4568 from= restricted
7 end  anna  0x3490
11 call carl msn=4568 from=7654321
)"));
        QVERIFY(skript.fehler().isEmpty());
        Capi_Ersatz ersatz{skript};

        Tool_ISDN_Monitor m;
        QVERIFY(!m.ist_an());
        // The click switches the monitor on and stores the switch, which the setting read below
        // shows.
        klicken(m.container(), "cmd_An");
        QCOMPARE(Einstellung(QStringLiteral("Tool_ISDN_Monitor"), QStringLiteral("ISDN_Monitor_Status"), {}),
                 QStringLiteral("An"));

        sekunden(m, m_uhr, 3); // anna rings
        Fake_Traysymbol* tel = m_tray.symbol(QStringLiteral("Tool_ISDN_Monitor_Systray"));
        QVERIFY(tel);
        QVERIFY(tel->gezeigt);
        QVERIFY(tel->blinkt());
        QCOMPARE(tel->blinkintervall(), 700);
        QCOMPARE(tel->tipp, QStringLiteral("Last call : Anna Schmidt"));
        QWidget* anruf = offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Anruf"));
        QVERIFY(anruf);
        QCOMPARE(text_von(anruf, "lbl_Display_Anruf_Nr_Ausgabe"), QStringLiteral("1 of 1"));
        QCOMPARE(text_von(anruf, "lbl_Display_Status_Ausgabe"), QStringLiteral("---"));
        QCOMPARE(text_von(anruf, "lbl_Display_Anrufer_Name"), QStringLiteral("Anna Schmidt"));
        QCOMPARE(text_von(anruf, "lbl_Display_MSN_Ausgabe"), QStringLiteral("Office [4567]"));
        QVERIFY(!an(anruf, "cmd_Speichern")); // already in the phonebook

        // Five more polls cover seconds 3 to 7: bernd's call at 4 and anna's end at 7.
        sekunden(m, m_uhr, 5); // bernd rings, anna hangs up
        // The tip follows the newest call; a restricted caller reads "[No number]".
        QCOMPARE(tel->tipp, QStringLiteral("Last call : [No number]"));
        QCOMPARE(m.Anrufzaehler(), 2);
        // The end is anna's, now the older call: the window shows it.
        QCOMPARE(text_von(anruf, "lbl_Display_Anruf_Nr_Ausgabe"), QStringLiteral("2 of 2"));
        QCOMPARE(text_von(anruf, "lbl_Display_Status_Ausgabe"), QStringLiteral("Hung up"));
        QVERIFY(an(anruf, "cmd_Zurueck"));
        QVERIFY(!an(anruf, "cmd_Vor"));
        klicken(anruf, "cmd_Zurueck");
        QCOMPARE(text_von(anruf, "lbl_Display_Anruf_Nr_Ausgabe"), QStringLiteral("1 of 2"));
        // A restricted caller shows the name "[No number]" and the number XXX, the same text the
        // log holds.
        QCOMPARE(text_von(anruf, "lbl_Display_Anrufer_Name"), QStringLiteral("[No number]"));
        QCOMPARE(text_von(anruf, "lbl_Display_Anrufer_Nummer"), QStringLiteral("XXX"));
        QVERIFY(!an(anruf, "cmd_Zurueck"));
        QVERIFY(an(anruf, "cmd_Vor"));
        QVERIFY(!an(anruf, "cmd_Speichern")); // no number to save

        // Newest first. A call with no end yet ends its line in -1; anna's line ends in the reason
        // 0x3490 written in decimal, 13456.
        QCOMPARE(lesen(Anrufliste::Logdatei()),
                 QByteArray("XXX+-+10+-+6+-+2025+-+7+-+30+-+4+-+4568+-+0+-+-1\r\n"
                            "Anna Schmidt+-+10+-+6+-+2025+-+7+-+30+-+2+-+4567+-+0301234567+-+13456\r\n"));
        // One play command per incoming call, each from the start.
        QStringList klaenge = Medienrekorder().befehle().filter(QStringLiteral("play"));
        QCOMPARE(klaenge, (QStringList{"play ISDN-Monitor from 0", "play ISDN-Monitor from 0"}));

        // The panel lists both, the newest bracketed.
        auto* liste = kind<QListView>(m.container(), "Display_Anrufliste");
        QVERIFY(liste);
        QCOMPARE(liste->model()->rowCount(), 2);
        QCOMPARE(liste->model()->index(0, 0).data().toString(), QStringLiteral("[XXX]"));
        QCOMPARE(liste->model()->index(1, 0).data().toString(), QStringLiteral(" Anna Schmidt"));

        // Closing the call window ends the blinking and the count.
        static_cast<Fenster*>(anruf)->close();
        QVERIFY(!m_tray.symbol(QStringLiteral("Tool_ISDN_Monitor_Systray")));
        QCOMPARE(m.Anrufzaehler(), 0);
        // Four more polls cover seconds 8 to 11, reaching carl's call at 11.
        sekunden(m, m_uhr, 4); // carl, unknown
        anruf = offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Anruf"));
        QVERIFY(anruf);
        QCOMPARE(text_von(anruf, "lbl_Display_Anruf_Nr_Ausgabe"), QStringLiteral("1 of 1"));
        QCOMPARE(text_von(anruf, "lbl_Display_Anrufer_Name"), QStringLiteral("Not in phonebook"));
        // An MSN missing from the MSN file is shown as the bare number.
        QCOMPARE(text_von(anruf, "lbl_Display_MSN_Ausgabe"), QStringLiteral("4568"));
        QVERIFY(an(anruf, "cmd_Speichern"));
        QVERIFY(m_tray.symbol(QStringLiteral("Tool_ISDN_Monitor_Systray")));
        QVERIFY2(skript.falsche_nachrichten().isEmpty(), qPrintable(skript.falsche_nachrichten().join(u'\n')));

        // Saving the caller: the phonebook opens with a new entry for the number.
        klicken(anruf, "cmd_Speichern");
        QWidget* buch = offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Telefonbuch"));
        QVERIFY(buch);
        // The saved number gets the leading 0 a national number is shown with: 7654321 becomes
        // 07654321.
        QCOMPARE(kind<QLineEdit>(buch, "tb_Anrufer_Nummer")->text(), QStringLiteral("07654321"));
        // While a new entry is open, its list is disabled and the panel's phonebook button is too.
        QVERIFY(!kind<QWidget>(buch, "List_Anrufer")->isEnabled());
        QVERIFY(!an(m.container(), "cmd_Telefonbuch"));
        QTest::keyClicks(kind<QLineEdit>(buch, "tb_Anrufer_Name"), QStringLiteral("Carl"));
        klicken(buch, "cmd_Anrufer_Speichern");
        buch->close(); // by the user: the monitor reads the lookups again
        QCoreApplication::processEvents();
        QVERIFY(an(m.container(), "cmd_Telefonbuch"));
        // After the phonebook closes, the open call window already shows the new name.
        QCOMPARE(text_von(anruf, "lbl_Display_Anrufer_Name"), QStringLiteral("Carl"));
        // The log is rewritten with the name at the start of the newest line.
        QVERIFY(lesen(Anrufliste::Logdatei()).startsWith("Carl+-+"));
        m.cmd_Aus_Click();
    }

    // Every call's end shows the call window with the call that ended, also
    // after the user closed the window; an international caller is listed
    // as the exchange sent it and saved to the phonebook with "00" for "+".
    void each_end_shows_its_call_and_international_callers_are_listed()
    {
        // anna's number comes with a plus and type=international; the two ends come in the reverse
        // order of the calls.
        plattform::Capi_Skript skript(QStringLiteral(R"(
2 call anna  msn=4567 from=+4930123 type=international
3 call bernd msn=4568 from=401111
6 end  bernd 0x3490
8 end  anna  0x349A
)"));
        QVERIFY(skript.fehler().isEmpty());
        Capi_Ersatz ersatz{skript};
        Tool_ISDN_Monitor m;
        m.cmd_An_Click();
        // Five polls cover seconds 0 to 4: anna at 2, and bernd, due at 3, only at 4.
        sekunden(m, m_uhr, 5); // both ring (each alert's confirmation takes a poll)
        QCOMPARE(m.liste().anzahl(), 2);
        // Entry 0 is the newest, so entry 1 is anna. With no phonebook entry, the name is the
        // number as sent.
        QCOMPARE(m.liste().eintrag(1).nummer, QStringLiteral("+4930123"));
        QCOMPARE(m.liste().eintrag(1).name, QStringLiteral("+4930123"));
        QWidget* anruf = offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Anruf"));
        QVERIFY(anruf);
        static_cast<Fenster*>(anruf)->close();
        QVERIFY(!offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Anruf")));

        // Polls at seconds 5 and 6 bring bernd's end; the closed window opens again on his call
        // alone.
        sekunden(m, m_uhr, 2); // bernd's end: the window is back with his call
        anruf = offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Anruf"));
        QVERIFY(anruf);
        QCOMPARE(text_von(anruf, "lbl_Display_Anruf_Nr_Ausgabe"), QStringLiteral("1 of 1"));
        // A national number is shown with a leading 0 added.
        QCOMPARE(text_von(anruf, "lbl_Display_Anrufer_Nummer"), QStringLiteral("0401111"));
        QCOMPARE(text_von(anruf, "lbl_Display_Status_Ausgabe"), QStringLiteral("Hung up"));
        static_cast<Fenster*>(anruf)->close();

        // Polls at 7 and 8 bring anna's end; her call is the older one, hence 2 of 2.
        sekunden(m, m_uhr, 2); // anna's end, the older call
        anruf = offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Anruf"));
        QVERIFY(anruf);
        QCOMPARE(text_von(anruf, "lbl_Display_Anruf_Nr_Ausgabe"), QStringLiteral("2 of 2"));
        QCOMPARE(text_von(anruf, "lbl_Display_Anrufer_Nummer"), QStringLiteral("+4930123"));
        QCOMPARE(text_von(anruf, "lbl_Display_Anrufer_Name"), QStringLiteral("Not in phonebook"));
        // Reason 0x349A reads as Accepted, while 0x3490 read as Hung up for bernd.
        QCOMPARE(text_von(anruf, "lbl_Display_Status_Ausgabe"), QStringLiteral("Accepted"));
        QVERIFY(an(anruf, "cmd_Zurueck"));
        // The log keeps the plus in the number; the reason is 0x349A in decimal, 13466.
        QVERIFY(lesen(Anrufliste::Logdatei()).endsWith("+4930123+-+10+-+6+-+2025+-+7+-+30+-+2+-+4567+-++4930123+-+13466\r\n"));

        // Saved, the number has digits only; the call takes the name.
        klicken(anruf, "cmd_Speichern");
        QWidget* buch = offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Telefonbuch"));
        QVERIFY(buch);
        // The plus becomes 00 in the number the phonebook is offered.
        QCOMPARE(kind<QLineEdit>(buch, "tb_Anrufer_Nummer")->text(), QStringLiteral("004930123"));
        QTest::keyClicks(kind<QLineEdit>(buch, "tb_Anrufer_Name"), QStringLiteral("Anna"));
        klicken(buch, "cmd_Anrufer_Speichern");
        buch->close();
        QCoreApplication::processEvents();
        // The file holds only the new entry, with a space before the separator and CRLF after it.
        QCOMPARE(lesen(Telefonbuecher::Telefonbuchdatei()), QByteArray("Anna +-+004930123\r\n"));
        QCOMPARE(text_von(anruf, "lbl_Display_Anrufer_Name"), QStringLiteral("Anna"));
        QVERIFY(!an(anruf, "cmd_Speichern"));
        QCOMPARE(m.liste().eintrag(1).name, QStringLiteral("Anna"));
        QVERIFY2(skript.falsche_nachrichten().isEmpty(), qPrintable(skript.falsche_nachrichten().join(u'\n')));
        m.cmd_Aus_Click();
    }

    // Through the real tray: the telephone has its picture before it is
    // shown (a tray icon shown without one warns and shows nothing).
    void the_telephone_is_shown_with_its_picture()
    {
        // The real tray replaces the fake for this case only. failOnWarning turns the missing-icon
        // warning into a failure.
        Systray_Ersatz echt{&plattform::Qt_Systray()};
        QTest::failOnWarning(QRegularExpression(QStringLiteral("No Icon set")));
        plattform::Capi_Skript skript(QStringLiteral("1 call anna msn=4567 from=301234567\n"));
        QVERIFY(skript.fehler().isEmpty());
        Capi_Ersatz ersatz{skript};
        Tool_ISDN_Monitor m;
        m.cmd_An_Click();
        // Two polls cover seconds 0 and 1, reaching the call at second 1.
        sekunden(m, m_uhr, 2);
        QCOMPARE(m.liste().anzahl(), 1);
        QWidget* anruf = offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Anruf"));
        QVERIFY(anruf);
        static_cast<Fenster*>(anruf)->close();
        m.cmd_Aus_Click();
    }

    // While the source cannot take calls the display says why; off, it says nothing.
    void the_display_tells_why_no_call_can_come_data()
    {
        // quelle and adresse are stored as settings before the panel is built; registrierung is
        // the fake's registration result; hinweis is the expected display text.
        QTest::addColumn<QString>("quelle");
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<quint32>("registrierung");
        QTest::addColumn<QString>("hinweis");
        // A registration result of 0 succeeds. Since no confirmation is queued, the source stays
        // waiting for the LISTEN answer.
        QTest::newRow("no ISDN driver") << "ISDN" << "" << quint32(0x1009)
                                        << "No ISDN driver installed (libcapi20).";
        QTest::newRow("driver refuses") << "ISDN" << "" << quint32(0x1004)
                                        << "The ISDN driver refused the registration (error 0x1004).";
        QTest::newRow("waiting for the listen answer") << "ISDN" << "" << quint32(0)
                                                       << "Registering with the ISDN driver …";
        QTest::newRow("router without address") << "Router" << "" << quint32(0) << "No router address set";
        // A router address is shown as connecting right after switching on, before any connection
        // result.
        QTest::newRow("router connecting") << "Router" << "127.0.0.1:1" << quint32(0) << "Connecting to 127.0.0.1:1 ...";
    }
    void the_display_tells_why_no_call_can_come()
    {
        QFETCH(QString, quelle);
        QFETCH(QString, adresse);
        QFETCH(quint32, registrierung);
        QFETCH(QString, hinweis);
        Fake_Capi capi;
        capi.registrier_ergebnis = registrierung;
        Capi_Ersatz ersatz{capi};
        Einstellung_setzen(QStringLiteral("Tool_ISDN_Monitor"), QStringLiteral("Anrufquelle"), quelle);
        Einstellung_setzen(QStringLiteral("Tool_ISDN_Monitor"), QStringLiteral("Router_Adresse"), adresse);
        Tool_ISDN_Monitor m;
        QCOMPARE(m.quellenart(), quelle);
        // Switched off, the hint is empty.
        QCOMPARE(m.Quellenhinweis(), QString());
        m.cmd_An_Click();
        QCOMPARE(m.Quellenhinweis(), hinweis);
        auto* l = kind<QLabel>(m.container(), "lbl_Display_Quelle");
        QVERIFY(l && l->isVisibleTo(m.container()));
        QCOMPARE(l->text(), hinweis);
        m.cmd_Aus_Click();
        QVERIFY(!l->isVisibleTo(m.container()));
        // Only a successful ISDN registration leaves an application to release.
        QCOMPARE(capi.freigaben, quelle == u"ISDN" && registrierung == 0 ? 1 : 0);
    }

    // The switch is stored and comes back with the next start.
    void the_switch_survives_a_restart()
    {
        Fake_Capi capi;
        Capi_Ersatz ersatz{capi};
        {
            // The first panel is destroyed at the end of its block, with the switch stored as on.
            Tool_ISDN_Monitor m;
            QVERIFY(!m.ist_an());
            QVERIFY(an(m.container(), "cmd_An"));
            QVERIFY(!an(m.container(), "cmd_Aus"));
            QVERIFY(!an(m.container(), "cmd_Telefonbuch"));
            klicken(m.container(), "cmd_An");
            QCOMPARE(capi.registrierungen, 1);
        }
        // A new panel reads the stored switch and registers again by itself, without a click.
        Tool_ISDN_Monitor wieder;
        QVERIFY(wieder.ist_an());
        QCOMPARE(capi.registrierungen, 2);
        QVERIFY(!an(wieder.container(), "cmd_An"));
        QVERIFY(an(wieder.container(), "cmd_Telefonbuch"));
        klicken(wieder.container(), "cmd_Aus");
        QCOMPARE(Einstellung(QStringLiteral("Tool_ISDN_Monitor"), QStringLiteral("ISDN_Monitor_Status"), {}),
                 QStringLiteral("Aus"));
    }

    // Clicks and arrows move the brackets and the details; the delete menu
    // asks before it deletes one entry or all.
    void navigation_and_deletion()
    {
        // Three calls, newest first, in the log's field format with the end reason in decimal.
        schreiben(Anrufliste::Logdatei(), "C+-+3+-+6+-+2025+-+9+-+0+-+0+-+1+-+03+-+13456\r\n"
                                          "B+-+2+-+6+-+2025+-+8+-+0+-+0+-+1+-+02+-+13466\r\n"
                                          "A+-+1+-+6+-+2025+-+7+-+0+-+0+-+1+-+01+-+13456\r\n");
        Fake_Capi capi;
        Capi_Ersatz ersatz{capi};
        Tool_ISDN_Monitor m;
        QWidget* c = m.container();
        auto* liste = kind<QListView>(c, "Display_Anrufliste");
        const auto zeilen = [&] {
            QStringList z;
            for (int i = 0; i < liste->model()->rowCount(); ++i)
                z << liste->model()->index(i, 0).data().toString();
            return z;
        };
        // Off, a click does nothing.
        m.Eintrag_klicken(1);
        QCOMPARE(zeilen(), (QStringList{" C", " B", " A"}));
        QVERIFY(!an(c, "cmd_Loeschen"));

        m.cmd_An_Click();
        // The click goes to the viewport at the row's centre, the way a user selects.
        const QRect r = liste->visualRect(liste->model()->index(1, 0));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(zeilen(), (QStringList{" C", "[B]", " A"}));
        QCOMPARE(text_von(c, "lbl_Display_Anrufer_Name"), QStringLiteral("B"));
        QCOMPARE(text_von(c, "lbl_Display_Anrufer_Nummer"), QStringLiteral("02"));
        QCOMPARE(liste->y(), 77); // moved below the details by the first click
        // Moves the selection down one row; at the last row the button is disabled.
        klicken(c, "cmd_runter");
        QCOMPARE(zeilen(), (QStringList{" C", " B", "[A]"}));
        QVERIFY(!an(c, "cmd_runter"));
        // The arrow key moves the bracket the same way the buttons do.
        QTest::keyClick(liste, Qt::Key_Up);
        QCOMPARE(zeilen(), (QStringList{" C", "[B]", " A"}));

        // One entry: the question names it in italics; Yes deletes it.
        aktion(m.Loeschmenue(), "mnuISDN_Monitor_cmd_Loeschen_Einzel")->trigger();
        QWidget* frage = offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Loeschen_Msgbox"));
        QVERIFY(frage);
        // The delete button stays disabled while a question is open, so a second one cannot be
        // opened.
        QVERIFY(!an(c, "cmd_Loeschen"));
        QCOMPARE(frage->windowTitle(), QStringLiteral("Delete Selected Entry"));
        QVERIFY(text_von(frage, "lbl_Mldg2").startsWith(QStringLiteral("B - 02 - ")));
        QVERIFY(kind<QLabel>(frage, "lbl_Mldg2")->font().italic());
        klicken(frage, "cmd_Ja");
        // Pending deferred deletions are run before the list is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // With B gone, the selection moves to A, the entry that followed it.
        QCOMPARE(zeilen(), (QStringList{" C", "[A]"}));
        QVERIFY(an(c, "cmd_Loeschen"));
        QCOMPARE(lesen(Anrufliste::Logdatei()).count("\r\n"), 2);

        // All: the question upright on the middle line; No keeps everything.
        aktion(m.Loeschmenue(), "mnuISDN_Monitor_cmd_Loeschen_Alle")->trigger();
        frage = offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Loeschen_Msgbox"));
        QVERIFY(frage);
        QCOMPARE(text_von(frage, "lbl_Mldg1"), QString());
        QCOMPARE(text_von(frage, "lbl_Mldg2"), QStringLiteral("Really delete ALL call list entries?"));
        QVERIFY(!kind<QLabel>(frage, "lbl_Mldg2")->font().italic());
        klicken(frage, "cmd_Nein");
        QCOMPARE(liste->model()->rowCount(), 2);
        aktion(m.Loeschmenue(), "mnuISDN_Monitor_cmd_Loeschen_Alle")->trigger();
        klicken(offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Loeschen_Msgbox")), "cmd_Ja");
        // Yes on the all-question empties both the list and the log, and clears the details.
        QCOMPARE(liste->model()->rowCount(), 0);
        QVERIFY(lesen(Anrufliste::Logdatei()).isEmpty());
        QCOMPARE(text_von(c, "lbl_Display_Anrufer_Name"), QString());
        QVERIFY(!an(c, "cmd_Loeschen"));
        m.cmd_Aus_Click();
    }

    // New entries in either panel: taken, refused as a duplicate (with the
    // message, and the panel leaves its new mode), or refused for a name
    // that would break the file (the entry stays open to be mended).
    void phonebook_entries_data()
    {
        // seite fills "%" in the control names; an empty meldung means no message box; bleibt_neu
        // means the new-entry mode stays open; datei is the file expected afterwards.
        QTest::addColumn<QString>("seite");
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<bool>("bleibt_neu");
        QTest::addColumn<QByteArray>("datei");
        // New entries are written in name order: Bob before Zoe, Home before Office.
        QTest::newRow("new caller") << "Anrufer" << "0301" << "Zoe" << "" << false
                                    << QByteArray("Bob +-+0302\r\nZoe +-+0301\r\n");
        // The message is compared exactly as the program words it, spelling included.
        QTest::newRow("caller number taken") << "Anrufer" << "0302" << "Other" << "An entery for the number 0302 already exists"
                                             << false << QByteArray("Bob +-+0302\r\n");
        QTest::newRow("caller name with separator") << "Anrufer" << "0303" << "A+-+B"
                                                    << "A name cannot contain the characters +-+." << true
                                                    << QByteArray("Bob +-+0302\r\n");
        QTest::newRow("new MSN") << "MSN" << "4568" << "Home" << "" << false
                                 << QByteArray("Home +-+4568\r\nOffice +-+4567\r\n");
        QTest::newRow("MSN taken") << "MSN" << "4567" << "Home" << "An entery for the number 4567 already exists"
                                   << false << QByteArray("Office +-+4567\r\n");
    }
    void phonebook_entries()
    {
        QFETCH(QString, seite);
        QFETCH(QString, nummer);
        QFETCH(QString, name);
        QFETCH(QString, meldung);
        QFETCH(bool, bleibt_neu);
        QFETCH(QByteArray, datei);
        schreiben(Telefonbuecher::Telefonbuchdatei(), "Bob +-+0302\r\n");
        schreiben(Telefonbuecher::MSN_Datei(), "Office +-+4567\r\n");
        Fake_Capi capi;
        Capi_Ersatz ersatz{capi};
        Tool_ISDN_Monitor m;
        m.cmd_An_Click();
        klicken(m.container(), "cmd_Telefonbuch");
        QWidget* buch = offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Telefonbuch"));
        QVERIFY(buch);
        // The control of this panel: "%" stands for its name.
        const auto n = [&](const char* muster) { return QByteArray(muster).replace("%", seite.toLatin1()); };
        klicken(buch, n("cmd_%_Neu").constData());
        QVERIFY(!kind<QWidget>(buch, n("List_%").constData())->isEnabled());
        QVERIFY(!an(buch, n("cmd_%_Speichern").constData())); // both boxes empty
        // The number box takes digits only; a dot vanishes, a letter is refused.
        auto* tb_nummer = kind<QLineEdit>(buch, n("tb_%_Nummer").constData());
        // ".x" is typed after the first two digits: "0301" goes in as "03.x01" and must come out
        // as "0301".
        QTest::keyClicks(tb_nummer, nummer.left(2) + QStringLiteral(".x") + nummer.mid(2));
        QCOMPARE(tb_nummer->text(), nummer);
        QTest::keyClicks(kind<QLineEdit>(buch, n("tb_%_Name").constData()), name);
        klicken(buch, n("cmd_%_Speichern").constData());
        QWidget* msg = offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Msgbox"));
        if (meldung.isEmpty()) {
            QVERIFY(!msg);
        } else {
            QVERIFY(msg);
            QCOMPARE(text_von(msg, "lbl_Mldg"), meldung);
            static_cast<QWidget*>(msg)->close();
        }
        // The New button is visible again unless the entry stays open for mending.
        QCOMPARE(kind<QWidget>(buch, n("cmd_%_Neu").constData())->isVisibleTo(buch), !bleibt_neu);
        buch->close();
        // The file is compared only after the window has closed.
        QCOMPARE(lesen(seite == u"MSN" ? Telefonbuecher::MSN_Datei() : Telefonbuecher::Telefonbuchdatei()), datei);
        m.cmd_Aus_Click();
    }

    // Editing a chosen entry renames it in place; deleting asks first.
    void phonebook_edit_and_delete()
    {
        schreiben(Telefonbuecher::Telefonbuchdatei(), "Bob +-+0302\r\nEve +-+0305\r\n");
        Fake_Capi capi;
        Capi_Ersatz ersatz{capi};
        Tool_ISDN_Monitor m;
        m.cmd_An_Click();
        m.Telefonbuch_zeigen();
        QWidget* buch = offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Telefonbuch"));
        QVERIFY(buch);
        auto* liste = kind<QListWidget>(buch, "List_Anrufer");
        QCOMPARE(liste->count(), 2);
        // Each list item reads name, tab, number.
        QCOMPARE(liste->item(1)->text(), QStringLiteral("Eve\t0305"));
        QVERIFY(!an(buch, "cmd_Anrufer_Loeschen"));
        // Choosing a row fills the name box with that entry.
        liste->setCurrentRow(1);
        auto* tb_name = kind<QLineEdit>(buch, "tb_Anrufer_Name");
        QCOMPARE(tb_name->text(), QStringLiteral("Eve"));
        // Typing into the name box renames the chosen item at once.
        QTest::keyClicks(tb_name, QStringLiteral("lyn"));
        QCOMPARE(liste->item(1)->text(), QStringLiteral("Evelyn\t0305"));
        klicken(buch, "cmd_Anrufer_Loeschen");
        QWidget* frage = offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Telefonbuch_Loeschen"));
        QVERIFY(frage);
        QCOMPARE(text_von(frage, "lbl_Mldg2"), QStringLiteral("Evelyn - 0305"));
        QVERIFY(!an(buch, "cmd_Anrufer_Loeschen"));
        klicken(frage, "cmd_Ja");
        QCOMPARE(liste->count(), 1);
        QCOMPARE(liste->currentRow(), 0); // the one before the deleted last
        QCOMPARE(tb_name->text(), QStringLiteral("Bob"));
        // Escape closes the window; the file then holds only Bob.
        QTest::keyClick(buch, Qt::Key_Escape);
        QVERIFY(!offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Telefonbuch")));
        QCOMPARE(lesen(Telefonbuecher::Telefonbuchdatei()), QByteArray("Bob +-+0302\r\n"));
        m.cmd_Aus_Click();
    }

    // Opened and closed without a change, the phonebook leaves its files as
    // they were: not re-sorted, not re-encoded, no line dropped.
    void the_phonebook_closed_without_a_change_writes_nothing()
    {
        // A Latin-1 ü, a line without the separator, and a last line ending in a bare LF. The list
        // shows three entries, without "kaputt".
        const QByteArray buch = "Zoe +-+0301\r\nM\xfcller +-+030\r\nkaputt\r\nAnna +-+0401\n";
        // The MSN file has no final line break, and it must stay so.
        const QByteArray msn = "Office +-+4567\r\nHome +-+4568";
        schreiben(Telefonbuecher::Telefonbuchdatei(), buch);
        schreiben(Telefonbuecher::MSN_Datei(), msn);
        Fake_Capi capi;
        Capi_Ersatz ersatz{capi};
        Tool_ISDN_Monitor m;
        m.cmd_An_Click();
        m.Telefonbuch_zeigen();
        QWidget* fenster = offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Telefonbuch"));
        QVERIFY(fenster);
        auto* liste = kind<QListWidget>(fenster, "List_Anrufer");
        QCOMPARE(liste->count(), 3);
        QCOMPARE(liste->item(1)->text(), QString::fromUtf8("Müller\t030"));
        liste->setCurrentRow(1); // looked at, not changed
        QTest::keyClick(fenster, Qt::Key_Escape);
        QVERIFY(!offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Telefonbuch")));
        QCOMPARE(lesen(Telefonbuecher::Telefonbuchdatei()), buch);
        QCOMPARE(lesen(Telefonbuecher::MSN_Datei()), msn);
        m.cmd_Aus_Click();
    }

    // The router is chosen in the source window and stored; its calls reach
    // the same list and call window.
    void the_router_chosen_in_the_source_window_brings_calls()
    {
        // A local server on any free port plays the router.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        Fake_Capi capi;
        Capi_Ersatz ersatz{capi};
        Tool_ISDN_Monitor m;
        m.cmd_An_Click();
        QCOMPARE(m.quellenart(), QStringLiteral("ISDN"));
        auto* menue = m.findChild<QMenu*>(QStringLiteral("mnuISDN_Monitor_Display"));
        QVERIFY(menue);
        aktion(menue, "mnuISDN_Monitor_Quelle")->trigger();
        QWidget* w = offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Quelle"));
        QVERIFY(w);
        QVERIFY(kind<QRadioButton>(w, "opt_ISDN")->isChecked());
        // The address box is disabled while ISDN is chosen.
        QVERIFY(!kind<QLineEdit>(w, "tb_Router_Adresse")->isEnabled());
        // Escape leaves everything as it was.
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Quelle")));
        QCOMPARE(m.quellenart(), QStringLiteral("ISDN"));

        m.Quelle_Fenster_zeigen();
        w = offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Quelle"));
        QTest::mouseClick(kind<QRadioButton>(w, "opt_Router"), Qt::LeftButton);
        auto* adresse = kind<QLineEdit>(w, "tb_Router_Adresse");
        adresse->clear();
        QTest::keyClicks(adresse, QStringLiteral("no such host"));
        // An address with blanks is refused: the window stays open and shows an error.
        QTest::keyClick(adresse, Qt::Key_Return); // refused: blanks
        QVERIFY(offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Quelle")));
        QVERIFY(!text_von(w, "lbl_Fehler").isEmpty());
        adresse->clear();
        QTest::keyClicks(adresse, QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));
        QTest::keyClick(adresse, Qt::Key_Return);
        QVERIFY(!offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Quelle")));
        QCOMPARE(Einstellung(QStringLiteral("Tool_ISDN_Monitor"), QStringLiteral("Anrufquelle"), {}),
                 QStringLiteral("Router"));
        QCOMPARE(Routerquelle::Adresse_aus_Einstellungen(), QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));
        QCOMPARE(m.quellenart(), QStringLiteral("Router"));
        // Switching to the router releases the ISDN application once.
        QCOMPARE(capi.freigaben, 1); // the adapter let go

        QVERIFY(server.waitForNewConnection(5000));
        QTcpSocket* router = server.nextPendingConnection();
        // The source reports ready only after the connection, and then the hint is empty.
        QTRY_VERIFY(m.quelle()->bereit());
        QCOMPARE(m.Quellenhinweis(), QString());
        // A semicolon-separated RING line carrying the caller 0301234 and the MSN 4567.
        router->write("10.06.25 07:31:05;RING;0;0301234;4567;SIP0;\r\n");
        router->flush();
        QTRY_COMPARE(m.liste().anzahl(), 1);
        QCOMPARE(m.liste().eintrag(0).nummer, QStringLiteral("0301234"));
        QWidget* anruf = offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Anruf"));
        QVERIFY(anruf);
        QCOMPARE(text_von(anruf, "lbl_Display_Anrufer_Nummer"), QStringLiteral("0301234"));
        // The DISCONNECT line ends the open call, which the call window shows as hung up.
        router->write("10.06.25 07:31:20;DISCONNECT;0;0;\r\n");
        router->flush();
        QTRY_COMPARE(text_von(anruf, "lbl_Display_Status_Ausgabe"), QStringLiteral("Hung up"));
        m.cmd_Aus_Click();
    }
};

// A full QApplication is needed for the windows.
QTEST_MAIN(TstIsdnFenster)
#include "tst_isdn_fenster.moc"
