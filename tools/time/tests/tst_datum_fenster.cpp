// The date, calendar and three-month calendar windows, driven through their
// controls with a clock of the test's own.

#include "Tool_Datum.h"
#include "Tool_Kalender.h"
#include "Tool_Kalender_3MK.h"

#include "Mod_Platz.h"
#include "Mod_Programm.h"
#include "Mod_Variablen.h"
#include "Mod_Sprache.h"
#include "Mod_Gebietsschema.h"
#include "fake_uhr.h"
#include "Mod_Main_Einstellungen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace plmk;
namespace V = Mod_Variablen;

namespace {

// Looks up a child control by object name and type and stops the whole run with qFatal when it is
// missing, so a renamed or retyped control fails loudly here instead of crashing later on a null
// pointer.
template <typename T = QWidget>
T* kind(QWidget* w, const QString& name)
{
    T* k = w->findChild<T*>(name);
    if (!k)
        qFatal("no control %s", qPrintable(name));
    return k;
}

QString text(QWidget* w, const char* name)
{
    // Assumes the named child is a QLabel; any other type, or a missing control, ends in the
    // qFatal above.
    return kind<QLabel>(w, QLatin1String(name))->text();
}

// Deletes both remembered sections of the three-month calendar, so an "open" flag or filter saved
// by one test cannot reopen or reshape the window in the next.
void sections_leeren()
{
    for (const char* s : {"Tool_Kalender_3MK", "Tool_Kalender_3MK_Filter"})
        Abschnitt_loeschen(Einstellungsdatei(), Abschnittsname(QLatin1String(s)));
}

// Returns the first visible top-level three-month calendar, or null; hidden instances awaiting
// deletion do not count.
Tool_Kalender_3MK* offenes_3mk()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* k = qobject_cast<Tool_Kalender_3MK*>(w); k && k->isVisible())
            return k;
    }
    return nullptr;
}

} // namespace

class TstDatumFenster : public QObject {
    Q_OBJECT
    testhilfen::Fake_Uhr uhr;
    // Holds a pointer to uhr, which works only because uhr is declared first and so is constructed
    // before it and destroyed after it.
    testhilfen::Uhr_Ersatz uhr_ersatz{&uhr};

