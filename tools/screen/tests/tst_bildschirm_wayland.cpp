// The screen tools on a real Wayland session (started by wayland_sitzung.sh:
// a headless compositor with a solid orange background, XWayland and the
// desktop portal). Run once as a native Wayland client and twice through
// XWayland (with and without the session's environment): the tools never show
// black as a reading, and the screenshot comes through the portal.
#include "bildschirm_anmelden.h"
#include "fensterhilfen.h"
#include "Tool_Farb_Picker.h"
#include "Tool_Lupe.h"
#include "Tool_Screenshot.h"
#include "bildschirmleser.h"
#include "fake_dialoge.h"
#include "sitzung.h"

#include "Main_Hauptfenster.h"
#include "Mod_Programm.h"
#include "Mod_Variablen.h"
#include "Mod_Sprache.h"
#include "pfade.h"
#include "Mod_Skin_Farben.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace plmk;
using testhilfen::steuerelement;
namespace V = Mod_Variablen;

namespace {
// Every capture check compares against this colour with exact QColor equality, so a change to the
// compositor's background must be made here as well.
const QColor hintergrund(255, 128, 0); // the compositor's background
} // namespace

// QtTest runs the slots in the order they are declared, so initTestCase sets up the profile, data
// folder, language and skin before any case uses them.
class TstBildschirmWayland : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;

