// Every tool panel in every language, at the main window's fixed width: each
// text fits the control that shows it. Long German and Spanish words are what
// breaks first here.
//
// With PLMK_FLAECHENBILDER=<folder> each panel is also saved as a picture,
// for looking at the layout by eye.

#include "Module_anmelden.h"
#include "Tool_CD_Player.h"
#include "Tool_Alarm.h"
#include "Tool_Countdown.h"
#include "Tool_Datum.h"
#include "Tool_Kalender.h"
#include "Tool_Screenshot.h"
#include "Tool_Weltzeituhr.h"
#include "Tool_ISDN_Monitor.h"

#include "Main_Menue.h"

#include "Main_Hauptfenster.h"
#include "Mod_Programm.h"
#include "Mod_Steuerelemente.h"
#include "Mod_Variablen.h"
#include "Mod_Sprache.h"
#include "Mod_Gebietsschema.h"
#include "Main_SplashScreen.h"
#include "Mod_Main_Einstellungen.h"
#include "cdhilfen.h"
#include "fake_dialoge.h"
#include "fake_systray.h"
#include "fensterhilfen.h"
#include "programmhilfen.h"
#include "werkzeugumgebung.h"
#include "zeitzonen_testhilfen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

using namespace plmk;
using namespace plmk::testhilfen;
namespace V = Mod_Variablen;

