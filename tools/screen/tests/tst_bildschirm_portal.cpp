// The colour picker on a Wayland session: a click on its view asks the desktop
// portal (here one of our own on a private session bus, through the real
// D-Bus backend) to let the user pick a point, and the picked colour is shown
// in the picker's modes.
#include "fake_bildschirmleser.h"
#include "fensterhilfen.h"
#include "fake_portaldienst.h"

#include "bildschirm_anmelden.h"
#include "Tool_Farb_Picker.h"

#include "Mod_Programm.h"
#include "Mod_Sprache.h"
#include "programmhilfen.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace plmk;
using testhilfen::steuerelement;
using plmk::testhilfen::Fake_Bildschirmleser;
using plmk::testhilfen::Fake_Portaldienst;
using plmk::testhilfen::Privater_Bus;

// Registering the answer type lets a QList of it be used as a data column and fetched with QFETCH.
Q_DECLARE_METATYPE(plmk::testhilfen::Fake_Portaldienst::Antwort)

namespace {
// main points this at its private bus before any test runs; the tests read the bus's address from
// it and check that it started.
Privater_Bus* bus = nullptr;
} // namespace

// The fake screen counts its reads in lesungen, which lets the tests prove that the Wayland path
// never reads the screen itself.
class TstBildschirmPortal : public QObject {
    Q_OBJECT
    Fake_Bildschirmleser m_schirm{QSize(640, 480)};

private slots:
    // The fake screen, marked as Wayland, stays installed for every test, and cleanupTestCase
    // removes it again with nullptr.
    void initTestCase()
    {
        Bildschirmmodule_anmelden();
        m_schirm.wayland = true;
        plattform::Bildschirmleser_ersetzen(&m_schirm);
    }
    // Each test starts from fresh program state in English, and cleanup resets that state
    // afterwards.
    void init()
    {
        testhilfen::programm_frisch();
        Sprache_setzen(QStringLiteral("Englisch"));
    }
    void cleanup() { Programm_zuruecksetzen(); }
    void cleanupTestCase() { plattform::Bildschirmleser_ersetzen(nullptr); }

    void picked_colour_in_every_mode_data()
    {
        using A = Fake_Portaldienst::Antwort;
        QTest::addColumn<bool>("dienst_da");
        QTest::addColumn<QList<A>>("antworten");
        QTest::addColumn<QStringList>("texte"); // lbl_RGB after each click
        QTest::addColumn<QString>("hinweis");    // the view's text at the end
        const QString wie = QStringLiteral("Following the pointer needs X11. Click here, then on a point of the screen.");
        // In each answer, the first number is the reply code that the rows use: 0 comes with a
        // picked colour, 1 is cancelled and 2 is refused. texte holds one expected label per
        // click.
        QTest::newRow("orange") << true << QList<A>{{0, QColor(255, 128, 0), {}}}
                                << QStringList{QStringLiteral("RGB:  255,128,0")} << wie;
        QTest::newRow("dark colour") << true << QList<A>{{0, QColor(0, 0, 100), {}}}
                                     << QStringList{QStringLiteral("RGB:  0,0,100")} << wie;
        QTest::newRow("cancelled keeps the colour before")
            << true << QList<A>{{0, QColor(25, 26, 230), {}}, {1, {}, {}}}
            << QStringList{QStringLiteral("RGB:  25,26,230"), QStringLiteral("RGB:  25,26,230")} << wie;
        QTest::newRow("refused") << true << QList<A>{{2, {}, {}}} << QStringList{QString()}
                                 << QStringLiteral("The desktop portal refused access to the screen.");
        // After a refusal the hint changes, and a later successful pick brings back the usual
        // hint.
        QTest::newRow("refused, then picked")
            << true << QList<A>{{2, {}, {}}, {0, QColor(1, 2, 3), {}}}
            << QStringList{QString(), QStringLiteral("RGB:  1,2,3")} << wie;
        // No service is started here, so the request finds nobody on the private bus.
        QTest::newRow("no portal on the bus")
            << false << QList<A>{} << QStringList{QString()}
            << QStringLiteral("No desktop portal answers: the screen cannot be reached in this session.");
    }

