/*
 * A window with three stacked month blocks, each made of a title, weekday headers, 42 day cells
 * and six week numbers, plus a side panel with paging buttons, first-weekday and position lists,
 * four size options and a day filter. Its settings live in m_e; they are loaded in the constructor
 * and saved in beim_schliessen. Most actions change m_e, then call AktuellenMonatAnzeigeDefinieren
 * to fill m_monate and KalenderAnzeigen to colour, fill, mark and filter. Layout_anwenden places
 * everything in twips from the Groesse table of the chosen size. The panel appears by widening the
 * window, which moves if it would run off the screen and moves back on collapse. A one-minute
 * timer and window activation both check for a new day.
 */
#include "Tool_Kalender_3MK.h"
#include "Tool_Kalender_3MK_Filter.h"

#include "datum_logik.h"

#include "Fensterfuehrung.h"
#include "Mod_Platz.h"
#include "Mod_Steuerelemente.h"
#include "Mod_Host.h"
#include "Mod_Schrift.h"
#include "Mod_Gebietsschema.h"
#include "uhr.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace plmk {

using namespace dreimonat;

namespace {

const QString abschnitt = QStringLiteral("Tool_Kalender_3MK");

// The client area lacks the frame (two borders) and the title bar of the
// window sizes in the table.
constexpr int rahmen = 60;
// For example, a table height of 5000 twips gives a fixed client height of 5000 - 60 - 345 = 4595.
constexpr int titelleiste = 345;

QDate heute()
{
    return plattform::Programm_Uhr().jetzt().date();
}

void vordergrund(QWidget* w, const QColor& farbe)
{
    // Only the text colour is set, so the widget's background stays as it was.
    QPalette p = w->palette();
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(gruppe, QPalette::WindowText, farbe);
    w->setPalette(p);
}

QWidget* linie(QWidget* eltern, const QString& name)
{
    auto* l = new QWidget(eltern);
    l->setObjectName(name);
    // Lines are opaque widgets whose foreground and background are both colour 3.
    farben(l, Farbe(3).vorder, Farbe(3).vorder, true);
    return l;
}

// A fitting line: a long weekday or caption of a language shrinks rather
// than running over its cell.
QLabel* label(QWidget* eltern, const QString& name, Qt::Alignment ausrichtung = Qt::AlignCenter)
{
    auto* l = new Passzeile(eltern);
    l->setObjectName(name);
    l->setAlignment(ausrichtung);
    return l;
}

// The locale's first weekday, 1 = Sunday ... 7 = Saturday.
int locale_erster_wochentag()
{
    const int iso = Gebietsschema_aktuell().woche.erster_wochentag; // 1 = Monday
    // This turns ISO numbering (Monday 1 ... Sunday 7) into Sunday-first numbering: Monday 1 gives
    // 2, and Sunday 7 gives 7 % 7 + 1 = 1.
    return iso % 7 + 1;
}

} // namespace

void dreimonat::farben(QWidget* w, const QColor& vorder, const QColor& hinter, bool deckend)
{
    QPalette p = w->palette();
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(gruppe, QPalette::WindowText, vorder);
        p.setColor(gruppe, QPalette::Text, vorder);
        p.setColor(gruppe, QPalette::ButtonText, vorder);
        p.setColor(gruppe, QPalette::Window, hinter);
        p.setColor(gruppe, QPalette::Button, hinter);
        p.setColor(gruppe, QPalette::Base, hinter);
    }
    w->setPalette(p);
    // With deckend false, the widget paints no background of its own and its parent shows through.
    w->setAutoFillBackground(deckend);
}

QString dreimonat::tagesname(int wochentag)
{
    // A number outside 1..7 gives an empty string through QList::value.
    return Gebietsschema_aktuell().formate.tage.value(wochentag - 1);
}

void Kalender_3MK_Titel::mousePressEvent(QMouseEvent* ereignis)
{
    // A pressed title gets a box frame and a font 3 points smaller; the release handler undoes
    // both.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setFont(Tahoma(schriftgroesse - 3, true));
    ereignis->accept();
}

void Kalender_3MK_Titel::mouseReleaseEvent(QMouseEvent* ereignis)
{
    setFrameStyle(QFrame::NoFrame);
    setFont(Tahoma(schriftgroesse, true));
    // A left click pages forward one month and a right click pages back. Any other button only
    // restores the look.
    if (ereignis->button() == Qt::LeftButton)
        emit blaettern(1);
    else if (ereignis->button() == Qt::RightButton)
        emit blaettern(-1);
}

