/*
 * Runs the phonebook window: two pages, one per Seitenart, each a Seite holding a Namensliste, its
 * file and its own widgets. The constructor builds both pages, restores size and place from the
 * settings, reads both files and fills the lists. Choosing a row loads it into the boxes, and
 * typing in them changes that entry in place; New puts a page into neu_modus, where Save inserts a
 * new entry and Cancel goes back through normal. m_fuellt is set around every change the code
 * makes to a list or a box, so those changes are not taken as the user's edits. Closing stores the
 * geometry, writes both files and tells the monitor.
 */
#include "Tool_ISDN_Monitor_Telefonbuch.h"

#include "Tool_ISDN_Monitor.h"

#include "Fensterfuehrung.h"
#include "Fragefenster.h"
#include "Meldungsfenster.h"
#include "Mod_Debug.h"
#include "Mod_Host.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Platz.h"
#include "Mod_Schrift.h"
#include "Mod_Skin.h"
#include "Mod_Sprache.h"
#include "datei_schreiben.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace plmk {

namespace {

const QString abschnitt = QStringLiteral("Tool_ISDN_Monitor_Telefonbuch");
// Sizes in twips.
constexpr int start_breite = 7005, start_hoehe = 6600;
// The smallest size the window can be given, also the floor for a stored size.
constexpr int kleinste_breite = 5005, kleinste_hoehe = 5850;
// The MSN frame has a fixed height from msn_oben; the caller frame starts at anrufer_oben and
// takes the rest of the height.
constexpr int rahmen_links = 120, msn_oben = 60, msn_hoehe = 2520, anrufer_oben = 2700;
constexpr int knopf_b = 1215, knopf_h = 375;

// Name and number in two columns: the item's text is "Name TAB Number", the
// number starts at half the list's width.
class Spaltendelegat : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The style draws the row's background, selection and focus with the text emptied, so that
        // only the two columns below carry text.
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString text = o.text;
        o.text.clear();
        const QWidget* w = o.widget;
        QStyle* stil = w ? w->style() : QApplication::style();
        stil->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
        // Without a tab, indexOf gives -1, left(-1) returns the whole text in the first column,
        // and no second column is drawn.
        const qsizetype tab = text.indexOf(u'\t');
        const QRect r = o.rect.adjusted(3, 0, -3, 0);
        // The split is at half the list's width, not the row's, so both columns line up down the
        // list; for a list 400 px wide and a row starting at 0, the name gets 200 - 3 - 4 = 193 px
        // and the number starts at 200.
        const int spalte = w ? w->width() / 2 : r.width() / 2;
        // A disabled list, as during a new entry, draws its text in the disabled colour; a
        // selected row uses the highlight text colour.
        const QPalette::ColorGroup gruppe = o.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        p->setPen(o.palette.color(gruppe, o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        p->setFont(o.font);
        const QFontMetrics fm(o.font);
        const QRect links(r.left(), r.top(), spalte - r.left() - 4, r.height());
        p->drawText(links, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(text.left(tab), Qt::ElideRight, links.width()));
        if (tab >= 0) {
            const QRect rechts(spalte, r.top(), r.right() - spalte, r.height());
            p->drawText(rechts, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(text.mid(tab + 1), Qt::ElideRight, rechts.width()));
        }
    }
};

} // namespace

