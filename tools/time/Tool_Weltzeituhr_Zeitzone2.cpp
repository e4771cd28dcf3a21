/*
 * Builds the non-modal window for choosing the world clock's zone. It has two pages in one window:
 * an overview of the system zone and the chosen zone, and a choosing page with the zone list and a
 * preview of the highlighted entry. The pages switch by moving their frames into or out of view
 * and swapping the buttons, and Enter and Escape act according to the page shown. The system zone
 * fills slot 1, the chosen zone slot 2 and the preview slot 3, and rahmen_fuellen fills each frame
 * from its slot. Accepting writes the highlighted zone into the clock's selection, saves it and
 * restarts the clock.
 */
#include "Tool_Weltzeituhr_Zeitzone2.h"

#include "Tool_Weltzeituhr.h"
#include "zeitzonen.h"

#include "Fensterfuehrung.h"
#include "Mod_Steuerelemente.h"
#include "Mod_Platz.h"
#include "Mod_Schrift.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Skin.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace plmk {

namespace {

const QString abschnitt = QStringLiteral("Tool_Weltzeituhr_Zeitzone2");
// Layout numbers are in twips, turned into pixels by px; beim_schliessen converts the window
// position back with twips.
constexpr int breite = 7320;
constexpr int rahmenbreite = 6975;
constexpr int links = 120;
// 7440 lies past the 7320 width, so a frame moved there is entirely out of view.
constexpr int draussen = 7440; // frames of the other page wait outside the window
// Top of the button row. The window height is this plus the 375 button height and a 180 margin,
// 4275 in all.
constexpr int knopf_oben = 3720;
// The caption column is wide enough for the longest caption ("Horario de
// verano:"); the values start after it.
constexpr int beschriftung_breite = 1620;
// 240 + 1620 + 60 = 1920, so the values start 60 after the caption column ends.
constexpr int wert_links = 240 + beschriftung_breite + 60;
// Name of the dynamic property in which each caption keeps its text key, which texte_setzen reads
// back on every language change.
const char* const textschluessel = "plmkTextschluessel";

QGroupBox* rahmen(QWidget* eltern, const char* name, const QRect& platz)
{
    auto* r = new QGroupBox(eltern);
    r->setObjectName(QLatin1String(name));
    r->setGeometry(platz);
    Farbrolle_setzen(r, Farbrolle::Fenster);
    return r;
}

QString mit_rand(const QString& text)
{
    return u' ' + text + u' ';
}

QString zeitraum(const QDateTime& von, const QDateTime& bis)
{
    return QStringLiteral("   [") + Zeitraum_Text(von, bis) + u']';
}

} // namespace

// Every caption is collected in m_beschriftungen. Each caller sets the text-key property on the
// result, which texte_setzen needs in order to fill the caption.
QLabel* Tool_Weltzeituhr_Zeitzone2::beschriftung(QWidget* eltern, const QString& name, int oben)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setGeometry(px(240, oben, beschriftung_breite, 255));
    Farbrolle_setzen(l, Farbrolle::Fenster);
    m_beschriftungen << l;
    return l;
}

QLabel* Tool_Weltzeituhr_Zeitzone2::ausgabe(QWidget* eltern, const QString& name, int oben)
{
    // A long zone name or period is painted smaller rather than cut.
    auto* l = new Passzeile(eltern);
    l->setObjectName(name);
    // The width is 6975 - 1920 - 120 = 4935, which leaves a 120 margin before the frame's right
    // edge.
    l->setGeometry(px(wert_links, oben, rahmenbreite - wert_links - 120, 255));
    Farbrolle_setzen(l, Farbrolle::Fenster);
    return l;
}

