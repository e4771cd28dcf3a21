// The colour picker, magnifier and screenshot windows on a made-up screen.
#include "fake_bildschirmleser.h"
#include "fake_dialoge.h"
#include "fake_desktopportal.h"

#include "bildschirm_anmelden.h"
#include "Mod_cCommonDialog.h"
#include "Tool_Farb_Picker.h"
#include "Tool_Lupe.h"
#include "Tool_Screenshot.h"
#include "Tool_Screenshot_Drucken.h"

#include "Main_Hauptfenster.h"
#include "Main_Menue.h"
#include "Mod_Programm.h"
#include "Mod_Variablen.h"
#include "Mod_Sprache.h"
#include "pfade.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Skin.h"
#include "Mod_Skin_Farben.h"
#include "fensterhilfen.h"
#include "programmhilfen.h"

#include <QClipboard>
#include <QComboBox>
#include <QScrollBar>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace plmk;
using testhilfen::steuerelement;
using plmk::plattform::Bildschirmleser_ersetzen;
using plmk::testhilfen::Dialoge_Ersatz;
using plmk::testhilfen::Fake_Bildschirmleser;
using plmk::testhilfen::Fake_Dialoge;
using plmk::testhilfen::Fake_Desktopportal;
using plmk::testhilfen::Desktopportal_Ersatz;
using plmk::testhilfen::offenes_fenster;
namespace V = Mod_Variablen;

Q_DECLARE_METATYPE(plmk::plattform::Portalstatus)

namespace {

// The panel on its own on screen, as if the host showed it.
void auf_den_schirm(Modulfenster& f)
{
    f.container()->setParent(nullptr);
    f.container()->show();
}

class Urlfaenger : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void oeffnen(const QUrl& url) { urls.append(url); }
};

