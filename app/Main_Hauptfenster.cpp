#include "Main_Hauptfenster.h"

#include "Main_Menue.h"
#include "Mod_Fensterfunktionen.h"
#include "Mod_Schrift.h"
#include "Mod_Platz.h"
#include "Mod_Steuerelemente.h"
#include "Mod_Programm.h"
#include "Modulfenster.h"

#include "Mod_Variablen.h"
#include "Mod_Sprache.h"
#include "pfade.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Skin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QCollator>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QWindow>

namespace plmk {

namespace V = Mod_Variablen;

namespace {
const QString hauptfenster = QStringLiteral("Main_Hauptfenster");

QLabel* anfasser(QWidget* eltern, const char* name, const QRect& platz)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(platz);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}
} // namespace

Main_Hauptfenster::Main_Hauptfenster()
    : Fenster(hauptfenster, Textziel::Programm, nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setFixedSize(px(1815), px(5250));
    setWindowIcon(QApplication::windowIcon());

    m_kopf = new QLabel(this);
    m_kopf->setObjectName(QStringLiteral("Kopf"));
    m_kopf->setGeometry(0, 0, px(1875), px(810));

    m_workspace = new QLabel(this);
    m_workspace->setObjectName(QStringLiteral("Workspace"));
    m_workspace->setGeometry(px(0, 750, 1815, 4500));
    m_workspace->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_liste = new Passliste(this);
    m_liste->setObjectName(QString::fromUtf8("Hauptmenü"));
    m_liste->setGeometry(px(180, 330, 1500, 315));
    m_liste->setEditable(false);
    m_liste->setFont(Tahoma(8.25));
    connect(m_liste, &QComboBox::activated, this, [this] { Modul_umschalten(); });

    m_anfasser_menue = anfasser(this, "Anfasser_Systemmenü", px(0, 0, 210, 210));
    m_anfasser_drag = anfasser(this, "Anfasser_Drag_Form", px(360, 0, 1080, 150));
    m_anfasser_drag->setCursor(Qt::SizeAllCursor);
    m_anfasser_min = anfasser(this, "Anfasser_Minimieren", px(1500, 0, 90, 195));
    m_anfasser_ende = anfasser(this, "Anfasser_Ende", px(1680, 0, 135, 195));
    for (QLabel* l : {m_anfasser_menue, m_anfasser_drag, m_anfasser_min, m_anfasser_ende}) {
        l->installEventFilter(this);
        l->raise();
    }

    Skin_Hauptfenster_festlegen([this](const Hauptfensteransicht&) { ansicht_uebernehmen(); });
}

Main_Hauptfenster::~Main_Hauptfenster()
{
    Skin_Hauptfenster_festlegen(nullptr);
    for (const QPointer<Modulfenster>& m : std::as_const(m_module))
        delete m.data();
}

void Main_Hauptfenster::Programm_Starten()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);

    if (!QFileInfo::exists(Sprachdateipfad()))
        Datei_anlegen(V::Sprachdatei);

    // Load line, texts of the window and its menu, colours.
    laden();
    Textziel_registrieren(Textziel::Programm, QStringLiteral("Main_Hauptmenue"), this,
                          [this] { Modulliste_bauen(false); }, false);
    Textziel_registrieren(Textziel::Programm, QStringLiteral("Main_Hauptmenue_aktualisieren"), this,
                          [this] { Modulliste_bauen(true); });
    Modulwechsel_festlegen([this] { Modul_umschalten(); });
    Programmtexte_setzen(QStringLiteral("Main_Hauptmenue"));

    if (!QFileInfo::exists(Einstellungsdatei()))
        Datei_anlegen(QStringLiteral("plmk.cfg"));

    bool ok_x = false, ok_y = false;
    int x = Einstellung(hauptfenster, QStringLiteral("X"), QStringLiteral("-1000")).toInt(&ok_x);
    int y = Einstellung(hauptfenster, QStringLiteral("Y"), QStringLiteral("-1000")).toInt(&ok_y);
    if (!ok_x || !ok_y)
        x = y = nie_platziert; // not a number: as if never placed
    Fenster_platzieren(this, x, y);
    // Once the window has its place: the translation window centres over it.
    Nebenfenster_beim_Start_zeigen(this);

    V::Vordergrund_Modus = schalter_lesen(QStringLiteral("Programm"), QStringLiteral("Vordergrund-Modus"), false);
    if (V::Vordergrund_Modus)
        setWindowFlag(Qt::WindowStaysOnTopHint, true);

    V::Skin = Einstellung(QStringLiteral("Programm"), QStringLiteral("Skin"), QStringLiteral("Skin3"));
    V::Display = Einstellung(QStringLiteral("Programm"), QStringLiteral("Display"), QStringLiteral("Display1"));
    Skin_Nachlauf_festlegen([this] {
        Modul_umschalten();
        Menue().Menue_aktualisieren();
    });
    Skin_laden(V::Skin, V::Display);

    Menue().Menue_aktualisieren();

    bool ok = false;
    int index = Einstellung(hauptfenster, QStringLiteral("Menue Index"), QStringLiteral("0")).toInt(&ok);
    if (!ok || index < -1)
        index = 0;
    if (m_liste->count() > 0) {
        auswaehlen(index >= m_liste->count() ? 0 : index);
        m_liste->setEnabled(true);
    } else {
        m_liste->setEnabled(false);
    }
    QApplication::restoreOverrideCursor();
}