    void picked_colour_in_every_mode()
    {
        using A = Fake_Portaldienst::Antwort;
        QFETCH(bool, dienst_da);
        QFETCH(QList<A>, antworten);
        QFETCH(QStringList, texte);
        QFETCH(QString, hinweis);
        if (!bus->laeuft())
            QSKIP("dbus-daemon cannot be started");
        std::unique_ptr<Fake_Portaldienst> dienst;
        if (dienst_da) {
            dienst = std::make_unique<Fake_Portaldienst>(bus->adresse());
            dienst->antworten = antworten;
        }
        Tool_Farb_Picker p;
        // Taking the container out of its parent and showing it is what makes the isVisibleTo
        // checks meaningful.
        p.container()->setParent(nullptr);
        p.container()->show();
        p.Farb_Picker_aktivieren();
        QWidget* c = p.container();
        auto* waehlen = steuerelement<QPushButton>(c, "cmd_Farbe_aufnehmen");
        auto* view_text = steuerelement<QLabel>(c, "lbl_Hinweis");
        // QTRY_VERIFY keeps the event loop running until the picker has laid out its button.
        QTRY_VERIFY(waehlen->isVisibleTo(c));
        // The view says how to pick; nothing is read from the screen.
        QCOMPARE(view_text->text(), QStringLiteral("Following the pointer needs X11. Click here, then on a point of the screen."));
        QVERIFY(view_text->isVisibleTo(c));
        QCOMPARE(steuerelement<QLabel>(c, "lbl_RGB")->text(), QString());
        QVERIFY(!steuerelement<QLabel>(c, "Label_Farbe")->autoFillBackground()); // no swatch of a colour never read

        for (const QString& erwartet : texte) {
            // The button is disabled as soon as it is clicked and enabled again only once the
            // portal's answer has arrived, waiting at most 15 seconds.
            QTest::mouseClick(waehlen, Qt::LeftButton);
            QVERIFY(!waehlen->isEnabled()); // one request at a time
            QTRY_VERIFY_WITH_TIMEOUT(waehlen->isEnabled(), 15000);
            QCOMPARE(steuerelement<QLabel>(c, "lbl_RGB")->text(), erwartet);
        }
        QCOMPARE(view_text->text(), hinweis);
        // Each click must have sent exactly one request to the portal, while the fake screen was
        // never read.
        QCOMPARE(m_schirm.lesungen, 0);
        if (dienst)
            QCOMPARE(dienst->fragen.size(), texte.size());
        // When the last click showed no colour, there is nothing left to check in the other modes.
        if (texte.constLast().isEmpty())
            return;

        // The colour stays and is written in the other modes; the swatch has it.
        const QColor farbe = p.farbe();
        QVERIFY(steuerelement<QLabel>(c, "Label_Farbe")->autoFillBackground());
        QCOMPARE(steuerelement<QLabel>(c, "Label_Farbe")->palette().color(QPalette::Window), farbe);
        QTest::mouseClick(steuerelement<QPushButton>(c, "cmd_HTML"), Qt::LeftButton);
        // HTML mode shows the colour's name in upper case, for example #FF8000.
        QCOMPARE(steuerelement<QLabel>(c, "lbl_RGB")->text(), QStringLiteral("HTML: ") + farbe.name().toUpper());
        QTest::mouseClick(steuerelement<QPushButton>(c, "cmd_HTML_Web"), Qt::LeftButton);
        QVERIFY(steuerelement<QLabel>(c, "lbl_RGB")->text().startsWith(QLatin1String("Web: #")));
        // Only orange has its web-safe code fixed here; other colours are checked just for the
        // prefix.
        if (farbe == QColor(255, 128, 0))
            QCOMPARE(steuerelement<QLabel>(c, "lbl_RGB")->text(), QStringLiteral("Web: #FF9900"));
        // Ticks go on while shown and leave the picked colour alone.
        QTest::qWait(120);
        QCOMPARE(p.farbe(), farbe);
        QCOMPARE(m_schirm.lesungen, 0);
    }

    void texts_in_every_language_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::newRow("German") << QStringLiteral("Deutsch");
        QTest::newRow("Spanish") << QStringLiteral("Spanisch");
    }
    void texts_in_every_language()
    {
        QFETCH(QString, sprache);
        Tool_Farb_Picker p;
        p.container()->setParent(nullptr);
        p.container()->show();
        // Calling the timer slot directly fills in the hint, which is then compared before and
        // after the language switch.
        p.Timer_Farb_Picker_Timer();
        const QString englisch = steuerelement<QLabel>(p.container(), "lbl_Hinweis")->text();
        Sprache_setzen(sprache);
        // Applying the module texts again must translate the hint, keep the word X11, and copy the
        // new hint into the button's tooltip.
        Modultexte_setzen(QStringLiteral("Alle"));
        const QString uebersetzt = steuerelement<QLabel>(p.container(), "lbl_Hinweis")->text();
        QVERIFY(!uebersetzt.isEmpty());
        QVERIFY(uebersetzt != englisch);
        QVERIFY(uebersetzt.contains(QLatin1String("X11")));
        QCOMPARE(steuerelement<QPushButton>(p.container(), "cmd_Farbe_aufnehmen")->toolTip(), uebersetzt);
    }
};

int main(int argc, char** argv)
{
    // Before anything touches the session bus: ours, private.
    Privater_Bus privat;
    // The bus object lives on main's stack, so the pointer stays valid for the whole test run.
    bus = &privat;
    QApplication app(argc, argv);
    TstBildschirmPortal test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bildschirm_portal.moc"
