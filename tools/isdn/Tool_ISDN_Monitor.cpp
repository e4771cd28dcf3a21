/*
 * Builds and runs a call monitor window: a display of detail labels over a list view of logged
 * calls, arrow and on/off buttons, a delete menu and a display menu. The constructor loads the
 * call log and phone books into m_liste and m_buecher, creates the call source chosen in the
 * settings (router or CAPI), and then restores the stored on/off state; it needs quelle_anlegen to
 * run first, because the on and off handlers use m_quelle without a check. m_liste is the shared
 * state: its signals refresh the labels and buttons, raise the call window and tray icon, and log
 * write failures, while clicks and arrow keys reach it through Eintrag_klicken. The source, phone
 * book and call windows are created on demand and clear their pointers when they report back as
 * closed.
 */
#include "Tool_ISDN_Monitor.h"

#include "Tool_ISDN_Monitor_Anruf.h"
#include "Tool_ISDN_Monitor_Quelle.h"
#include "Tool_ISDN_Monitor_Telefonbuch.h"
#include "anruflistenmodell.h"
#include "capi_anrufquelle.h"
#include "routerquelle.h"

#include "Fragefenster.h"
#include "Mod_Debug.h"
#include "Mod_Fensterfunktionen.h"
#include "Mod_Host.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Module.h"
#include "Mod_Platz.h"
#include "Mod_Schrift.h"
#include "Mod_Sprache.h"
#include "Mod_Steuerelemente.h"
#include "Mod_Variablen.h"
#include "Mod_Audio.h"
#include "klangplatz.h"
#include "datei_schreiben.h"
#include "systray.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>

namespace plmk {

namespace {

// abschnitt names both the language section and the settings section, where the source kind and
// the on/off state are stored.
const QString abschnitt = QStringLiteral("Tool_ISDN_Monitor");
const QString abschnitt_anruf = QStringLiteral("Tool_ISDN_Monitor_Anruf");
const QString schluessel_status = QStringLiteral("ISDN_Monitor_Status");

// The display, in twips; the list covers it until the first click moves it
// below the detail labels.
constexpr int display_b = 1500, display_h = 2700;
// Pixel top of the list once it has moved; the source notice fills the band above it, 4 pixels
// smaller.
constexpr int liste_oben_px = 77;
// The tray tooltip is cut to this many characters.
constexpr int tray_tipp_laenge = 63;

// A font size from the language texts; the default is used when the text is no number, or is zero
// or negative.
qreal punkte(const char* schluessel, qreal vorgabe)
{
    bool ok = false;
    const qreal p = Sprachtext(abschnitt, QString::fromUtf8(schluessel)).toDouble(&ok);
    return ok && p > 0 ? p : vorgabe;
}

} // namespace

const QString Tool_ISDN_Monitor::Schluessel_Quelle = QStringLiteral("Anrufquelle");
const QString Tool_ISDN_Monitor::Quelle_ISDN = QStringLiteral("ISDN");
const QString Tool_ISDN_Monitor::Quelle_Router = QStringLiteral("Router");

QString Tool_ISDN_Monitor::Quelle_aus_Einstellungen()
{
    const QString art = Einstellung(abschnitt, Schluessel_Quelle, Quelle_ISDN);
    // Only "Router", in any case, gives the router source; a missing or unknown setting gives
    // ISDN.
    return art.compare(Quelle_Router, Qt::CaseInsensitive) == 0 ? Quelle_Router : Quelle_ISDN;
}

bool Tool_ISDN_Monitor::war_an()
{
    // Reads the state stored by cmd_An_Click and cmd_Aus_Click; off when nothing is stored.
    return schalter_lesen(abschnitt, schluessel_status, false);
}

QIcon Telefonsymbol(bool rot)
{
    // A handset over a dial base, in one colour with a light rim so it reads
    // on dark and light panels alike.
    QIcon icon;
    for (int groesse : {16, 22, 32, 48}) {
        QPixmap bild(groesse, groesse);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        // The paths are drawn on a 32 by 32 grid and scaled to each size, for example by 0.5 for
        // 16.
        p.scale(groesse / 32.0, groesse / 32.0);
        const QColor farbe = rot ? QColor(210, 24, 24) : QColor(20, 20, 20);
        QPainterPath hoerer;
        hoerer.moveTo(3, 12);
        hoerer.cubicTo(3, 4, 29, 4, 29, 12);
        hoerer.lineTo(29, 15);
        hoerer.lineTo(22, 15);
        hoerer.lineTo(21, 11);
        hoerer.cubicTo(18, 10, 14, 10, 11, 11);
        hoerer.lineTo(10, 15);
        hoerer.lineTo(3, 15);
        hoerer.closeSubpath();
        QPainterPath sockel;
        sockel.moveTo(11, 13);
        sockel.lineTo(21, 13);
        sockel.lineTo(28, 28);
        sockel.lineTo(4, 28);
        sockel.closeSubpath();
        p.setPen(QPen(QColor(235, 235, 235), 1.5));
        p.setBrush(farbe);
        // The base goes first so the handset overlaps it; the light dial circle is drawn last,
        // without a pen.
        p.drawPath(sockel);
        p.drawPath(hoerer);
        p.setBrush(QColor(235, 235, 235));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(16, 21), 3.2, 3.2);
        // The painter is ended before the pixmap is copied into the icon.
        p.end();
        icon.addPixmap(bild);
    }
    return icon;
}