Tool_ISDN_Monitor_Telefonbuch::Tool_ISDN_Monitor_Telefonbuch(Tool_ISDN_Monitor* monitor)
    : Fenster(abschnitt, Textziel::Modul, nullptr, Qt::Window), m_monitor(monitor)
{
    // The window object is destroyed when it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    // Reading both files can take a while; the cursor set here is restored at the end of the
    // constructor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setFont(Tahoma(8.25));
    Farbrolle_setzen(this, Farbrolle::Fenster);
    setMinimumSize(px(kleinste_breite), px(kleinste_hoehe));

    // art builds the object names of the page's widgets (see seite_anlegen), and through them the
    // keys of their texts.
    m_seiten[MSN].art = QStringLiteral("MSN");
    m_seiten[MSN].datei = Telefonbuecher::MSN_Datei();
    m_seiten[Anrufer].art = QStringLiteral("Anrufer");
    m_seiten[Anrufer].datei = Telefonbuecher::Telefonbuchdatei();
    seite_anlegen(MSN);
    seite_anlegen(Anrufer);

    // Place and size as stored; never placed: centred, 7005 twips wide.
    const auto wert = [](const char* schluessel, const char* vorgabe) {
        return Einstellung(abschnitt, QLatin1String(schluessel), QLatin1String(vorgabe)).toInt();
    };
    // Unstored values read as -1000; only when both width and height equal nie_platziert is the
    // start size used, otherwise each is raised to at least the smallest size.
    const int b = wert("Width", "-1000"), h = wert("Height", "-1000");
    if (b == nie_platziert && h == nie_platziert)
        resize(px(start_breite), px(start_hoehe));
    else
        resize(std::max(px(b), px(kleinste_breite)), std::max(px(h), px(kleinste_hoehe)));
    Fenster_platzieren(this, wert("X", "-1000"), wert("Y", "-1000"));
    Nebenfenster_einrichten(this, [this] { taste(true); }, [this] { taste(false); });
    laden();
    anordnen();
    // Only 2, the value written for a maximised window, is restored; a stored 1 opens as a normal
    // window.
    const int zustand = wert("WindowState", "0");
    if (zustand == 2)
        setWindowState(Qt::WindowMaximized);

    for (Seitenart s : {MSN, Anrufer}) {
        // A positive result is logged as the number of lines skipped in that file.
        const int schlecht = m_seiten[s].liste.ListeRead(m_seiten[s].datei);
        if (schlecht > 0)
            Debug_Eintrag(fenstername(), QStringLiteral("%1: %2 lines skipped").arg(m_seiten[s].datei).arg(schlecht));
        sicht_fuellen(s);
    }
    steuerung_setzen();
    QApplication::restoreOverrideCursor();
}

void Tool_ISDN_Monitor_Telefonbuch::seite_anlegen(Seitenart s)
{
    Seite& p = m_seiten[s];
    const QByteArray a = p.art.toLatin1();
    // Builds an object name from prefix, art and suffix: "lbl_", "MSN", "_Nummer" gives
    // "lbl_MSN_Nummer".
    const auto name = [&](const char* vor, const char* nach = "") { return QString::fromLatin1(vor + a + nach); };

    p.rahmen = new QGroupBox(this);
    p.rahmen->setObjectName(name("frame_"));
    Farbrolle_setzen(p.rahmen, Farbrolle::Fenster);
    p.sicht = new QListWidget(p.rahmen);
    p.sicht->setObjectName(name("List_"));
    p.sicht->setItemDelegate(new Spaltendelegat(p.sicht));
    Farbrolle_setzen(p.sicht, Farbrolle::Feld);
    const auto beschriftung = [&](const QString& n) {
        auto* l = new QLabel(p.rahmen);
        l->setObjectName(n);
        Farbrolle_setzen(l, Farbrolle::Fenster);
        return l;
    };
    p.lbl_nummer = beschriftung(name("lbl_", "_Nummer"));
    p.lbl_name = beschriftung(name("lbl_", "_Name"));
    const auto feld = [&](const QString& n) {
        auto* f = new QLineEdit(p.rahmen);
        f->setObjectName(n);
        Farbrolle_setzen(f, Farbrolle::Feld);
        return f;
    };
    p.nummer = feld(name("tb_", "_Nummer"));
    p.name = feld(name("tb_", "_Name"));
    const auto knopf = [&](const QString& n) {
        auto* k = new QPushButton(p.rahmen);
        k->setObjectName(n);
        k->resize(px(knopf_b), px(knopf_h));
        Farbrolle_setzen(k, Farbrolle::Knopf);
        return k;
    };
    p.neu = knopf(name("cmd_", "_Neu"));
    p.loeschen = knopf(name("cmd_", "_Loeschen"));
    p.speichern = knopf(name("cmd_", "_Speichern"));
    p.abbrechen = knopf(name("cmd_", "_Speichern_Abbrechen"));
    // Save and Cancel appear only for a new entry; they take the places of New and Delete (see
    // anordnen).
    p.speichern->hide();
    p.abbrechen->hide();

    // While the code refills the list or sets its row, m_fuellt keeps the boxes from loading;
    // those callers load them themselves.
    connect(p.sicht, &QListWidget::currentRowChanged, this, [this, s] {
        if (!m_fuellt)
            auswahl_laden(s);
    });
    // textEdited fires only for the user's typing, not for setText, so filtering and changing in
    // place run only on real edits.
    connect(p.nummer, &QLineEdit::textEdited, this, [this, s] { nummer_gefiltert(s); });
    connect(p.name, &QLineEdit::textEdited, this, [this, s] { bearbeitet(s); });
    // Save works once both boxes hold something, however they were filled.
    for (QLineEdit* f : {p.nummer, p.name})
        connect(f, &QLineEdit::textChanged, this, [this] { steuerung_setzen(); });
    // s is captured by value, so each page's buttons act on their own page.
    connect(p.neu, &QPushButton::clicked, this, [this, s] { neu(s); });
    connect(p.speichern, &QPushButton::clicked, this, [this, s] { speichern(s); });
    connect(p.abbrechen, &QPushButton::clicked, this, [this, s] { normal(s); });
    connect(p.loeschen, &QPushButton::clicked, this, [this, s] { loeschen_fragen(s); });
}

