#include "Mod_Programm.h"

#include "Main_Beenden_Msgbox.h"
#include "Main_Debug.h"
#include "Main_Hauptfenster.h"
#include "Main_Info.h"
#include "Main_Menue.h"
#include "Main_Uebersetzung.h"
#include "Mod_Fensterfunktionen.h"
#include "Mod_Adressen.h"
#include "Mod_Debug.h"
#include "Meldungsfenster.h"
#include "Mod_Signale.h"

#include "Mod_Variablen.h"
#include "Mod_Sprache.h"
#include "bildschirmschoner.h"
#include "systray.h"
#include "datei_lesen.h"
#include "datei_schreiben.h"
#include "ini_datei.h"
#include "pfade.h"
#include "Mod_Main_Einstellungen.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QScreen>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

namespace plmk {

namespace V = Mod_Variablen;

namespace {

Main_Menue* menue = nullptr;
QPointer<Main_Hauptfenster> haupt;
std::unique_ptr<plattform::Traysymbol> symbol;
QObject* systray_form = nullptr;
bool endet = false;


// F1 anywhere opens the help page.
class Hilfetaste : public QObject {
protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
            Hilfe_oeffnen();
            return true;
        }
        return QObject::eventFilter(objekt, e);
    }
};

void wiederherstellen(QWidget* w)
{
    if (w->isMinimized())
        w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
}

} // namespace

Main_Menue& Menue()
{
    if (!menue)
        menue = new Main_Menue;
    return *menue;
}

Main_Hauptfenster* Hauptfenster()
{
    return haupt;
}

Main_Hauptfenster* Hauptfenster_holen()
{
    if (!haupt && !endet) {
        // The load writes many defaults (texts of every window on a first
        // start): one file replacement each, not hundreds.
        ini::Stapel stapel;
        haupt = new Main_Hauptfenster;
        haupt->Programm_Starten(); // the menu and the modules reach the window from here on
    }
    return haupt;
}

void Hauptfenster_zeigen()
{
    V::Systray_Modus = false;
    Main_Hauptfenster* h = Hauptfenster_holen();
    if (!h)
        return;
    wiederherstellen(h);
    h->show();
    h->raise();
    h->activateWindow();
}

namespace {

void hervorholen()
{
    // Wake the screen first: the pointer to the screen's centre ends a running
    // saver, and the desktop (or the X server) is told of user activity.
    if (plattform::Programm_Bildschirmschoner().aktiv()) {
        if (QScreen* schirm = QGuiApplication::primaryScreen()) {
            const QRect g = schirm->geometry();
            QCursor::setPos(schirm, qRound(g.width() / 2.0), qRound(g.height() / 2.0));
        }
        QCoreApplication::processEvents();
    }
    plattform::Programm_Bildschirmschoner().beenden();

    Main_Hauptfenster* h = Hauptfenster_holen();
    if (!h)
        return;
    if (V::Systray_Modus) {
        V::Systray_Modus = false;
        wiederherstellen(h);
        h->show();
    } else {
        wiederherstellen(h);
    }
    if (!V::Vordergrund_Modus) {
        // On and off again: in front of the other windows, but not kept there.
        Vordergrund_setzen(h, true);
        Vordergrund_setzen(h, false);
    }
    h->raise();
    h->activateWindow();
}

// What the tools may ask of the shell.
class Shellhost final : public Hostdienste {
public:
    QWidget* Hauptfenster() override { return haupt; }
    QWidget* Hauptfenster_holen() override { return plmk::Hauptfenster_holen(); }
    void Hauptfenster_hervorholen() override { hervorholen(); }
    void Hauptfenster_verbergen() override
    {
        if (haupt) {
            haupt->setCursor(Qt::WaitCursor);
            haupt->hide();
        }
    }
    void Hauptfenster_wieder_zeigen() override
    {
        if (haupt) {
            haupt->unsetCursor();
            haupt->show();
            if (V::Vordergrund_Modus)
                Vordergrund_setzen(haupt, true);
        }
    }
    Modulfenster* Modulfenster_holen(const QString& schluessel) override
    {
        const Modul* m = Modul_zu_Schluessel(schluessel);
        Main_Hauptfenster* h = plmk::Hauptfenster_holen();
        return m && h ? h->Modulfenster_von(*m) : nullptr;
    }
    bool Programm_endet() override { return endet; }
};

Shellhost shellhost;
// Installed as soon as the shell is part of the program, before any tool runs.
const bool host_installiert = (Host_setzen(&shellhost), true);

} // namespace