Tool_ISDN_Monitor::Tool_ISDN_Monitor()
    : Modulfenster(QStringLiteral("Tool_ISDN_Monitor")), m_liste(m_buecher)
{
    QWidget* c = container();
    Display = Anzeigefeld(c, "Display", 150, 150, display_b, display_h, Farbrolle::Display);
    Display->setContextMenuPolicy(Qt::CustomContextMenu);
    // Each detail label is inset 60 twips on both sides; only the caller name line gets a larger
    // font.
    const auto detail = [&](const char* name, int oben, int hoehe, qreal pt) {
        QLabel* l = Anzeigefeld(Display, name, 60, oben, display_b - 120, hoehe, Farbrolle::DisplayText, pt,
                                Qt::AlignLeft | Qt::AlignVCenter);
        return l;
    };
    lbl_Display_Datum_Tag = detail("lbl_Display_Datum_Tag", 30, 210, 8.25);
    lbl_Display_Zeit = detail("lbl_Display_Zeit", 240, 210, 8.25);
    lbl_Display_MSN = detail("lbl_Display_MSN", 450, 210, 8.25);
    lbl_Display_Anrufer_Name = detail("lbl_Display_Anrufer_Name", 660, 270, 10);
    lbl_Display_Anrufer_Nummer = detail("lbl_Display_Anrufer_Nummer", 930, 210, 8.25);

    m_modell = new Anruflistenmodell(m_liste, this);
    Display_Anrufliste = new QListView(Display);
    Display_Anrufliste->setObjectName(QStringLiteral("Display_Anrufliste"));
    Display_Anrufliste->setModel(m_modell);
    // The list first covers the whole display; liste_verschieben moves it below the labels on the
    // first click.
    Display_Anrufliste->setGeometry(Display->rect());
    Display_Anrufliste->setFrameShape(QFrame::NoFrame);
    Display_Anrufliste->setFont(Tahoma(8.25));
    Display_Anrufliste->setUniformItemSizes(true); // 100,000 calls show at once
    Display_Anrufliste->setSelectionMode(QAbstractItemView::NoSelection);
    Display_Anrufliste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Display_Anrufliste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Display_Anrufliste->setFocusPolicy(Qt::ClickFocus);
    Display_Anrufliste->viewport()->setBackgroundRole(QPalette::Window);
    Display_Anrufliste->setBackgroundRole(QPalette::Window);
    Farbrolle_setzen(Display_Anrufliste, Farbrolle::Display);
    // The filter catches plain arrow keys and routes them to the up and down buttons.
    Display_Anrufliste->installEventFilter(this);
    // The right edge of the display, over the list's edge.
    lbl_Display_Rand_rechts = new QLabel(Display);
    lbl_Display_Rand_rechts->setObjectName(QStringLiteral("lbl_Display_Rand_rechts"));
    // A 1-pixel strip in the display colour along the right edge, kept above the list.
    lbl_Display_Rand_rechts->setGeometry(Display->width() - 1, 0, 1, Display->height());
    lbl_Display_Rand_rechts->setAutoFillBackground(true);
    Farbrolle_setzen(lbl_Display_Rand_rechts, Farbrolle::Display);

    // Why no call can arrive, over the detail labels.
    lbl_Display_Quelle = new QLabel(Display);
    lbl_Display_Quelle->setObjectName(QStringLiteral("lbl_Display_Quelle"));
    // The notice sits in the band above where the moved list begins, and stays hidden until
    // hinweis_zeigen has text for it.
    lbl_Display_Quelle->setGeometry(2, 2, Display->width() - 4, liste_oben_px - 4);
    lbl_Display_Quelle->setWordWrap(true);
    lbl_Display_Quelle->setAlignment(Qt::AlignCenter);
    lbl_Display_Quelle->setFont(Tahoma(7));
    lbl_Display_Quelle->setAutoFillBackground(true);
    Farbrolle_setzen(lbl_Display_Quelle, Farbrolle::Display);
    lbl_Display_Quelle->installEventFilter(this);
    lbl_Display_Quelle->hide();

    // Positions are in twips, like the display; the up and down arrows get only tooltips in
    // texte_setzen, so their glyphs set here stay.
    cmd_hoch = Schaltflaeche(c, "cmd_hoch", 150, 2940, 735, 315);
    cmd_runter = Schaltflaeche(c, "cmd_runter", 915, 2940, 735, 315);
    cmd_hoch->setText(QStringLiteral("\u25B2"));
    cmd_runter->setText(QStringLiteral("\u25BC"));
    cmd_An = Schaltflaeche(c, "cmd_An", 150, 3300, 735, 315);
    cmd_Aus = Schaltflaeche(c, "cmd_Aus", 915, 3300, 735, 315);
    cmd_Telefonbuch = Schaltflaeche(c, "cmd_Telefonbuch", 150, 3660, 1500, 315);
    cmd_Loeschen = Schaltflaeche(c, "cmd_Loeschen", 150, 4020, 1500, 315);

    m_loeschmenue = new QMenu(this);
    m_loeschmenue->setObjectName(QStringLiteral("mnuISDN_Monitor_cmd_Loeschen"));
    auto eintrag = [](QMenu* menue, const char* name) {
        // Actions start with empty text; texte_setzen fills them from the language section by
        // object name.
        QAction* a = menue->addAction(QString());
        a->setObjectName(QLatin1String(name));
        return a;
    };
    QAction* einzeln = eintrag(m_loeschmenue, "mnuISDN_Monitor_cmd_Loeschen_Einzel");
    QAction* alle = eintrag(m_loeschmenue, "mnuISDN_Monitor_cmd_Loeschen_Alle");
    m_loeschmenue->addSeparator();
    // The cancel entry has no handler, so choosing it only closes the menu.
    eintrag(m_loeschmenue, "mnuISDN_Monitor_cmd_Loeschen_Abbrechen");
    connect(einzeln, &QAction::triggered, this, [this] { Loeschen_fragen(true); });
    connect(alle, &QAction::triggered, this, [this] { Loeschen_fragen(false); });

    m_displaymenue = new QMenu(this);
    m_displaymenue->setObjectName(QStringLiteral("mnuISDN_Monitor_Display"));
    connect(eintrag(m_displaymenue, "mnuISDN_Monitor_Quelle"), &QAction::triggered, this,
            &Tool_ISDN_Monitor::Quelle_Fenster_zeigen);
    // A right click anywhere on the display opens its menu at the cursor.
    connect(Display, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { m_displaymenue->popup(Display->mapToGlobal(p)); });

    connect(cmd_An, &QPushButton::clicked, this, &Tool_ISDN_Monitor::cmd_An_Click);
    connect(cmd_Aus, &QPushButton::clicked, this, &Tool_ISDN_Monitor::cmd_Aus_Click);
    connect(cmd_hoch, &QPushButton::clicked, this, &Tool_ISDN_Monitor::cmd_hoch_Click);
    connect(cmd_runter, &QPushButton::clicked, this, &Tool_ISDN_Monitor::cmd_runter_Click);
    connect(cmd_Telefonbuch, &QPushButton::clicked, this, [this] { Telefonbuch_zeigen(); });
    connect(cmd_Loeschen, &QPushButton::clicked, this, &Tool_ISDN_Monitor::cmd_Loeschen_Click);
    connect(Display_Anrufliste, &QListView::clicked, this,
            [this](const QModelIndex& i) { Eintrag_klicken(i.row()); });

    // A call that does not reach the log is told like the settings' writes.
    connect(&m_liste, &Anrufliste::schreiben_fehlgeschlagen, this,
            [](const QString& grund) { plattform::Schreibfehler_melden(Anrufliste::Logdatei(), grund); });
    connect(&m_liste, &Anrufliste::anruf_eingetragen, this, &Tool_ISDN_Monitor::neuer_anruf);
    connect(&m_liste, &Anrufliste::status_eingetragen, this, &Tool_ISDN_Monitor::status_eingetragen);
    // Once every entry is deleted, the call window is closed.
    connect(&m_liste, &Anrufliste::alle_geloescht, this, [this] {
        if (m_anruffenster)
            m_anruffenster->schliessen();
    });
    connect(&m_liste, &Anrufliste::geaendert, this, [this] {
        anzeigen();
        Schalter_aktualisieren();
    });

    laden(); // log, texts, skin

    // The log and both phone books are loaded before the source is created, and quelle_anlegen
    // must come before the on/off calls below, which use m_quelle.
    m_liste.ListeRead(Anrufliste::Logdatei());
    m_buecher.Telefonbuch_MSN_laden();
    m_buecher.Telefonbuch_Anrufer_laden();
    quelle_anlegen();

    // On at the last run: on again when the module is listed (else at an
    // autorun start, see isdn_anmelden.cpp).
    if (!war_an())
        cmd_Aus_Click();
    else if (Modul_aktiv(modul::ISDN_Monitor))
        cmd_An_Click();
    else
        Schalter_aktualisieren();
    // The labels are filled once at the end, whichever branch ran.
    anzeigen();
}