void Tool_ISDN_Monitor_Telefonbuch::texte_setzen()
{
    setWindowTitle(text(QStringLiteral("Tool_ISDN_Monitor_Telefonbuch.Caption")));
    for (Seite& p : m_seiten) {
        // The frame title gets a blank on each side.
        p.rahmen->setTitle(u' ' + text(p.rahmen->objectName() + QStringLiteral(".Caption")) + u' ');
        for (QLabel* l : {p.lbl_nummer, p.lbl_name})
            l->setText(text(l->objectName() + QStringLiteral(".Caption")));
        for (QPushButton* k : {p.neu, p.loeschen, p.speichern})
            k->setText(text(k->objectName() + QStringLiteral(".Caption")));
        // Cancel's text key is its object name itself, without ".Caption".
        p.abbrechen->setText(text(p.abbrechen->objectName()));
    }
    // The boxes start after the captions, so a change of language lays the pages out again.
    if (m_seiten[MSN].sicht->width() > 0)
        anordnen();
}

void Tool_ISDN_Monitor_Telefonbuch::anordnen()
{
    const int b = twips(width()), h = twips(height());
    // The frames keep 120 twips free on the left and right.
    const int rb = b - rahmen_links - 120;
    // With a height of 6600 twips the caller frame is 6600 - 2700 - 120 = 3780 twips high.
    const int hoehen[2] = {msn_hoehe, h - anrufer_oben - 120};
    const int oben[2] = {msn_oben, anrufer_oben};
    for (Seitenart s : {MSN, Anrufer}) {
        Seite& p = m_seiten[s];
        const int rh = hoehen[s];
        p.rahmen->setGeometry(px(rahmen_links, oben[s], rb, rh));
        // Rows are placed upwards from the frame's bottom: for the MSN frame's 2520, buttons at
        // 2025, name box at 1605, number box at 1245, so the list from 300 is 1245 - 360 = 885
        // high.
        const int knopf_oben = rh - 495;
        const int name_oben = knopf_oben - 420;
        const int nummer_oben = name_oben - 360;
        p.sicht->setGeometry(px(120, 300, rb - 410, nummer_oben - 360));
        // The boxes start after the longer caption of the language.
        bool ok = false;
        // The language may give its own left edge for the boxes; without a number there, 1000 is
        // used, and either is raised to fit the longer caption with 120 on each side.
        int feld_links = text(p.nummer->objectName() + QStringLiteral(".Left")).toInt(&ok);
        if (!ok)
            feld_links = 1000;
        for (QLabel* l : {p.lbl_nummer, p.lbl_name})
            feld_links = std::max(feld_links, 120 + twips(l->fontMetrics().horizontalAdvance(l->text())) + 120);
        p.lbl_nummer->setGeometry(px(120, nummer_oben + 30, feld_links - 180, 255));
        p.lbl_name->setGeometry(px(120, name_oben + 30, feld_links - 180, 255));
        p.nummer->setGeometry(px(feld_links, nummer_oben, rb - feld_links - 290, 315));
        p.name->setGeometry(px(feld_links, name_oben, rb - feld_links - 290, 315));
        // New and Save share one place, Delete and Cancel the other; only one of each pair is
        // shown at a time.
        p.neu->move(px(rb - 2815), px(knopf_oben));
        p.speichern->move(px(rb - 2815), px(knopf_oben));
        p.loeschen->move(px(rb - 1505), px(knopf_oben));
        p.abbrechen->move(px(rb - 1505), px(knopf_oben));
    }
}