constexpr int knopfhoehe = 375;
// Each row holds the member to fill, the object name, the months to page (0 means today), the x
// offset from the panel's left edge, the y position and the width. For example, cmdJahrPlus sits
// at panel_links + 870, y 885, and pages 12 months.
const Tool_Kalender_3MK::Knopfzeile Tool_Kalender_3MK::knopftabelle[5] = {
    {&Tool_Kalender_3MK::m_monat_minus, "cmdMonatMinus", -1, 0, 450, 840},
    {&Tool_Kalender_3MK::m_monat_plus, "cmdMonatPlus", 1, 0, 885, 840},
    {&Tool_Kalender_3MK::m_jahr_minus, "cmdJahrMinus", -12, 870, 450, 840},
    {&Tool_Kalender_3MK::m_jahr_plus, "cmdJahrPlus", 12, 870, 885, 840},
    {&Tool_Kalender_3MK::m_monat_aktuell, "cmdMonatAktuell", 0, 0, 1320, 1710},
};
// Each row holds a label member and name, a list member and name, and the label's y position. The
// list goes liste_unter_zeile below the label.
const Tool_Kalender_3MK::Auswahlzeile Tool_Kalender_3MK::auswahltabelle[2] = {
    {&Tool_Kalender_3MK::m_lbl_erster, "lblErsterWochentag", &Tool_Kalender_3MK::m_combo_erster,
     "ComboErsterWochentag", 1860},
    {&Tool_Kalender_3MK::m_lbl_aktuell, "lblAktuellerMonat", &Tool_Kalender_3MK::m_combo_aktuell,
     "ComboAktuellerMonat", 2610},
};
// A panel label's size, and a list's size and distance below its label.
constexpr int zeile_breite = 1900, zeile_hoehe = 255;
constexpr int liste_breite = 1710, liste_hoehe = 330, liste_unter_zeile = 255;

Tool_Kalender_3MK::Tool_Kalender_3MK()
    : Fenster(QStringLiteral("Tool_Kalender_3MK"), Textziel::Modul, nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    // The window is destroyed when it closes, so every QPointer to it becomes null afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    farben(this, Farbe(1).vorder, Farbe(1).hinter, true);
    m_letztes_datum = heute();
    m_e = Einstellungen_laden();
    // A stored 8 means "follow the locale", which is resolved here to 1 = Sunday ... 7 = Saturday.
    if (m_e.erster_wochentag == 8)
        m_e.erster_wochentag = locale_erster_wochentag();

    monate_anlegen();
    leiste_anlegen();
    leiste_faerben();

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer_3MK"));
    m_timer->setInterval(60000);
    connect(m_timer, &QTimer::timeout, this, &Tool_Kalender_3MK::Datum_pruefen);

    // The layout needs all widgets, so it comes after the three builders; the selected month is
    // taken only after that.
    Layout_anwenden();
    AktuellenMonatZuweisen();
    Nebenfenster_einrichten(this); // Escape and Enter close it
    laden(); // texts fill the lists
    // The indices are set after laden has filled the lists. The activated handlers are connected
    // only afterwards.
    auswahl_einstellen();

    // The saved position is used only for a normal window state.
    if (m_e.fensterzustand == 0)
        Fenster_platzieren(this, m_e.x, m_e.y);
    AktuellenMonatAnzeigeDefinieren();
    KalenderAnzeigen();
    if (m_e.erweiterung)
        ErweiterungsFensterEinblenden();
    else
        tbar_setzen();
}

