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
#include "Tool_ISDN_Monitor_Telefonbuch.h"
#include "Tool_Kalender_3MK.h"

#include "Main_Menue.h"

#include "Main_Hauptfenster.h"
#include "Main_Beenden_Msgbox.h"
#include "Eingabefenster.h"
#include "Mod_Host.h"
#include "Mod_Programm.h"
#include "Mod_Steuerelemente.h"
#include "Mod_Variablen.h"
#include "Mod_Sprache.h"
#include "Mod_Gebietsschema.h"
#include "Main_SplashScreen.h"
#include "Mod_Main_Einstellungen.h"
#include "fake_cdlaufwerk.h"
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
#include <QGroupBox>
#include <QListWidget>
#include <QTimer>
#include <QWindow>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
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
    // A further check of every window checked here.
    std::function<void(QWidget*)> auch;

    void pruefen(QWidget* fenster, const QString& zustand = {})
    {
        QCoreApplication::processEvents();
        if (auch)
            auch(fenster);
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
    void (*oeffnen)(Befund&, Fake_Uhr&);
};

// The CD player switched on with a disc of twelve tracks in the test drive;
// oeffnen opens one of its windows, which is checked while the disc is in.
void mit_cd_player(const std::function<void(Tool_CD_Player*)>& oeffnen)
{
    Fake_Cdlaufwerk laufwerk;
    QList<qint64> starts;
    for (int i = 0; i < 12; ++i)
        starts.append(i * 13500);
    laufwerk.einlegen(Testdisc(starts, 12 * 13500));
    Cdlaufwerk_Ersatz ersatz{laufwerk};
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
    Systray_Ersatz ersatz{&tray};
    auto* m = new Tool_ISDN_Monitor;
    m->liste().Neuer_Anruf(1, QStringLiteral("0"), QStringLiteral("4567"));
    m->liste().Neuer_Anruf(2, QStringLiteral("030123456789"), QStringLiteral("45678"));
    m->liste().Anruf_beendet(2, 13542);
    pruefen(b, *m);
    delete m;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const Nebenfenster nebenfenster[] = {
    {"translation", [](Befund& b, Fake_Uhr&) {
         V::Uebersetzungsmodus = true; // "/translate": the main window opens it as it loads
         Hauptfenster_holen();
         b.fenster("Main_Uebersetzung");
     }},
    {"debug", [](Befund& b, Fake_Uhr&) {
         V::Debugmodus = true; // "/debug"
         Hauptfenster_holen();
         b.fenster("Main_Debug");
     }},
    {"about", [](Befund& b, Fake_Uhr&) {
         Hauptfenster_holen()->show();
         if (b.menue("mnuInfoUeberpellmarktoolbox"))
             b.fenster("Main_Info");
     }},
    {"splash", [](Befund& b, Fake_Uhr&) {
         (new Main_SplashScreen(QStringLiteral("526"), [] {}))->show();
         b.fenster("Main_SplashScreen");
     }},
    {"exit question", [](Befund& b, Fake_Uhr&) {
         Hauptfenster_holen()->show();
         if (b.menue("mnuBeenden"))
             b.fenster("Main_Beenden_Msgbox");
     }},
    {"message", [](Befund& b, Fake_Uhr& uhr) {
         // The date tool tells that the clock may not be set.
         uhr.verweigern = true;
         auto* d = new Tool_Datum;
         if (b.klicken(d, "cmd_TagPlus"))
             b.fenster("Tool_Datum_Msgbox");
     }},
    {"alarm input", [](Befund& b, Fake_Uhr&) {
         auto* a = new Tool_Alarm;
         if (b.klicken(a, "cmd_Meldung"))
             b.fenster("Tool_Alarm_Input");
     }},
    {"countdown input", [](Befund& b, Fake_Uhr&) {
         auto* c = new Tool_Countdown;
         if (b.klicken(c, "cmd_Meldung"))
             b.fenster("Tool_Countdown_Input");
     }},
    {"alarm message", [](Befund& b, Fake_Uhr& uhr) {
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
    {"countdown message", [](Befund& b, Fake_Uhr& uhr) {
         auto* c = new Tool_Countdown;
         for (int i = 0; i < 10; ++i)
             b.klicken(c, "cmd_SekundePlus");
         b.klicken(c, "cmd_StartStop");
         uhr.weiter(10000);
         c->Timer_Countdown_Timer();
         b.fenster("Tool_Countdown_Msgbox");
     }},
    {"three-month calendar", [](Befund& b, Fake_Uhr&) {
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
    {"three-month filter", [](Befund& b, Fake_Uhr&) {
         auto* k = new Tool_Kalender;
         QTest::mouseDClick(kind(k, "Kalender_Label(20)"), Qt::LeftButton);
         QWidget* f = offenes_fenster(QStringLiteral("Tool_Kalender_3MK"));
         if (f && b.klicken(f, "cmdTBar") && b.klicken(f, "cmdFilterEdit"))
             b.fenster("Tool_Kalender_3MK_Filter");
     }},
    {"screenshot view", [](Befund& b, Fake_Uhr&) {
         if (b.klicken(mit_aufnahme(), "cmd_Anzeigen"))
             b.fenster("Tool_Screenshot_Anzeigen");
     }},
    {"screenshot print", [](Befund& b, Fake_Uhr&) {
         if (b.klicken(mit_aufnahme(), "cmd_Drucken"))
             b.fenster("Tool_Screenshot_Drucken");
     }},
    {"screenshot clipboard", [](Befund& b, Fake_Uhr&) {
         if (b.klicken(mit_aufnahme(), "cmd_Kopieren"))
             b.fenster("Tool_Screenshot_Msgbox_Zwischenablage");
     }},
    {"CD player playing", [](Befund& b, Fake_Uhr&) {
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
    {"CD information", [](Befund& b, Fake_Uhr&) {
         mit_cd_player([&](Tool_CD_Player* p) {
             if (b.klicken(p->container(), "cmdCDInfo"))
                 b.fenster("Tool_CD_Player_CD_Info");
         });
     }},
    {"CD program", [](Befund& b, Fake_Uhr&) {
         mit_cd_player([&](Tool_CD_Player* p) {
             if (auto* a = p->findChild<QAction*>(QStringLiteral("mnuCD_Player_cmd_Program_edit")))
                 a->trigger();
             b.fenster("Tool_CD_Player_Program");
         });
     }},
    {"call window", [](Befund& b, Fake_Uhr&) {
         mit_anrufen([](Befund& b, Tool_ISDN_Monitor&) {
             if (QWidget* f = b.fenster("Tool_ISDN_Monitor_Anruf", QStringLiteral("newest")); f && b.klicken(f, "cmd_Vor"))
                 b.pruefen(f, QStringLiteral("older"));
         }, b);
     }},
    {"call list delete question", [](Befund& b, Fake_Uhr&) {
         mit_anrufen([](Befund& b, Tool_ISDN_Monitor& m) {
             m.Loeschen_fragen(true);
             b.fenster("Tool_ISDN_Monitor_Loeschen_Msgbox", QStringLiteral("one"));
             m.Loeschen_fragen(false);
             b.fenster("Tool_ISDN_Monitor_Loeschen_Msgbox", QStringLiteral("all"));
         }, b);
     }},
    {"phonebook", [](Befund& b, Fake_Uhr&) {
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
    {"call source", [](Befund& b, Fake_Uhr&) {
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
    {"zone chooser", [](Befund& b, Fake_Uhr& uhr) {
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

// The access key of a text: the letter or digit after its first single "&".
QChar kuerzel(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].isLetterOrNumber() ? text[i + 1].toLower() : QChar();
    }
    return {};
}

// The entries among texts that share an access key, as messages for wo.
QStringList doppelte_kuerzel(const QString& wo, const QStringList& texte)
{
    QMap<QChar, QStringList> nach_taste;
    for (const QString& t : texte) {
        if (const QChar k = kuerzel(t); !k.isNull())
            nach_taste[k] << t;
    }
    QStringList fehler;
    for (auto it = nach_taste.cbegin(); it != nach_taste.cend(); ++it) {
        if (it.value().size() > 1)
            fehler << QStringLiteral("%1: \"%2\" share %3").arg(wo, it.value().join(QStringLiteral("\", \"")), it.key());
    }
    return fehler;
}

// The controls of one window (or panel) the user reaches by access key.
QStringList kuerzel_im_fenster(QWidget* fenster)
{
    QStringList texte;
    for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>()) {
        if (sichtbar(b, fenster))
            texte << b->text();
    }
    for (QGroupBox* g : fenster->findChildren<QGroupBox*>()) {
        if (sichtbar(g, fenster))
            texte << g->title();
    }
    for (QLabel* l : fenster->findChildren<QLabel*>()) {
        if (l->buddy() && sichtbar(l, fenster))
            texte << l->text();
    }
    return doppelte_kuerzel(fenster->objectName(), texte);
}

// Every menu of the program, each on its own.
QStringList kuerzel_in_menues()
{
    QStringList fehler;
    for (QWidget* w : QApplication::allWidgets()) {
        auto* m = qobject_cast<QMenu*>(w);
        if (!m)
            continue;
        QStringList texte;
        for (QAction* a : m->actions()) {
            if (a->isVisible() && !a->isSeparator())
                texte << a->text();
        }
        fehler << doppelte_kuerzel(QStringLiteral("menu ") + m->objectName(), texte);
    }
    return fehler;
}

// Presses the key where the user's typing goes: the window's focused control, else the window.
void druecken(QWidget* fenster, Qt::Key taste)
{
    QWidget* ziel = fenster->focusWidget() ? fenster->focusWidget() : fenster;
    QTest::keyClick(ziel, taste);
}

// Whether the window of that name is shown.
bool offen(const char* name)
{
    return offenes_fenster(QLatin1String(name)) != nullptr;
}

// A window with a choice: what Escape and Enter do in it. fall opens the
// window as the program does, lets the user act, presses the key and checks
// the outcome.
struct Wahlfenster {
    const char* name;
    void (*fall)(Qt::Key taste, Fake_Dialoge& dialoge);
};

const Wahlfenster wahlfenster[] = {
    {"exit question", [](Qt::Key taste, Fake_Dialoge&) {
         int ja = 0;
         auto* box = new Main_Beenden_Msgbox(nullptr, [&] { ++ja; });
         box->zeigen();
         druecken(box, taste);
         QVERIFY(!offen("Main_Beenden_Msgbox"));
         QCOMPARE(ja, taste == Qt::Key_Escape ? 0 : 1); // Escape is No
     }},
    {"input", [](Qt::Key taste, Fake_Dialoge&) {
         QStringList ok;
         auto* f = new Eingabefenster(QStringLiteral("Tool_Alarm_Input"), nullptr);
         f->zeigen(QStringLiteral("Alarm"), QStringLiteral("Message:"), QStringLiteral("old"),
                   [&](const QString& t) { ok << t; });
         QTest::keyClicks(f->focusWidget(), QStringLiteral("new"));
         druecken(f, taste);
         QVERIFY(!offen("Tool_Alarm_Input"));
         QCOMPARE(ok, taste == Qt::Key_Escape ? QStringList() : QStringList{QStringLiteral("new")});
     }},
    {"three-month filter", [](Qt::Key taste, Fake_Dialoge&) {
         auto* k = new Tool_Kalender;
         QTest::mouseDClick(kind(k, "Kalender_Label(20)"), Qt::LeftButton);
         auto* kalender = qobject_cast<Tool_Kalender_3MK*>(offenes_fenster(QStringLiteral("Tool_Kalender_3MK")));
         QVERIFY(kalender);
         kind<QAbstractButton>(kalender, "cmdTBar")->click();
         kind<QAbstractButton>(kalender, "cmdFilterEdit")->click();
         QWidget* filter = offenes_fenster(QStringLiteral("Tool_Kalender_3MK_Filter"));
         QVERIFY(filter);
         const bool vorher = kalender->Werte().filter_heute;
         kind<QAbstractButton>(filter, "CheckAktuellerTag")->click();
         druecken(filter, taste);
         QVERIFY(!offen("Tool_Kalender_3MK_Filter"));
         QCOMPARE(kalender->Werte().filter_heute, taste == Qt::Key_Escape ? vorher : !vorher);
     }},
    {"screenshot print", [](Qt::Key taste, Fake_Dialoge& dialoge) {
         kind<QAbstractButton>(mit_aufnahme(), "cmd_Drucken")->click();
         QWidget* f = offenes_fenster(QStringLiteral("Tool_Screenshot_Drucken"));
         QVERIFY(f);
         druecken(f, taste);
         // Enter prints: the print dialog is asked (and here cancelled).
         QCOMPARE(dialoge.druckanfragen, taste == Qt::Key_Escape ? 0 : 1);
         QVERIFY(!offen("Tool_Screenshot_Drucken"));
     }},
    {"phonebook, new entry", [](Qt::Key taste, Fake_Dialoge&) {
         static Qt::Key gedrueckt;
         gedrueckt = taste;
         Befund b;
         mit_anrufen([](Befund&, Tool_ISDN_Monitor& m) {
             m.Telefonbuch_zeigen();
             auto* buch = qobject_cast<Tool_ISDN_Monitor_Telefonbuch*>(
                 offenes_fenster(QStringLiteral("Tool_ISDN_Monitor_Telefonbuch")));
             QVERIFY(buch);
             kind<QAbstractButton>(buch, "cmd_Anrufer_Neu")->click();
             QTest::keyClicks(kind(buch, "tb_Anrufer_Nummer"), QStringLiteral("0301"));
             QTest::keyClicks(kind(buch, "tb_Anrufer_Name"), QStringLiteral("Ann"));
             const int vorher = buch->liste(Tool_ISDN_Monitor_Telefonbuch::Anrufer).anzahl();
             druecken(buch, gedrueckt);
             // Escape drops the new entry, Enter saves it; the window stays.
             QVERIFY(offen("Tool_ISDN_Monitor_Telefonbuch"));
             QCOMPARE(buch->liste(Tool_ISDN_Monitor_Telefonbuch::Anrufer).anzahl(),
                      vorher + (gedrueckt == Qt::Key_Escape ? 0 : 1));
             druecken(buch, Qt::Key_Escape);
             QVERIFY(!offen("Tool_ISDN_Monitor_Telefonbuch"));
         }, b);
     }},
    {"zone chooser, choosing", [](Qt::Key taste, Fake_Dialoge&) {
         const QString uhr = QStringLiteral("Tool_Weltzeituhr"), zone = QStringLiteral("Zeitzone");
         Einstellung_setzen(uhr, zone, QStringLiteral("America/New_York"));
         auto* w = new Tool_Weltzeituhr;
         kind<QAbstractButton>(w, "cmd_Zeitzone_aendern")->click();
         QWidget* f = offenes_fenster(QStringLiteral("Tool_Weltzeituhr_Zeitzone2"));
         QVERIFY(f);
         kind<QAbstractButton>(f, "cmd_Zone_Aendern")->click();
         auto* liste = kind<QListWidget>(f, "List_Zeitzone2");
         const auto treffer = liste->findItems(QStringLiteral("Asia/Tokyo"), Qt::MatchExactly);
         QVERIFY(!treffer.isEmpty());
         liste->setCurrentItem(treffer.first());
         druecken(f, taste);
         // Either key leaves the page for the overview; only Enter takes the zone.
         QVERIFY(offen("Tool_Weltzeituhr_Zeitzone2"));
         QVERIFY(!kind(f, "cmd_OK")->isHidden());
         QCOMPARE(Einstellung(uhr, zone, {}),
                  taste == Qt::Key_Escape ? QStringLiteral("America/New_York") : QStringLiteral("Asia/Tokyo"));
         druecken(f, Qt::Key_Escape);
         QVERIFY(!offen("Tool_Weltzeituhr_Zeitzone2"));
         delete w;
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
        Dialoge_Ersatz dialog_ersatz(&dialoge); // no real file or print dialog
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

    void access_keys_unique_data()
    {
        QTest::addColumn<int>("fenster");
        QTest::addColumn<QString>("sprache");
        const std::pair<const char*, const char*> sprachen[] = {
            {"German", "Deutsch"}, {"English", "Englisch"}, {"Spanish", "Spanisch"}};
        for (const auto& [name, sprache] : sprachen) {
            QTest::addRow("main window and menus, %s", name) << -1 << QString::fromLatin1(sprache);
            for (int i = 0; i < int(std::size(nebenfenster)); ++i)
                QTest::addRow("%s, %s", nebenfenster[i].name, name) << i << QString::fromLatin1(sprache);
        }
    }

    // No two entries of one menu, panel or window share an access key (the
    // built-in texts: the data folder is empty).
    void access_keys_unique()
    {
        QFETCH(int, fenster);
        QFETCH(QString, sprache);
        Werkzeugumgebung umgebung;
        umgebung.uhr.zeit = utc(2025, 7, 15, 10);
        TZ_setzen tz(QByteArray("Europe/Berlin"));
        Fake_Dialoge dialoge;
        Dialoge_Ersatz dialog_ersatz(&dialoge);
        programm_frisch();
        Sprache_setzen(sprache);

        QStringList fehler;
        if (fenster < 0) {
            Main_Hauptfenster* h = Hauptfenster_holen();
            h->show();
            for (int i = 0; i < h->Hauptmenue()->count(); ++i) {
                h->Hauptmenue()->setCurrentIndex(i);
                emit h->Hauptmenue()->activated(i);
                for (QWidget* w : h->Workspace()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (w->isVisibleTo(h->Workspace()))
                        fehler << kuerzel_im_fenster(w);
                }
            }
        } else {
            Befund befund;
            befund.auch = [&](QWidget* f) { fehler << kuerzel_im_fenster(f); };
            nebenfenster[fenster].oeffnen(befund, umgebung.uhr);
        }
        fehler << kuerzel_in_menues();
        fehler.removeDuplicates();
        Programm_zuruecksetzen();
        Fenstertest::fall_ende();
        QVERIFY2(ohne_befund(fehler), qPrintable(QStringLiteral("%1 access keys clash (listed above)").arg(fehler.size())));
    }

    void escape_and_enter_close_data()
    {
        QTest::addColumn<int>("fenster");
        QTest::addColumn<int>("taste");
        for (int i = 0; i < int(std::size(nebenfenster)); ++i) {
            QTest::addRow("%s, Escape", nebenfenster[i].name) << i << int(Qt::Key_Escape);
            QTest::addRow("%s, Enter", nebenfenster[i].name) << i << int(Qt::Key_Return);
        }
    }

    // Every window that stands on its own closes with Escape and with Enter
    // (where Enter is OK or Yes), pressed where the user's typing goes.
    void escape_and_enter_close()
    {
        QFETCH(int, fenster);
        QFETCH(int, taste);
        Werkzeugumgebung umgebung;
        umgebung.uhr.zeit = utc(2025, 7, 15, 10);
        TZ_setzen tz(QByteArray("Europe/Berlin"));
        Fake_Dialoge dialoge;
        Dialoge_Ersatz dialog_ersatz(&dialoge);
        programm_frisch();
        Sprache_setzen(QStringLiteral("Englisch"));

        QStringList fehler;
        QStringList gedrueckt;
        Befund befund;
        befund.auch = [&](QWidget* f) {
            // The first window the case opens; a panel or the splash is none of these.
            const QString name = f->objectName();
            if (!gedrueckt.isEmpty() || !f->isWindow() || name == u"Main_SplashScreen"
                || name.startsWith(u"Container_") || name == u"Tool_Screenshot_Msgbox_Zwischenablage")
                return;
            gedrueckt << name;
            // The case goes on with the window: closed, it must still exist.
            f->setAttribute(Qt::WA_DeleteOnClose, false);
            // The debug window asks once more before it goes.
            QTimer::singleShot(0, [] {
                if (QWidget* frage = QApplication::activeModalWidget())
                    frage->close();
            });
            // A push button with the focus takes Enter as a click.
            auto* knopf = qobject_cast<QPushButton*>(f->focusWidget());
            QSignalSpy klicks(knopf ? knopf : f, knopf ? SIGNAL(clicked(bool)) : SIGNAL(destroyed(QObject*)));
            druecken(f, Qt::Key(taste));
            if (knopf && taste != Qt::Key_Escape) {
                if (klicks.count() != 1)
                    fehler << name + QStringLiteral(": Enter did not click the focused ") + knopf->objectName();
            } else if (f->isVisible()) {
                fehler << name + QStringLiteral(" stayed open");
            }
        };
        nebenfenster[fenster].oeffnen(befund, umgebung.uhr);
        Programm_zuruecksetzen();
        Fenstertest::fall_ende();
        QVERIFY2(ohne_befund(fehler), "a window stayed open (listed above)");
    }

    void escape_cancels_enter_accepts_data()
    {
        QTest::addColumn<int>("fall");
        QTest::addColumn<int>("taste");
        for (int i = 0; i < int(std::size(wahlfenster)); ++i) {
            QTest::addRow("%s, Escape", wahlfenster[i].name) << i << int(Qt::Key_Escape);
            QTest::addRow("%s, Enter", wahlfenster[i].name) << i << int(Qt::Key_Enter);
        }
    }

    // In a window with a choice Escape changes nothing and Enter takes it.
    void escape_cancels_enter_accepts()
    {
        QFETCH(int, fall);
        QFETCH(int, taste);
        Werkzeugumgebung umgebung;
        umgebung.uhr.zeit = utc(2025, 7, 15, 10);
        TZ_setzen tz(QByteArray("Europe/Berlin"));
        Fake_Dialoge dialoge;
        Dialoge_Ersatz dialog_ersatz(&dialoge);
        programm_frisch();
        Sprache_setzen(QStringLiteral("Englisch"));
        wahlfenster[fall].fall(Qt::Key(taste), dialoge);
        Programm_zuruecksetzen();
        Fenstertest::fall_ende();
    }

    void windows_belong_to_the_main_window_data()
    {
        QTest::addColumn<int>("fenster");
        QTest::addColumn<bool>("im_tray");
        for (int i = 0; i < int(std::size(nebenfenster)); ++i) {
            QTest::addRow("%s, main window shown", nebenfenster[i].name) << i << false;
            QTest::addRow("%s, main window in the tray", nebenfenster[i].name) << i << true;
        }
    }

    // Over a shown main window every window the program opens belongs to it
    // (the desktop keeps it above); with the main window in the tray it is
    // shown all the same, on its own.
    void windows_belong_to_the_main_window()
    {
        QFETCH(int, fenster);
        QFETCH(bool, im_tray);
        Werkzeugumgebung umgebung;
        umgebung.uhr.zeit = utc(2025, 7, 15, 10);
        TZ_setzen tz(QByteArray("Europe/Berlin"));
        Fake_Dialoge dialoge;
        Dialoge_Ersatz dialog_ersatz(&dialoge);
        programm_frisch();
        Sprache_setzen(QStringLiteral("Englisch"));
        // Opened as the main window loads, before it shows: on their own.
        if (qstrcmp(nebenfenster[fenster].name, "translation") == 0 || qstrcmp(nebenfenster[fenster].name, "debug") == 0)
            QSKIP("opened before the main window shows");
        Main_Hauptfenster* h = Hauptfenster_holen();
        h->show();
        if (im_tray)
            h->in_den_Systray();

        QStringList fehler;
        Befund befund;
        befund.auch = [&](QWidget* f) {
            if (!f->isWindow() || f == h || f->objectName() == u"Main_SplashScreen"
                || f->objectName().startsWith(u"Container_"))
                return;
            QWindow* besitzer = f->windowHandle() ? f->windowHandle()->transientParent() : nullptr;
            if (!f->isVisible())
                fehler << f->objectName() + QStringLiteral(" not shown");
            else if (!im_tray && besitzer != h->windowHandle())
                fehler << f->objectName() + QStringLiteral(" does not belong to the main window");
            else if (im_tray && besitzer && !besitzer->isVisible())
                fehler << f->objectName() + QStringLiteral(" belongs to the hidden main window");
        };
        nebenfenster[fenster].oeffnen(befund, umgebung.uhr);
        fehler.removeDuplicates();
        Programm_zuruecksetzen();
        Fenstertest::fall_ende();
        QVERIFY2(ohne_befund(fehler), "windows without their owner (listed above)");
    }

    // Shift+F10 and the menu key open the program menu under its handle,
    // from the window and from the module list with the focus.
    void keyboard_opens_the_program_menu_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("mit");
        QTest::addColumn<bool>("liste");
        QTest::newRow("Shift+F10, window") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Shift+F10, module list") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << true;
        QTest::newRow("menu key, window") << int(Qt::Key_Menu) << int(Qt::NoModifier) << false;
        QTest::newRow("menu key, module list") << int(Qt::Key_Menu) << int(Qt::NoModifier) << true;
    }

    void keyboard_opens_the_program_menu()
    {
        QFETCH(int, taste);
        QFETCH(int, mit);
        QFETCH(bool, liste);
        programm_frisch();
        Main_Hauptfenster* h = Hauptfenster_holen();
        h->show();
        QMenu* menue = Menue().mnuProgramm();
        QVERIFY(!menue->isVisible());
        QWidget* ziel = liste ? static_cast<QWidget*>(h->Hauptmenue()) : h;
        QTest::keyClick(ziel, Qt::Key(taste), Qt::KeyboardModifiers(mit));
        QVERIFY(menue->isVisible());
        const QWidget* anfasser = kind(h, "Anfasser_Systemmenü"); // named as the window names it
        QVERIFY(anfasser);
        QCOMPARE(menue->pos(), anfasser->mapToGlobal(QPoint(0, anfasser->height())));
        menue->close();
        // F10 alone is no menu key.
        QTest::keyClick(ziel, Qt::Key_F10);
        QVERIFY(!menue->isVisible());
        Programm_zuruecksetzen();
        Fenstertest::fall_ende();
    }
};

QTEST_MAIN(TstBedienflaechen)
#include "tst_bedienflaechen.moc"