void Tool_ISDN_Monitor_Telefonbuch::resizeEvent(QResizeEvent* ereignis)
{
    Fenster::resizeEvent(ereignis);
    anordnen();
}

void Tool_ISDN_Monitor_Telefonbuch::sicht_fuellen(Seitenart s)
{
    Seite& p = m_seiten[s];
    // clear() sets the row to -1, which would otherwise empty the boxes through the row handler.
    m_fuellt = true;
    p.sicht->clear();
    for (int i = 0; i < p.liste.anzahl(); ++i)
        p.sicht->addItem(p.liste.Anzeigezeile(i));
    m_fuellt = false;
}

void Tool_ISDN_Monitor_Telefonbuch::auswahl_laden(Seitenart s)
{
    Seite& p = m_seiten[s];
    // A row outside the list, -1 when none is chosen, empties both boxes.
    const int i = p.sicht->currentRow();
    m_fuellt = true;
    if (i >= 0 && i < p.liste.anzahl()) {
        p.nummer->setText(p.liste.nummer(i));
        p.name->setText(p.liste.name(i));
        // The number just loaded is the one a bad keystroke falls back to.
        p.letzte_nummer = p.nummer->text();
    } else {
        p.nummer->clear();
        p.name->clear();
    }
    m_fuellt = false;
    steuerung_setzen();
}

void Tool_ISDN_Monitor_Telefonbuch::steuerung_setzen()
{
    for (Seite& p : m_seiten) {
        // Delete needs a chosen row outside new mode and no delete question open; the boxes are
        // usable with a chosen row or in new mode.
        const bool gewaehlt = p.sicht->currentRow() >= 0 && !p.neu_modus;
        p.loeschen->setEnabled(gewaehlt && !m_loeschfrage.offen());
        p.nummer->setEnabled(gewaehlt || p.neu_modus);
        p.name->setEnabled(gewaehlt || p.neu_modus);
        // Save only asks that both boxes hold text; the entry itself is checked when it is
        // inserted.
        p.speichern->setEnabled(!p.nummer->text().isEmpty() && !p.name->text().isEmpty());
    }
}

void Tool_ISDN_Monitor_Telefonbuch::nummer_gefiltert(Seitenart s)
{
    // A number box holds digits only.
    Seite& p = m_seiten[s];
    QString t = p.nummer->text();
    // Dots are dropped before the check: "030.12" becomes "03012".
    t.remove(u'.');
    // A non-empty number that fails the check beeps and falls back to the last good one; an empty
    // one is handled below.
    if (Namensliste::nummer_pruefen(t) == Eintragsfehler::Nummer_ungueltig && !t.isEmpty()) {
        QApplication::beep();
        t = p.letzte_nummer;
    }
    // Emptied, the box holds "0", selected so that typing replaces it; a 0
    // the user types stays (numbers begin with it).
    const bool geleert = t.isEmpty();
    if (geleert)
        t = QStringLiteral("0");
    // setText puts the cursor at the end, so it runs only when the text really changed.
    if (t != p.nummer->text())
        p.nummer->setText(t);
    p.letzte_nummer = t;
    if (geleert)
        p.nummer->selectAll();
    bearbeitet(s);
}