Tool_Weltzeituhr_Zeitzone2::Tool_Weltzeituhr_Zeitzone2(Tool_Weltzeituhr* uhr)
    : Fenster(abschnitt, Textziel::Modul, nullptr, Festfenster_Flags), m_uhr(uhr)
{
    // On the choosing page Enter takes the zone and Escape goes back; on the
    // overview both close.
    Festfenster_einrichten(
        this, QSize(px(breite), px(knopf_oben + 375 + 180)),
        [this] { (m_ok->isHidden() ? m_uebernehmen : m_ok)->click(); },
        [this] {
            if (m_ok->isHidden())
                m_abbrechen->click();
            else
                close();
        });

    // Overview page: the system zone above the chosen zone.
    m_aktuell.rahmen = rahmen(this, "Frame_Aktuelle_Zone", px(links, 60, rahmenbreite, 1200));
    beschriftung(m_aktuell.rahmen, QStringLiteral("lbl_AktuelleZone_Zeitzone"), 300)->setProperty(textschluessel, "lbl_AktuelleZone_Zeitzone");
    beschriftung(m_aktuell.rahmen, QStringLiteral("lbl_AktuelleZone_NormalZeit"), 600)->setProperty(textschluessel, "lbl_AktuelleZone_NormalZeit");
    beschriftung(m_aktuell.rahmen, QStringLiteral("lbl_AktuelleZone_SommerZeit"), 900)->setProperty(textschluessel, "lbl_AktuelleZone_SommerZeit");
    m_aktuell.zone = ausgabe(m_aktuell.rahmen, QStringLiteral("lbl_AktuelleZone_Zeitzone_Ausgabe"), 300);
    m_aktuell.normal = ausgabe(m_aktuell.rahmen, QStringLiteral("lbl_AktuelleZone_NormalZeit_Ausgabe"), 600);
    m_aktuell.sommer = ausgabe(m_aktuell.rahmen, QStringLiteral("lbl_AktuelleZone_SommerZeit_Ausgabe"), 900);

    m_zone2.rahmen = rahmen(this, "Frame_Zone2", px(links, 1380, rahmenbreite, 2220));
    const char* zeilen[] = {"Bezeichnung", "Zeitzone", "Normalzeit", "Sommerzeit", "Unterschied"};
    int oben = 300;
    for (const char* z : zeilen) {
        const QString name = QStringLiteral("lbl_Zeitzone2_") + QLatin1String(z);
        beschriftung(m_zone2.rahmen, name, oben)->setProperty(textschluessel, name);
        oben += 300;
    }
    m_bezeichnung = ausgabe(m_zone2.rahmen, QStringLiteral("lbl_Zeitzone2_Bezeichnung_Ausgabe"), 300);
    m_zone2.zone = ausgabe(m_zone2.rahmen, QStringLiteral("lbl_Zeitzone2_Zeitzone_Ausgabe"), 600);
    m_zone2.normal = ausgabe(m_zone2.rahmen, QStringLiteral("lbl_Zeitzone2_Normalzeit_Ausgabe"), 900);
    m_zone2.sommer = ausgabe(m_zone2.rahmen, QStringLiteral("lbl_Zeitzone2_Sommerzeit_Ausgabe"), 1200);
    m_unterschied = ausgabe(m_zone2.rahmen, QStringLiteral("lbl_Zeitzone2_Unterschied_Ausgabe"), 1500);
    m_zone_aendern = new QPushButton(m_zone2.rahmen);
    m_zone_aendern->setObjectName(QStringLiteral("cmd_Zone_Aendern"));
    // Right-aligned under the last row: 6975 - 1455 = 5520, and with the 1215 width that leaves
    // 240 to the frame's edge.
    m_zone_aendern->setGeometry(px(rahmenbreite - 1455, 1740, 1215, 375));
    Farbrolle_setzen(m_zone_aendern, Farbrolle::Knopf);

    // Choosing page: the list with the preview of the highlighted zone.
    m_aendern.rahmen = rahmen(this, "Frame_Zone2_aendern", px(draussen, 60, rahmenbreite, 3540));
    m_liste = new QListWidget(m_aendern.rahmen);
    m_liste->setObjectName(QStringLiteral("List_Zeitzone2"));
    m_liste->setGeometry(px(240, 300, rahmenbreite - 480, 1560));
    Farbrolle_setzen(m_liste, Farbrolle::Feld);
    oben = 1980;
    for (const char* z : zeilen) {
        // The object names differ from the overview's, but the text key is the overview's, so both
        // pages show the same captions.
        beschriftung(m_aendern.rahmen, QStringLiteral("lbl_Zeitzone2_aendern_") + QLatin1String(z), oben)
            ->setProperty(textschluessel, QStringLiteral("lbl_Zeitzone2_") + QLatin1String(z));
        oben += 300;
    }
    m_tb_bezeichnung = new QLineEdit(m_aendern.rahmen);
    m_tb_bezeichnung->setObjectName(QStringLiteral("tb_Zeitzone2_Bezeichnung"));
    // Sits in the designation row, whose caption is at 1980, so the designation is edited where
    // the overview only shows it.
    m_tb_bezeichnung->setGeometry(px(wert_links, 1950, 3000, 285));
    Farbrolle_setzen(m_tb_bezeichnung, Farbrolle::Feld);
    m_aendern.zone = ausgabe(m_aendern.rahmen, QStringLiteral("lbl_Zeitzone2_aendern_Zeitzone_Ausgabe"), 2280);
    m_aendern.normal = ausgabe(m_aendern.rahmen, QStringLiteral("lbl_Zeitzone2_aendern_Normalzeit_Ausgabe"), 2580);
    m_aendern.sommer = ausgabe(m_aendern.rahmen, QStringLiteral("lbl_Zeitzone2_aendern_Sommerzeit_Ausgabe"), 2880);
    m_aendern_unterschied = ausgabe(m_aendern.rahmen, QStringLiteral("lbl_Zeitzone2_aendern_Unterschied_Ausgabe"), 3180);

    // Übernehmen sits left of Abbrechen, at 7320 - 2670 - 120 = 4530. OK takes Abbrechen's place
    // at 5865, since the two are never shown together.
    m_uebernehmen = Schaltflaeche(this, "cmd_Uebernehmen", breite - 2 * 1335 - 120, knopf_oben, 1215, 375);
    m_abbrechen = Schaltflaeche(this, "cmd_Abbrechen", breite - 1335 - 120, knopf_oben, 1215, 375);
    m_ok = Schaltflaeche(this, "cmd_OK", breite - 1335 - 120, knopf_oben, 1215, 375);

    // m_fuellt blocks the preview while the list is filled or highlighted from code. Those callers
    // run Vorschau_anzeigen themselves, once.
    connect(m_liste, &QListWidget::currentRowChanged, this, [this] {
        if (!m_fuellt)
            Vorschau_anzeigen();
    });
    // textEdited fires only for typing, not for setText, so showing a zone never rewrites its
    // designation.
    connect(m_tb_bezeichnung, &QLineEdit::textEdited, this, [this](const QString& text) {
        // In memory only: written with the next accept.
        if (m_uhr && !markierte_Zone().isEmpty())
            m_uhr->Auswahl().bezeichnungen.insert(markierte_Zone(), text);
    });
    connect(m_zone_aendern, &QPushButton::clicked, this, &Tool_Weltzeituhr_Zeitzone2::Fenster2_Anzeigen);
    connect(m_abbrechen, &QPushButton::clicked, this, &Tool_Weltzeituhr_Zeitzone2::Fenster1_Anzeigen);
    // The selection is saved before Weltzeituhr_starten, because that call reloads it from the
    // settings and would otherwise drop the new zone and the typed designations.
    connect(m_uebernehmen, &QPushButton::clicked, this, [this] {
        if (!m_uhr)
            return;
        // With no row highlighted, the previous zone stays chosen.
        if (!markierte_Zone().isEmpty())
            m_uhr->Auswahl().zone = markierte_Zone();
        Fenster1_Anzeigen();
        Zone2_anzeigen();
        m_uhr->Auswahl().speichern();
        m_uhr->Weltzeituhr_starten();
    });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        close();
        QApplication::restoreOverrideCursor();
    });

    // The position is stored in twips. When none is stored, -1000 is passed on to
    // Fenster_platzieren.
    const int x = Einstellung(abschnitt, QStringLiteral("X"), QStringLiteral("-1000")).toInt();
    const int y = Einstellung(abschnitt, QStringLiteral("Y"), QStringLiteral("-1000")).toInt();
    Fenster_platzieren(this, x, y);

    // Filling with m_fuellt set keeps each added row from running the preview.
    m_fuellt = true;
    m_liste->addItems(Zeitzonen_auflisten());
    m_fuellt = false;
    laden();
    Aktuelle_Zone_anzeigen();
    // Highlights the clock's zone. For an id that is not in the list, the first row is highlighted
    // instead.
    if (m_uhr)
        markieren(m_uhr->Auswahl().zone);
    Fenster1_Anzeigen();
    Zone2_anzeigen();
    Vorschau_anzeigen();
}