void Main_Hauptfenster::texte_setzen()
{
    setWindowTitle(Sprachtext(hauptfenster, QStringLiteral("Main_Hauptfenster.Caption")));
    m_anfasser_menue->setToolTip(Sprachtext(hauptfenster, QString::fromUtf8("Anfasser_Systemmenü.ToolTipText")));
    m_anfasser_min->setToolTip(Sprachtext(hauptfenster, QStringLiteral("Anfasser_Minimieren.ToolTipText")));
    m_anfasser_ende->setToolTip(Sprachtext(hauptfenster, QStringLiteral("Anfasser_Ende.ToolTipText")));
    for (int i = 1; i <= 3; ++i)
        m_abfrage[size_t(i - 1)] = Sprachtext(hauptfenster, QStringLiteral("Abfrage_Programmende%1").arg(i));
    Menue().texte_setzen();

    const QString programm = QStringLiteral("Programm");
    V::MsgBox_OK_Text = Sprachtext(programm, QStringLiteral("MsgBox.cmd_OK.Caption"));
    V::MsgBox_Ja_Text = Sprachtext(programm, QStringLiteral("MsgBox.cmd_Ja.Caption"));
    V::MsgBox_Nein_Text = Sprachtext(programm, QStringLiteral("MsgBox.cmd_Nein.Caption"));
    V::Input_OK_Text = Sprachtext(programm, QStringLiteral("Input_cmd_OK_Caption"));
    V::Input_Abbrechen_Text = Sprachtext(programm, QStringLiteral("Input_cmd_Abbrechen_Caption"));
}