namespace {

// Space kept between a label's text and a control beside it; less reads as
// the text running into the control.
constexpr int abstand = 2;

QString ohne_kuerzel(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The lines of a text that do not fit the width it has, as messages.
QStringList zu_breit(const QWidget* w, const QString& text, int platz)
{
    QStringList fehler;
    const QFontMetrics fm(w->font());
    for (const QString& zeile : text.split(u'\n')) {
        const int breite = fm.horizontalAdvance(zeile);
        if (breite > platz)
            fehler << QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(w->objectName(), zeile).arg(breite).arg(platz);
    }
    return fehler;
}

// The indent a label gives its text (its default depends on the frame).
int einzug(const QLabel* l)
{
    if (l->indent() >= 0)
        return l->indent();
    return l->frameWidth() > 0 ? QFontMetrics(l->font()).horizontalAdvance(u'x') / 2 : 0;
}

// The rectangle a label lays its text out in, in its own coordinates.
QRect textrahmen(const QLabel* l)
{
    const int m = l->margin();
    QRect r = l->contentsRect().adjusted(m, m, -m, -m);
    // A fitting line that shrinks its text paints it without the indent.
    const auto* p = dynamic_cast<const Passzeile*>(l);
    if (p && (p->gemalter_text() != p->text() || p->gemalte_schrift() != p->font()))
        return r;
    const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    if (a & Qt::AlignLeft)
        r.setLeft(r.left() + einzug(l));
    else if (a & Qt::AlignRight)
        r.setRight(r.right() - einzug(l));
    return r;
}

// Where the label's painted text lies, in its parent's coordinates: the
// widest line across, the lines' height down, placed as the label aligns it.
QRect textkasten(const QLabel* l)
{
    QFont schrift = l->font();
    QString text = l->text();
    if (const auto* p = dynamic_cast<const Passzeile*>(l)) {
        schrift = p->gemalte_schrift();
        text = p->gemalter_text();
    }
    const QFontMetrics fm(schrift);
    const QStringList zeilen = text.split(u'\n');
    int breite = 0;
    for (const QString& zeile : zeilen)
        breite = std::max(breite, fm.horizontalAdvance(zeile));
    const int hoehe = fm.height() + (int(zeilen.size()) - 1) * fm.lineSpacing();
    const QRect r = textrahmen(l);
    const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    int links = r.left();
    if (a & Qt::AlignRight)
        links = r.right() + 1 - breite;
    else if (a & Qt::AlignHCenter)
        links = r.left() + (r.width() - breite) / 2;
    int oben = r.top() + (r.height() - hoehe) / 2;
    if (a & Qt::AlignTop)
        oben = r.top();
    else if (a & Qt::AlignBottom)
        oben = r.bottom() + 1 - hoehe;
    return QRect(l->x() + links, l->y() + oben, breite, hoehe);
}

// A control another control's text may run into: not a background it lies on.
bool ist_nachbar(const QWidget* w, const QLabel* l)
{
    if (w == l || !w->isVisibleTo(l->parentWidget()) || w->geometry().contains(l->geometry()))
        return false;
    if (const auto* n = qobject_cast<const QLabel*>(w))
        return !n->text().isEmpty() || !n->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QAbstractItemView*>(w);
}

// The label's text must keep its distance from the controls beside it.
QStringList beruehrt(const QLabel* l)
{
    QStringList fehler;
    const QRect text = textkasten(l);
    const int mitte = l->geometry().center().x();
    int frei_von = l->x() + textrahmen(l).left();
    int frei_bis = l->x() + textrahmen(l).right() + 1;
    QStringList nachbarn;
    for (const QObject* o : l->parentWidget()->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || !ist_nachbar(w, l))
            continue;
        // Beside another label it is the other text that must not be met,
        // unless that label shows its edges.
        const auto* n = qobject_cast<const QLabel*>(w);
        const QRect g = n && n->frameWidth() == 0 && !n->text().isEmpty() ? textkasten(n) : w->geometry();
        // Beside it, not a line above or below whose spacing overlaps.
        const int gemeinsam = std::min(text.bottom(), g.bottom()) - std::max(text.top(), g.top()) + 1;
        if (2 * gemeinsam < std::min(text.height(), g.height()))
            continue;
        if (!text.adjusted(-abstand, 0, abstand, 0).intersects(g))
            continue;
        nachbarn << w->objectName();
        if (g.center().x() < mitte)
            frei_von = std::max(frei_von, g.right() + 1 + abstand);
        else
            frei_bis = std::min(frei_bis, g.left() - abstand);
    }
    if (!nachbarn.isEmpty())
        fehler << QStringLiteral("%1 \"%2\": touches %3: needs %4 px, has %5 between its neighbours")
                      .arg(l->objectName(), l->text(), nachbarn.join(QStringLiteral(", ")))
                      .arg(text.width())
                      .arg(frei_bis - frei_von);
    return fehler;
}

// Shown to the user: visible and, for controls parked outside their window
// (a page not shown), inside it.
bool sichtbar(const QWidget* w, const QWidget* flaeche)
{
    return w->isVisibleTo(flaeche) && QRect(w->mapTo(flaeche, QPoint(0, 0)), w->size()).intersects(flaeche->rect());
}

QStringList pruefen(QWidget* flaeche)
{
    QStringList fehler;
    for (QLabel* l : flaeche->findChildren<QLabel*>()) {
        if (!sichtbar(l, flaeche) || l->text().isEmpty() || l->wordWrap() || l->textFormat() == Qt::RichText)
            continue;
        fehler << beruehrt(l);
        // A fitting line may shrink its text, but must not have to cut it.
        if (const auto* p = dynamic_cast<const Passzeile*>(l)) {
            if (p->gemalter_text() != p->text())
                fehler << QStringLiteral("%1 \"%2\": cut even at %3 pt")
                              .arg(l->objectName(), l->text())
                              .arg(p->gemalte_schrift().pointSizeF());
            continue;
        }
        fehler << zu_breit(l, l->text(), textrahmen(l).width());
    }
    for (QAbstractButton* b : flaeche->findChildren<QAbstractButton*>()) {
        if (!sichtbar(b, flaeche) || b->text().isEmpty())
            continue;
        // A push button's frame takes a few pixels on each side; check and
        // radio boxes their indicator.
        const int rand = b->inherits("QPushButton") ? 4 : 20;
        fehler << zu_breit(b, ohne_kuerzel(b->text()), b->width() - rand);
    }
    return fehler;
}

// True when nothing was found; else every finding goes to the log in full
// (a failure message is cut short).
bool ohne_befund(const QStringList& fehler)
{
    for (const QString& f : fehler)
        qWarning("%s", qPrintable(f));
    return fehler.isEmpty();
}

// What a case found in the windows it opened.
struct Befund {
    QStringList fehler;

    void pruefen(QWidget* fenster, const QString& zustand = {})
    {
        QCoreApplication::processEvents();
        const QString vorsatz = fenster->objectName()
            + (zustand.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(zustand)) + QStringLiteral(": ");
        for (const QString& f : ::pruefen(fenster))
            fehler << vorsatz + f;
        const QString bilder = qEnvironmentVariable("PLMK_FLAECHENBILDER");
        if (!bilder.isEmpty()) {
            QDir().mkpath(bilder);
            QString datei = QStringLiteral("%1-%2-%3.png").arg(Mod_Variablen::Sprache, fenster->objectName(), zustand);
            fenster->grab().save(QDir(bilder).filePath(datei.replace(u' ', u'_').replace(u',', u'_')));
        }
    }