void Tool_Kalender_3MK::monate_anlegen()
{
    const QString buchstabe[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    // Backgrounds first: everything else lies on them.
    for (int b = 0; b < 3; ++b)
        m_bloecke[size_t(b)].hintergrund = label(this, QStringLiteral("lblMonat%1Hintergrund").arg(buchstabe[b]));
    for (int b = 0; b < 3; ++b) {
        Block& k = m_bloecke[size_t(b)];
        // basis numbers the object names per block: days 101..142 for A and 201..242 for B. The
        // week numbers use basis + r * 7 + 1, so A gets 101, 108, ... 136.
        const int basis = (b + 1) * 100;
        k.titel = new Kalender_3MK_Titel(this);
        k.titel->setObjectName(QStringLiteral("lblMonat%1").arg(buchstabe[b]));
        k.titel->setAlignment(Qt::AlignCenter);
        connect(k.titel, &Kalender_3MK_Titel::blaettern, this, &Tool_Kalender_3MK::navigieren);
        k.wochenkopf = label(this, QStringLiteral("lblMonat%1WocheÜberschrift").arg(buchstabe[b]));
        k.wochenlinie = linie(this, QStringLiteral("LineMonat%1Woche").arg(buchstabe[b]));
        for (int i = 0; i < 7; ++i)
            k.kopf[size_t(i)] = label(this, QStringLiteral("lblMonatWochtag(%1)").arg(basis + i + 1));
        for (int i = 0; i < 42; ++i)
            k.tage[size_t(i)] = label(this, QStringLiteral("lblTag(%1)").arg(basis + i + 1));
        for (int r = 0; r < 6; ++r)
            k.wochen[size_t(r)] = label(this, QStringLiteral("lblMonatWoche(%1)").arg(basis + r * 7 + 1));
    }
    m_trenner[0] = linie(this, QStringLiteral("LineMonatTrennerA"));
    m_trenner[1] = linie(this, QStringLiteral("LineMonatTrennerAB"));
    m_trenner[2] = linie(this, QStringLiteral("LineMonatTrennerBC"));
    m_linie_rechts = linie(this, QStringLiteral("LineRechts"));
    // The marker is a boxed label copied over today's cell by AktuellenTagMarkieren.
    m_marker = label(this, QStringLiteral("lblTagMarker"));
    m_marker->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_heute_oben = linie(this, QStringLiteral("LineAktuellerTagOben"));
    m_heute_unten = linie(this, QStringLiteral("LineAktuellerTagUnten"));
}

QPushButton* Tool_Kalender_3MK::knopf(const char* name)
{
    auto* k = new QPushButton(this);
    k->setObjectName(QLatin1String(name));
    k->setFont(Tahoma(8.25));
    return k;
}

void Tool_Kalender_3MK::leiste_anlegen()
{
    // Made in the order of the keyboard focus.
    for (const Knopfzeile& z : knopftabelle) {
        QPushButton* k = knopf(z.name);
        const int monate = z.monate;
        connect(k, &QPushButton::clicked, this, [this, monate] {
            // Only cmdMonatAktuell has 0 months; it jumps to today instead of paging.
            if (monate == 0)
                auf_heute();
            else
                navigieren(monate);
        });
        // The new button is stored through the row's member pointer, so the table alone decides
        // which field receives it.
        this->*z.knopf = k;
    }
    const Qt::Alignment links = Qt::AlignLeft | Qt::AlignVCenter;
    for (const Auswahlzeile& z : auswahltabelle) {
        this->*z.zeile = label(this, QLatin1String(z.zeilenname), links);
        auto* liste = new QComboBox(this);
        liste->setObjectName(QLatin1String(z.listenname));
        this->*z.liste = liste;
    }
    m_lbl_groesse = label(this, QStringLiteral("lblAnzeigeGroeße"), links);
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QString::number(i + 1), this);
        o->setObjectName(QStringLiteral("OptionAnzeigeGroesse(%1)").arg(i + 1));
        o->setFont(Tahoma(8.25));
        // A new size changes the layout, so the window is refitted, the panel reopened at its new
        // width, and the filter applied again.
        connect(o, &QRadioButton::clicked, this, [this, i] {
            m_e.anzeigegroesse = i + 1;
            Layout_anwenden();
            ErweiterungsFensterEinblenden();
            TageFiltern();
        });
        m_optionen[size_t(i)] = o;
    }
    m_lbl_filter = label(this, QStringLiteral("lblAnzeigeFilter"), links);
    m_check_filter = new QCheckBox(this);
    m_check_filter->setObjectName(QStringLiteral("CheckAnzeigeFilter"));
    // Switching the filter recomputes the months and redraws the whole calendar.
    connect(m_check_filter, &QCheckBox::clicked, this, [this](bool an) {
        m_e.filter_aktiv = an;
        AktuellenMonatAnzeigeDefinieren();
        KalenderAnzeigen();
    });
    m_filter_edit = knopf("cmdFilterEdit");
    connect(m_filter_edit, &QPushButton::clicked, this, &Tool_Kalender_3MK::filter_oeffnen);
    m_homepage = label(this, QStringLiteral("lblHomepage"), links);
    m_homepage->setText(QStringLiteral("pellmark toolbox"));
    m_tbar = knopf("cmdTBar");
    connect(m_tbar, &QPushButton::clicked, this, [this] {
        if (m_offen)
            ErweiterungsFensterAusblenden();
        else
            ErweiterungsFensterEinblenden();
    });
    m_tbar->setFont(Tahoma(7, true));
}