void Main_Hauptfenster::ansicht_uebernehmen()
{
    const Hauptfensteransicht& a = Skin_Hauptfenster();
    m_kopf->setPixmap(a.kopf);
    m_workspace->setPixmap(a.workspace);
    QPalette p = palette();
    p.setColor(QPalette::Window, a.hintergrund);
    p.setColor(QPalette::WindowText, a.text);
    setPalette(p);
    setAutoFillBackground(true);
    QPalette lp = m_liste->palette();
    for (auto rolle : {QPalette::Base, QPalette::Button, QPalette::Window})
        lp.setColor(rolle, a.liste_hintergrund);
    for (auto rolle : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        lp.setColor(rolle, a.liste_text);
    m_liste->setPalette(lp);
    if (m_liste->view())
        m_liste->view()->setPalette(lp);
}

void Main_Hauptfenster::Modulliste_bauen(bool wieder_auswaehlen)
{
    int vorher = 0; // module number noted before the rebuild, 0 = none
    if (wieder_auswaehlen) {
        for (int n = 1; n <= Modulzahl(); ++n) {
            if (m_liste->currentIndex() >= 0 && m_liste->currentText() == m_eintrag[qsizetype(n - 1)])
                vorher = n;
        }
    }
    m_liste->setToolTip(Sprachtext(hauptfenster, QString::fromUtf8("Hauptmenü.ToolTipText")));
    QFont f = m_liste->font();
    f.setPointSizeF(Sprachzahl(hauptfenster, QString::fromUtf8("Hauptmenü.FontSize")));
    m_liste->setFont(f);
    for (const Modul& m : Module()) {
        m_hotkey[qsizetype(m.nummer - 1)] = Sprachtext(hauptfenster, QString::fromUtf8(m.sprachschluessel));
        m_eintrag[qsizetype(m.nummer - 1)] = Hotkey_entfernen(m_hotkey[qsizetype(m.nummer - 1)]);
    }

    // The list sorts itself by the locale's comparison, ignoring case.
    QStringList namen(m_eintrag.begin(), m_eintrag.end());
    QCollator vergleich(QLocale::system());
    vergleich.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(namen.begin(), namen.end(),
                     [&](const QString& a, const QString& b) { return vergleich.compare(a, b) < 0; });
    const QSignalBlocker sperre(m_liste);
    m_liste->clear();
    m_liste->addItems(namen);

    Main_Menue& menue = Menue();
    for (int i = 1; i <= m_liste->count() && i <= Modulzahl(); ++i) {
        for (int n = 1; n <= Modulzahl(); ++n) {
            if (m_eintrag[qsizetype(n - 1)] == m_liste->itemText(i - 1))
                menue.mnuAnzeigenModul(i)->setText(m_hotkey[qsizetype(n - 1)]);
        }
    }
    for (int i = 1; i <= Modulzahl(); ++i) {
        QAction* a = menue.mnuAnzeigenModul(i);
        const QString schluessel = menue.mnuAnzeigenModul_auswerten_entladen(Hotkey_entfernen(a->text()), false);
        a->setChecked(Modul_aktiv(schluessel));
    }
    for (int i = 1; i <= Modulzahl(); ++i) {
        QAction* a = menue.mnuAnzeigenModul(i);
        if (a->isChecked())
            continue;
        const QString name = Hotkey_entfernen(a->text());
        for (int pos = m_liste->count() - 1; pos >= 0; --pos) {
            if (m_liste->itemText(pos) == name) {
                m_liste->removeItem(pos);
                break;
            }
        }
        menue.mnuAnzeigenModul_auswerten_entladen(name, true);
    }

    if (wieder_auswaehlen) {
        int position = 0;
        if (vorher > 0) {
            for (int pos = m_liste->count() - 1; pos >= 0; --pos) {
                if (m_liste->itemText(pos) == m_eintrag[qsizetype(vorher - 1)]) {
                    position = pos;
                    break;
                }
            }
        }
        if (m_liste->count() == 0) {
            m_liste->setEnabled(false);
            Modul_umschalten();
        } else {
            auswaehlen(position);
            m_liste->setEnabled(true);
        }
    }
}

void Main_Hauptfenster::auswaehlen(int position)
{
    {
        const QSignalBlocker sperre(m_liste);
        m_liste->setCurrentIndex(position);
    }
    Modul_umschalten();
}

Modulfenster* Main_Hauptfenster::vorhandenes_Modulfenster(int nummer) const
{
    return m_module.value(nummer).data();
}

Modulfenster* Main_Hauptfenster::Modulfenster_von(const Modul& modul)
{
    QPointer<Modulfenster>& fenster = m_module[modul.nummer];
    if (!fenster)
        fenster = Modulfenster_erzeugen(modul);
    return fenster;
}

void Main_Hauptfenster::Modul_umschalten()
{
    Buttons_freigeben();
    const QString gewaehlt = m_liste->currentIndex() >= 0 ? m_liste->currentText() : QString();
    for (int nummer : Umschaltreihenfolge()) {
        const Modul& modul = *Modul_zu_Nummer(nummer);
        Modulfenster* fenster = Modulfenster_von(modul);
        QWidget* panel = fenster->container();
        if (!gewaehlt.isEmpty() && gewaehlt == m_eintrag[qsizetype(nummer - 1)]) {
            // The panel wears the workspace's picture.
            QPalette p = panel->palette();
            p.setBrush(QPalette::Window, QBrush(Skin_Hauptfenster().workspace));
            panel->setPalette(p);
            panel->setAutoFillBackground(true);
            panel->setProperty("plmkBild", true);
            if (panel->parentWidget() != m_workspace) {
                panel->setParent(m_workspace);
                panel->move(0, 0);
            }
            fenster->aktivieren();
            panel->show();
            Buttons_ohne_Fokus(panel);
        } else {
            panel->hide();
            fenster->deaktivieren();
        }
    }
}

void Main_Hauptfenster::Modul_schliessen(const Modul& modul)
{
    // Closing one may take another with it (a tray icon's own window).
    QList<QPointer<QWidget>> fenster;
    for (QWidget* w : QApplication::topLevelWidgets())
        fenster.append(w);
    for (const QPointer<QWidget>& w : std::as_const(fenster)) {
        if (w && modul.mitfenster.contains(w->objectName()) && w->isVisible())
            w->close();
    }
    if (QPointer<Modulfenster> fenster = m_module.take(modul.nummer)) {
        fenster->schliessen(Schliessgrund::Programm);
        delete fenster.data();
    }
}


void Main_Hauptfenster::Zustand_speichern()
{
    Einstellung_setzen(hauptfenster, QStringLiteral("X"), QString::number(twips(pos().x())));
    Einstellung_setzen(hauptfenster, QStringLiteral("Y"), QString::number(twips(pos().y())));
    Einstellung_setzen(hauptfenster, QStringLiteral("Menue Index"), QString::number(m_liste->currentIndex()));
}

void Main_Hauptfenster::in_den_Systray()
{
    if (!Systray_verfuegbar()) {
        showMinimized(); // no tray to come back from
        return;
    }
    V::Systray_Modus = true;
    hide();
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
}

void Main_Hauptfenster::closeEvent(QCloseEvent* ereignis)
{
    Fenster::closeEvent(ereignis);
    // Closed from outside (the taskbar, the session): an orderly end at once.
    if (!Programm_endet())
        Programm_Ende(Schliessgrund::Sitzung);
}

bool Main_Hauptfenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::Expose && objekt == windowHandle() && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != this && w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
                w->raise();
        }
        return false;
    }
    if (ereignis->type() == QEvent::MouseButtonPress && objekt == m_anfasser_drag) {
        if (QWindow* w = windowHandle())
            w->startSystemMove();
        return true;
    }
    if (ereignis->type() == QEvent::MouseButtonRelease) {
        auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (maus->button() != Qt::LeftButton)
            return false;
        if (objekt == m_anfasser_menue) {
            Menue().mnuProgramm()->popup(maus->globalPosition().toPoint());
            return true;
        }
        if (objekt == m_anfasser_min) {
            showMinimized();
            return true;
        }
        if (objekt == m_anfasser_ende) {
            in_den_Systray();
            return true;
        }
    }
    return Fenster::eventFilter(objekt, ereignis);
}

