/*
 * Draws one month as 42 day cells, six rows of seven, under seven weekday headers, from
 * datum::Monatsblatt_berechnen and the locale's first weekday. m_monat holds the first of the
 * shown month. The paging buttons and the current-month button change it and then call
 * Kalenderblatt_anzeigen. A Tagespruefer redraws only when the date has passed m_gezeichnet_heute.
 * Double clicks on the display's labels open the three-month window. This module owns that window,
 * starts and stops its timer together with its own, and stores whether it was open in
 * beim_schliessen.
 */
#include "Tool_Kalender.h"
#include "Tool_Kalender_3MK.h"

#include "Mod_Steuerelemente.h"
#include "Mod_Platz.h"
#include "Mod_Host.h"
#include "Mod_Schrift.h"
#include "Mod_Variablen.h"
#include "Mod_Gebietsschema.h"
#include "uhr.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Skin.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace plmk {

namespace V = Mod_Variablen;

namespace {
const QString abschnitt = QStringLiteral("Tool_Kalender");
// These are the column x and row y offsets inside the display. Cell i uses spalten[i % 7] and
// zeilen[i / 7].
constexpr std::array<int, 7> spalten = {60, 255, 435, 630, 825, 1005, 1200};
constexpr std::array<int, 6> zeilen = {600, 795, 1005, 1200, 1395, 1605};
constexpr std::array<const char*, 7> kopfnamen = {"Kalender_Label_MO", "Kalender_Label_DI", "Kalender_Label_MI",
                                                  "Kalender_Label_DO", "Kalender_Label_FR", "Kalender_Label_SA",
                                                  "Kalender_Label_SO"};

QDate heute()
{
    return plattform::Programm_Uhr().jetzt().date();
}

// The display's separator line, drawn in the display text colour.
class Trennlinie : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The whole widget is filled, so the line's thickness is just its geometry height of 15.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::WindowText));
    }
};
} // namespace

void Kalender_Tageszelle::heute_setzen(bool heute)
{
    // The cell repaints only when the flag actually changes.
    if (m_heute != heute) {
        m_heute = heute;
        update();
    }
}

void Kalender_Tageszelle::paintEvent(QPaintEvent* ereignis)
{
    // Ordinary days use QLabel's own painting with the colours set by Farbrolle_setzen.
    if (!m_heute) {
        QLabel::paintEvent(ereignis);
        return;
    }
    // Inverted: the display's text colour as background.
    QPainter p(this);
    p.fillRect(rect(), V::Farbe_Display);
    p.setPen(V::Farbe_Display_Hintergrund);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, text());
}