Tool_ISDN_Monitor::~Tool_ISDN_Monitor()
{
    // Its small windows live no longer than the monitor (the question goes
    // with m_loeschfrage).
    delete m_quellenfenster.data();
    delete m_telefonbuch.data();
    delete m_anruffenster.data();
    m_tray.reset();
    if (m_quelle)
        m_quelle->anhalten();
}

void Tool_ISDN_Monitor::texte_setzen()
{
    cmd_An->setText(text("cmd_An.Caption"));
    cmd_An->setToolTip(text("cmd_An.ToolTipText"));
    cmd_Aus->setText(text("cmd_Aus.Caption"));
    cmd_Aus->setToolTip(text("cmd_Aus.ToolTipText"));
    cmd_hoch->setToolTip(text("cmd_hoch.ToolTipText"));
    cmd_runter->setToolTip(text("cmd_runter.ToolTipText"));
    cmd_Telefonbuch->setText(text("cmd_Telefonbuch.Caption"));
    cmd_Telefonbuch->setToolTip(text("cmd_Telefonbuch.ToolTipText"));
    cmd_Loeschen->setText(text("cmd_Loeschen.Caption"));
    cmd_Loeschen->setToolTip(text("cmd_Loeschen.ToolTipText"));
    for (QLabel* l : {lbl_Display_Datum_Tag, lbl_Display_Zeit, lbl_Display_MSN, lbl_Display_Anrufer_Name,
                      lbl_Display_Anrufer_Nummer, lbl_Display_Quelle})
        l->setToolTip(Sprachtext(abschnitt, l->objectName() + QStringLiteral(".ToolTipText")));
    // Separators have no text to set.
    for (QAction* a : m_loeschmenue->actions())
        if (!a->isSeparator())
            a->setText(Sprachtext(abschnitt, a->objectName()));
    for (QAction* a : m_displaymenue->actions())
        a->setText(Sprachtext(abschnitt, a->objectName()));
    // anzeigen chooses among these three sizes by the kind of entry shown.
    m_schrift_standard = punkte("lbl_Display_Anrufer_Name_Fontsize_default", 10);
    m_schrift_ohne_nummer = punkte("lbl_Display_Anrufer_Name_Fontsize_ohne_Nummer", 9);
    m_schrift_unbekannt = punkte("lbl_Display_Anrufer_Name_Fontsize_nicht_im_Telefonbuch_kurz", 10);
    // Redraws the display and the notice in the new language only once a source exists.
    if (m_quelle) {
        anzeigen(); // the names and dates follow the language
        hinweis_zeigen();
    }
}