void Beenden_fragen()
{
    Main_Hauptfenster* h = Hauptfenster_holen();
    if (!h)
        return;
    static QPointer<Main_Beenden_Msgbox> offen; // one question at a time
    if (offen) {
        offen->raise();
        offen->activateWindow();
        return;
    }
    auto* box = new Main_Beenden_Msgbox(h, [] { Programm_Ende(Schliessgrund::Programm); });
    offen = box;
    box->Main_Beenden_Msgbox_Caption = h->windowTitle();
    box->Main_Beenden_Msgbox_lbl_Mldg1_Caption = h->Abfrage_Programmende(1);
    box->Main_Beenden_Msgbox_lbl_Mldg2_Caption = h->Abfrage_Programmende(2);
    box->Main_Beenden_Msgbox_lbl_Mldg3_Caption = h->Abfrage_Programmende(3);
    box->zeigen();
}


void Programm_Ende(Schliessgrund grund)
{
    if (endet)
        return;
    endet = true;
    ini::Stapel stapel; // everything stored at the end reaches each file at once

    Main_Hauptfenster* h = haupt;
    if (h)
        wiederherstellen(h);
    const QString programm = QStringLiteral("Programm");
    Einstellung_setzen(programm, QStringLiteral("Mod_Sprache.Sprache"), V::Sprache);
    schalter_setzen(programm, QStringLiteral("Vordergrund-Modus"), V::Vordergrund_Modus);
    Einstellung_setzen(programm, QStringLiteral("Skin"), V::Skin);
    Einstellung_setzen(programm, QStringLiteral("Display"), V::Display);
    // A window never opened (a start in the tray) keeps its stored place.
    if (h)
        h->Zustand_speichern();
    // These reach the file before anything closes.
    ini::festschreiben();

    Ende_Aufgaben_ausfuehren();

    if (symbol) {
        symbol->verbergen();
        symbol.reset();
    }
    Buttons_freigeben();

    // Every window closes and stores its own settings; the main window last.
    // The debug window goes last, so it shows every other closing line; its
    // question waits until all is written.
    // A window may take others with it as it closes (the call monitor's
    // telephone goes with its tray icon's own window): each is looked at
    // only while it still exists.
    QList<QPointer<QWidget>> fenster;
    for (QWidget* w : QApplication::topLevelWidgets())
        fenster.append(w);
    QList<QPointer<Main_Debug>> debug;
    for (const QPointer<QWidget>& w : std::as_const(fenster)) {
        if (!w || w == h)
            continue;
        if (auto* d = qobject_cast<Main_Debug*>(w))
            debug.append(d);
        else if (auto* f = qobject_cast<Fenster*>(w))
            f->schliessen(grund);
        else if (w->isVisible())
            w->close();
    }
    if (h)
        h->schliessen(grund);
    ini::festschreiben();
    for (const QPointer<Main_Debug>& d : debug) {
        if (d)
            d->schliessen(grund);
    }
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

void Hilfe_oeffnen()
{
    Dokument_oeffnen(pfade::datendatei_oder_mitgeliefert(V::Hilfedatei));
}

void Info_zeigen()
{
    auto* box = new Main_Info(QStringLiteral(PLMK_REVISION), Hauptfenster());
    if (V::Vordergrund_Modus)
        Vordergrund_setzen(box, true);
    box->show();
}

void Nebenfenster_beim_Start_zeigen(QWidget* hauptfenster)
{
    if (V::Uebersetzungsmodus)
        (new Main_Uebersetzung(hauptfenster, [] { Menue().Menue_aktualisieren(); }))->show();
    if (V::Debugmodus)
        (new Main_Debug)->show();
}

bool Systray_verfuegbar()
{
    return plattform::Programm_Systray().verfuegbar();
}


void Systray_starten()
{
    if (!systray_form) {
        systray_form = new QObject;
        systray_form->setObjectName(QStringLiteral("Main_Systray"));
        Debug_Eintrag(QStringLiteral("Main_Systray"), QStringLiteral("Form_Load"));
        symbol = plattform::Programm_Systray().symbol_anlegen(QStringLiteral("Systray_Symbol"));
        symbol->symbol_setzen(QApplication::windowIcon());
        symbol->menue_setzen(Menue().mnuSystray());
        symbol->bei_klick([] { Hauptfenster_zeigen(); });
        Textziel_registrieren(Textziel::Programm, QStringLiteral("Main_Systray"), systray_form, [] {
            if (symbol)
                symbol->tipp_setzen(Sprachtext(QStringLiteral("Main_Hauptfenster"), QStringLiteral("Main_Hauptfenster.Caption")));
            Menue().systray_texte_setzen();
        });
    }
    Programmtexte_setzen(QStringLiteral("Main_Systray"));

    if (V::Autorun) {
        V::Systray_Modus = true;
        Autorun_Aufgaben_ausfuehren();
        // Without a notification area the program would be unreachable.
        if (!Systray_verfuegbar()) {
            V::Systray_Modus = false;
            Hauptfenster_holen()->showMinimized();
        }
    } else {
        Hauptfenster_zeigen();
    }
    symbol->zeigen();
}

void Programm_einrichten()
{
    Signale_abfangen([](int) { Programm_Ende(Schliessgrund::Beenden); });
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, [] { Programm_Ende(Schliessgrund::Sitzung); });
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(new Hilfetaste);
}