Tool_Kalender::Tool_Kalender() : Modulfenster(QStringLiteral("Tool_Kalender"))
{
    QWidget* c = container();
    m_display = new QWidget(c);
    m_display->setObjectName(QStringLiteral("Display"));
    m_display->setGeometry(px(157, 150, 1500, 1875));
    Farbrolle_setzen(m_display, Farbrolle::Display);
    // The filter is installed on the display, the month line, every header and every cell, so a
    // double click on any of them reaches eventFilter.
    m_display->installEventFilter(this);

    m_lbl_monat_anzeige = Anzeigezeile(m_display, "lbl_Display_Monat", px(0, 45, 1500, 255), Tahoma(8.25, true));
    m_lbl_monat_anzeige->installEventFilter(this);

    for (size_t k = 0; k < 7; ++k) {
        auto* l = new QLabel(m_display);
        l->setObjectName(QLatin1String(kopfnamen[k]));
        l->setGeometry(px(spalten[k], 330, 195, 210));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(Tahoma(6));
        Farbrolle_setzen(l, Farbrolle::DisplayText);
        l->installEventFilter(this);
        m_kopf[k] = l;
    }
    auto* linie = new Trennlinie(m_display);
    linie->setObjectName(QStringLiteral("Kalender_Trennlinie"));
    linie->setGeometry(px(60, 555, 1395, 15));
    Farbrolle_setzen(linie, Farbrolle::DisplayLinie);

    // For example, cell 9 sits at spalten[2] = 435 and zeilen[1] = 795.
    for (int i = 0; i < 42; ++i) {
        auto* z = new Kalender_Tageszelle(m_display);
        z->setObjectName(QStringLiteral("Kalender_Label(%1)").arg(i));
        z->setGeometry(px(spalten[size_t(i % 7)], zeilen[size_t(i / 7)], 195, 195));
        z->setAlignment(Qt::AlignCenter);
        z->setFont(Tahoma(6));
        Farbrolle_setzen(z, Farbrolle::DisplayText);
        z->installEventFilter(this);
        m_zellen[size_t(i)] = z;
    }

    m_aktuell = Schaltflaeche(c, "cmd_aktueller_Monat", 157, 2160, 1500, 375);
    connect(m_aktuell, &QPushButton::clicked, this, [this] {
        // m_monat is always kept on day 1 of its month, so paging never hits a missing day such as
        // 31 February.
        m_monat = Datum_aus_Teilen(1, heute().month(), heute().year());
        Kalenderblatt_anzeigen();
    });

    struct Zeile {
        const char* minus;
        const char* label;
        const char* plus;
        int monate;
        QLabel** ziel;
    };
    // The month row pages by 1 month and the year row by 12; both go through blaettern.
    const Zeile reihen[] = {{"cmd_MonatMinus", "lbl_Monat", "cmd_MonatPlus", 1, &m_lbl_monat},
                            {"cmd_JahrMinus", "lbl_Jahr", "cmd_JahrPlus", 12, &m_lbl_jahr}};
    int oben = 2640;
    for (const Zeile& z : reihen) {
        const auto [minus, label, plus] = Stellreihe_anlegen(c, z.minus, z.label, z.plus, oben);
        *z.ziel = label;
        m_knoepfe << minus << plus;
        const int n = z.monate;
        connect(minus, &QPushButton::clicked, this, [this, n] { blaettern(-n); });
        connect(plus, &QPushButton::clicked, this, [this, n] { blaettern(n); });
        oben += 420;
    }

    m_timer = new Tagespruefer(this, [this] {
        // The sheet only changes with the day.
        if (heute() != m_gezeichnet_heute)
            Kalenderblatt_anzeigen();
    });

    // m_monat must be set before the first Kalenderblatt_anzeigen call. If the stored switch says
    // the three-month window was open last time, it is reopened here.
    m_monat = Datum_aus_Teilen(1, heute().month(), heute().year());
    laden();
    Kalenderblatt_anzeigen();
    if (schalter_lesen(QStringLiteral("Tool_Kalender_3MK"), QStringLiteral("3MK_Aktiv"), false))
        Dreimonatskalender_oeffnen();
}

Tool_Kalender::~Tool_Kalender()
{
    // The three-month window belongs to this module.
    if (m_3mk) {
        // The window closes with reason Programm, so its geschlossen handler leaves m_3mk_aktiv
        // unchanged. The QPointer is null if the window is already gone.
        m_3mk->schliessen(Schliessgrund::Programm);
        delete m_3mk.data();
    }
}

void Tool_Kalender::texte_setzen()
{
    m_aktuell->setText(Sprachtext(abschnitt, QStringLiteral("cmd_aktueller_Monat.Caption")));
    for (QPushButton* k : m_knoepfe)
        k->setText(Sprachtext(abschnitt, k->objectName() + QStringLiteral(".Caption")));
    m_lbl_monat_anzeige->setToolTip(Sprachtext(abschnitt, QStringLiteral("lbl_Display_Monat.ToolTipText")));
    m_lbl_monat->setText(Sprachtext(abschnitt, QStringLiteral("lbl_Monat.Caption")));
    m_lbl_jahr->setText(Sprachtext(abschnitt, QStringLiteral("lbl_Jahr.Caption")));
    m_bezeichner_kw = Sprachtext(abschnitt, QStringLiteral("Kalender_Label.ToolTipText Bezeichner KW"));
    // The number of letters and the capitals switch shape the header abbreviations through
    // datum::Kopftext.
    m_stellen = Sprachzahl(abschnitt, QStringLiteral("Wochentag_Abkuerzung_Anzahl_Stellen"));
    m_grossbuchstaben =
        ist_an(Sprachtext(abschnitt, QStringLiteral("Wochentag_Abkuerzung_Schrift_Grossbuchstaben")));
    Kalenderblatt_anzeigen();
}