void Tool_Kalender_3MK::filter_oeffnen()
{
    // The filter window is made once and reused; it is only moved and shown again.
    if (!m_filter)
        m_filter = new Tool_Kalender_3MK_Filter(this);
    // The button and window positions go to Filterfenster_platz in twips, and the result is turned
    // back into pixels.
    const QPoint knopf_t(twips(m_filter_edit->x()), twips(m_filter_edit->y()));
    const QPoint fenster_t(twips(geometry().x()), twips(geometry().y()));
    const QPoint p = Filterfenster_platz(knopf_t, fenster_t, twips(m_filter->frameGeometry().width()));
    m_filter->move(px(p.x()), px(p.y()));
    m_filter->show();
    m_filter->raise();
    m_filter->activateWindow();
}

void Tool_Kalender_3MK::leiste_faerben()
{
    for (QWidget* w : {static_cast<QWidget*>(m_lbl_erster), static_cast<QWidget*>(m_lbl_aktuell),
                       static_cast<QWidget*>(m_lbl_groesse), static_cast<QWidget*>(m_lbl_filter),
                       static_cast<QWidget*>(m_homepage)}) {
        w->setFont(Tahoma(8.25));
        farben(w, Farbe(1).vorder, Farbe(1).hinter, false);
    }
    for (QWidget* w : {static_cast<QWidget*>(m_monat_minus), static_cast<QWidget*>(m_monat_plus),
                       static_cast<QWidget*>(m_jahr_minus), static_cast<QWidget*>(m_jahr_plus),
                       static_cast<QWidget*>(m_monat_aktuell), static_cast<QWidget*>(m_combo_erster),
                       static_cast<QWidget*>(m_combo_aktuell), static_cast<QWidget*>(m_check_filter),
                       static_cast<QWidget*>(m_filter_edit), static_cast<QWidget*>(m_optionen[0]),
                       static_cast<QWidget*>(m_optionen[1]), static_cast<QWidget*>(m_optionen[2]),
                       static_cast<QWidget*>(m_optionen[3])}) {
        farben(w, Farbe(1).vorder, Farbe(1).hinter, false);
        w->setFont(Tahoma(8.25));
    }
    // This overrides the 8.25 point font the loop above just gave the check box.
    m_check_filter->setFont(Tahoma(7.5));
}

void Tool_Kalender_3MK::auswahl_einstellen()
{
    {
        // Signals are blocked while the saved values are put into the lists.
        const QSignalBlocker s1(m_combo_erster), s2(m_combo_aktuell);
        // The list shows Monday first, so 2 (Monday) gives 7 % 7 = 0 and 1 (Sunday) gives 6.
        m_combo_erster->setCurrentIndex((m_e.erster_wochentag + 5) % 7);
        m_combo_aktuell->setCurrentIndex(m_e.position);
    }
    // anzeigegroesse runs 1..4 and indexes the four size options.
    m_optionen[size_t(m_e.anzeigegroesse - 1)]->setChecked(true);
    connect(m_combo_erster, &QComboBox::activated, this, [this](int i) {
        // This is the inverse of the index set above: index 0 gives 2 (Monday) and index 6 gives 1
        // (Sunday).
        m_e.erster_wochentag = (i + 1) % 7 + 1; // Monday .. Saturday 2..7, Sunday 1
        KalenderAnzeigen();
    });
    // A new position reloads the saved reference month before recomputing the three months.
    connect(m_combo_aktuell, &QComboBox::activated, this, [this](int i) {
        m_e.position = i;
        AktuellenMonatZuweisen();
        AktuellenMonatAnzeigeDefinieren();
        KalenderAnzeigen();
    });
}

Tool_Kalender_3MK::~Tool_Kalender_3MK()
{
    // The filter window goes with this one; it is null here if it was never opened.
    delete m_filter.data();
}

void Tool_Kalender_3MK::zeigen()
{
    // A visible window is only brought to the front. Otherwise the saved state picks minimised,
    // maximised or normal.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    if (m_e.fensterzustand == 1)
        showMinimized();
    else if (m_e.fensterzustand == 2)
        showMaximized();
    else
        show();
}