void Tool_ISDN_Monitor_Telefonbuch::bearbeitet(Seitenart s)
{
    Seite& p = m_seiten[s];
    const int i = p.sicht->currentRow();
    // Only a chosen entry is changed, and not in new mode or while the code itself fills the
    // boxes.
    if (!m_fuellt && !p.neu_modus && i >= 0 && i < p.liste.anzahl()) {
        // Changed in place, at its old place in the list until the next load.
        if (p.liste.aendern(i, p.name->text(), p.nummer->text()) == Eintragsfehler::Keiner) {
            p.sicht->item(i)->setText(p.liste.Anzeigezeile(i));
        } else {
            // A change the list refuses beeps and sets the name box back to the stored name; the
            // number box keeps what was typed.
            QApplication::beep();
            m_fuellt = true;
            p.name->setText(p.liste.name(i));
            m_fuellt = false;
        }
    }
    steuerung_setzen();
}

void Tool_ISDN_Monitor_Telefonbuch::neu(Seitenart s)
{
    Seite& p = m_seiten[s];
    p.neu_modus = true;
    // The list is locked so the chosen row cannot change while the new entry is open.
    p.sicht->setEnabled(false);
    p.neu->hide();
    p.loeschen->hide();
    p.speichern->show();
    p.abbrechen->show();
    m_fuellt = true;
    p.nummer->clear();
    p.name->clear();
    // With no last number, a bad first keystroke falls back to empty, which nummer_gefiltert then
    // turns into "0".
    p.letzte_nummer = QString();
    m_fuellt = false;
    steuerung_setzen();
    p.nummer->setFocus();
}

void Tool_ISDN_Monitor_Telefonbuch::normal(Seitenart s)
{
    Seite& p = m_seiten[s];
    p.neu_modus = false;
    p.sicht->setEnabled(true);
    p.neu->show();
    p.loeschen->show();
    p.speichern->hide();
    p.abbrechen->hide();
    auswahl_laden(s);
}

void Tool_ISDN_Monitor_Telefonbuch::speichern(Seitenart s)
{
    Seite& p = m_seiten[s];
    Eintragsfehler f = Eintragsfehler::Keiner;
    // The row number, not the entry, is chosen again after the refill.
    const int vorher = p.sicht->currentRow();
    // The name is trimmed, the number not; a negative result means refused, with the reason in f.
    if (p.liste.einfuegen(p.name->text().trimmed(), p.nummer->text(), &f) >= 0) {
        sicht_fuellen(s);
        m_fuellt = true;
        p.sicht->setCurrentRow(vorher);
        m_fuellt = false;
    } else if (f == Eintragsfehler::Nummer_doppelt) {
        const Doppelmeldung m = Doppelmeldung_fuer(p.nummer->text());
        melden(m.titel, m.text, m.knopf);
    } else {
        // A bad name or number: said, and the entry stays open for mending.
        melden(windowTitle(), Eintragsfehler_text(f));
        return;
    }
    normal(s);
}

void Tool_ISDN_Monitor_Telefonbuch::melden(const QString& titel, const QString& meldung, const QString& knopf)
{
    Meldungsfenster_zeigen(m_meldung, QStringLiteral("Tool_ISDN_Monitor_Msgbox"), titel, meldung);
    // The message's OK button gets the given caption when one is given and the button is found.
    if (m_meldung && !knopf.isEmpty()) {
        if (auto* ok = m_meldung->findChild<QPushButton*>(QStringLiteral("cmd_OK")))
            ok->setText(knopf);
    }
}

void Tool_ISDN_Monitor_Telefonbuch::loeschen_fragen(Seitenart s)
{
    Seite& p = m_seiten[s];
    const int i = p.sicht->currentRow();
    if (i < 0 || i >= p.liste.anzahl())
        return;
    // "Name - Number" is the middle line of the question, the one given its own font below.
    const QString eintrag = p.liste.name(i) + QStringLiteral(" - ") + p.liste.nummer(i);
    auto texte = [eintrag] {
        const QString monitor = QStringLiteral("Tool_ISDN_Monitor");
        Fragetext t;
        t.titel = Sprachtext(monitor, QStringLiteral("Abfrage_Löschen_Einzel_Caption"));
        t.zeilen = {Sprachtext(monitor, QStringLiteral("Abfrage_Löschen_Einzel_1")), eintrag,
                    Sprachtext(monitor, QStringLiteral("Abfrage_Löschen_Einzel_3"))};
        return t;
    };
    auto* frage = new Fragefenster(QStringLiteral("Tool_ISDN_Monitor_Telefonbuch_Loeschen"), Textziel::Modul,
                                   Host_Hauptfenster(), texte, [this, s] { loeschen(s); });
    if (auto* zeile = frage->findChild<QLabel*>(QStringLiteral("lbl_Mldg2")))
        zeile->setFont(Tahoma(8.25, false, true));
    // While the question is open, steuerung_setzen keeps Delete disabled on both pages.
    m_loeschfrage.stellen(frage);
}