void Tool_ISDN_Monitor::quelle_anlegen()
{
    // The old source is stopped before the unique_ptr frees it. The new one is not started here;
    // Quelle_waehlen starts it when the monitor is on.
    if (m_quelle)
        m_quelle->anhalten();
    m_quellenart = Quelle_aus_Einstellungen();
    if (m_quellenart == Quelle_Router)
        m_quelle = std::make_unique<Routerquelle>();
    else
        m_quelle = std::make_unique<Capi_Anrufquelle>();
    // The list takes its calls from the new source, and the source's state changes update the
    // notice.
    m_liste.Quelle_anschliessen(*m_quelle);
    connect(m_quelle.get(), &Anrufquelle::zustand_geaendert, this, &Tool_ISDN_Monitor::hinweis_zeigen);
    Debug_Eintrag(fenstername(), QStringLiteral("Anrufquelle: ") + m_quellenart);
}

void Tool_ISDN_Monitor::Quelle_waehlen(const QString& art, const QString& router_adresse)
{
    // Any kind other than Router is stored as ISDN; the router address is trimmed and stored only
    // for the router.
    Einstellung_setzen(abschnitt, Schluessel_Quelle, art == Quelle_Router ? Quelle_Router : Quelle_ISDN);
    if (art == Quelle_Router)
        Routerquelle::Adresse_speichern(router_adresse.trimmed());
    quelle_anlegen();
    if (m_an)
        m_quelle->starten();
    hinweis_zeigen();
}