void Main_Hauptfenster::Programmmenue_zeigen()
{
    QMenu* menue = Menue().mnuProgramm();
    // The menu key can come twice, as a key and as a context-menu request.
    if (!menue->isVisible())
        menue->popup(m_anfasser_menue->mapToGlobal(QPoint(0, m_anfasser_menue->height())));
}

bool Main_Hauptfenster::event(QEvent* ereignis)
{
    // Windows shown before the main window's first showing (the debug and
    // translation windows of a start with /debug or /translate) would end
    // up behind it: once it is on the screen, they are put back on top.
    // The desktop stacks the main window as it maps it, so this waits for
    // the first exposure.
    if (ereignis->type() == QEvent::Show && !m_gezeigt && windowHandle()) {
        m_gezeigt = true;
        windowHandle()->installEventFilter(this);
    }
    // Shift+F10 and the menu key open the program menu, unless the control
    // with the focus used them itself (they reach the window only then).
    if (ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const Qt::KeyboardModifiers mit = taste->modifiers() & ~Qt::KeypadModifier;
        if ((taste->key() == Qt::Key_Menu && mit == Qt::NoModifier)
            || (taste->key() == Qt::Key_F10 && mit == Qt::ShiftModifier)) {
            Programmmenue_zeigen();
            return true;
        }
    }
    if (ereignis->type() == QEvent::ContextMenu
        && static_cast<QContextMenuEvent*>(ereignis)->reason() == QContextMenuEvent::Keyboard) {
        Programmmenue_zeigen();
        return true;
    }
    return Fenster::event(ereignis);
}

} // namespace plmk