void Tool_ISDN_Monitor_Telefonbuch::loeschen(Seitenart s)
{
    Seite& p = m_seiten[s];
    const int i = p.sicht->currentRow();
    // The row is checked again: the list may have changed while the question was open.
    if (i < 0 || i >= p.liste.anzahl())
        return;
    // The list's result is the row to choose after the deletion.
    const int danach = p.liste.loeschen(i);
    sicht_fuellen(s);
    m_fuellt = true;
    p.sicht->setCurrentRow(danach);
    m_fuellt = false;
    // The row was set with m_fuellt on, so the boxes are loaded here.
    auswahl_laden(s);
}

void Tool_ISDN_Monitor_Telefonbuch::Neuer_Eintrag_aus_Anruf_Fenster(const QString& nummer)
{
    show();
    raise();
    activateWindow();
    Seite& p = m_seiten[Anrufer];
    neu(Anrufer);
    m_fuellt = true;
    // setText does not fire textEdited, so the number goes in unfiltered and becomes the fallback
    // for later typing.
    p.nummer->setText(nummer);
    p.letzte_nummer = nummer;
    m_fuellt = false;
    steuerung_setzen();
    p.name->setFocus();
}

void Tool_ISDN_Monitor_Telefonbuch::taste(bool annehmen)
{
    // Enter saves an open new entry, Escape cancels it; with none open both
    // close the window (every other change is stored as it is made).
    for (Seitenart s : {MSN, Anrufer}) {
        // The first page in new mode, MSN before callers, takes the key, and the window stays
        // open.
        if (!m_seiten[s].neu_modus)
            continue;
        if (!annehmen)
            normal(s);
        else if (m_seiten[s].speichern->isEnabled())
            speichern(s);
        return;
    }
    close();
}

void Tool_ISDN_Monitor_Telefonbuch::vom_Programm_schliessen()
{
    // Marks the close as the program's, so beim_schliessen does not ask the monitor to take the
    // changes.
    m_vom_programm = true;
    schliessen();
}

void Tool_ISDN_Monitor_Telefonbuch::beim_schliessen()
{
    // An open delete question is withdrawn before the window goes.
    m_loeschfrage.zurueckziehen();
    // A maximised window stores its normal size, so it does not reopen at the full size.
    const QRect r = normalGeometry().isValid() ? normalGeometry() : geometry();
    Einstellung_setzen(abschnitt, QStringLiteral("X"), QString::number(twips(pos().x())));
    Einstellung_setzen(abschnitt, QStringLiteral("Y"), QString::number(twips(pos().y())));
    Einstellung_setzen(abschnitt, QStringLiteral("Width"), QString::number(twips(r.width())));
    Einstellung_setzen(abschnitt, QStringLiteral("Height"), QString::number(twips(r.height())));
    Einstellung_setzen(abschnitt, QStringLiteral("WindowState"),
                       QString::number(isMaximized() ? 2 : isMinimized() ? 1 : 0));
    for (const Seite& p : m_seiten) {
        QString fehler;
        // A file that cannot be written is logged and reported; the other page is still written.
        if (!p.liste.ListeSave(p.datei, &fehler)) {
            Debug_Eintrag(fenstername(), QStringLiteral("%1 not written: %2").arg(p.datei, fehler));
            plattform::Schreibfehler_melden(p.datei, fehler);
        }
    }
    // True only when the user closed the window while the program keeps running.
    if (m_monitor)
        m_monitor->Telefonbuch_geschlossen(!m_vom_programm && !Programm_endet());
}

} // namespace plmk