void Tool_ISDN_Monitor::Quelle_Fenster_zeigen()
{
    // Created once and reused; here it is only shown and brought forward.
    if (!m_quellenfenster)
        m_quellenfenster = new Tool_ISDN_Monitor_Quelle(this);
    m_quellenfenster->show();
    m_quellenfenster->raise();
    m_quellenfenster->activateWindow();
}

QString Tool_ISDN_Monitor::Quellenhinweis() const
{
    // Empty when the monitor is off, when there is no source, or when the source is ready;
    // otherwise it is the source's own state text.
    if (!m_an || !m_quelle || m_quelle->bereit())
        return {};
    return m_quelle->zustand();
}

void Tool_ISDN_Monitor::hinweis_zeigen()
{
    const QString t = Quellenhinweis();
    lbl_Display_Quelle->setText(t);
    lbl_Display_Quelle->setVisible(!t.isEmpty());
    // Raised so it stays above the list and the labels.
    if (!t.isEmpty())
        lbl_Display_Quelle->raise();
}

void Tool_ISDN_Monitor::cmd_An_Click()
{
    // m_an is set first, because Schalter_aktualisieren and hinweis_zeigen both read it; the
    // stored state is what war_an restores on the next run.
    m_an = true;
    schalter_setzen(abschnitt, schluessel_status, true);
    Schalter_aktualisieren();
    m_quelle->starten();
    hinweis_zeigen();
}

void Tool_ISDN_Monitor::cmd_Aus_Click()
{
    m_an = false;
    schalter_setzen(abschnitt, schluessel_status, false);
    Schalter_aktualisieren();
    m_quelle->anhalten();
    hinweis_zeigen();
}