QByteArray inhalt(const QString& datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstBildschirmFenster : public QObject {
    Q_OBJECT
    Fake_Bildschirmleser* m_schirm = nullptr;
    QTemporaryDir m_tmp;

    // A capture of the whole made-up screen, as the tool takes it.
    Tool_Screenshot* aufnehmen()
    {
        auto* t = new Tool_Screenshot;
        QSignalSpy fertig(t, &Tool_Screenshot::aufgenommen);
        QTest::mouseClick(steuerelement<QPushButton>(t->container(), "cmd_Screenshot"), Qt::LeftButton);
        [&] { QTRY_COMPARE_WITH_TIMEOUT(fertig.size(), 1, 5000); }();
        return t;
    }

private slots:
    void initTestCase() { Bildschirmmodule_anmelden(); }

    void init()
    {
        testhilfen::programm_frisch();
        Sprache_setzen(QStringLiteral("Englisch"));
        m_schirm = new Fake_Bildschirmleser(QSize(1024, 768));
        Bildschirmleser_ersetzen(m_schirm);
    }

    void cleanup()
    {
        Programm_zuruecksetzen();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith(QLatin1String("Tool_")) || w->objectName().startsWith(QLatin1String("Mod_")))
                delete w;
        Bildschirmleser_ersetzen(nullptr);
        delete m_schirm;
        m_schirm = nullptr;
    }

    void picker_reads_the_pixel_under_the_pointer_data()
    {
        QTest::addColumn<QPoint>("zeiger");
        QTest::newRow("top-left corner") << QPoint(0, 0);
        QTest::newRow("top-right corner") << QPoint(1023, 0);
        QTest::newRow("bottom-left corner") << QPoint(0, 767);
        QTest::newRow("bottom-right corner") << QPoint(1023, 767);
        QTest::newRow("inside") << QPoint(300, 200);
    }

    void picker_reads_the_pixel_under_the_pointer()
    {
        QFETCH(QPoint, zeiger);
        Tool_Farb_Picker p;
        auf_den_schirm(p);
        m_schirm->pos = zeiger;
        p.Timer_Farb_Picker_Timer();
        const QColor erwartet = Fake_Bildschirmleser::farbe_bei(zeiger);
        QCOMPARE(p.farbe(), erwartet);
        // Only the 19 x 19 pixels around the pointer are read.
        QCOMPARE(m_schirm->letzter_bereich.size().width() <= 19, true);
        // The view's sample point shows the same pixel; beyond the edge it is black.
        const QImage ansicht = steuerelement<QLabel>(p.container(), "Display_Farb_Picker")->pixmap().toImage();
        QCOMPARE(ansicht.size(), QSize(96, 96));
        QCOMPARE(ansicht.pixelColor(46, 46), erwartet);
        if (zeiger == QPoint(0, 0))
            QCOMPARE(ansicht.pixelColor(0, 0), QColor(Qt::black));
        if (zeiger == QPoint(1023, 767))
            QCOMPARE(ansicht.pixelColor(95, 95), QColor(Qt::black));
    }

    void picker_modes_write_and_show_the_text_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mode");
        QTest::newRow("RGB") << "cmd_RGB" << "RGB:  255,128,77" << "RGB";
        QTest::newRow("HTML") << "cmd_HTML" << "HTML: #FF804D" << "HTML";
        QTest::newRow("web") << "cmd_HTML_Web" << "Web: #FF9966" << "HTML_Web"; // 77 rounds up to 102
    }

    void picker_modes_write_and_show_the_text()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, text);
        QFETCH(QString, mode);
        Einstellung_setzen(QStringLiteral("Tool_Farb_Picker"), QStringLiteral("Mode_Picker"),
                           mode == u"RGB" ? QStringLiteral("HTML") : QStringLiteral("RGB"));
        Tool_Farb_Picker p;
        auf_den_schirm(p);
        m_schirm->pos = QPoint(255, 128);
        p.Timer_Farb_Picker_Timer();
        auto* k = steuerelement<QPushButton>(p.container(), qPrintable(knopf));
        QVERIFY(k->isEnabled());
        QTest::mouseClick(k, Qt::LeftButton);
        QVERIFY(!k->isEnabled());
        QCOMPARE(steuerelement<QLabel>(p.container(), "lbl_RGB")->text(), text);
        QCOMPARE(Einstellung(QStringLiteral("Tool_Farb_Picker"), QStringLiteral("Mode_Picker"), QString()), mode);
    }

    void following_runs_only_while_shown()
    {
        // Through the module host: the picker and the magnifier read the
        // screen only while they are the shown module.
        Sprache_setzen(QStringLiteral("Deutsch"));
        Main_Hauptfenster* h = Hauptfenster_holen();
        QComboBox* liste = h->Hauptmenue();
        const auto waehlen = [&](const char* name) {
            liste->setCurrentIndex(liste->findText(QString::fromUtf8(name)));
            h->Modul_umschalten();
        };
        waehlen("Farb-Picker");
        auto* picker = static_cast<Tool_Farb_Picker*>(h->vorhandenes_Modulfenster(4));
        auto* lupe = static_cast<Tool_Lupe*>(h->vorhandenes_Modulfenster(6));
        QVERIFY(picker && lupe);
        QVERIFY(picker->laeuft());
        QVERIFY(!lupe->laeuft());
        waehlen("Lupe");
        QVERIFY(!picker->laeuft());
        QVERIFY(lupe->laeuft());
        waehlen("Uhrzeit");
        QVERIFY(!picker->laeuft());
        QVERIFY(!lupe->laeuft());

        // A late tick of a panel that cannot be seen (another module, the
        // tray, a minimised window) reads nothing.
        m_schirm->lesungen = 0;
        picker->Timer_Farb_Picker_Timer();
        lupe->Timer_Lupe_Timer();
        QCOMPARE(m_schirm->lesungen, 0);
        waehlen("Lupe");
        h->show();
        V::Systray_Modus = true;
        h->hide();
        lupe->Timer_Lupe_Timer();
        QCOMPARE(m_schirm->lesungen, 0);
        V::Systray_Modus = false;
        h->showMinimized();
        lupe->Timer_Lupe_Timer();
        QCOMPARE(m_schirm->lesungen, 0);
        h->showNormal();
        lupe->Timer_Lupe_Timer();
        QCOMPARE(m_schirm->lesungen, 1);
    }

    void unreadable_screen_says_so()
    {
        m_schirm->wayland = true;
        Tool_Lupe l;
        Tool_Farb_Picker p;
        auf_den_schirm(l);
        auf_den_schirm(p);
        l.Timer_Lupe_Timer();
        p.Timer_Farb_Picker_Timer();
        QCOMPARE(m_schirm->lesungen, 0);
        for (Modulfenster* f : std::initializer_list<Modulfenster*>{&l, &p}) {
            auto* hinweis = steuerelement<QLabel>(f->container(), "lbl_Hinweis");
            QVERIFY(hinweis->isVisibleTo(f->container()));
            QVERIFY(hinweis->text().contains(QLatin1String("X11")));
        }
    }

    // On Wayland the screenshot goes through the desktop portal; whatever it
    // answers, the screen itself is never read, and only a picture the
    // portal gave becomes a capture.
    void wayland_capture_through_the_portal_data()
    {
        QTest::addColumn<plattform::Portalstatus>("status");
        QTest::addColumn<QString>("anzeige");
        QTest::newRow("picture") << plattform::Portalstatus::Ok << QString();
        QTest::newRow("missing portal") << plattform::Portalstatus::Fehlt
                                        << QStringLiteral("No desktop portal answers: the screen cannot be reached in this session.");
        QTest::newRow("refused") << plattform::Portalstatus::Abgelehnt
                                 << QStringLiteral("The desktop portal refused access to the screen.");
        QTest::newRow("cancelled by the user") << plattform::Portalstatus::Abgebrochen << QString();
    }

    void wayland_capture_through_the_portal()
    {
        QFETCH(plattform::Portalstatus, status);
        QFETCH(QString, anzeige);
        m_schirm->wayland = true;
        Fake_Desktopportal portal;
        Desktopportal_Ersatz ersatz(portal);
        portal.status = status;
        portal.bild = QImage(800, 600, QImage::Format_RGB32);
        portal.bild.fill(QColor(255, 128, 0));

        auto* t = new Tool_Screenshot;
        QWidget* c = t->container();
        // Nothing said before the first try: the portal may well capture.
        QCOMPARE(steuerelement<QLabel>(c, "Display_Screenshot")->text(), QString());
        Main_Hauptfenster* h = Hauptfenster_holen();
        h->show();
        QSignalSpy fertig(t, &Tool_Screenshot::aufgenommen);
        QTest::mouseClick(steuerelement<QPushButton>(c, "cmd_Screenshot"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(fertig.size(), 1, 5000);
        QCOMPARE(portal.bildschirmfotos, 1);
        QCOMPARE(m_schirm->lesungen, 0);
        QVERIFY(h->isVisible()); // back after the portal answered

        auto* display = steuerelement<QLabel>(c, "Display_Screenshot");
        if (status == plattform::Portalstatus::Ok) {
            QCOMPARE(t->aufnahme().size(), QSize(800, 600));
            QCOMPARE(t->aufnahme().pixelColor(400, 300), QColor(255, 128, 0));
            QCOMPARE(display->pixmap().size(), QSize(96, 72));
            QVERIFY(display->toolTip().startsWith(QLatin1String("800x600 - ")));
            for (const char* k : {"cmd_Neu", "cmd_Anzeigen", "cmd_Kopieren", "cmd_Speichern", "cmd_Drucken"})
                QVERIFY2(steuerelement<QPushButton>(c, k)->isEnabled(), k);
            // The same path as an X11 capture: the clipboard gets it whole.
            QTest::mouseClick(steuerelement<QPushButton>(c, "cmd_Kopieren"), Qt::LeftButton);
            QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(800, 600));
        } else {
            QVERIFY(t->aufnahme().isNull());
            QVERIFY(display->pixmap().isNull());
            QCOMPARE(display->text(), anzeige);
            QVERIFY(steuerelement<QPushButton>(c, "cmd_Screenshot")->isEnabled());
            for (const char* k : {"cmd_Neu", "cmd_Anzeigen", "cmd_Kopieren", "cmd_Speichern", "cmd_Drucken"})
                QVERIFY2(!steuerelement<QPushButton>(c, k)->isEnabled(), k);
            // The message follows the language.
            if (!anzeige.isEmpty()) {
                Sprache_setzen(QStringLiteral("Deutsch"));
                Modultexte_setzen(QStringLiteral("Alle"));
                QVERIFY(display->text() != anzeige);
                QVERIFY(!display->text().isEmpty());
            }
        }
        delete t;
    }

    void wayland_magnifier_needs_x11()
    {
        m_schirm->wayland = true;
        Tool_Lupe l;
        auf_den_schirm(l);
        l.Timer_Lupe_Timer();
        QCOMPARE(m_schirm->lesungen, 0);
        auto* hinweis = steuerelement<QLabel>(l.container(), "lbl_Hinweis");
        QVERIFY(hinweis->isVisibleTo(l.container()));
        QCOMPARE(hinweis->text(), QStringLiteral("The magnifier needs an X11 session."));
        QVERIFY(steuerelement<QLabel>(l.container(), "Display_Lupe")->pixmap().isNull());
    }

    void magnifier_factor_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<int>("faktor");
        QTest::newRow("stored 4") << " 4" << 4;
        QTest::newRow("above range falls back") << "12" << 2;
        QTest::newRow("zero falls back") << " 0" << 2;
        QTest::newRow("missing") << "" << 2;
    }

    void magnifier_factor()
    {
        QFETCH(QString, gespeichert);
        QFETCH(int, faktor);
        if (!gespeichert.isEmpty())
            Einstellung_setzen(QStringLiteral("Tool_Lupe"), QStringLiteral("Faktor"), gespeichert);
        auto* l = new Tool_Lupe;
        auf_den_schirm(*l);
        QCOMPARE(l->faktor(), faktor);
        QCOMPARE(steuerelement<QLabel>(l->container(), "lbl_Zoom")->text(), QStringLiteral("Zoom: %1 x").arg(faktor));
        auto* minus = steuerelement<QPushButton>(l->container(), "cmd_Faktor_Minus");
        auto* plus = steuerelement<QPushButton>(l->container(), "cmd_Faktor_Plus");
        for (int i = 0; i < 12; ++i)
            QTest::mouseClick(plus, Qt::LeftButton);
        QCOMPARE(l->faktor(), 10);
        QVERIFY(!plus->isEnabled());
        QVERIFY(minus->isEnabled());
        // Factor 8 reads 12 x 12 pixels from 6 left of and above the pointer.
        QTest::mouseClick(minus, Qt::LeftButton);
        QTest::mouseClick(minus, Qt::LeftButton);
        m_schirm->pos = QPoint(500, 400);
        l->Timer_Lupe_Timer();
        QCOMPARE(m_schirm->letzter_bereich, QRect(494, 394, 12, 12));
        l->schliessen();
        QCOMPARE(Einstellung(QStringLiteral("Tool_Lupe"), QStringLiteral("Faktor"), QString()), QStringLiteral(" 8"));
        delete l;
    }

    void capture_thumbnail_and_buttons_data()
    {
        QTest::addColumn<QSize>("schirm");
        QTest::addColumn<QSize>("bild");
        QTest::addColumn<int>("neu_oben");
        QTest::newRow("landscape") << QSize(1024, 768) << QSize(96, 72) << 8 + 76 + 15;
        QTest::newRow("portrait") << QSize(768, 1024) << QSize(96, 128) << 8 + 132 + 15;
    }

    void capture_thumbnail_and_buttons()
    {
        QFETCH(QSize, schirm);
        QFETCH(QSize, bild);
        QFETCH(int, neu_oben);
        Bildschirmleser_ersetzen(nullptr);
        delete m_schirm;
        m_schirm = new Fake_Bildschirmleser(schirm);
        Bildschirmleser_ersetzen(m_schirm);

        Tool_Screenshot* t = aufnehmen();
        QWidget* c = t->container();
        QCOMPARE(t->aufnahme().size(), schirm);
        QCOMPARE(t->aufnahme().pixelColor(300, 200), Fake_Bildschirmleser::farbe_bei(QPoint(300, 200)));
        QCOMPARE(steuerelement<QLabel>(c, "Display_Screenshot")->pixmap().size(), bild);
        QCOMPARE(steuerelement<QPushButton>(c, "cmd_Neu")->y(), neu_oben);
        QVERIFY(steuerelement<QLabel>(c, "Display_Screenshot")->toolTip().startsWith(
            QStringLiteral("%1x%2 - ").arg(schirm.width()).arg(schirm.height())));
        for (const char* k : {"cmd_Neu", "cmd_Anzeigen", "cmd_Kopieren", "cmd_Speichern", "cmd_Drucken"})
            QVERIFY2(steuerelement<QPushButton>(c, k)->isEnabled(), k);
        QVERIFY(!steuerelement<QPushButton>(c, "cmd_Screenshot")->isEnabled());
        QVERIFY(!steuerelement<QPushButton>(c, "cmd_Bearbeiten")->isEnabled()); // nothing saved yet

        // The clipboard gets the full capture, not the thumbnail.
        QTest::mouseClick(steuerelement<QPushButton>(c, "cmd_Kopieren"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->image().size(), schirm);
        QTRY_VERIFY(steuerelement<QPushButton>(c, "cmd_Kopieren")->isEnabled());

        QTest::mouseClick(steuerelement<QPushButton>(c, "cmd_Neu"), Qt::LeftButton);
        QVERIFY(t->aufnahme().isNull());
        QVERIFY(steuerelement<QPushButton>(c, "cmd_Screenshot")->isEnabled());
        QVERIFY(!steuerelement<QPushButton>(c, "cmd_Speichern")->isEnabled());
        delete t;
    }

    void save_overwrite_and_edit()
    {
        const QString ordner = m_tmp.filePath(QStringLiteral("bilder"));
        QDir().mkpath(ordner);
        const QString erste = ordner + QStringLiteral("/shot");
        const QString zweite = ordner + QStringLiteral("/other.bmp");
        QFile alt(zweite);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("old");
        alt.close();

        Fake_Dialoge skript;
        Dialoge_Ersatz ersatz(&skript);
        Tool_Screenshot* t = aufnehmen();
        QWidget* c = t->container();
        auto* speichern = steuerelement<QPushButton>(c, "cmd_Speichern");
        auto* bearbeiten = steuerelement<QPushButton>(c, "cmd_Bearbeiten");

        // A new file: saved as a bitmap with the extension added.
        skript.antworten = {erste};
        QTest::mouseClick(speichern, Qt::LeftButton);
        QCOMPARE(t->gespeicherte_Datei(), erste + QStringLiteral(".bmp"));
        QImage gelesen(erste + QStringLiteral(".bmp"), "BMP");
        QCOMPARE(gelesen.size(), QSize(1024, 768));
        QCOMPARE(gelesen.pixelColor(10, 20), Fake_Bildschirmleser::farbe_bei(QPoint(10, 20)));
        QVERIFY(bearbeiten->isEnabled());
        QCOMPARE(Einstellung(QStringLiteral("Tool_Screenshot"), QStringLiteral("Pfad"), QString()), ordner);
        QCOMPARE(skript.anfragen.constLast().filter, QStringList{QStringLiteral("Windows Bitmap (*.bmp *.BMP)")});
        QCOMPARE(skript.anfragen.constLast().ordner, QCoreApplication::applicationDirPath()); // no Pfad yet
        QVERIFY(QDir(ordner).entryList(QDir::Files).size() == 2);
        QVERIFY(!QFile::exists(QStringLiteral("temp.bmp")));

        // The next dialog starts in the stored folder with the last name.
        // An existing file asks; No opens the dialog again, Yes overwrites.
        skript.antworten = {zweite, zweite};
        QTest::mouseClick(speichern, Qt::LeftButton);
        QCOMPARE(skript.anfragen.constLast().ordner, ordner);
        QCOMPARE(skript.anfragen.constLast().dateiname, erste + QStringLiteral(".bmp"));
        QVERIFY(!bearbeiten->isEnabled());
        QWidget* frage = offenes_fenster("Tool_Screenshot_Msgbox_Ueberschreiben");
        QVERIFY(frage);
        QVERIFY(steuerelement<QLabel>(frage, "lbl_Mldg2")
                    ->text()
                    .startsWith(zweite + QStringLiteral(" already exists.")));
        QTest::mouseClick(steuerelement<QPushButton>(frage, "cmd_Nein"), Qt::LeftButton);
        QTRY_COMPARE(skript.anfragen.size(), 3);
        QCOMPARE(inhalt(zweite), QByteArray("old"));
        frage = offenes_fenster("Tool_Screenshot_Msgbox_Ueberschreiben");
        QVERIFY(frage);
        QTest::mouseClick(steuerelement<QPushButton>(frage, "cmd_Ja"), Qt::LeftButton);
        QCOMPARE(QImage(zweite, "BMP").size(), QSize(1024, 768));
        QVERIFY(bearbeiten->isEnabled());

        // Edit opens the saved file with the user's program.
        Urlfaenger faenger;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &faenger, "oeffnen");
        QTest::mouseClick(bearbeiten, Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(faenger.urls, QList<QUrl>{QUrl::fromLocalFile(zweite)});

        // Cancel: nothing saved, Edit disabled.
        skript.antworten = {};
        QTest::mouseClick(speichern, Qt::LeftButton);
        QVERIFY(t->gespeicherte_Datei().isEmpty());
        QVERIFY(!bearbeiten->isEnabled());
        delete t;
    }

    void failed_save_is_reported()
    {
        // A folder nobody may write to; root may write anywhere but /proc.
        QString ordner = m_tmp.filePath(QStringLiteral("gesperrt"));
        QDir().mkpath(ordner);
        QFile alt(ordner + QStringLiteral("/old.bmp"));
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("old");
        alt.close();
        QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const bool root = ::geteuid() == 0;
        const QString ziel = root ? QStringLiteral("/proc/plmk-shot.bmp") : ordner + QStringLiteral("/neu.bmp");

        Fake_Dialoge skript;
        Dialoge_Ersatz ersatz(&skript);
        Tool_Screenshot* t = aufnehmen();
        skript.antworten = {ziel};
        QTest::mouseClick(steuerelement<QPushButton>(t->container(), "cmd_Speichern"), Qt::LeftButton);
        QVERIFY(offenes_fenster("Tool_Screenshot_Msgbox"));
        QVERIFY(t->gespeicherte_Datei().isEmpty());
        QVERIFY(!steuerelement<QPushButton>(t->container(), "cmd_Bearbeiten")->isEnabled());
        QVERIFY(!QFile::exists(ziel));
        if (!root) {
            // Over an existing file in that folder: the old file stays.
            skript.antworten = {ordner + QStringLiteral("/old.bmp")};
            QTest::mouseClick(steuerelement<QPushButton>(t->container(), "cmd_Speichern"), Qt::LeftButton);
            QWidget* frage = offenes_fenster("Tool_Screenshot_Msgbox_Ueberschreiben");
            QVERIFY(frage);
            QTest::mouseClick(steuerelement<QPushButton>(frage, "cmd_Ja"), Qt::LeftButton);
            QCOMPARE(inhalt(ordner + QStringLiteral("/old.bmp")), QByteArray("old"));
            QVERIFY(t->gespeicherte_Datei().isEmpty());
        }
        QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        delete t;
    }

    void dialog_errors_reach_the_user()
    {
        // A failing dialog is raised with its number and text; the save
        // operation catches it, shows it and the program goes on.
        Fake_Dialoge skript;
        Dialoge_Ersatz ersatz(&skript);
        skript.fehler = 0x3002;
        Mod_cCommonDialog d;
        try {
            d.ShowSave(QString(), QString());
            QFAIL("no error raised");
        } catch (const Dialogfehler& f) {
            QCOMPARE(f.nummer, 0x3002);
            QCOMPARE(f.beschreibung, QStringLiteral("The function was provided with or received an invalid filename."));
        }
        Tool_Screenshot* t = aufnehmen();
        QTest::mouseClick(steuerelement<QPushButton>(t->container(), "cmd_Speichern"), Qt::LeftButton);
        QWidget* meldung = offenes_fenster("Mod_cCommonDialog_Msgbox");
        QVERIFY(meldung);
        bool gezeigt = false;
        for (QLabel* l : meldung->findChildren<QLabel*>())
            gezeigt |= l->text().contains(QLatin1String("invalid filename"));
        QVERIFY(gezeigt);
        QVERIFY(steuerelement<QPushButton>(t->container(), "cmd_Speichern")->isEnabled());
        delete t;

        // Cancel with CancelError set.
        skript.fehler = 0;
        d.CancelError = true;
        try {
            d.ShowOpen();
            QFAIL("no error raised");
        } catch (const Dialogfehler& f) {
            QCOMPARE(f.nummer, 32755);
            QCOMPARE(f.quelle, QStringLiteral("CommonDialog::ShowOpen"));
            QCOMPARE(f.beschreibung, QStringLiteral("Abbrechen wurde gewählt"));
        }
    }

    void wrapper_keeps_its_properties()
    {
        Fake_Dialoge skript;
        Dialoge_Ersatz ersatz(&skript);
        Mod_cCommonDialog d;
        QObject besitzer;
        skript.antworten = {QStringLiteral("/a/b/c/name")};
        QCOMPARE(d.ShowSave(QStringLiteral("/start"), QStringLiteral("Bitmap|*.bmp"), &besitzer),
                 QStringLiteral("/a/b/c/name.bmp"));
        QCOMPARE(besitzer.property("Speichern_Pfad").toString(), QStringLiteral("/a/b/c"));
        QCOMPARE(d.FileTitle, QStringLiteral("name.bmp"));
        QCOMPARE(d.FilterIndex, 1);
        // Empty start folder: InitDir, else the current folder; the last name is preset.
        skript.antworten = {QStringLiteral("/x/y.wav")};
        QCOMPARE(d.ShowOpen(), QStringLiteral("/x/y.wav"));
        QCOMPARE(skript.anfragen.constLast().ordner, QDir::currentPath());
        QCOMPARE(skript.anfragen.constLast().dateiname, QStringLiteral("/a/b/c/name.bmp"));
        d.InitDir = QStringLiteral("/init");
        d.ShowOpen();
        QCOMPARE(skript.anfragen.constLast().ordner, QStringLiteral("/init"));
        QVERIFY(d.FileName.isEmpty()); // cancelled

        // A cancelled print dialog leaves the printer properties alone.
        QPrinter drucker;
        besitzer.setProperty("Drucken_CDlg_ok", true);
        d.CancelError = false;
        d.ShowPrinter(&besitzer, drucker);
        QCOMPARE(skript.druckanfragen, 1);
        QCOMPARE(besitzer.property("Drucken_CDlg_ok").toBool(), false);
        QVERIFY(d.DeviceName.isEmpty());
        QCOMPARE(d.Orientation, qint16(0));
        QCOMPARE(d.Copies, qint16(1));
    }

    void sound_menu_uses_the_wrapper()
    {
        Fake_Dialoge skript;
        Dialoge_Ersatz ersatz(&skript);
        skript.antworten = {QStringLiteral("/musik/ring.wav")};
        QCOMPARE(Klangdatei_waehlen(QStringLiteral("Sound files (*.mp3; *.wav)|*.mp3; *.wav")),
                 QStringLiteral("/musik/ring.wav"));
        QCOMPARE(skript.anfragen.constLast().filter,
                 QStringList{QStringLiteral("Sound files (*.mp3 *.MP3 *.wav *.WAV)")});
        QVERIFY(!skript.anfragen.constLast().speichern);
        // A failing dialog shows its error and chooses nothing.
        skript.fehler = -1;
        QCOMPARE(Klangdatei_waehlen(QStringLiteral("Sound files (*.mp3)|*.mp3")), QString());
        QVERIFY(offenes_fenster("Mod_cCommonDialog_Msgbox"));
    }

    void print_to_pdf()
    {
        const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
        if (gs.isEmpty())
            QSKIP("ghostscript (gs) is needed to look at the printed page");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Sprache_setzen(QStringLiteral("Deutsch"));
        const QString pdf = m_tmp.filePath(QStringLiteral("druck.pdf"));
        QPrinter& drucker = Programmdrucker();
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        drucker.setPageSize(QPageSize(QPageSize::A4));
        drucker.setPageOrientation(QPageLayout::Portrait);
        drucker.setPageMargins(QMarginsF(6, 4, 6, 4), QPageLayout::Millimeter);
        Fake_Dialoge dialoge;
        Dialoge_Ersatz ersatz(&dialoge);

        // A plain red capture of 1024 x 768.
        Bildschirmleser_ersetzen(nullptr);
        delete m_schirm;
        m_schirm = nullptr;
        auto* t = new Tool_Screenshot;
        QImage rot(1024, 768, QImage::Format_RGB32);
        rot.fill(QColor(255, 0, 0));
        t->aufnahme_uebernehmen(rot);
        auto* cmd = steuerelement<QPushButton>(t->container(), "cmd_Drucken");

        // Cancelled: nothing printed, the window closes, Print comes back.
        QTest::mouseClick(cmd, Qt::LeftButton);
        QWidget* fenster = offenes_fenster("Tool_Screenshot_Drucken");
        QVERIFY(fenster);
        QVERIFY(!cmd->isEnabled());
        QCOMPARE(steuerelement<QComboBox>(fenster, "Combo_Rand_Oben")->currentText(), QStringLiteral("cm"));
        QCOMPARE(steuerelement<QLineEdit>(fenster, "tb_Rand_Oben")->text(), QStringLiteral("2,5"));
        QCOMPARE(steuerelement<QComboBox>(fenster, "Combo_Ausgabe_Groesse")->currentText(),
                 QStringLiteral("60 Prozent"));
        // One unit for both margins.
        auto* links = steuerelement<QComboBox>(fenster, "Combo_Rand_Links");
        const int mm = links->findText(QStringLiteral("mm"));
        links->setCurrentIndex(mm);
        emit links->activated(mm);
        QCOMPARE(steuerelement<QComboBox>(fenster, "Combo_Rand_Oben")->currentText(), QStringLiteral("mm"));
        links->setCurrentIndex(links->findText(QStringLiteral("cm")));
        emit links->activated(links->currentIndex());
        QTest::mouseClick(steuerelement<QPushButton>(fenster, "cmd_Drucken"), Qt::LeftButton);
        QCOMPARE(dialoge.druckanfragen, 1);
        QTRY_VERIFY(!offenes_fenster("Tool_Screenshot_Drucken"));
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(cmd->isEnabled());

        // Confirmed: 2.5 cm margins less the 6 and 4 mm offsets, 60 % of
        // 271 x 203 mm.
        dialoge.drucken_bestaetigen = true;
        QTest::mouseClick(cmd, Qt::LeftButton);
        fenster = offenes_fenster("Tool_Screenshot_Drucken");
        QVERIFY(fenster);
        QTest::mouseClick(steuerelement<QPushButton>(fenster, "cmd_Drucken"), Qt::LeftButton);
        QVERIFY(QFile::exists(pdf));
        QCOMPARE(Einstellung(QStringLiteral("Tool_Screenshot_Drucken"), QStringLiteral("Rand_Einheit"), QString()),
                 QStringLiteral("cm"));

        // Render the page at 5 pixels per millimetre and find the red area.
        const QString png = m_tmp.filePath(QStringLiteral("seite.png"));
        QProcess p;
        p.start(gs, {QStringLiteral("-q"), QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dSAFER"),
                     QStringLiteral("-sDEVICE=png16m"), QStringLiteral("-r127"), QStringLiteral("-sOutputFile=") + png, pdf});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        const QImage seite(png);
        QVERIFY(!seite.isNull());
        QRect rot_bereich;
        for (int y = 0; y < seite.height(); ++y)
            for (int x = 0; x < seite.width(); ++x) {
                const QColor f = seite.pixelColor(x, y);
                if (f.red() > 200 && f.green() < 60 && f.blue() < 60)
                    rot_bereich |= QRect(x, y, 1, 1);
            }
        const QRect erwartet(5 * (6 + 19), 5 * (4 + 21), 5 * 163, 5 * 122);
        QVERIFY2(std::abs(rot_bereich.left() - erwartet.left()) <= 3 && std::abs(rot_bereich.top() - erwartet.top()) <= 3 &&
                     std::abs(rot_bereich.width() - erwartet.width()) <= 3 &&
                     std::abs(rot_bereich.height() - erwartet.height()) <= 3,
                 qPrintable(QStringLiteral("printed at %1,%2 %3x%4")
                                .arg(rot_bereich.x())
                                .arg(rot_bereich.y())
                                .arg(rot_bereich.width())
                                .arg(rot_bereich.height())));
        delete t;
        QLocale::setDefault(QLocale::c());
    }

    void viewer_shows_the_capture_with_scroll_bars()
    {
        Tool_Screenshot* t = aufnehmen();
        QTest::mouseClick(steuerelement<QPushButton>(t->container(), "cmd_Anzeigen"), Qt::LeftButton);
        QWidget* v = offenes_fenster("Tool_Screenshot_Anzeigen");
        QVERIFY(v);
        QCOMPARE(steuerelement<QLabel>(v, "Picture_Anzeige")->pixmap().size(), QSize(1024, 768));
        QVERIFY(v->windowTitle().startsWith(QStringLiteral("Display screenshot - 1024x768 - ")));
        // Never larger than the picture.
        v->resize(3000, 3000);
        QVERIFY(v->width() <= 1024 && v->height() <= 768);
        v->resize(400, 300);
        QTRY_VERIFY(steuerelement<QWidget>(v, "VScroll")->isVisible());
        steuerelement<QScrollBar>(v, "HScroll")->setValue(100);
        v->close();
        QCOMPARE(Einstellung(QStringLiteral("Tool_Screenshot_Anzeigen"), QStringLiteral("HScroll.Value"), QString()),
                 QStringLiteral("1500"));
        QCOMPARE(Einstellung(QStringLiteral("Tool_Screenshot_Anzeigen"), QStringLiteral("Width"), QString()),
                 QStringLiteral("6000"));
        delete t;
    }
};

QTEST_MAIN(TstBildschirmFenster)
#include "tst_bildschirm_fenster.moc"