void Tool_Kalender_3MK::texte_setzen()
{
    setWindowTitle(text("Tool_Kalender_3MK.Caption"));
    m_monat_minus->setText(text("cmdMonatMinus.Caption"));
    m_monat_plus->setText(text("cmdMonatPlus.Caption"));
    m_jahr_minus->setText(text("cmdJahrMinus.Caption"));
    m_jahr_plus->setText(text("cmdJahrPlus.Caption"));
    m_monat_aktuell->setText(text("cmdMonatAktuell.Caption"));
    // The panel has no room to widen them.
    for (QPushButton* k : {m_monat_minus, m_monat_plus, m_jahr_minus, m_jahr_plus, m_monat_aktuell})
        Knopftext_einpassen(k, 8.25);
    m_filter_edit->setText(text("cmdFilterEdit.Caption"));
    m_filter_edit->setToolTip(text("cmdFilterEdit.ToolTipText"));
    m_lbl_erster->setText(text("lblErsterWochentag"));
    m_lbl_aktuell->setText(text("lblAktuellerMonat"));
    m_lbl_groesse->setText(text("lblAnzeigeGroeße"));
    m_lbl_filter->setText(text("lblAnzeigeFilter"));
    m_check_filter->setText(text("CheckAnzeigeFilter"));
    const QString woche = text("lblMonatAWocheÜberschrift");
    for (Block& b : m_bloecke)
        b.wochenkopf->setText(woche);

    // The lists are rebuilt on every text change and keep their index. An index of -1, as on the
    // first fill, falls back to m_e.
    const QSignalBlocker s1(m_combo_erster), s2(m_combo_aktuell);
    const int erster = m_combo_erster->currentIndex();
    m_combo_erster->clear();
    for (int i = 0; i < 7; ++i)
        m_combo_erster->addItem(tagesname((i + 1) % 7 + 1)); // Monday first
    m_combo_erster->setCurrentIndex(erster < 0 ? (m_e.erster_wochentag + 5) % 7 : erster);
    const int position = m_combo_aktuell->currentIndex();
    m_combo_aktuell->clear();
    m_combo_aktuell->addItems({text("ComboAktuellerMonat Oben"), text("ComboAktuellerMonat Mitte"),
                               text("ComboAktuellerMonat Unten")});
    m_combo_aktuell->setCurrentIndex(position < 0 ? m_e.position : position);
}

void Tool_Kalender_3MK::Layout_anwenden()
{
    // The wait cursor stays for the whole relayout and is restored at the end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Groesse& g = Groesse_zu(m_e.anzeigegroesse);
    // The window has a fixed size: the collapsed width minus the frame, and the height minus the
    // frame and title bar.
    setFixedSize(px(g.breite_zu - rahmen), px(g.hoehe - rahmen - titelleiste));

    const int pl = g.panel_links;
    for (const Knopfzeile& z : knopftabelle)
        (this->*z.knopf)->setGeometry(px(pl + z.x, z.y, z.breite, knopfhoehe));
    for (const Auswahlzeile& z : auswahltabelle) {
        (this->*z.zeile)->setGeometry(px(pl, z.y, zeile_breite, zeile_hoehe));
        (this->*z.liste)->setGeometry(px(pl, z.y + liste_unter_zeile, liste_breite, liste_hoehe));
    }
    m_lbl_groesse->setGeometry(px(pl, 3360, zeile_breite, zeile_hoehe));
    for (int i = 0; i < 4; ++i)
        m_optionen[size_t(i)]->setGeometry(px(pl + i * 450, 3615, 450, 285));
    m_lbl_filter->setGeometry(px(pl, 4065, zeile_breite, zeile_hoehe));
    m_check_filter->setGeometry(px(pl, 4335, 1500, 285));
    m_filter_edit->setGeometry(px(pl + 1500, 4320, 300, 315));
    m_homepage->setGeometry(px(pl, g.homepage_oben, zeile_breite, zeile_hoehe));

    for (int b = 0; b < 3; ++b) {
        const int oben = g.blockoben[size_t(b)];
        m_trenner[size_t(b)]->setGeometry(px(0, oben, g.monatsbreite, 15));
        Block& k = m_bloecke[size_t(b)];
        k.hintergrund->setGeometry(px(0, oben, g.monatsbreite, g.blockhoehe[size_t(b)]));
        k.titel->setGeometry(px(0, oben + 15, g.monatsbreite, g.titelhoehe));
        k.titel->schriftgroesse = g.schrift_titel;
        k.titel->setFont(Tahoma(g.schrift_titel, true));
        const int kopf = oben + g.kopf_versatz;
        k.wochenkopf->setGeometry(px(0, kopf, g.breite_spalte7, g.kopfhoehe));
        k.wochenkopf->setFont(Tahoma(g.schrift_wochenkopf));
        k.wochenlinie->setGeometry(px(g.wochenlinie_links, kopf, 15, g.wochenlinie_hoehe));
        for (int s = 0; s < 7; ++s) {
            const int breite = s < 6 ? g.zellenbreite : g.breite_spalte7;
            k.kopf[size_t(s)]->setGeometry(px(g.spalte[size_t(s)], kopf, breite, g.kopfhoehe));
            k.kopf[size_t(s)]->setFont(Tahoma(g.schrift_wochentag));
            for (int r = 0; r < 6; ++r) {
                QLabel* tag = k.tage[size_t(r * 7 + s)];
                tag->setGeometry(px(g.spalte[size_t(s)], Zeile_oben(g, b, r + 1), breite, g.zellenhoehe));
                tag->setFont(Tahoma(g.schrift_tag));
            }
        }
        for (int r = 0; r < 6; ++r) {
            k.wochen[size_t(r)]->setGeometry(px(0, Wochenzelle_oben(g, b, r + 1), g.breite_spalte7, g.zellenhoehe));
            k.wochen[size_t(r)]->setFont(Tahoma(g.schrift_woche));
        }
    }
    m_linie_rechts->setGeometry(px(g.rand_rechts, 0, 15, g.hoehe));
    m_heute_oben->resize(px(g.monatsbreite), 1);
    m_heute_unten->resize(px(g.monatsbreite), 1);
    // m_heute_position is (block + 1) * 100 + cell. For example, 214 marks cell 14 of block index
    // 1 at the new geometry.
    if (m_heute_position > 0)
        AktuellenTagMarkieren(m_heute_position / 100 - 1, m_heute_position % 100);
    if (m_offen) {
        // Clearing m_offen makes Einblenden check again whether the wider window fits the screen.
        m_offen = false;
        ErweiterungsFensterEinblenden();
    } else {
        tbar_setzen();
    }
    QApplication::restoreOverrideCursor();
}