void Tool_Weltzeituhr_Zeitzone2::texte_setzen()
{
    setWindowTitle(text(QStringLiteral("Tool_Weltzeituhr_Zeitzone2.Caption")));
    m_ok->setText(text(QStringLiteral("cmd_OK.Caption")));
    m_zone_aendern->setText(text(QStringLiteral("cmd_Zone_Aendern.Caption")));
    m_uebernehmen->setText(text(QStringLiteral("cmd_Uebernehmen.Caption")));
    m_abbrechen->setText(text(QStringLiteral("cmd_Abbrechen.Caption")));
    m_aktuell.rahmen->setTitle(mit_rand(text(QStringLiteral("Frame_Aktuelle_Zone.Caption"))));
    m_zone2.rahmen->setTitle(mit_rand(text(QStringLiteral("Frame_Zone2.Caption"))));
    m_aendern.rahmen->setTitle(mit_rand(text(QStringLiteral("Frame_Zone2_aendern"))));
    for (QLabel* l : std::as_const(m_beschriftungen))
        l->setText(text(l->property(textschluessel).toString()));
    // Zone names follow the language; refresh once the window is filled.
    if (m_liste->count() > 0 && isVisible()) {
        Aktuelle_Zone_anzeigen();
        Zone2_anzeigen();
        Vorschau_anzeigen();
    }
}