void Tool_ISDN_Monitor::Schalter_aktualisieren()
{
    // The list decides the main button states from m_on. The phone book button is also disabled
    // while its window exists, and the delete button while a question is open.
    const Schalterstand s = m_liste.Schalter_aktualisieren(m_an);
    cmd_An->setEnabled(s.an);
    cmd_Aus->setEnabled(s.aus);
    cmd_hoch->setEnabled(s.hoch);
    cmd_runter->setEnabled(s.runter);
    cmd_Telefonbuch->setEnabled(s.telefonbuch && !m_telefonbuch);
    cmd_Loeschen->setEnabled(s.loeschen && !m_loeschfrage.offen());
    // Off, the display's text takes the dimmed tone and the list takes no clicks.
    for (QLabel* l : {lbl_Display_Datum_Tag, lbl_Display_Zeit, lbl_Display_MSN, lbl_Display_Anrufer_Name,
                      lbl_Display_Anrufer_Nummer})
        l->setEnabled(m_an);
    // The list takes no clicks when the monitor is off or when there are no calls.
    Display_Anrufliste->setEnabled(m_an && m_liste.anzahl() > 0);
}

void Tool_ISDN_Monitor::anzeigen()
{
    // Shows the list's current entry and sizes the name label by the entry's kind.
    const Eintragsanzeige z = m_liste.Eintrag_anzeigen(m_liste.gezeigter_Eintrag());
    QFont f = lbl_Display_Anrufer_Name->font();
    f.setPointSizeF(z.schrift == Eintragsanzeige::Schrift::Ohne_Nummer        ? m_schrift_ohne_nummer
                    : z.schrift == Eintragsanzeige::Schrift::Nicht_im_Telefonbuch ? m_schrift_unbekannt
                                                                                   : m_schrift_standard);
    lbl_Display_Anrufer_Name->setFont(f);
    lbl_Display_Datum_Tag->setText(z.datum);
    lbl_Display_Zeit->setText(z.zeit);
    lbl_Display_MSN->setText(z.msn);
    lbl_Display_Anrufer_Name->setText(z.name);
    lbl_Display_Anrufer_Nummer->setText(z.nummer);
}

void Tool_ISDN_Monitor::liste_verschieben()
{
    if (m_liste_verschoben)
        return;
    m_liste_verschoben = true;
    // Happens only once: the list moves below the labels, and the edge strip and the notice are
    // raised over it again.
    Display_Anrufliste->setGeometry(0, liste_oben_px, Display->width(), Display->height() - liste_oben_px);
    lbl_Display_Rand_rechts->raise();
    lbl_Display_Quelle->raise();
}

void Tool_ISDN_Monitor::Eintrag_klicken(int index)
{
    // The selection is cleared even when the monitor is off, so a click never leaves a mark
    // behind.
    Display_Anrufliste->clearSelection();
    if (!m_an)
        return;
    // erster must be read before liste_verschieben sets the flag. The first click scrolls the
    // entry to the top; later clicks scroll only as far as needed.
    const bool erster = !m_liste_verschoben;
    liste_verschieben();
    m_liste.Eintrag_klicken(index);
    // The brackets mark the current entry; the view's own mark stays off.
    Display_Anrufliste->setCurrentIndex(QModelIndex());
    const QModelIndex i = m_modell->index(index);
    if (erster)
        Display_Anrufliste->scrollTo(i, QAbstractItemView::PositionAtTop);
    else
        Display_Anrufliste->scrollTo(i);
}

void Tool_ISDN_Monitor::cmd_hoch_Click()
{
    // Moves only when there is a row above.
    if (m_an && m_liste.List_Index() > 0)
        Eintrag_klicken(m_liste.List_Index() - 1);
}

void Tool_ISDN_Monitor::cmd_runter_Click()
{
    // Moves only when there is a row below; with an empty list anzahl() - 1 is -1, so nothing
    // moves.
    if (m_an && m_liste.List_Index() < m_liste.anzahl() - 1)
        Eintrag_klicken(m_liste.List_Index() + 1);
}

