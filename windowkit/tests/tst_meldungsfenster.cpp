#include "Eingabefenster.h"
#include "Fragefenster.h"
#include "Meldungsfenster.h"
#include "Mod_Platz.h"

#include "Mod_Variablen.h"
#include "Mod_Sprache.h"
#include "pfade.h"
#include "fensterhilfen.h"
#include "fenstertest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace plmk;
using namespace plmk::testhilfen;

namespace {


QList<QWidget*> fenster_namens(const QString& name)
{
    QList<QWidget*> liste;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible())
            liste.append(w);
    }
    return liste;
}

} // namespace

class TstMeldungsfenster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Fenstertest::anfang(); }

    void init()
    {
        Fenstertest::fall_anfang();
        Mod_Variablen::Farbe_Panel = QColor(10, 20, 30);
        Mod_Variablen::Farbe_Panel_Hintergrund = QColor(200, 210, 220);
        Mod_Variablen::Farbe_Feld = QColor(1, 2, 3);
        Mod_Variablen::Farbe_Feld_Hintergrund = QColor(250, 250, 240);
    }

    void cleanup() { QVERIFY2(Fenstertest::fall_ende(), "a window outlived its case"); }

    void message_width_follows_text_or_minimum_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mindestbreite");
        QTest::addColumn<int>("breite"); // twips; 0: the text's width + 600
        const QString lang = QStringLiteral("Message: wake up, the meeting about the quarterly figures starts in five minutes");
        QTest::newRow("short text, usual minimum") << "Alarm finished" << 3000 << 3000;
        QTest::newRow("short text, wider minimum") << "Alarm finished" << 5250 << 5250;
        QTest::newRow("minimum below the smallest width") << "x" << 1000 << 3000;
        QTest::newRow("long text") << lang << 3000 << 0;
        QTest::newRow("long text beats a wide minimum") << lang + lang << 6000 << 0;
    }

    void message_width_follows_text_or_minimum()
    {
        QFETCH(QString, text);
        QFETCH(int, mindestbreite);
        QFETCH(int, breite);
        Mod_Variablen::MsgBox_OK_Text = QStringLiteral("Okay");
        auto* m = new Meldungsfenster(QStringLiteral("Tool_Alarm_Msgbox"), nullptr);
        m->zeigen(QStringLiteral("Alarm"), text, mindestbreite);

        auto* label = kind<QLabel>(m, "lbl_Mldg");
        auto* ok = kind<QPushButton>(m, "cmd_OK");
        QCOMPARE(m->windowTitle(), QStringLiteral("Alarm"));
        QCOMPARE(label->text(), text);
        QCOMPARE(ok->text(), QStringLiteral("Okay"));
        if (breite)
            QCOMPARE(m->width(), px(breite));
        else
            QCOMPARE(m->width(), label->width() + px(600));
        QVERIFY(m->rect().contains(label->geometry()));
        QCOMPARE(label->x(), m->width() / 2 - label->width() / 2);
        QCOMPARE(ok->x(), m->width() / 2 - ok->width() / 2);
        QVERIFY(ok->y() > label->geometry().bottom());
        QVERIFY(m->rect().contains(ok->geometry()));
        ok->click();
    }

    void message_window_style()
    {
        auto* m = new Meldungsfenster(QStringLiteral("Tool_Countdown_Msgbox"), nullptr);
        m->zeigen(QStringLiteral("Countdown"), QStringLiteral("Countdown finished"));
        QVERIFY(m->isVisible());
        QVERIFY(!m->isModal());
        QVERIFY(m->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(m->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(m->minimumSize(), m->maximumSize());
        QCOMPARE(m->frameGeometry().center(), QGuiApplication::primaryScreen()->geometry().center());
        QCOMPARE(m->palette().color(QPalette::Window), Mod_Variablen::Farbe_Panel_Hintergrund);
        QCOMPARE(kind(m, "lbl_Mldg")->palette().color(QPalette::WindowText), Mod_Variablen::Farbe_Panel);
        QCOMPARE(kind(m, "cmd_OK")->palette().color(QPalette::Button), Mod_Variablen::Farbe_Panel_Hintergrund);
        QPointer<Meldungsfenster> zu(m);
        QTest::mouseClick(kind(m, "cmd_OK"), Qt::LeftButton);
        QVERIFY(!m->isVisible());
        QTRY_VERIFY(zu.isNull());
    }

    void message_shown_again_while_open_is_filled_anew()
    {
        QPointer<Meldungsfenster> m = new Meldungsfenster(QStringLiteral("Tool_Alarm_Msgbox"), nullptr);
        m->zeigen(QStringLiteral("Alarm finished"),
                  QStringLiteral("Message: a rather long message that widens the window a good deal"));
        const int breit = m->width();
        m->zeigen(QStringLiteral("pellmark toolbox"), QStringLiteral("Alarm finished"));
        QCOMPARE(fenster_namens(QStringLiteral("Tool_Alarm_Msgbox")).size(), 1);
        QCOMPARE(m->windowTitle(), QStringLiteral("pellmark toolbox"));
        QCOMPARE(kind<QLabel>(m, "lbl_Mldg")->text(), QStringLiteral("Alarm finished"));
        QVERIFY(m->width() < breit);
        QCOMPARE(m->width(), px(3000));
        m->close();
    }

    void message_with_three_lines_fits()
    {
        auto* m = new Meldungsfenster(QStringLiteral("Tool_Stoppuhr_Msgbox"), nullptr);
        m->zeigen(QStringLiteral("Stopwatch"), QStringLiteral("one line\nanother line\nand a third"));
        auto* label = kind<QLabel>(m, "lbl_Mldg");
        QVERIFY(label->height() >= 3 * label->fontMetrics().height());
        QVERIFY(kind(m, "cmd_OK")->y() > label->geometry().bottom());
        QVERIFY(m->rect().contains(kind(m, "cmd_OK")->geometry()));
        m->close();
    }

    // Yes and No each run their own action once; closing the question any
    // other way answers No; withdrawing it answers nothing.
    void question_runs_one_action_per_answer_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<int>("ja");
        QTest::addColumn<int>("nein");
        QTest::newRow("yes") << "cmd_Ja" << 1 << 0;
        QTest::newRow("no") << "cmd_Nein" << 0 << 1;
        QTest::newRow("closed") << "" << 0 << 1;
        QTest::newRow("withdrawn") << "-" << 0 << 0;
    }

    void question_runs_one_action_per_answer()
    {
        QFETCH(QString, antwort);
        QFETCH(int, ja);
        QFETCH(int, nein);
        int jas = 0, neins = 0;
        QPointer<Fragefenster> frage = new Fragefenster(
            QStringLiteral("Tool_Test_Frage"), Textziel::Modul, nullptr, [] { return Fragetext{}; }, [&] { ++jas; },
            [&] { ++neins; });
        frage->zeigen();
        QVERIFY(frage->isVisible());
        QVERIFY(frage->windowFlags() & Qt::WindowStaysOnTopHint);
        if (antwort.isEmpty())
            frage->close();
        else if (antwort == u"-")
            frage->zurueckziehen();
        else
            QTest::mouseClick(kind(frage, qPrintable(antwort)), Qt::LeftButton);
        QCOMPARE(jas, ja);
        QCOMPARE(neins, nein);
        QTRY_VERIFY(frage.isNull());
        QCOMPARE(jas + neins, ja + nein); // nothing more on the way out
    }

    // One question at a time: asking anew withdraws the old one unanswered,
    // the owner hears each coming and going of its question (once, also
    // when it withdraws it), and an owner going takes its open question at
    // once.
    void question_place_holds_one_question()
    {
        int wechsel = 0, jas = 0;
        auto neue_frage = [&] {
            return new Fragefenster(QStringLiteral("Tool_Test_Frage"), Textziel::Modul, nullptr,
                                    [] { return Fragetext{}; }, [&] { ++jas; });
        };
        auto platz = std::make_unique<Frageplatz>([&] { ++wechsel; });
        QPointer<Fragefenster> erste = neue_frage();
        platz->stellen(erste);
        QVERIFY(erste->isVisible());
        QCOMPARE(wechsel, 1);
        QPointer<Fragefenster> zweite = neue_frage();
        platz->stellen(zweite);
        QCOMPARE(platz->frage(), zweite.data());
        QVERIFY(!erste->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(erste.isNull());
        QCOMPARE(wechsel, 2); // the withdrawn one went without word
        QCOMPARE(jas, 0);

        QTest::mouseClick(kind(zweite, "cmd_Ja"), Qt::LeftButton);
        QCOMPARE(jas, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(zweite.isNull());
        QVERIFY(!platz->offen());
        QCOMPARE(wechsel, 3);

        // Withdrawn by its owner: unanswered, and the owner hears of it.
        QPointer<Fragefenster> dritte = neue_frage();
        platz->stellen(dritte);
        platz->zurueckziehen();
        QVERIFY(!platz->offen());
        QCOMPARE(wechsel, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dritte.isNull());
        QCOMPARE(wechsel, 5);

        QPointer<Fragefenster> vierte = neue_frage();
        platz->stellen(vierte);
        platz.reset();
        QVERIFY(vierte.isNull());
        QCOMPARE(wechsel, 6);
        QCOMPARE(jas, 1);
    }

    // The question takes its texts from its source at every showing and text
    // reload; it is never narrower than its minimum and keeps its buttons centred.
    void question_follows_its_text_source()
    {
        Mod_Variablen::MsgBox_Ja_Text = QStringLiteral("&Sí");
        Mod_Variablen::MsgBox_Nein_Text = QStringLiteral("&No");
        Fragetext text{QStringLiteral("Save"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}};
        auto* frage = new Fragefenster(QStringLiteral("Tool_Test_Frage"), Textziel::Modul, nullptr,
                                       [&] { return text; }, {});
        frage->zeigen();
        QCOMPARE(frage->windowTitle(), QStringLiteral("Save"));
        QCOMPARE(frage->width(), px(Fragefenster::kleinste_breite));
        QCOMPARE(kind<QPushButton>(frage, "cmd_Ja")->text(), QStringLiteral("&Sí"));

        text.zeilen[1] = QStringLiteral("/home/jo/Pictures/a screenshot with a rather long name.bmp already exists.");
        Texte_neu_laden();
        auto* zeile = kind<QLabel>(frage, "lbl_Mldg2");
        QCOMPARE(zeile->text(), text.zeilen[1]);
        QCOMPARE(frage->width(), zeile->width() + px(600));
        QWidget* ja = kind(frage, "cmd_Ja");
        QWidget* nein = kind(frage, "cmd_Nein");
        QVERIFY(qAbs((ja->x() + nein->geometry().right() + 1) - frage->width()) <= 1);
        frage->zurueckziehen();
    }

    void main_window_topmost_again_in_always_on_top_mode_data()
    {
        QTest::addColumn<bool>("modus");
        QTest::addColumn<bool>("sichtbar");
        QTest::addColumn<bool>("oben");
        QTest::newRow("mode on") << true << true << true;
        QTest::newRow("mode off") << false << true << false;
        QTest::newRow("mode on, main window in the tray") << true << false << false;
    }

    void main_window_topmost_again_in_always_on_top_mode()
    {
        QFETCH(bool, modus);
        QFETCH(bool, sichtbar);
        QFETCH(bool, oben);
        Mod_Variablen::Vordergrund_Modus = modus;
        QWidget haupt;
        haupt.setGeometry(50, 50, 120, 300);
        if (sichtbar)
            haupt.show();
        for (int fenster = 0; fenster < 2; ++fenster) {
            const auto oben_ist = [&] { return bool(haupt.windowFlags() & Qt::WindowStaysOnTopHint); };
            haupt.setWindowFlags(haupt.windowFlags() & ~Qt::WindowStaysOnTopHint);
            haupt.setVisible(sichtbar);
            if (fenster == 0) {
                auto* m = new Meldungsfenster(QStringLiteral("Tool_Alarm_Msgbox"), &haupt);
                m->zeigen(QStringLiteral("Alarm"), QStringLiteral("Alarm finished"));
                QCOMPARE(oben_ist(), oben);
                haupt.setWindowFlags(haupt.windowFlags() & ~Qt::WindowStaysOnTopHint);
                haupt.setVisible(sichtbar);
                kind<QPushButton>(m, "cmd_OK")->click();
            } else {
                auto* e = new Eingabefenster(QStringLiteral("Tool_Alarm_Input"), &haupt);
                e->zeigen(QStringLiteral("Input"), QStringLiteral("Message:"), QString(), [](const QString&) {});
                QCOMPARE(oben_ist(), oben);
                haupt.setWindowFlags(haupt.windowFlags() & ~Qt::WindowStaysOnTopHint);
                haupt.setVisible(sichtbar);
                kind<QPushButton>(e, "cmd_Abbruch")->click();
            }
            // Closing makes it topmost again too.
            QCOMPARE(oben_ist(), oben);
            QCOMPARE(haupt.isVisible(), sichtbar);
        }
    }

    void input_window_passes_the_text_on_ok_only_data()
    {
        QTest::addColumn<QString>("tippen");
        QTest::addColumn<QByteArray>("weg"); // how the window is left
        QTest::addColumn<QStringList>("erhalten");
        QTest::newRow("OK") << "Lunch!" << QByteArray("cmd_OK") << QStringList{"Lunch!"};
        QTest::newRow("Return") << "Tea" << QByteArray("return") << QStringList{"Tea"};
        QTest::newRow("emptied box") << "" << QByteArray("cmd_OK") << QStringList{""};
        QTest::newRow("Cancel") << "ignored" << QByteArray("cmd_Abbruch") << QStringList{};
    }

    void input_window_passes_the_text_on_ok_only()
    {
        QFETCH(QString, tippen);
        QFETCH(QByteArray, weg);
        QFETCH(QStringList, erhalten);
        Mod_Variablen::Input_OK_Text = QStringLiteral("&Okay");
        Mod_Variablen::Input_Abbrechen_Text = QStringLiteral("&Abbrechen");
        QStringList empfangen;
        QPointer<Eingabefenster> e = new Eingabefenster(QStringLiteral("Tool_Alarm_Input"), nullptr);
        e->zeigen(QStringLiteral("Enter your Alarm message"), QStringLiteral("Message:"),
                  QStringLiteral("Your alarm message!"), [&](const QString& t) { empfangen.append(t); });

        auto* tb = kind<QLineEdit>(e, "tb");
        QVERIFY(e->isVisible());
        QVERIFY(!e->isModal());
        QVERIFY(e->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(e->windowTitle(), QStringLiteral("Enter your Alarm message"));
        QCOMPARE(kind<QLabel>(e, "lbl_Mldg")->text(), QStringLiteral("Message:"));
        QCOMPARE(kind<QPushButton>(e, "cmd_OK")->text(), QStringLiteral("&Okay"));
        QCOMPARE(kind<QPushButton>(e, "cmd_Abbruch")->text(), QStringLiteral("&Abbrechen"));
        QCOMPARE(tb->text(), QStringLiteral("Your alarm message!"));
        QCOMPARE(tb->selectedText(), tb->text());
        QCOMPARE(tb->palette().color(QPalette::Base), Mod_Variablen::Farbe_Feld_Hintergrund);
        for (const char* name : {"lbl_Mldg", "tb", "cmd_OK", "cmd_Abbruch"})
            QVERIFY2(e->rect().contains(kind(e, name)->geometry()), name);

        // Typing replaces the selected text.
        QTest::keyClick(tb, Qt::Key_Backspace);
        QTest::keyClicks(tb, tippen);
        QCOMPARE(tb->text(), tippen);
        if (weg == "return")
            QTest::keyClick(tb, Qt::Key_Return);
        else
            QTest::mouseClick(kind(e, weg.constData()), Qt::LeftButton);
        QCOMPARE(empfangen, erhalten);
        QTRY_VERIFY(e.isNull());
    }
};

QTEST_MAIN(TstMeldungsfenster)
#include "tst_meldungsfenster.moc"