namespace {

// The files of one kind of failure, told in one message window.
struct Dateimeldung {
    const char* fenstername;
    const char* textschluessel;
    QStringList dateien;
    QString grund;
    QPointer<Meldungsfenster> fenster;
};
Dateimeldung schreibfehler{"Main_Schreibfehler", "Schreibfehler", {}, {}, {}};
Dateimeldung lesefehler{"Main_Lesefehler", "Lesefehler", {}, {}, {}};

void dateimeldung_zeigen(Dateimeldung& m)
{
    // While the splash shows, the message waits for the window that follows
    // it, so it comes up in front of that.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == u"Main_SplashScreen" && w->isVisible()) {
            QTimer::singleShot(250, qApp, [&m] { dateimeldung_zeigen(m); });
            return;
        }
    }
    Meldungsfenster_zeigen(m.fenster, QString::fromLatin1(m.fenstername), QStringLiteral("pellmark toolbox"),
                           Sprachtext(QStringLiteral("Programm"), QString::fromLatin1(m.textschluessel)) + u'\n'
                               + m.dateien.join(QStringLiteral(", ")) + u'\n' + m.grund);
}

std::function<void(const QString&, const QString&)> melden_mit(Dateimeldung& m)
{
    return [&m](const QString& pfad, const QString& grund) {
        // On the terminal at once (a start from a shell sees it there too);
        // shown once the event loop runs: never in the middle of a write or
        // of the start-up, which goes on without waiting for an answer.
        qWarning().noquote() << QStringLiteral("pellmark toolbox: %1: %2").arg(pfad, grund);
        m.dateien.append(pfad);
        m.grund = grund;
        QTimer::singleShot(0, qApp, [&m] { dateimeldung_zeigen(m); });
    };
}

} // namespace

void Schreibfehler_anzeigen()
{
    plattform::Schreibfehler_festlegen(melden_mit(schreibfehler));
    plattform::Lesefehler_festlegen(melden_mit(lesefehler));
}

void Programm_zuruecksetzen()
{
    delete haupt.data();
    symbol.reset();
    delete systray_form;
    systray_form = nullptr;
    delete menue;
    menue = nullptr;
    endet = false;
    Host_Aufgaben_vergessen();

}

} // namespace plmk