private slots:
    void initTestCase()
    {
        // The same binary runs under several environments, and this log shows which plugin and
        // session variables the checks below saw.
        qInfo() << "platform" << QGuiApplication::platformName() << "WAYLAND_DISPLAY"
                << qEnvironmentVariable("WAYLAND_DISPLAY") << "XDG_SESSION_TYPE"
                << qEnvironmentVariable("XDG_SESSION_TYPE");
        Bildschirmmodule_anmelden();
        V::zuruecksetzen();
        V::Benutzerprofil = QStringLiteral("test");
        pfade::datenordner_bereitstellen();
        // English is needed because no_black_reading compares the magnifier's hint with its
        // English text.
        Sprache_setzen(QStringLiteral("Englisch"));
        Skin_Farben_setzen(V::Skin, V::Display);
    }

    void session_is_recognised()
    {
        const plattform::Sitzungsmerkmale m = plattform::Sitzungsmerkmale_lesen();
        // Under the xcb plugin the session only counts when the X server is XWayland; a native
        // Wayland client skips this check.
        if (m.plattform == u"xcb")
            QVERIFY2(m.xwayland, "the X server is XWayland");
        QVERIFY(plattform::Wayland_Sitzung(m));
        QVERIFY(plattform::Programm_Bildschirmleser().portal_sitzung());
    }

    void no_black_reading()
    {
        // The raw X11 read is only logged, never asserted: a null image is reported as "nothing",
        // otherwise the centre pixel's colour name.
        if (QGuiApplication::platformName() == u"xcb") {
            // What a plain X11 read gives here: the black this is all about.
            const QImage roh = plattform::Qt_Bildschirmleser().greifen(QRect(100, 100, 20, 20));
            qInfo() << "a plain X11 read through XWayland gives"
                    << (roh.isNull() ? QStringLiteral("nothing") : roh.pixelColor(10, 10).name());
        }
        Tool_Farb_Picker p;
        // Taking the panel out of its parent makes it a top-level window that can be shown by
        // itself.
        p.container()->setParent(nullptr);
        p.container()->show();
        p.Farb_Picker_aktivieren();
        // After the wait the picker must show no reading at all: empty RGB text, no filled swatch
        // and an empty display, with the hint and the pick button shown instead.
        QTest::qWait(200);
        QCOMPARE(steuerelement<QLabel>(p.container(), "lbl_RGB")->text(), QString());
        QVERIFY(!steuerelement<QLabel>(p.container(), "Label_Farbe")->autoFillBackground());
        QVERIFY(steuerelement<QLabel>(p.container(), "lbl_Hinweis")->isVisible());
        QVERIFY(steuerelement<QPushButton>(p.container(), "cmd_Farbe_aufnehmen")->isVisible());
        QVERIFY(steuerelement<QLabel>(p.container(), "Display_Farb_Picker")->pixmap().isNull());
        p.Farb_Picker_deaktivieren();

        Tool_Lupe l;
        l.container()->setParent(nullptr);
        l.container()->show();
        l.Lupe_aktivieren();
        QTest::qWait(200);
        // The magnifier likewise shows no picture and explains itself in its hint.
        QVERIFY(steuerelement<QLabel>(l.container(), "Display_Lupe")->pixmap().isNull());
        QCOMPARE(steuerelement<QLabel>(l.container(), "lbl_Hinweis")->text(),
                 QStringLiteral("The magnifier needs an X11 session."));
        l.Lupe_deaktivieren();
    }

    void colour_picked_through_the_portal()
    {
        // The session's portal picks at a fixed point off every window; the
        // compositor floats a window of fixed size in the middle.
        Tool_Farb_Picker p;
        QWidget* c = p.container();
        c->setParent(nullptr);
        // Freezing the current size keeps the window at a fixed size, so the portal's fixed pick
        // point stays outside it.
        c->setFixedSize(c->size());
        c->show();
        QVERIFY(QTest::qWaitForWindowExposed(c));
        p.Farb_Picker_aktivieren();
        auto* waehlen = steuerelement<QPushButton>(c, "cmd_Farbe_aufnehmen");
        QTRY_VERIFY(waehlen->isVisible());
        // The click starts the portal pick, and the button is enabled again only when the pick
        // ends; this is why the label is read only after that 30 s wait.
        QTest::mouseClick(waehlen, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(waehlen->isEnabled(), 30000);
        const QString gelesen = steuerelement<QLabel>(c, "lbl_RGB")->text();
        // On a mismatch the message carries both the read text and the hint, so a portal error
        // ends up in the log.
        QVERIFY2(gelesen == u"RGB:  255,128,0",
                 qPrintable(gelesen + QStringLiteral(" / ") + steuerelement<QLabel>(c, "lbl_Hinweis")->text()));
        QCOMPARE(p.farbe(), hintergrund);
        QVERIFY(steuerelement<QLabel>(c, "Label_Farbe")->autoFillBackground());
        p.Farb_Picker_deaktivieren();
    }

    void screenshot_through_the_portal()
    {
        // The main window is shown first so the test can confirm it is still visible after the
        // capture.
        Main_Hauptfenster* h = Hauptfenster_holen();
        h->show();
        QVERIFY(QTest::qWaitForWindowExposed(h));
        auto* t = new Tool_Screenshot;
        // The spy counts the tool's aufgenommen signal; the portal answers asynchronously, hence
        // the 60 s timeout.
        QSignalSpy fertig(t, &Tool_Screenshot::aufgenommen);
        QTest::mouseClick(steuerelement<QPushButton>(t->container(), "cmd_Screenshot"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(fertig.size(), 1, 60000);
        QVERIFY(h->isVisible());
        const QImage bild = t->aufnahme();
        QVERIFY2(!bild.isNull(), qPrintable(steuerelement<QLabel>(t->container(), "Display_Screenshot")->text()));
        qInfo() << "portal picture" << bild.size();
        // The sample points are two opposite corners, the centre and one near the top edge; for a
        // 640x480 image these are (0,0), (639,479), (320,240) and (213,17).
        QVERIFY(bild.width() >= 640 && bild.height() >= 480);
        for (const QPoint& p : {QPoint(0, 0), QPoint(bild.width() - 1, bild.height() - 1),
                                QPoint(bild.width() / 2, bild.height() / 2), QPoint(bild.width() / 3, 17)})
            QCOMPARE(bild.pixelColor(p), hintergrund);

        // Then the same way as an X11 capture: saved as a bitmap.
        const QString datei = m_tmp.filePath(QStringLiteral("schirm.bmp"));
        {
            testhilfen::Fake_Dialoge dialoge;
            testhilfen::Dialoge_Ersatz ersatz(&dialoge);
            dialoge.antworten = {datei};
            QTest::mouseClick(steuerelement<QPushButton>(t->container(), "cmd_Speichern"), Qt::LeftButton);
        }
        // The file is read back as BMP, and its size and one pixel must match the portal picture.
        const QImage gespeichert(datei, "BMP");
        QCOMPARE(gespeichert.size(), bild.size());
        QCOMPARE(gespeichert.pixelColor(5, 5), hintergrund);
        delete t;
        // The tool is deleted before the program is reset.
        Programm_zuruecksetzen();
    }
};

QTEST_MAIN(TstBildschirmWayland)

#include "tst_bildschirm_wayland.moc"