void Tool_Weltzeituhr_Zeitzone2::beim_schliessen()
{
    Einstellung_setzen(abschnitt, QStringLiteral("X"), QString::number(twips(pos().x())));
    Einstellung_setzen(abschnitt, QStringLiteral("Y"), QString::number(twips(pos().y())));
}

QString Tool_Weltzeituhr_Zeitzone2::markierte_Zone() const
{
    const QListWidgetItem* eintrag = m_liste->currentItem();
    return eintrag ? eintrag->text() : QString();
}

void Tool_Weltzeituhr_Zeitzone2::markieren(const QString& id)
{
    // MatchFixedString compares the whole text without regard to case, so an id stored in other
    // case is still found. With no match, row 0 is highlighted.
    const auto treffer = m_liste->findItems(id, Qt::MatchFixedString);
    const int zeile = treffer.isEmpty() ? 0 : m_liste->row(treffer.first());
    m_fuellt = true;
    m_liste->setCurrentRow(zeile);
    m_fuellt = false;
    // On an empty list no row becomes current, so nothing is scrolled.
    if (m_liste->currentItem())
        m_liste->scrollToItem(m_liste->currentItem(), QAbstractItemView::PositionAtCenter);
}

void Tool_Weltzeituhr_Zeitzone2::rahmen_fuellen(const Zonenrahmen& r, const Zonendaten& z)
{
    // The frame is reused for every zone, so the underline left by the previous zone is removed
    // first.
    for (QLabel* l : {r.normal, r.sommer}) {
        QFont f = l->font();
        f.setUnderline(false);
        l->setFont(f);
    }
    if (!z.gueltig) {
        for (QLabel* l : {r.zone, r.normal, r.sommer})
            l->setText(QStringLiteral("---"));
        return;
    }
    r.zone->setText(z.Name_aktuell());
    // Underline the part in force, where the zone changes at all.
    QLabel* in_kraft = nullptr;
    // Only a part with a known start is underlined, so a zone without summer time gets no
    // underline at all.
    if (z.Sommerzeit_aktiv && z.Beginn_Sommerzeit.isValid())
        in_kraft = r.sommer;
    else if (!z.Sommerzeit_aktiv && z.Beginn_Normalzeit.isValid())
        in_kraft = r.normal;
    if (in_kraft) {
        QFont f = in_kraft->font();
        f.setUnderline(true);
        in_kraft->setFont(f);
    }
    QString normal = GMT_Text(z.Offset_Normalzeit, true);
    // The period is added only when normal time has a known start, so a zone that never changes
    // shows just its offset.
    if (z.Beginn_Normalzeit.isValid())
        normal += zeitraum(z.Beginn_Normalzeit, z.Ende_Normalzeit);
    r.normal->setText(normal);
    if (!z.Beginn_Sommerzeit.isValid())
        r.sommer->setText(QStringLiteral("---"));
    else
        r.sommer->setText(GMT_Text(z.Offset_Sommerzeit, true) + zeitraum(z.Beginn_Sommerzeit, z.Ende_Sommerzeit));
}