    // The shown window of that name, checked; null (and a failure) when it did not open.
    QWidget* fenster(const char* name, const QString& zustand = {})
    {
        QWidget* w = offenes_fenster(QLatin1String(name));
        if (!w)
            fehler << QStringLiteral("%1 did not open").arg(QLatin1String(name));
        else
            pruefen(w, zustand);
        return w;
    }

    // Clicks the control as a user would; false (and a failure) when it is missing.
    bool klicken(QWidget* fenster, const char* name)
    {
        auto* k = kind<QAbstractButton>(fenster, name);
        if (!k) {
            fehler << QStringLiteral("%1: no control %2").arg(fenster->objectName(), QLatin1String(name));
            return false;
        }
        k->click();
        return true;
    }

    bool menue(const char* name)
    {
        QAction* a = Menue().mnuProgramm()->findChild<QAction*>(QString::fromUtf8(name));
        if (!a) {
            fehler << QStringLiteral("no menu entry %1").arg(QLatin1String(name));
            return false;
        }
        a->trigger();
        return true;
    }
};

// The program's windows beside the main window, each opened as the program
// opens it.
struct Nebenfenster {
    const char* name;
    void (*oeffnen)(Befund&, Testuhr&);
};

// The CD player switched on with a disc of twelve tracks in the test drive;
// oeffnen opens one of its windows, which is checked while the disc is in.
void mit_cd_player(const std::function<void(Tool_CD_Player*)>& oeffnen)
{
    Test_Cdlaufwerk laufwerk;
    QList<qint64> starts;
    for (int i = 0; i < 12; ++i)
        starts.append(i * 13500);
    laufwerk.einlegen(Testdisc(starts, 12 * 13500));
    Cdlaufwerk_ersetzt ersatz{laufwerk};
    auto* p = new Tool_CD_Player;
    p->aktivieren();
    kind<QPushButton>(p->container(), "cmdAn")->click();
    p->Timer_CD_Player_Timer();
    oeffnen(p);
    kind<QPushButton>(p->container(), "cmdAus")->click();
    delete p;
}

Tool_Screenshot* mit_aufnahme()
{
    auto* t = new Tool_Screenshot;
    QImage bild(1024, 768, QImage::Format_RGB32);
    bild.fill(QColor(40, 90, 160));
    t->aufnahme_uebernehmen(bild);
    return t;
}

// The call monitor with two calls, the newer one ended by the exchange (the
// longest status text), and a fake tray for its telephone; the windows are
// checked in `pruefen`, before the monitor and the tray go.
void mit_anrufen(void (*pruefen)(Befund&, Tool_ISDN_Monitor&), Befund& b)
{
    Fake_Systray tray;
    Tray_ersetzen ersatz{&tray};
    auto* m = new Tool_ISDN_Monitor;
    m->liste().Neuer_Anruf(1, QStringLiteral("0"), QStringLiteral("4567"));
    m->liste().Neuer_Anruf(2, QStringLiteral("030123456789"), QStringLiteral("45678"));
    m->liste().Anruf_beendet(2, 13542);
    pruefen(b, *m);
    delete m;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const Nebenfenster nebenfenster[] = {
    {"translation", [](Befund& b, Testuhr&) {
         V::Uebersetzungsmodus = true; // "/translate": the main window opens it as it loads
         Hauptfenster_holen();
         b.fenster("Main_Uebersetzung");
     }},
    {"debug", [](Befund& b, Testuhr&) {
         V::Debugmodus = true; // "/debug"
         Hauptfenster_holen();
         b.fenster("Main_Debug");
     }},
    {"about", [](Befund& b, Testuhr&) {
         Hauptfenster_holen()->show();
         if (b.menue("mnuInfoUeberpellmarktoolbox"))
             b.fenster("Main_Info");
     }},
    {"splash", [](Befund& b, Testuhr&) {
         (new Main_SplashScreen(QStringLiteral("526"), [] {}))->show();
         b.fenster("Main_SplashScreen");
     }},
    {"exit question", [](Befund& b, Testuhr&) {
         Hauptfenster_holen()->show();
         if (b.menue("mnuBeenden"))
             b.fenster("Main_Beenden_Msgbox");
     }},
    {"message", [](Befund& b, Testuhr& uhr) {
         // The date tool tells that the clock may not be set.
         uhr.verweigern = true;
         auto* d = new Tool_Datum;
         if (b.klicken(d, "cmd_TagPlus"))
             b.fenster("Tool_Datum_Msgbox");
     }},
    {"alarm input", [](Befund& b, Testuhr&) {
         auto* a = new Tool_Alarm;
         if (b.klicken(a, "cmd_Meldung"))
             b.fenster("Tool_Alarm_Input");
     }},
    {"countdown input", [](Befund& b, Testuhr&) {
         auto* c = new Tool_Countdown;
         if (b.klicken(c, "cmd_Meldung"))
             b.fenster("Tool_Countdown_Input");
     }},
    {"alarm message", [](Befund& b, Testuhr& uhr) {
         // With the language's default message, and with none.
         for (const QString& meldung : {QString(), QStringLiteral("---")}) {
             if (!meldung.isEmpty())
                 Einstellung_setzen(QStringLiteral("Tool_Alarm"), QStringLiteral("Meldung"), meldung);
             Einstellung_setzen(QStringLiteral("Tool_Alarm"), QStringLiteral("AlarmStunde"), QStringLiteral("7"));
             Einstellung_setzen(QStringLiteral("Tool_Alarm"), QStringLiteral("AlarmMinute"), QStringLiteral("30"));
             uhr.setzen(QStringLiteral("2025-07-15T07:29:59+02:00"));
             auto* a = new Tool_Alarm;
             a->cmd_An_Click();
             a->Timer_Alarm_Timer();
             uhr.setzen(QStringLiteral("2025-07-15T07:30:00+02:00"));
             a->Timer_Alarm_Timer();
             b.fenster("Tool_Alarm_Msgbox", meldung.isEmpty() ? QStringLiteral("message") : QStringLiteral("no message"));
             delete a;
         }
     }},
    {"countdown message", [](Befund& b, Testuhr& uhr) {
         auto* c = new Tool_Countdown;
         for (int i = 0; i < 10; ++i)
             b.klicken(c, "cmd_SekundePlus");
         b.klicken(c, "cmd_StartStop");
         uhr.weiter(10000);
         c->Timer_Countdown_Timer();
         b.fenster("Tool_Countdown_Msgbox");
     }},
    {"three-month calendar", [](Befund& b, Testuhr&) {
         auto* k = new Tool_Kalender;
         QTest::mouseDClick(kind(k, "Kalender_Label(20)"), Qt::LeftButton);
         QWidget* f = b.fenster("Tool_Kalender_3MK", QStringLiteral("closed"));
         if (!f || !b.klicken(f, "cmdTBar"))
             return;
         for (int groesse = 1; groesse <= 4; ++groesse) {
             const QByteArray option = "OptionAnzeigeGroesse(" + QByteArray::number(groesse) + ')';
             if (b.klicken(f, option.constData()))
                 b.pruefen(f, QStringLiteral("size %1").arg(groesse));
         }
     }},
    {"three-month filter", [](Befund& b, Testuhr&) {
         auto* k = new Tool_Kalender;
         QTest::mouseDClick(kind(k, "Kalender_Label(20)"), Qt::LeftButton);
         QWidget* f = offenes_fenster(QStringLiteral("Tool_Kalender_3MK"));
         if (f && b.klicken(f, "cmdTBar") && b.klicken(f, "cmdFilterEdit"))
             b.fenster("Tool_Kalender_3MK_Filter");
     }},
    {"screenshot view", [](Befund& b, Testuhr&) {
         if (b.klicken(mit_aufnahme(), "cmd_Anzeigen"))
             b.fenster("Tool_Screenshot_Anzeigen");
     }},
    {"screenshot print", [](Befund& b, Testuhr&) {
         if (b.klicken(mit_aufnahme(), "cmd_Drucken"))
             b.fenster("Tool_Screenshot_Drucken");
     }},
    {"screenshot clipboard", [](Befund& b, Testuhr&) {
         if (b.klicken(mit_aufnahme(), "cmd_Kopieren"))
             b.fenster("Tool_Screenshot_Msgbox_Zwischenablage");
     }},
    {"CD player playing", [](Befund& b, Testuhr&) {
         mit_cd_player([&](Tool_CD_Player* p) {
             QWidget* panel = p->container();
             panel->setParent(nullptr);
             panel->show();
             kind<QPushButton>(panel, "cmdPlay")->click();
             b.pruefen(panel, QStringLiteral("playing"));
             b.klicken(panel, "cmdVol_Pan");
             b.pruefen(panel, QStringLiteral("balance"));
         });
     }},
    {"CD information", [](Befund& b, Testuhr&) {
         mit_cd_player([&](Tool_CD_Player* p) {
             if (b.klicken(p->container(), "cmdCDInfo"))
                 b.fenster("Tool_CD_Player_CD_Info");
         });
     }},
    {"CD program", [](Befund& b, Testuhr&) {
         mit_cd_player([&](Tool_CD_Player* p) {
             if (auto* a = p->findChild<QAction*>(QStringLiteral("mnuCD_Player_cmd_Program_edit")))
                 a->trigger();
             b.fenster("Tool_CD_Player_Program");
         });
     }},
    {"call window", [](Befund& b, Testuhr&) {
         mit_anrufen([](Befund& b, Tool_ISDN_Monitor&) {
             if (QWidget* f = b.fenster("Tool_ISDN_Monitor_Anruf", QStringLiteral("newest")); f && b.klicken(f, "cmd_Vor"))
                 b.pruefen(f, QStringLiteral("older"));
         }, b);
     }},
    {"call list delete question", [](Befund& b, Testuhr&) {
         mit_anrufen([](Befund& b, Tool_ISDN_Monitor& m) {
             m.Loeschen_fragen(true);
             b.fenster("Tool_ISDN_Monitor_Loeschen_Msgbox", QStringLiteral("one"));
             m.Loeschen_fragen(false);
             b.fenster("Tool_ISDN_Monitor_Loeschen_Msgbox", QStringLiteral("all"));
         }, b);
     }},
    {"phonebook", [](Befund& b, Testuhr&) {
         mit_anrufen([](Befund& b, Tool_ISDN_Monitor& m) {
             m.Telefonbuch_zeigen();
             QWidget* f = b.fenster("Tool_ISDN_Monitor_Telefonbuch", QStringLiteral("normal"));
             if (!f || !b.klicken(f, "cmd_Anrufer_Neu"))
                 return;
             b.pruefen(f, QStringLiteral("new caller"));
             // The same number twice: the duplicate message.
             for (int i = 0; i < 2; ++i) {
                 b.klicken(f, "cmd_MSN_Neu");
                 kind<QLineEdit>(f, "tb_MSN_Nummer")->setText(QStringLiteral("4567"));
                 kind<QLineEdit>(f, "tb_MSN_Name")->setText(QStringLiteral("Office"));
                 b.klicken(f, "cmd_MSN_Speichern");
             }
             b.fenster("Tool_ISDN_Monitor_Msgbox", QStringLiteral("duplicate"));
         }, b);
     }},
    {"call source", [](Befund& b, Testuhr&) {
         mit_anrufen([](Befund& b, Tool_ISDN_Monitor& m) {
             m.Quelle_Fenster_zeigen();
             QWidget* f = b.fenster("Tool_ISDN_Monitor_Quelle", QStringLiteral("ISDN"));
             if (!f)
                 return;
             kind<QAbstractButton>(f, "opt_Router")->click();
             kind<QLineEdit>(f, "tb_Router_Adresse")->setText(QStringLiteral("no address"));
             if (b.klicken(f, "cmd_OK"))
                 b.pruefen(f, QStringLiteral("bad address"));
         }, b);
     }},
    {"zone chooser", [](Befund& b, Testuhr& uhr) {
         // A chosen zone with summer time beside the system's, in either
         // season, so both show their transition dates.
         Einstellung_setzen(QStringLiteral("Tool_Weltzeituhr"), QStringLiteral("Zeitzone"),
                            QStringLiteral("America/New_York"));
         const std::pair<const char*, QDateTime> zeiten[] = {{"summer", utc(2025, 7, 15, 10)},
                                                              {"winter", utc(2025, 1, 15, 10)}};
         for (const auto& [jahreszeit, zeit] : zeiten) {
             uhr.zeit = zeit;
             auto* w = new Tool_Weltzeituhr;
             QWidget* f = nullptr;
             if (b.klicken(w, "cmd_Zeitzone_aendern"))
                 f = b.fenster("Tool_Weltzeituhr_Zeitzone2", QLatin1String(jahreszeit) + QStringLiteral(", overview"));
             if (f && b.klicken(f, "cmd_Zone_Aendern"))
                 b.pruefen(f, QLatin1String(jahreszeit) + QStringLiteral(", choosing"));
             delete w;
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         }
     }},
};

} // namespace

class TstBedienflaechen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Fenstertest::anfang();
        Module_anmelden();
    }

    void cleanup()
    {
        Programm_zuruecksetzen();
        Fenstertest::fall_ende();
    }

    void texts_fit_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("locale");
        QTest::newRow("German") << "Deutsch" << "de_DE.UTF-8";
        QTest::newRow("English") << "Englisch" << "en_US.UTF-8";
        QTest::newRow("Spanish") << "Spanisch" << "es_ES.UTF-8";
    }

    void texts_fit()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, locale);
        V::zuruecksetzen();
        Textziele_zuruecksetzen();
        Gebietsschema_ermitteln(locale, {});
        Sprache_setzen(sprache);
        Main_Hauptfenster* h = Hauptfenster_holen();
        h->show();
        const QString bilder = qEnvironmentVariable("PLMK_FLAECHENBILDER");

        QStringList fehler;
        auto* liste = dynamic_cast<Passliste*>(h->Hauptmenue());
        QVERIFY(liste);
        for (int i = 0; i < h->Hauptmenue()->count(); ++i) {
            h->Hauptmenue()->setCurrentIndex(i);
            emit h->Hauptmenue()->activated(i);
            // The module's name in the list field, shrunk if need be, but whole.
            if (QFontMetrics(liste->gemalte_schrift()).horizontalAdvance(liste->currentText()) > liste->textbreite())
                fehler << QStringLiteral("module list: \"%1\" cut").arg(liste->currentText());
            QCoreApplication::processEvents();
            QWidget* panel = nullptr;
            for (QWidget* w : h->Workspace()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (w->isVisibleTo(h->Workspace()))
                    panel = w;
            }
            const QString modul = h->Hauptmenue()->itemText(i);
            QVERIFY2(panel, qPrintable(modul));
            for (const QString& f : pruefen(panel))
                fehler << modul + QStringLiteral(": ") + f;
            if (!bilder.isEmpty()) {
                QDir().mkpath(bilder);
                h->grab().save(QDir(bilder).filePath(QStringLiteral("%1-%2.png").arg(sprache, panel->objectName())));
            }
        }
        QVERIFY2(ohne_befund(fehler), qPrintable(QStringLiteral("%1 texts do not fit (listed above)").arg(fehler.size())));
    }

    // Every other window of the program, opened as the user opens it, in
    // every language: each text fits its control.
    void windows_texts_fit_data()
    {
        QTest::addColumn<int>("fenster");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("locale");
        struct Zeile {
            const char* name;
            const char* sprache;
            const char* locale;
        };
        // Language and locale are set apart: German and Spanish texts also
        // meet the 12-hour times and month-first dates of en_US.
        const Zeile zeilen[] = {{"German", "Deutsch", "de_DE.UTF-8"},
                                {"English", "Englisch", "en_US.UTF-8"},
                                {"Spanish", "Spanisch", "es_ES.UTF-8"},
                                {"German, en_US", "Deutsch", "en_US.UTF-8"},
                                {"Spanish, en_US", "Spanisch", "en_US.UTF-8"}};
        for (int i = 0; i < int(std::size(nebenfenster)); ++i) {
            for (const Zeile& z : zeilen)
                QTest::addRow("%s, %s", nebenfenster[i].name, z.name)
                    << i << QString::fromLatin1(z.sprache) << QString::fromLatin1(z.locale);
        }
    }

    void windows_texts_fit()
    {
        QFETCH(int, fenster);
        QFETCH(QString, sprache);
        QFETCH(QString, locale);
        Werkzeugumgebung umgebung;
        umgebung.uhr.zeit = utc(2025, 7, 15, 10);
        TZ_setzen tz(QByteArray("Europe/Berlin"));
        Fake_Dialoge dialoge;
        Dialog_ersetzen dialog_ersatz(&dialoge); // no real file or print dialog
        programm_frisch();
        Gebietsschema_ermitteln(locale, {});
        Sprache_setzen(sprache);

        Befund befund;
        nebenfenster[fenster].oeffnen(befund, umgebung.uhr);
        // Gone before the clock and the sounds they use.
        Programm_zuruecksetzen();
        Fenstertest::fall_ende();
        QVERIFY2(ohne_befund(befund.fehler),
                 qPrintable(QStringLiteral("%1 texts do not fit (listed above)").arg(befund.fehler.size())));
    }
};

QTEST_MAIN(TstBedienflaechen)
#include "tst_bedienflaechen.moc"