void Tool_Kalender_3MK::ErweiterungsFensterEinblenden()
{
    const Groesse& g = Groesse_zu(m_e.anzeigegroesse);
    const QRect vorher = frameGeometry();
    setFixedWidth(px(g.breite_offen - rahmen));
    if (!m_offen) {
        // The fallback is the primary screen, and after that a fixed 1024x768 area.
        QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen();
        const QRect s = schirm ? schirm->geometry() : QRect(0, 0, 1024, 768);
        const QRect neu_t(twips(vorher.x()), twips(vorher.y()), twips(frameGeometry().width()),
                          twips(frameGeometry().height()));
        const Ausklappen a = Ausklappen_berechnen(neu_t, twips(frameGeometry().width()),
                                                  QRect(twips(s.x()), twips(s.y()), twips(s.width()), twips(s.height())));
        if (a.verschoben) {
            // The earlier position is kept only when the window had to move, so collapsing can put
            // it back.
            m_vor_ausklappen = vorher.topLeft();
            m_verschoben = true;
            move(px(a.platz.x()), px(a.platz.y()));
        }
    }
    m_offen = true;
    tbar_setzen();
}

void Tool_Kalender_3MK::ErweiterungsFensterAusblenden()
{
    const Groesse& g = Groesse_zu(m_e.anzeigegroesse);
    setFixedWidth(px(g.breite_zu - rahmen));
    if (m_verschoben) {
        move(m_vor_ausklappen);
        m_verschoben = false;
    }
    m_offen = false;
    tbar_setzen();
}

void Tool_Kalender_3MK::tbar_setzen()
{
    const Groesse& g = Groesse_zu(m_e.anzeigegroesse);
    if (m_offen) {
        m_tbar->setText(QStringLiteral("&<<"));
        farben(m_tbar, Farbe(1).vorder, Farbe(1).hinter, false);
        m_tbar->setGeometry(px(g.breite_offen - 735, 100, 420, 255));
    } else {
        m_tbar->setText(QStringLiteral("&>>"));
        // When collapsed, the button takes block A's colours: element 2 if today lies in A,
        // otherwise 3, matching block_faerben.
        const int block_a = m_heute_position / 100 == 1 ? 2 : 3;
        farben(m_tbar, Farbe(block_a).vorder, Farbe(block_a).hinter, false);
        m_tbar->setGeometry(px(g.breite_zu - 530, 50, 420, 255));
    }
    m_tbar->raise();
}

void Tool_Kalender_3MK::AktuellenMonatZuweisen()
{
    // The reference month comes from the saved settings, not from m_e. A negative year means none
    // was saved, and today is used.
    const Einstellungen gespeichert = Einstellungen_laden();
    if (gespeichert.jahr < 0) {
        const QDate h = heute();
        m_e.jahr = h.year();
        m_e.monat = h.month();
        m_e.tag = h.day();
    } else {
        m_e.jahr = gespeichert.jahr;
        m_e.monat = gespeichert.monat;
        m_e.tag = gespeichert.tag;
    }
}

void Tool_Kalender_3MK::AktuellenMonatAnzeigeDefinieren()
{
    // If Monate_ABC has no result, m_monate keeps its previous three months.
    if (const auto monate = Monate_ABC(Datum_aus_Teilen(1, m_e.monat, m_e.jahr), m_e.position))
        m_monate = *monate;
}