void Tool_Kalender::Kalenderblatt_anzeigen()
{
    // m_timer is created after every widget, so a null timer means the sheet's labels may not all
    // exist yet.
    if (!m_timer)
        return;
    const QDate h = heute();
    // Recording the date drawn here lets the day check skip redrawing until the date changes.
    m_gezeichnet_heute = h;
    const datum::Monatsblatt blatt = datum::Monatsblatt_berechnen(m_monat, Gebietsschema_aktuell().woche.erster_wochentag);
    m_lbl_monat_anzeige->setText(datum::Monat_Jahr(blatt.erster, true));
    for (int i = 0; i < 42; ++i) {
        Kalender_Tageszelle* z = m_zellen[size_t(i)];
        const QDate d = blatt.datum(i);
        // Cells outside the month are cleared, and their tooltip and today mark are removed, so
        // nothing from the previous month stays.
        if (!d.isValid()) {
            z->clear();
            z->setToolTip({});
            z->heute_setzen(false);
            continue;
        }
        z->setText(QString::number(d.day()));
        z->setToolTip(datum::Tages_tooltip(d, Kalenderwoche(d), m_bezeichner_kw, V::Sprache));
        z->heute_setzen(d == h);
    }
    // The button is enabled only while some month other than the current one is shown.
    m_aktuell->setEnabled(blatt.erster.year() != h.year() || blatt.erster.month() != h.month());
    for (int k = 0; k < 7; ++k) {
        // The second row is always full.
        const QDate d = blatt.erster.addDays(7 + k - blatt.start);
        m_kopf[size_t(k)]->setText(datum::Kopftext(d, m_stellen, m_grossbuchstaben));
        m_kopf[size_t(k)]->setToolTip(datum::Wochentagsname(d));
    }
}

void Tool_Kalender::blaettern(int monate)
{
    // Monat_verschieben moves the first of the month by n months, e.g. -12 gives the same month
    // one year earlier.
    m_monat = datum::Monat_verschieben(m_monat, monate);
    Kalenderblatt_anzeigen();
}

void Tool_Kalender::Dreimonatskalender_oeffnen()
{
    // The window is made only once; the QPointer becomes null after it deletes itself on close, so
    // a later call makes a new one.
    if (!m_3mk) {
        m_3mk = new Tool_Kalender_3MK;
        connect(m_3mk, &Tool_Kalender_3MK::geschlossen, this, [this] {
            // At the program's end the window's state is stored as it was.
            if (!Programm_endet())
                m_3mk_aktiv = false;
        });
        // A new window's timer runs only if this module's timer is running, i.e. while the module
        // is active.
        if (m_timer->isActive())
            m_3mk->Timer_3MK()->start();
    }
    m_3mk->zeigen();
    m_3mk->raise();
    m_3mk->activateWindow();
    // m_3mk_aktiv is set again on every open, including when the window was already there.
    m_3mk_aktiv = true;
}

void Tool_Kalender::beim_schliessen()
{
    // The stored switch decides whether the constructor reopens the three-month window next time.
    schalter_setzen(QStringLiteral("Tool_Kalender_3MK"), QStringLiteral("3MK_Aktiv"), m_3mk_aktiv);
}

bool Tool_Kalender::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // A double click on any filtered object opens the window and is consumed; all other events go
    // on to the base class.
    if (ereignis->type() == QEvent::MouseButtonDblClick) {
        Dreimonatskalender_oeffnen();
        return true;
    }
    return Modulfenster::eventFilter(objekt, ereignis);
}

void Tool_Kalender::aktivieren()
{
    m_timer->aktivieren();
    if (m_3mk)
        m_3mk->Timer_3MK()->start();
}

void Tool_Kalender::deaktivieren()
{
    m_timer->stop();
    if (m_3mk)
        m_3mk->Timer_3MK()->stop();
}

} // namespace plmk