bool Tool_ISDN_Monitor::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == Display_Anrufliste && ereignis->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(ereignis);
        // Only arrow keys without Shift, Ctrl or Alt are taken over; returning true keeps the view
        // from moving its own current index.
        const bool rein = (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
        if (rein && k->key() == Qt::Key_Up) {
            cmd_hoch_Click();
            return true;
        }
        if (rein && k->key() == Qt::Key_Down) {
            cmd_runter_Click();
            return true;
        }
    }
    // A double click on the notice opens the source window.
    if (objekt == lbl_Display_Quelle && ereignis->type() == QEvent::MouseButtonDblClick) {
        Quelle_Fenster_zeigen();
        return true;
    }
    return Modulfenster::eventFilter(objekt, ereignis);
}

void Tool_ISDN_Monitor::neuer_anruf(int index)
{
    const Anruf a = m_liste.eintrag(index);
    // The ring, as the sound slot has it.
    const Klangplatz_Zustand klang = Klangplatz_lesen(modul::ISDN_Monitor);
    Debug_Eintrag(fenstername(), QStringLiteral("Datei_Status: ") + an_aus(klang.an));
    Debug_Eintrag(fenstername(), QStringLiteral("Datei: ") + klang.datei);
    Klang_abspielen(modul::ISDN_Monitor);

    // The telephone blinks from the first call until the call window closes.
    if (!m_tray) {
        m_tray = plattform::Programm_Systray().symbol_anlegen(QStringLiteral("Tool_ISDN_Monitor_Systray"));
        m_tray->bei_klick([this] {
            if (m_anruffenster) {
                m_anruffenster->showNormal();
                m_anruffenster->raise();
                m_anruffenster->activateWindow();
            }
        });
        m_tray->tipp_setzen(QString());
        // The picture first: a tray icon shown without one shows nothing.
        m_tray->blinken(Telefonsymbol(false), Telefonsymbol(true), 700);
        m_tray->zeigen();
    }
    // Counts the calls since the call window was last closed.
    ++m_anrufzaehler;
    Anruffenster_zeigen(index);
    // To the front once; it stays on top only in always-on-top mode.
    if (m_anruffenster) {
        // The window is raised to the top, then let go of top position again unless always-on-top
        // mode is set.
        Vordergrund_setzen(m_anruffenster, true);
        if (!Mod_Variablen::Vordergrund_Modus)
            Vordergrund_setzen(m_anruffenster, false);
    }
    // The label, then the caller as the phone book finds them; the whole tip is cut to the tray
    // length.
    const QString tipp = Sprachtext(abschnitt_anruf, QStringLiteral("Bezeichner_Systray_ToolTipText")) + u' '
        + m_buecher.Telefonbuch_Anrufer_suchen(a.nummer, -1);
    m_tray->tipp_setzen(tipp.left(tray_tipp_laenge));
}

void Tool_ISDN_Monitor::status_eingetragen(int index)
{
    // Every call's end shows the call window with the call that ended, also
    // when the user closed the window since: it then counts up to that call,
    // so its position reads "1 of 1" rather than "1 of 0".
    if (index < 0)
        return;
    // For example, after the window was closed (counter 0), the end of call 0 sets the counter to
    // 1.
    m_anrufzaehler = std::max(m_anrufzaehler, index + 1);
    Anruffenster_zeigen(index);
}

Tool_ISDN_Monitor_Anruf* Tool_ISDN_Monitor::Anruffenster() const
{
    return m_anruffenster;
}

void Tool_ISDN_Monitor::Anruffenster_zeigen(int index)
{
    // A new window is made when none is open; otherwise the open one shows the entry.
    if (!m_anruffenster)
        m_anruffenster = new Tool_ISDN_Monitor_Anruf(this);
    m_anruffenster->Eintrag_anzeigen(index);
}

void Tool_ISDN_Monitor::Anruffenster_geschlossen()
{
    // The tray icon and the counter go with the window, so the next call starts blinking and
    // counting again.
    m_anruffenster = nullptr; // closing: the next call opens a new one
    m_tray.reset();
    m_anrufzaehler = 0;
}