void Tool_Kalender_3MK::KalenderAnzeigen()
{
    // A negative x or y is clamped to 0, so the window cannot start left of or above the origin.
    if (x() < 0 || y() < 0)
        move(std::max(x(), 0), std::max(y(), 0));
    // All blocks are reset to colour 3; MonatAnzeigen then gives colour 2 to whichever block holds
    // today.
    for (int b = 0; b < 3; ++b)
        block_faerben(b, 3);
    const QDate h = heute();
    m_monat_aktuell->setEnabled(m_e.jahr != h.year() || m_e.monat != h.month());
    m_marker->hide();
    m_heute_oben->hide();
    m_heute_unten->hide();
    // The position is cleared before the fill and is set again only if some cell is today.
    m_heute_position = 0;
    for (int b = 0; b < 3; ++b)
        MonatAnzeigen(b, m_monate[size_t(b)]);
    WochentageAnzeigen();
    // Day numbers in their weekday's colour, the marker in today's.
    for (Block& k : m_bloecke) {
        for (int s = 1; s <= 7; ++s) {
            const QColor farbe = Farbe(Tageselement(Wochentag_der_Spalte(s, m_e.erster_wochentag))).vorder;
            // Cell r * 7 + s - 1 is row r, column s, and each column takes the colour of its
            // weekday.
            for (int r = 0; r < 6; ++r)
                vordergrund(k.tage[size_t(r * 7 + s - 1)], farbe);
        }
    }
    if (m_heute_position > 0)
        AktuellenTagMarkieren(m_heute_position / 100 - 1, m_heute_position % 100);
    TageFiltern();
    tbar_setzen();
}

void Tool_Kalender_3MK::MonatAnzeigen(int block, const QDate& erster)
{
    Block& k = m_bloecke[size_t(block)];
    k.titel->setText(datum::Monat_Jahr(erster, false));
    // An invalid first leaves s at 1 and n at 0, so every cell is cleared.
    const int s = erster.isValid() ? Startzelle(erster, m_e.erster_wochentag) : 1;
    const int n = erster.isValid() ? erster.daysInMonth() : 0;
    const QDate h = heute();
    for (int zelle = 1; zelle <= 42; ++zelle) {
        QLabel* l = k.tage[size_t(zelle - 1)];
        // For example, a 31-day month whose first falls in column 3 fills cells 3 to 33 and clears
        // the rest.
        if (zelle < s || zelle >= s + n) {
            l->clear();
            continue;
        }
        const QDate d = erster.addDays(zelle - s);
        l->setText(QString::number(d.day()));
        if (d == h) {
            // If today is found, its block is recoloured and its position recorded for the marker.
            m_heute_position = (block + 1) * 100 + zelle;
            block_faerben(block, 2);
        }
    }
    const auto wochen = Wochenspalte(erster, m_e.erster_wochentag, Gebietsschema_aktuell().woche.mindesttage);
    // A week number of 0 marks a row with no number and is shown as empty.
    for (int r = 0; r < 6; ++r)
        k.wochen[size_t(r)]->setText(wochen[size_t(r)] ? QString::number(wochen[size_t(r)]) : QString());
}

void Tool_Kalender_3MK::WochentageAnzeigen()
{
    for (Block& k : m_bloecke) {
        for (int s = 1; s <= 7; ++s)
            k.kopf[size_t(s - 1)]->setText(tagesname(Wochentag_der_Spalte(s, m_e.erster_wochentag)));
    }
}

bool Tool_Kalender_3MK::heute_sichtbar() const
{
    // While the filter is on, today is marked only if the filter asks for it.
    return !m_e.filter_aktiv || m_e.filter_heute;
}

void Tool_Kalender_3MK::TageFiltern()
{
    m_check_filter->setChecked(m_e.filter_aktiv);
    for (Block& k : m_bloecke) {
        for (int s = 1; s <= 7; ++s) {
            const int wt = Wochentag_der_Spalte(s, m_e.erster_wochentag); // 1 = Sunday
            // filter_tage is Monday first: wt 2 (Monday) gives index 0 and wt 1 (Sunday) gives 6,
            // matching the order of the first-weekday list.
            const bool zeigen = !m_e.filter_aktiv || m_e.filter_tage[size_t((wt + 5) % 7)];
            for (int r = 0; r < 6; ++r)
                k.tage[size_t(r * 7 + s - 1)]->setVisible(zeigen);
        }
    }
    // The marker and both lines show only when today is on screen and allowed by the filter.
    const bool markieren = m_heute_position > 0 && heute_sichtbar();
    m_marker->setVisible(markieren);
    m_heute_oben->setVisible(markieren);
    m_heute_unten->setVisible(markieren);
}