void Tool_Weltzeituhr_Zeitzone2::Aktuelle_Zone_anzeigen()
{
    // Slot 1 is the reference for every difference this window shows.
    Systemzone_erfassen(1);
    rahmen_fuellen(m_aktuell, Zonendaten_slot(1));
}

void Tool_Weltzeituhr_Zeitzone2::Zone2_anzeigen()
{
    // The world clock's zone, by its id, whatever the list highlights.
    const QString id = m_uhr ? m_uhr->Auswahl().zone : markierte_Zone();
    // The call with false fills slot 2, which is read back below and is the same slot
    // Weltzeituhr_anzeigen reads.
    Zeitzone_auswerten(id, false);
    const QString bezeichnung = m_uhr ? m_uhr->Auswahl().bezeichnung(id) : QString();
    m_bezeichnung->setText(bezeichnung.isEmpty() ? QStringLiteral("---") : bezeichnung);
    const Zonendaten& z1 = Zonendaten_slot(1);
    const Zonendaten& z2 = Zonendaten_slot(2);
    rahmen_fuellen(m_zone2, z2);
    // The difference is the chosen zone minus the system zone and needs both to be valid. Slot 1
    // comes from Aktuelle_Zone_anzeigen or from the clock's last evaluation.
    m_unterschied->setText(z1.gueltig && z2.gueltig ? Unterschied_Text(z2.Offset_aktuell() - z1.Offset_aktuell())
                                                    : QStringLiteral("---"));
}

void Tool_Weltzeituhr_Zeitzone2::Vorschau_anzeigen()
{
    // When the list has rows but none is current, the first is highlighted, so the preview is
    // never empty while entries exist.
    if (!m_liste->currentItem() && m_liste->count() > 0)
        markieren(m_liste->item(0)->text());
    const QString id = markierte_Zone();
    // The call with true fills slot 3, leaving slot 2 and the overview unchanged while the user
    // browses.
    Zeitzone_auswerten(id, true);
    // Shows the in-memory designation, including one typed but not yet saved.
    m_tb_bezeichnung->setText(m_uhr ? m_uhr->Auswahl().bezeichnung(id) : QString());
    const Zonendaten& z1 = Zonendaten_slot(1);
    const Zonendaten& z3 = Zonendaten_slot(3);
    rahmen_fuellen(m_aendern, z3);
    m_aendern_unterschied->setText(z1.gueltig && z3.gueltig
                                       ? Unterschied_Text(z3.Offset_aktuell() - z1.Offset_aktuell())
                                       : QStringLiteral("---"));
}

void Tool_Weltzeituhr_Zeitzone2::Fenster1_Anzeigen()
{
    // Frames keep their y and move only horizontally. Moving a frame to draussen puts it past the
    // window's right edge.
    m_aktuell.rahmen->move(px(links), m_aktuell.rahmen->y());
    m_zone2.rahmen->move(px(links), m_zone2.rahmen->y());
    m_aendern.rahmen->move(px(draussen), m_aendern.rahmen->y());
    // The Enter and Escape handlers tell the pages apart by whether OK is hidden.
    m_ok->show();
    m_abbrechen->hide();
    m_uebernehmen->hide();
}

void Tool_Weltzeituhr_Zeitzone2::Fenster2_Anzeigen()
{
    m_aktuell.rahmen->move(px(draussen), m_aktuell.rahmen->y());
    m_zone2.rahmen->move(px(draussen), m_zone2.rahmen->y());
    m_aendern.rahmen->move(px(links), m_aendern.rahmen->y());
    m_ok->hide();
    m_abbrechen->show();
    m_uebernehmen->show();
    // Each opening of the choosing page starts from the clock's zone, not from where browsing last
    // stopped.
    if (m_uhr)
        markieren(m_uhr->Auswahl().zone);
    Vorschau_anzeigen();
}

} // namespace plmk