void Tool_ISDN_Monitor::Telefonbuch_zeigen(const QString& neue_nummer)
{
    if (!m_telefonbuch)
        m_telefonbuch = new Tool_ISDN_Monitor_Telefonbuch(this);
    // Run after the window exists, so the phone book button is disabled while it is open.
    Schalter_aktualisieren();
    m_telefonbuch->show();
    m_telefonbuch->raise();
    m_telefonbuch->activateWindow();
    // Given a number, the phone book opens a new entry for it.
    if (!neue_nummer.isEmpty())
        m_telefonbuch->Neuer_Eintrag_aus_Anruf_Fenster(neue_nummer);
}

void Tool_ISDN_Monitor::Telefonbuch_geschlossen(bool vom_benutzer)
{
    // Only a close by the user reloads both phone books and refreshes the list texts, the visible
    // call window's entry and the display.
    if (vom_benutzer) {
        m_buecher.Telefonbuch_MSN_laden();
        m_buecher.Telefonbuch_Anrufer_laden();
        m_liste.Anrufliste_aktualisieren();
        if (m_anruffenster && m_anruffenster->isVisible())
            m_anruffenster->Eintrag_anzeigen(m_anruffenster->Aktuelle_Nr_Anzeige());
        anzeigen();
    }
    m_telefonbuch = nullptr; // closing, gone with the next turn of the event loop
    Schalter_aktualisieren();
}

void Tool_ISDN_Monitor::cmd_Loeschen_Click()
{
    // The menu opens at the button's lower left corner.
    m_loeschmenue->popup(cmd_Loeschen->mapToGlobal(QPoint(0, cmd_Loeschen->height())));
}

void Tool_ISDN_Monitor::Loeschen_fragen(bool einzeln)
{
    // The entry text is captured when the question is asked, so the question keeps showing it.
    const QString eintrag = m_liste.Eintragstext(m_liste.List_Index());
    // The question asks for its texts again at every language switch: they
    // come from the section, not through this window.
    auto texte = [einzeln, eintrag] {
        Fragetext t;
        if (einzeln) {
            t.titel = Sprachtext(abschnitt, QStringLiteral("Abfrage_Löschen_Einzel_Caption"));
            t.zeilen = {Sprachtext(abschnitt, QStringLiteral("Abfrage_Löschen_Einzel_1")), eintrag,
                        Sprachtext(abschnitt, QStringLiteral("Abfrage_Löschen_Einzel_3"))};
        } else {
            t.titel = Sprachtext(abschnitt, QStringLiteral("Abfrage_Löschen_Alle_Caption"));
            t.zeilen = {QString(), Sprachtext(abschnitt, QStringLiteral("Abfrage_Löschen_Alle_2")), QString()};
        }
        return t;
    };
    // Shown over the main window; on confirmation it deletes the current entry or all of them.
    auto* frage = new Fragefenster(QStringLiteral("Tool_ISDN_Monitor_Loeschen_Msgbox"), Textziel::Modul,
                                   Host_Hauptfenster(), texte, [this, einzeln] { m_liste.Eintrag_loeschen(einzeln); });
    // The entry asked about stands in italics; the question for all upright.
    if (auto* zeile = frage->findChild<QLabel*>(QStringLiteral("lbl_Mldg2")))
        zeile->setFont(Tahoma(8.25, false, einzeln));
    // While the question is open, Schalter_aktualisieren keeps the delete button disabled.
    m_loeschfrage.stellen(frage);
}

void Tool_ISDN_Monitor::beim_schliessen()
{
    // The module's end: its small windows go with it, the source lets go.
    m_loeschfrage.zurueckziehen();
    if (m_quellenfenster)
        m_quellenfenster->schliessen();
    if (m_telefonbuch)
        m_telefonbuch->vom_Programm_schliessen();
    if (m_anruffenster)
        m_anruffenster->schliessen();
    m_tray.reset();
    if (m_quelle)
        m_quelle->anhalten();
}

} // namespace plmk
