/*
 * The call monitor's call window: a fixed-size window whose display shows one received call with
 * back, forward and save buttons. The constructor builds the display's captions and value lines,
 * places the window at its stored X and Y and calls laden(). texte_setzen fills the captions from
 * the language and then lays out the value column. Eintrag_anzeigen asks the monitor's call list
 * for the lines of one index, bounded by the monitor's call counter, and shows the window; the
 * arrows step that index. Saving opens the monitor's phonebook with the shown number, and closing
 * stores the position and notifies the monitor.
 */
#include "Tool_ISDN_Monitor_Anruf.h"

#include "Tool_ISDN_Monitor.h"
#include "anrufliste.h"
#include "telefonbuch.h"

#include "Mod_Main_Einstellungen.h"
#include "Fensterfuehrung.h"
#include "Mod_Platz.h"
#include "Mod_Schrift.h"
#include "Mod_Skin.h"
#include "Mod_Sprache.h"
#include "Mod_Steuerelemente.h"

#include <QLabel>
#include <QPushButton>

namespace plmk {

namespace {
const QString abschnitt = QStringLiteral("Tool_ISDN_Monitor_Anruf");
constexpr int breite = 256, hoehe = 193;
constexpr int display_x = 8, display_y = 8, display_b = 240, display_h = 142;
constexpr int knopf_oben = 158, knopf_h = 25, pfeil_b = 40, speichern_b = 120;
constexpr int links = 6;
} // namespace

// Maps the single letters v, w, p and q, when a language gives them as button captions, to left,
// right, up and down triangles; any other caption is returned unchanged.
QString Pfeiltext(const QString& text)
{
    if (text == u"v")
        return QStringLiteral("\u25C0");
    if (text == u"w")
        return QStringLiteral("\u25B6");
    if (text == u"p")
        return QStringLiteral("\u25B2");
    if (text == u"q")
        return QStringLiteral("\u25BC");
    return text;
}

// Creates a caption on the display at the left margin with a placeholder width. It is kept in
// m_beschriftungen so that texte_setzen can fill it from "<objectName>.Caption" and spalten_setzen
// can size it.
QLabel* Tool_ISDN_Monitor_Anruf::beschriftung(const char* name, int oben)
{
    auto* l = new QLabel(Display);
    l->setObjectName(QLatin1String(name));
    l->setFont(Tahoma(8.25));
    l->setGeometry(links, oben, 40, 15);
    Farbrolle_setzen(l, Farbrolle::DisplayText);
    m_beschriftungen << l;
    return l;
}

// Creates a value line spanning the display's inner width (240 - 2 * 6 = 228 px). Only the
// non-bold lines go into m_ausgaben and are moved to the tab column. The bold caller name and
// number keep the full width from the left margin.
QLabel* Tool_ISDN_Monitor_Anruf::ausgabe(const char* name, int oben, int hoehe_px, bool fett)
{
    auto* l = new Passzeile(Display);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setFont(fett ? Tahoma(11.25, true) : Tahoma(8.25));
    l->setGeometry(links, oben, display_b - 2 * links, hoehe_px);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Farbrolle_setzen(l, Farbrolle::DisplayText);
    if (!fett)
        m_ausgaben << l;
    return l;
}

Tool_ISDN_Monitor_Anruf::Tool_ISDN_Monitor_Anruf(Tool_ISDN_Monitor* monitor)
    : Fenster(abschnitt, Textziel::Modul, nullptr, Festfenster_Flags), m_monitor(monitor)
{
    Festfenster_einrichten(this, QSize(breite, hoehe)); // Escape and Enter close it

    Display = new QLabel(this);
    Display->setObjectName(QStringLiteral("Display"));
    Display->setGeometry(display_x, display_y, display_b, display_h);
    Display->setFrameShape(QFrame::Panel);
    Display->setFrameShadow(QFrame::Sunken);
    Farbrolle_setzen(Display, Farbrolle::Display);

    beschriftung("lbl_Display_Anruf_Nr", 6);
    lbl_Display_Anruf_Nr_Ausgabe = ausgabe("lbl_Display_Anruf_Nr_Ausgabe", 6);
    beschriftung("lbl_Display_Status", 22);
    lbl_Display_Status_Ausgabe = ausgabe("lbl_Display_Status_Ausgabe", 22);
    lbl_Display_Anrufer_Name = ausgabe("lbl_Display_Anrufer_Name", 42, 20, true);
    lbl_Display_Anrufer_Nummer = ausgabe("lbl_Display_Anrufer_Nummer", 62, 20, true);
    beschriftung("lbl_Display_Datum_Tag", 88);
    lbl_Display_Datum_Tag_Ausgabe = ausgabe("lbl_Display_Datum_Tag_Ausgabe", 88);
    beschriftung("lbl_Display_Zeit", 104);
    lbl_Display_Zeit_Ausgabe = ausgabe("lbl_Display_Zeit_Ausgabe", 104);
    lbl_Display_MSN = beschriftung("lbl_Display_MSN", 120);
    lbl_Display_MSN_Ausgabe = ausgabe("lbl_Display_MSN_Ausgabe", 120);
    lbl_Display_Rand_rechts = new QLabel(Display);
    lbl_Display_Rand_rechts->setObjectName(QStringLiteral("lbl_Display_Rand_rechts"));
    lbl_Display_Rand_rechts->setGeometry(display_b - 3, 2, 1, display_h - 4);
    lbl_Display_Rand_rechts->setAutoFillBackground(true);
    Farbrolle_setzen(lbl_Display_Rand_rechts, Farbrolle::Display);

    const auto knopf = [this](const char* name, int x, int b) {
        auto* k = new QPushButton(this);
        k->setObjectName(QLatin1String(name));
        k->setGeometry(x, knopf_oben, b, knopf_h);
        k->setFont(Tahoma(8.25));
        Farbrolle_setzen(k, Farbrolle::Knopf);
        return k;
    };
    cmd_Zurueck = knopf("cmd_Zurueck", display_x, pfeil_b);
    // Centred: (256 - 120) / 2 = 68.
    cmd_Speichern = knopf("cmd_Speichern", (breite - speichern_b) / 2, speichern_b);
    // At 8 + 240 - 40 = 208, so its right edge lines up with the display's right edge.
    cmd_Vor = knopf("cmd_Vor", display_x + display_b - pfeil_b, pfeil_b);
    connect(cmd_Zurueck, &QPushButton::clicked, this, &Tool_ISDN_Monitor_Anruf::cmd_Zurueck_Click);
    connect(cmd_Vor, &QPushButton::clicked, this, &Tool_ISDN_Monitor_Anruf::cmd_Vor_Click);
    connect(cmd_Speichern, &QPushButton::clicked, this, &Tool_ISDN_Monitor_Anruf::cmd_Speichern_Click);

    // When no position is stored, -1000 is read for both X and Y and handed to Fenster_platzieren.
    const int x = Einstellung(abschnitt, QStringLiteral("X"), QStringLiteral("-1000")).toInt();
    const int y = Einstellung(abschnitt, QStringLiteral("Y"), QStringLiteral("-1000")).toInt();
    Fenster_platzieren(this, x, y);
    laden();
}

// The tab is the language's value, or 47 when that value is missing, not a number or not positive.
// It is then widened so every caption fits: a caption 50 px wide gives 6 + 50 + 4 = 60. Captions
// then span 6 to tab - 2, and values span tab to 234 (for tab 60, a width of 174).
void Tool_ISDN_Monitor_Anruf::spalten_setzen()
{
    // The values start at the language's tab stop, past the longest caption.
    bool ok = false;
    int tab = Sprachtext(abschnitt, QStringLiteral("lbl_Display_Ausgabe_Tab_Stop_Pixel")).toInt(&ok);
    if (!ok || tab <= 0)
        tab = 47;
    for (QLabel* l : std::as_const(m_beschriftungen)) {
        // adjustSize measures the current text, so the captions must already be filled;
        // texte_setzen therefore calls this only after setting them.
        l->adjustSize();
        tab = std::max(tab, links + l->width() + 4);
    }
    for (QLabel* l : std::as_const(m_beschriftungen))
        l->setGeometry(links, l->y(), tab - links - 2, 15);
    for (QLabel* l : std::as_const(m_ausgaben))
        l->setGeometry(tab, l->y(), display_b - tab - links, l->height());
}

void Tool_ISDN_Monitor_Anruf::texte_setzen()
{
    setWindowTitle(Hotkey_entfernen(
        Sprachtext(QStringLiteral("Main_Hauptfenster"), QStringLiteral("Hauptmenü Eintrag ISDN-Monitor"))));
    for (QLabel* l : std::as_const(m_beschriftungen))
        l->setText(text(l->objectName() + QStringLiteral(".Caption")));
    cmd_Zurueck->setText(Pfeiltext(text(QStringLiteral("cmd_Zurueck.Caption"))));
    cmd_Zurueck->setToolTip(text(QStringLiteral("cmd_Zurueck.ToolTipText")));
    cmd_Vor->setText(Pfeiltext(text(QStringLiteral("cmd_Vor.Caption"))));
    cmd_Vor->setToolTip(text(QStringLiteral("cmd_Vor.ToolTipText")));
    cmd_Speichern->setText(text(QStringLiteral("cmd_Speichern.Caption")));
    cmd_Speichern->setToolTip(text(QStringLiteral("cmd_Speichern.ToolTipText")));
    // The monitor's tips for the caller and the MSN.
    const QString monitor = QStringLiteral("Tool_ISDN_Monitor");
    lbl_Display_Anrufer_Name->setToolTip(Sprachtext(monitor, QStringLiteral("lbl_Display_Anrufer_Name.ToolTipText")));
    lbl_Display_Anrufer_Nummer->setToolTip(Sprachtext(monitor, QStringLiteral("lbl_Display_Anrufer_Nummer.ToolTipText")));
    lbl_Display_MSN_Ausgabe->setToolTip(Sprachtext(monitor, QStringLiteral("lbl_Display_MSN.ToolTipText")));
    // Laid out after the texts, because the caption widths depend on them.
    spalten_setzen();
    // Redraws the current entry so a language change also reaches its lines. The visibility check
    // matters because Eintrag_anzeigen calls show() and would otherwise open a hidden window.
    if (m_monitor && isVisible())
        Eintrag_anzeigen(m_index);
}

void Tool_ISDN_Monitor_Anruf::Eintrag_anzeigen(int index)
{
    if (!m_monitor)
        return;
    // The list derives every line and all three button states from the index and the monitor's
    // current call count. Without a monitor, nothing changes.
    const Anruffensteranzeige z = m_monitor->liste().Anruffenster_anzeigen(index, m_monitor->Anrufzaehler());
    lbl_Display_Anruf_Nr_Ausgabe->setText(z.position);
    lbl_Display_Status_Ausgabe->setText(z.status);
    lbl_Display_Anrufer_Name->setText(z.name);
    lbl_Display_Anrufer_Nummer->setText(z.nummer);
    lbl_Display_Datum_Tag_Ausgabe->setText(z.datum);
    lbl_Display_Zeit_Ausgabe->setText(z.zeit);
    lbl_Display_MSN_Ausgabe->setText(z.msn);
    // Stored so the arrows and texte_setzen step from and redraw this entry.
    m_index = index;
    cmd_Zurueck->setEnabled(z.zurueck);
    cmd_Vor->setEnabled(z.vor);
    cmd_Speichern->setEnabled(z.speichern);
    show();
}

void Tool_ISDN_Monitor_Anruf::cmd_Zurueck_Click()
{
    // Also guards the lower bound, independently of the button's enabled state.
    if (m_index > 0)
        Eintrag_anzeigen(m_index - 1);
}

void Tool_ISDN_Monitor_Anruf::cmd_Vor_Click()
{
    // Forward stops at the last counted call: with a count of 3, index 2 has no successor.
    if (m_monitor && m_index + 1 < m_monitor->Anrufzaehler())
        Eintrag_anzeigen(m_index + 1);
}

void Tool_ISDN_Monitor_Anruf::cmd_Speichern_Click()
{
    // The shown number is passed through Telefonbuchnummer before the phonebook window is asked to
    // add a caller entry for it.
    if (m_monitor)
        m_monitor->Telefonbuch_zeigen(Telefonbuchnummer(lbl_Display_Anrufer_Nummer->text()));
}

void Tool_ISDN_Monitor_Anruf::beim_schliessen()
{
    // The position is saved as twips under the same X and Y keys the constructor reads.
    Einstellung_setzen(abschnitt, QStringLiteral("X"), QString::number(twips(pos().x())));
    Einstellung_setzen(abschnitt, QStringLiteral("Y"), QString::number(twips(pos().y())));
    if (m_monitor)
        m_monitor->Anruffenster_geschlossen();
}

} // namespace plmk