    // Sets the language first and then the locale; the second argument is passed empty.
    void sprache(const QString& sprache, const QString& locale)
    {
        Sprache_setzen(sprache);
        Gebietsschema_ermitteln(locale, {});
    }

private slots:
    // Each test starts from reset variables and text targets, a fresh fake clock, no remembered
    // three-month state and German with de_DE. uhr is assigned rather than recreated so the
    // pointer held by uhr_ersatz stays valid.
    void init()
    {
        V::zuruecksetzen();
        Textziele_zuruecksetzen();
        uhr = testhilfen::Fake_Uhr();
        sections_leeren();
        sprache(QStringLiteral("Deutsch"), QStringLiteral("de_DE.UTF-8"));
    }
    // Closes every top-level window and then delivers pending deferred deletions, so the next test
    // finds no window left over from this one.
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Week and day counts depend on the locale: 1 January 2027 is a Friday, in German week 53 (the
    // week belongs to 2026) but "Week 1" in English; "1 - 364" is day of year and days left, and
    // 31 December 2024 in a leap year gives "366 - 0".
    void date_display_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDateTime>("jetzt");
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("German") << "Deutsch" << "de_DE.UTF-8" << QDateTime(QDate(2027, 1, 1), QTime(9, 0))
                                << QStringList{"Freitag", "53. KW", "1 - 364", "01.01.2027"};
        QTest::newRow("English") << "Englisch" << "en_US.UTF-8" << QDateTime(QDate(2027, 1, 1), QTime(9, 0))
                                 << QStringList{"Friday", "Week 1", "1 - 364", "01/01/2027"};
        QTest::newRow("Spanish, leap year end")
            << "Spanisch" << "es_ES.UTF-8" << QDateTime(QDate(2024, 12, 31), QTime(9, 0))
            << QStringList{"martes", "Semana 1", "366 - 0", "31/12/24"};
    }
    void date_display()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, locale);
        QFETCH(QDateTime, jetzt);
        QFETCH(QStringList, zeilen);
        this->sprache(sprache, locale);
        uhr.zeit = jetzt;
        // The window fills its labels from uhr when constructed, so no tick is needed before
        // reading them.
        Tool_Datum d;
        QWidget* c = d.container();
        QCOMPARE((QStringList{text(c, "lbl_Display_Wochentag"), text(c, "lbl_Display_Kalenderwoche"),
                              text(c, "lbl_Display_TageResttage"), text(c, "lbl_Display_Datum")}),
                 zeilen);
    }

    // Dates clamp to the month's last day and the time of day is kept: 31 January plus one month
    // gives 28 February 2025, and 29 February 2024 plus one year gives 28 February 2025.
    void date_buttons_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QDateTime>("jetzt");
        QTest::addColumn<QDateTime>("danach");
        QTest::newRow("day + over the year end")
            << "cmd_TagPlus" << QDateTime(QDate(2025, 12, 31), QTime(23, 30)) << QDateTime(QDate(2026, 1, 1), QTime(23, 30));
        QTest::newRow("month + clamps") << "cmd_MonatPlus" << QDateTime(QDate(2025, 1, 31), QTime(8, 15, 30))
                                        << QDateTime(QDate(2025, 2, 28), QTime(8, 15, 30));
        QTest::newRow("month - in January") << "cmd_MonatMinus" << QDateTime(QDate(2026, 1, 20), QTime(12, 0))
                                            << QDateTime(QDate(2025, 12, 20), QTime(12, 0));
        QTest::newRow("year + from leap day") << "cmd_JahrPus" << QDateTime(QDate(2024, 2, 29), QTime(7, 0))
                                              << QDateTime(QDate(2025, 2, 28), QTime(7, 0));
        QTest::newRow("year -") << "cmd_JahrMinus" << QDateTime(QDate(2025, 6, 1), QTime(7, 0))
                                << QDateTime(QDate(2024, 6, 1), QTime(7, 0));
        QTest::newRow("day -") << "cmd_TagMinus" << QDateTime(QDate(2025, 3, 1), QTime(0, 0, 5))
                               << QDateTime(QDate(2025, 2, 28), QTime(0, 0, 5));
    }
    void date_buttons()
    {
        QFETCH(QString, knopf);
        QFETCH(QDateTime, jetzt);
        QFETCH(QDateTime, danach);
        uhr.zeit = jetzt;
        Tool_Datum d;
        // The press must set the fake clock itself, not just the display; both are checked, the
        // label in the short date format.
        QTest::mouseClick(kind<QPushButton>(d.container(), knopf), Qt::LeftButton);
        QCOMPARE(uhr.zeit, danach);
        QCOMPARE(text(d.container(), "lbl_Display_Datum"), Kurzes_Datum(danach.date()));
    }

    // With verweigern set, the clock rejects the change: the date stays on 5 May and a visible
    // top-level box named Tool_Datum_Msgbox shows the clock's error text.
    void date_refused()
    {
        uhr.zeit = QDateTime(QDate(2025, 5, 5), QTime(10, 0));
        uhr.verweigern = true;
        uhr.fehler = QStringLiteral("Zugriff verweigert");
        Tool_Datum d;
        QTest::mouseClick(kind<QPushButton>(d.container(), QStringLiteral("cmd_TagPlus")), Qt::LeftButton);
        QCOMPARE(uhr.zeit.date(), QDate(2025, 5, 5));
        QWidget* meldung = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == u"Tool_Datum_Msgbox" && w->isVisible())
                meldung = w;
        }
        QVERIFY(meldung);
        QCOMPARE(kind<QLabel>(meldung, QStringLiteral("lbl_Mldg"))->text(), QStringLiteral("Zugriff verweigert"));
    }

    // One second before midnight at the end of 2024; after aktivieren the date check timer runs,
    // and once the fake clock passes midnight the next tick must show 1 January 2025, a Wednesday
    // with 364 days left.
    void date_follows_midnight()
    {
        uhr.zeit = QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59));
        Tool_Datum d;
        d.aktivieren();
        QTimer* t = d.Timer_Datum_pruefen();
        QVERIFY(t->isActive());
        QTRY_COMPARE(t->interval(), 1000); // the first tick came at once
        // The timer only notices the change on its next tick, hence the retrying comparison with a
        // timeout of three ticks.
        uhr.zeit = uhr.zeit.addSecs(1);
        QTRY_COMPARE_WITH_TIMEOUT(text(d.container(), "lbl_Display_TageResttage"), QStringLiteral("1 - 364"), 3000);
        QCOMPARE(text(d.container(), "lbl_Display_Wochentag"), QStringLiteral("Mittwoch"));
        // Deactivating must stop the same timer object that was checked above.
        d.deaktivieren();
        QVERIFY(!t->isActive());
    }

    // erste and letzte are the grid cells holding day 1 and the last day, heute_zelle the cell
    // marked as today. February 2027 starts on a Monday, so Monday-first German puts day 1 in cell
    // 0, day 28 in cell 27 and the 10th in cell 9; 1 March 2025 is a Saturday, so Sunday-first
    // English gives cells 6, 36 and 36 for the 31st.
    void calendar_grid_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<int>("erste");
        QTest::addColumn<int>("letzte");
        QTest::addColumn<int>("heute_zelle");
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<QString>("monat");
        QTest::newRow("de_DE February 2027") << "Deutsch" << "de_DE.UTF-8" << QDate(2027, 2, 10) << 0 << 27 << 9
                                             << "Mo Di Mi Do Fr Sa So" << "Feb 2027";
        QTest::newRow("en_US March 2025") << "Englisch" << "en_US.UTF-8" << QDate(2025, 3, 31) << 6 << 36 << 36
                                          << "S M T W T F S" << "Mar 2025";
    }
    void calendar_grid()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, locale);
        QFETCH(QDate, heute);
        QFETCH(int, erste);
        QFETCH(int, letzte);
        QFETCH(int, heute_zelle);
        this->sprache(sprache, locale);
        uhr.zeit = QDateTime(heute, QTime(12, 0));
        Tool_Kalender k;
        QWidget* c = k.container();
        // All 42 cells must exist; cells outside the month have no text and no tooltip, and only
        // today's cell carries the mark.
        for (int i = 0; i < 42; ++i) {
            auto* z = kind<Kalender_Tageszelle>(c, QStringLiteral("Kalender_Label(%1)").arg(i));
            const bool gefuellt = i >= erste && i <= letzte;
            QCOMPARE(z->text(), gefuellt ? QString::number(i - erste + 1) : QString());
            QCOMPARE(z->toolTip().isEmpty(), !gefuellt);
            QCOMPARE(z->ist_heute(), i == heute_zelle);
        }
        QStringList kopf;
        for (const char* n : {"Kalender_Label_MO", "Kalender_Label_DI", "Kalender_Label_MI", "Kalender_Label_DO",
                              "Kalender_Label_FR", "Kalender_Label_SA", "Kalender_Label_SO"})
            kopf << text(c, n);
        QTEST(kopf.join(u' '), "kopf");
        QTEST(text(c, "lbl_Display_Monat"), "monat");
        // While today's month is shown, the current-month button is disabled.
        auto* aktuell = kind<QPushButton>(c, QStringLiteral("cmd_aktueller_Monat"));
        QVERIFY(!aktuell->isEnabled());

        // Paging away takes the mark with it; "current month" brings it back.
        QTest::mouseClick(kind<QPushButton>(c, QStringLiteral("cmd_JahrPlus")), Qt::LeftButton);
        // One year forward keeps the month and shows its first day; the old today cell loses its
        // mark until the current-month button returns to today's month.
        QCOMPARE(k.Angezeigter_Monat(), QDate(heute.year() + 1, heute.month(), 1));
        QVERIFY(aktuell->isEnabled());
        QVERIFY(!kind<Kalender_Tageszelle>(c, QStringLiteral("Kalender_Label(%1)").arg(heute_zelle))->ist_heute());
        QTest::mouseClick(aktuell, Qt::LeftButton);
        QCOMPARE(k.Angezeigter_Monat(), QDate(heute.year(), heute.month(), 1));
        QVERIFY(kind<Kalender_Tageszelle>(c, QStringLiteral("Kalender_Label(%1)").arg(heute_zelle))->ist_heute());
    }

    // Five hundred year steps back from January 2025 stop at January 1583, and a further month
    // step back does not go below it either.
    void calendar_pages_within_limits()
    {
        uhr.zeit = QDateTime(QDate(2025, 1, 10), QTime(12, 0));
        Tool_Kalender k;
        auto* minus = kind<QPushButton>(k.container(), QStringLiteral("cmd_JahrMinus"));
        for (int i = 0; i < 500; ++i)
            minus->click();
        QCOMPARE(k.Angezeigter_Monat(), QDate(1583, 1, 1));
        kind<QPushButton>(k.container(), QStringLiteral("cmd_MonatMinus"))->click();
        QCOMPARE(k.Angezeigter_Monat(), QDate(1583, 1, 1));
    }

    // A double-click on a day cell opens the three-month window; closing the calendar with
    // schliessen records "An", and a new calendar reopens the window from that entry.
    void double_click_opens_3mk_across_restart()
    {
        uhr.zeit = QDateTime(QDate(2025, 1, 15), QTime(12, 0));
        {
            Tool_Kalender k;
            QVERIFY(!offenes_3mk());
            QTest::mouseDClick(kind<QWidget>(k.container(), QStringLiteral("Kalender_Label(20)")), Qt::LeftButton);
            QVERIFY(offenes_3mk());
            QVERIFY(k.DreiMonatsKalender_Aktiv());
            // The settings entry is written by schliessen, not by the double-click; the comparison
            // right after checks that.
            k.schliessen();
            QCOMPARE(Einstellung(QStringLiteral("Tool_Kalender_3MK"), QStringLiteral("3MK_Aktiv"), {}),
                     QStringLiteral("An"));
        }
        // Delivering the deferred deletions must leave no visible three-month window, so the one
        // opened above went away with its calendar.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!offenes_3mk());
        Tool_Kalender k;
        Tool_Kalender_3MK* f = offenes_3mk();
        QVERIFY(f);
        // Closing the three-month window on its own clears the calendar's flag, and the next
        // schliessen stores "Aus".
        f->close(); // the user closes it
        QVERIFY(!k.DreiMonatsKalender_Aktiv());
        k.schliessen();
        QCOMPARE(Einstellung(QStringLiteral("Tool_Kalender_3MK"), QStringLiteral("3MK_Aktiv"), {}),
                 QStringLiteral("Aus"));
    }

    // Cells are numbered block base (100, 200, 300 for the three months) plus row times seven plus
    // column 1 to 7. The default layout puts today's month in the middle block: December 2024,
    // January 2025, February 2025.
    void three_month_display()
    {
        uhr.zeit = QDateTime(QDate(2025, 1, 15), QTime(12, 0));
        Tool_Kalender_3MK f;
        QCOMPARE(f.Monate(), (std::array<QDate, 3>{QDate(2024, 12, 1), QDate(2025, 1, 1), QDate(2025, 2, 1)}));
        QCOMPARE(kind<QLabel>(&f, QStringLiteral("lblMonatB"))->text(), QStringLiteral("Januar 2025"));
        // January 2025 begins on a Wednesday: Monday first puts it in cell 3.
        QCOMPARE(kind<QLabel>(&f, QStringLiteral("lblTag(203)"))->text(), QStringLiteral("1"));
        // Today, 15 January, is 14 cells after day 1 in cell 203, so its position is 217.
        QCOMPARE(f.Heute_Position(), 217);
        // Today's block stands out in white, the others in grey.
        QCOMPARE(kind<QLabel>(&f, QStringLiteral("lblMonatBHintergrund"))->palette().color(QPalette::Window),
                 QColor(255, 255, 255));
        QCOMPARE(kind<QLabel>(&f, QStringLiteral("lblMonatAHintergrund"))->palette().color(QPalette::Window),
                 QColor(224, 223, 227));
        QCOMPARE(kind<QLabel>(&f, QStringLiteral("lblMonatWochtag(201)"))->text(), QStringLiteral("Montag"));
        QCOMPARE(kind<QLabel>(&f, QStringLiteral("lblMonatWoche(201)"))->text(), QStringLiteral("1"));
        // The first row of December 2024 with Monday first begins on 25 November, in ISO week 48.
        QCOMPARE(kind<QLabel>(&f, QStringLiteral("lblMonatWoche(101)"))->text(), QStringLiteral("48"));
        QVERIFY(!kind<QPushButton>(&f, QStringLiteral("cmdMonatAktuell"))->isEnabled());
        // Size 4, panel closed.
        QCOMPARE(f.width(), px(9765 - 60));
        QCOMPARE(kind<QWidget>(&f, QStringLiteral("lblTag(301)"))->geometry().topLeft(),
                 QPoint(px(1200), px(6260)));

        // Sunday first via the list, then the title pages with the mouse buttons.
        auto* erster = kind<QComboBox>(&f, QStringLiteral("ComboErsterWochentag"));
        // Setting the index alone does not redraw; the test also emits activated, as a user pick
        // would. With Sunday first, Wednesday 1 January moves from column 3 to column 4.
        erster->setCurrentIndex(6);
        emit erster->activated(6);
        QCOMPARE(kind<QLabel>(&f, QStringLiteral("lblMonatWochtag(201)"))->text(), QStringLiteral("Sonntag"));
        QCOMPARE(kind<QLabel>(&f, QStringLiteral("lblTag(204)"))->text(), QStringLiteral("1"));
        // A left click on the first block's title moves the reference one month forward, here to
        // February; each right click on the third block's title moves it one month back, so two of
        // them land on December 2024.
        QTest::mouseClick(kind<QWidget>(&f, QStringLiteral("lblMonatA")), Qt::LeftButton);
        QCOMPARE(f.Referenz(), QDate(2025, 2, 1));
        QVERIFY(kind<QPushButton>(&f, QStringLiteral("cmdMonatAktuell"))->isEnabled());
        QTest::mouseClick(kind<QWidget>(&f, QStringLiteral("lblMonatC")), Qt::RightButton);
        QTest::mouseClick(kind<QWidget>(&f, QStringLiteral("lblMonatC")), Qt::RightButton);
        QCOMPARE(f.Referenz(), QDate(2024, 12, 1));
        // One year forward from December 2024 gives December 2025, and the first block then shows
        // the month before it.
        kind<QPushButton>(&f, QStringLiteral("cmdJahrPlus"))->click();
        QCOMPARE(f.Referenz(), QDate(2025, 12, 1));
        QCOMPARE(f.Monate()[0], QDate(2025, 11, 1));
    }

    // The first argument of Filter_uebernehmen is kept as filter_heute and the seven flags as
    // filter_tage; here Saturday and Sunday are off. The filter only takes effect once the check
    // box is clicked on.
    void three_month_filter()
    {
        uhr.zeit = QDateTime(QDate(2025, 1, 18), QTime(12, 0)); // a Saturday
        Tool_Kalender_3MK f;
        f.show();
        f.Filter_uebernehmen(true, {true, true, true, true, true, false, false});
        kind<QCheckBox>(&f, QStringLiteral("CheckAnzeigeFilter"))->click();
        QVERIFY(f.Werte().filter_aktiv);
        // Monday first: Saturday and Sunday are columns 6 and 7 of every block.
        for (int basis : {100, 200, 300}) {
            for (int r = 0; r < 6; ++r) {
                QVERIFY(kind<QWidget>(&f, QStringLiteral("lblTag(%1)").arg(basis + r * 7 + 6))->isHidden());
                QVERIFY(kind<QWidget>(&f, QStringLiteral("lblTag(%1)").arg(basis + r * 7 + 7))->isHidden());
                QVERIFY(!kind<QWidget>(&f, QStringLiteral("lblTag(%1)").arg(basis + r * 7 + 5))->isHidden());
            }
        }
        // Today is a Saturday whose cell is hidden by the filter, so a separate marker label shows
        // its day number; with filter_heute false the marker disappears.
        auto* marker = kind<QLabel>(&f, QStringLiteral("lblTagMarker"));
        QVERIFY(marker->isVisible());
        QCOMPARE(marker->text(), QStringLiteral("18"));
        f.Filter_uebernehmen(false, {true, true, true, true, true, false, false});
        QVERIFY(!marker->isVisible());
    }

    // After three month steps the reference is April 2025. A clock change that crosses into a new
    // month, by a few seconds or by four days of suspend, resets the reference to the new current
    // month; a new day within the same month leaves the user's April in place.
    void three_month_month_change_data()
    {
        QTest::addColumn<QDateTime>("vorher");
        QTest::addColumn<qint64>("sprung_s");
        QTest::addColumn<QDate>("referenz");
        QTest::newRow("over midnight into the 1st") << QDateTime(QDate(2025, 1, 31), QTime(23, 59, 50)) << 20LL
                                                    << QDate(2025, 2, 1);
        QTest::newRow("suspended over the 1st") << QDateTime(QDate(2025, 1, 30), QTime(22, 0)) << 4 * 86400LL
                                                << QDate(2025, 2, 1);
        QTest::newRow("new day, same month") << QDateTime(QDate(2025, 1, 14), QTime(23, 59, 50)) << 20LL
                                             << QDate(2025, 4, 1);
    }
    void three_month_month_change()
    {
        QFETCH(QDateTime, vorher);
        QFETCH(qint64, sprung_s);
        uhr.zeit = vorher;
        Tool_Kalender_3MK f;
        // The user looks at a later month.
        kind<QPushButton>(&f, QStringLiteral("cmdMonatPlus"))->click();
        kind<QPushButton>(&f, QStringLiteral("cmdMonatPlus"))->click();
        kind<QPushButton>(&f, QStringLiteral("cmdMonatPlus"))->click();
        uhr.zeit = uhr.zeit.addSecs(sprung_s);
        // Called directly so the test does not wait for the window's own timer; the reference must
        // also end up in the middle block.
        f.Datum_pruefen();
        QTEST(f.Referenz(), "referenz");
        QCOMPARE(f.Monate()[1], f.Referenz());
    }

    // Everything a user sets in the window is written out on close and restored by the next
    // instance: open extension panel, size option 2, position 0, Sunday first, the shown month,
    // the filter and the window position.
    void three_month_keeps_everything()
    {
        uhr.zeit = QDateTime(QDate(2025, 1, 15), QTime(12, 0));
        {
            // Created with new and only closed; the deferred deletions delivered after the block
            // complete its teardown before the second instance reads the settings.
            auto* f = new Tool_Kalender_3MK;
            f->show();
            kind<QPushButton>(f, QStringLiteral("cmdTBar"))->click();
            QVERIFY(f->Erweiterung_offen());
            kind<QRadioButton>(f, QStringLiteral("OptionAnzeigeGroesse(2)"))->click();
            QCOMPARE(f->width(), px(10100 - 60));
            auto* pos = kind<QComboBox>(f, QStringLiteral("ComboAktuellerMonat"));
            pos->setCurrentIndex(0);
            emit pos->activated(0);
            auto* erster = kind<QComboBox>(f, QStringLiteral("ComboErsterWochentag"));
            erster->setCurrentIndex(6);
            emit erster->activated(6);
            kind<QPushButton>(f, QStringLiteral("cmdMonatMinus"))->click();
            // filter_heute false and Monday off; the check box click then turns the filter on.
            f->Filter_uebernehmen(false, {false, true, true, true, true, true, true});
            kind<QCheckBox>(f, QStringLiteral("CheckAnzeigeFilter"))->click();
            f->move(300, 200);
            f->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Tool_Kalender_3MK f;
        QVERIFY(f.Erweiterung_offen());
        QCOMPARE(f.Werte().anzeigegroesse, 2);
        QCOMPARE(f.width(), px(10100 - 60));
        // Position 0 puts the reference in the first block, so Monate()[0] equals the December
        // 2024 reference reached by the month step back.
        QCOMPARE(f.Werte().position, 0);
        // Combo index 6 is stored as the value 1, and the restored window maps it back to index 6.
        QCOMPARE(f.Werte().erster_wochentag, 1);
        QCOMPARE(f.Referenz(), QDate(2024, 12, 1));
        QCOMPARE(f.Monate()[0], QDate(2024, 12, 1));
        QVERIFY(f.Werte().filter_aktiv);
        QVERIFY(!f.Werte().filter_heute);
        QVERIFY(!f.Werte().filter_tage[0]);
        QCOMPARE(kind<QComboBox>(&f, QStringLiteral("ComboErsterWochentag"))->currentIndex(), 6);
        QVERIFY(kind<QRadioButton>(&f, QStringLiteral("OptionAnzeigeGroesse(2)"))->isChecked());
        // The stored X is in twips, the moved-to pixel position converted.
        QCOMPARE(Einstellung(QStringLiteral("Tool_Kalender_3MK"), QStringLiteral("X"), {}).toInt(), twips(300));
    }

    // Sprache_wechseln must update windows that are already open: the title, the combo entries and
    // the week label, which for 15 January 2025 reads "Semana 3".
    void texts_follow_the_language()
    {
        uhr.zeit = QDateTime(QDate(2025, 1, 15), QTime(12, 0));
        Tool_Kalender_3MK f;
        Tool_Datum d;
        QCOMPARE(f.windowTitle(), QStringLiteral("3-Monats-Kalender"));
        Sprache_wechseln(QStringLiteral("Spanisch"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Calendario de 3 meses"));
        QCOMPARE(kind<QComboBox>(&f, QStringLiteral("ComboAktuellerMonat"))->itemText(1), QStringLiteral("Centro"));
        QCOMPARE(text(d.container(), "lbl_Display_Kalenderwoche"), QStringLiteral("Semana 3"));
    }

    // Last: the orderly end keeps the open window open for the next start,
    // whichever window closes first.
    void program_end_remembers_3mk()
    {
        // Programm_Ende must store "An" while the window is still open, not "Aus" when it later
        // closes; Programm_zuruecksetzen then restores normal state for whatever runs after.
        uhr.zeit = QDateTime(QDate(2025, 1, 15), QTime(12, 0));
        auto* k = new Tool_Kalender;
        k->Dreimonatskalender_oeffnen();
        Programm_Ende();
        QCOMPARE(Einstellung(QStringLiteral("Tool_Kalender_3MK"), QStringLiteral("3MK_Aktiv"), {}),
                 QStringLiteral("An"));
        delete k;
        Programm_zuruecksetzen();
    }
};

QTEST_MAIN(TstDatumFenster)
#include "tst_datum_fenster.moc"