void Tool_Kalender_3MK::AktuellenTagMarkieren(int block, int zelle)
{
    if (!heute_sichtbar())
        return;
    const Groesse& g = Groesse_zu(m_e.anzeigegroesse);
    QLabel* tag = m_bloecke[size_t(block)].tage[size_t(zelle - 1)];
    // The marker copies the day's text colour and uses colour 4's background, then takes over the
    // cell's place, font and text.
    farben(m_marker, tag->palette().color(QPalette::WindowText), Farbe(4).hinter, true);
    m_marker->setGeometry(tag->geometry());
    m_marker->setFont(tag->font());
    m_marker->setText(tag->text());
    m_marker->show();
    m_marker->raise();
    // The lines are placed in twips from the cell's top, using the offsets in the size table.
    const int oben = twips(tag->y());
    m_heute_oben->move(0, px(oben + g.heute_oben));
    m_heute_unten->move(0, px(oben + g.zellenhoehe - g.heute_unten));
    m_heute_oben->show();
    m_heute_unten->show();
    m_heute_oben->raise();
    m_heute_unten->raise();
}

void Tool_Kalender_3MK::block_faerben(int block, int element)
{
    const Farbelement f = Farbe(element);
    Block& k = m_bloecke[size_t(block)];
    farben(k.hintergrund, f.vorder, f.hinter, true);
    vordergrund(k.titel, f.vorder);
    vordergrund(k.wochenkopf, f.vorder);
    for (QLabel* l : k.kopf)
        vordergrund(l, f.vorder);
    for (QLabel* l : k.wochen)
        vordergrund(l, f.vorder);
    // The separators are recoloured on every call, so they stay colour 3 whichever block changed.
    for (QWidget* t : m_trenner)
        farben(t, Farbe(3).vorder, Farbe(3).vorder, true);
}

void Tool_Kalender_3MK::navigieren(int monate)
{
    const QDate neu = datum::Monat_verschieben(Datum_aus_Teilen(1, m_e.monat, m_e.jahr), monate);
    m_e.jahr = neu.year();
    m_e.monat = neu.month();
    // The day is clamped to the new month: 31 January paged forward by one gives 28 or 29
    // February.
    m_e.tag = std::min(m_e.tag, neu.daysInMonth());
    AktuellenMonatAnzeigeDefinieren();
    KalenderAnzeigen();
}

void Tool_Kalender_3MK::auf_heute()
{
    const QDate h = heute();
    m_e.jahr = h.year();
    m_e.monat = h.month();
    m_e.tag = h.day();
    AktuellenMonatAnzeigeDefinieren();
    KalenderAnzeigen();
}

void Tool_Kalender_3MK::Datum_pruefen()
{
    const QDate h = heute();
    // Nothing is redrawn while the date has not changed since the last check.
    if (h == m_letztes_datum)
        return;
    // A new month since the last look (also after a suspend or a time the
    // timer was off) brings the reference month along.
    const bool neuer_monat = h.year() != m_letztes_datum.year() || h.month() != m_letztes_datum.month();
    m_letztes_datum = h;
    if (neuer_monat) {
        m_e.jahr = h.year();
        m_e.monat = h.month();
        m_e.tag = h.day();
        AktuellenMonatAnzeigeDefinieren();
    }
    KalenderAnzeigen();
}

void Tool_Kalender_3MK::Filter_uebernehmen(bool heute_markieren, const std::array<bool, 7>& tage)
{
    m_e.filter_heute = heute_markieren;
    m_e.filter_tage = tage;
    AktuellenMonatAnzeigeDefinieren();
    KalenderAnzeigen();
}

bool Tool_Kalender_3MK::event(QEvent* ereignis)
{
    // Activating the window also checks the date, so a window left inactive catches up at once.
    if (ereignis->type() == QEvent::WindowActivate)
        Datum_pruefen();
    return Fenster::event(ereignis);
}

void Tool_Kalender_3MK::beim_schliessen()
{
    if (m_filter)
        m_filter->close();
    // Listeners hear of the close before the state is stored. The state is 1 for minimised, 2 for
    // maximised and 0 for normal, and the position is kept only for 0.
    emit geschlossen();
    m_e.fensterzustand = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    if (m_e.fensterzustand == 0) {
        m_e.x = twips(pos().x());
        m_e.y = twips(pos().y());
    }
    m_e.erweiterung = m_offen;
    Einstellungen_speichern(m_e);
}

} // namespace plmk
