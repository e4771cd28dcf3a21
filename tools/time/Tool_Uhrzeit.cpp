/*
 * Runs the clock window, digital or analog, along with its helpers: fitting text to a label,
 * stepping a time by one unit, timing ticks to the next second and computing the analog dial in
 * twips. In digital mode Tool_Uhrzeit shows the program clock's time, the system zone's name, its
 * standard or summer state and its GMT offset. In analog mode it shows an Analoguhr drawn from a
 * Zifferblatt. The plus and minus rows shift the program clock by one hour, minute or second.
 * Three timers drive it: the time tick, a five-second zone check and the analog redraw, whose
 * intervals change with mode and visibility.
 */
#include "Tool_Uhrzeit.h"

#include "Mod_Steuerelemente.h"

#include "zeitzonen.h"

#include "Meldungsfenster.h"
#include "Mod_Platz.h"
#include "Mod_Host.h"
#include "Mod_Schrift.h"
#include "Mod_Variablen.h"
#include "Mod_Gebietsschema.h"
#include "uhr.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Skin.h"

#include <QLabel>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace plmk {

namespace {

const QString abschnitt = QStringLiteral("Tool_Uhrzeit");
constexpr double Pi = 3.14159265359;

// Under the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
int runden(double wert)
{
    // Half to even, as the dial's formula asks.
    return int(std::nearbyint(wert));
}

} // namespace

// The size comes from Passende_Groesse given the text, the label's width less 4, punkte and 5.5.
// The font is set before the text so the text is laid out in the new size.
void Text_einpassen(QLabel* zeile, const QString& text, qreal punkte)
{
    QFont f = zeile->font();
    f.setPointSizeF(Passende_Groesse(f, text, zeile->width() - 4, punkte, 5.5));
    zeile->setFont(f);
    zeile->setText(text);
}

// Tries the names in order. For a Passzeile it stops at the first name whose gemalter_text()
// equals the name; any other label takes the first name. If no name matches, the last one tried
// stays; an empty list clears the label.
void Zonenname_einpassen(QLabel* zeile, const QStringList& namen, qreal punkte)
{
    const auto* passzeile = dynamic_cast<const Passzeile*>(zeile);
    for (const QString& name : namen) {
        Text_einpassen(zeile, name, punkte);
        if (!passzeile || passzeile->gemalter_text() == name)
            return;
    }
    if (namen.isEmpty())
        zeile->clear();
}

// Changes only the chosen unit and wraps it within its range without carrying, keeping the
// milliseconds. For example, 00:00:00 minus one second gives 00:00:59. rund keeps negative
// remainders positive: (-1 % 60 + 60) % 60 = 59.
QTime Uhrzeit_verstellt(const QTime& zeit, Zeiteinheit einheit, int schritt)
{
    int h = zeit.hour(), m = zeit.minute(), s = zeit.second();
    auto rund = [](int wert, int bereich) { return ((wert % bereich) + bereich) % bereich; };
    switch (einheit) {
    case Zeiteinheit::Stunde:
        h = rund(h + schritt, 24);
        break;
    case Zeiteinheit::Minute:
        m = rund(m + schritt, 60);
        break;
    case Zeiteinheit::Sekunde:
        s = rund(s + schritt, 60);
        break;
    }
    return QTime(h, m, s, zeit.msec());
}

// At 12:00:00.250 the result is 1000 - 250 + 5 = 755 ms, so the tick lands at .005 of the next
// second.
int Takt_bis_zur_naechsten_Sekunde(const QTime& zeit)
{
    // A few milliseconds past the boundary, so the tick never lands just before it.
    return 1000 - zeit.msec() + 5;
}

// Angle 0 points up and grows clockwise: x adds the sine and y subtracts the cosine because screen
// y grows downward. With centre (480, 480), radius 345 and angle Pi / 2, the point is (825, 480),
// the three o'clock place.
QPoint Zifferblattpunkt(int mitte_x, int mitte_y, double radius, double winkel)
{
    return QPoint(mitte_x + runden(radius * std::sin(winkel)), mitte_y - runden(radius * std::cos(winkel)));
}

// Every radius derives from mitte_y. With mitte_y 480 and einheit 10, the marks sit at 460, the
// second hand reaches 440, the minute hand 380 and the hour hand 280. The pen width is max(1,
// round(10 / 5)) = 2.
Zifferblatt Zifferblatt_berechnen(const QTime& zeit, int mitte_x, int mitte_y, int einheit)
{
    Zifferblatt b;
    const QPoint mitte(mitte_x, mitte_y);
    // Hour marks: the outline of a small square at each hour.
    for (int i = 12; i >= 1; --i) {
        const QPoint p = Zifferblattpunkt(mitte_x, mitte_y, mitte_y - 2 * einheit, i * Pi / 6);
        const QPoint lo(p.x() - einheit, p.y() - einheit), ro(p.x() + einheit, p.y() - einheit);
        const QPoint lu(p.x() - einheit, p.y() + einheit), ru(p.x() + einheit, p.y() + einheit);
        b.marken << QLine(lo, ro) << QLine(ro, ru) << QLine(ru, lu) << QLine(lu, lo);
    }
    b.zeigerbreite = std::max(1, runden(einheit / 5.0));
    const double grad = Pi / 180;
    // hour() runs 0 to 23: 15:30 gives 15.5 · 30 = 465 degrees, which sin and cos treat like 105
    // degrees, the same place as 3:30.
    b.stunde = QLine(mitte, Zifferblattpunkt(mitte_x, mitte_y, mitte_y - 20 * einheit,
                                             (zeit.hour() + zeit.minute() / 60.0) * 30 * grad));
    b.minute = QLine(mitte, Zifferblattpunkt(mitte_x, mitte_y, mitte_y - 10 * einheit, zeit.minute() * 6 * grad));
    b.sekunde = QLine(mitte, Zifferblattpunkt(mitte_x, mitte_y, mitte_y - 4 * einheit, zeit.second() * 6 * grad));
    b.nachmittag = zeit.hour() >= 12;
    return b;
}

Analoguhr::Analoguhr(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("Display_Analog"));
    Farbrolle_setzen(this, Farbrolle::Display);
}

// Only stores the dial and asks for a repaint. paintEvent draws nothing until this has been called
// once.
void Analoguhr::zeichnen(const Zifferblatt& blatt)
{
    m_blatt = blatt;
    m_gezeichnet = true;
    update();
}

void Analoguhr::paintEvent(QPaintEvent*)
{
    if (!m_gezeichnet)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The dial is computed in twips; line widths are in pixels.
    p.scale(1.0 / twips_pro_pixel, 1.0 / twips_pro_pixel);
    const QColor farbe = palette().color(QPalette::WindowText);
    QPen stift(farbe, 1);
    // Cosmetic, so the scale above does not shrink the pen's width, which stays in pixels for the
    // marks, hands and second hand alike.
    stift.setCosmetic(true);
    p.setPen(stift);
    p.drawLines(m_blatt.marken);
    stift.setWidth(m_blatt.zeigerbreite);
    stift.setCapStyle(Qt::RoundCap);
    p.setPen(stift);
    p.drawLine(m_blatt.stunde);
    p.drawLine(m_blatt.minute);
    stift.setWidth(1);
    p.setPen(stift);
    p.drawLine(m_blatt.sekunde);
}

Tool_Uhrzeit::Tool_Uhrzeit() : Modulfenster(QStringLiteral("Tool_Uhrzeit"))
{
    QWidget* c = container();
    c->setFont(Tahoma(8.25));

    m_display = new QWidget(c);
    m_display->setObjectName(QStringLiteral("Display"));
    m_display->setGeometry(px(157, 150, 1500, 1095));
    Farbrolle_setzen(m_display, Farbrolle::Display);

    m_name = Anzeigezeile(m_display, "lbl_Display_NameZeitzone", px(0, 75, 1500, 225), Tahoma(8.25));
    m_normal_sommer = Anzeigezeile(m_display, "lbl_Display_Zeitzone_NormalSommerzeit", px(0, 300, 1500, 225),
                                   Tahoma(8.25));
    m_gmt = Anzeigezeile(m_display, "lbl_Display_GMTZeitzone_GMT", px(0, 525, 1500, 225), Tahoma(8.25));
    m_gmt->setText(QStringLiteral("GMT"));
    m_zeit = Anzeigezeile(m_display, "lbl_Display_Zeit", px(0, 765, 1500, 300), Tahoma(11.25, true));
    m_zeit->setText(QStringLiteral("00:00:00"));

    // The dial stays hidden until analog mode is chosen in Anzeige_umschalten.
    m_analog = new Analoguhr(m_display);
    m_analog->setGeometry(px(270, 67, 960, 960));
    m_analog->hide();
    // The numerals sit inside the marks; the hands pass over them.
    for (int i = 1; i <= 12; ++i) {
        auto* z = new QLabel(QString::number(i), m_analog);
        z->setObjectName(QStringLiteral("lbl_Ziffer%1").arg(i));
        z->setFont(Tahoma(5.25));
        z->setAlignment(Qt::AlignCenter);
        z->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The numerals sit at radius 345 twips around the centre (480, 480) of the 960-twip dial.
        // Each label is 210 × 180 twips centred on its point; for 3 the point is (825, 480), so
        // the label's corner is (720, 390).
        const QPoint p = Zifferblattpunkt(480, 480, 345, i * Pi / 6);
        z->setGeometry(px(p.x() - 105, p.y() - 90, 210, 180));
        Farbrolle_setzen(z, Farbrolle::DisplayText);
        // The numerals stay hidden until the first analog drawing in Analoguhr_zeichnen shows
        // them.
        z->hide();
        m_ziffern << z;
    }

    m_digital_knopf = Schaltflaeche(c, "cmd_Digital", 157, 1335, 735, 345);
    m_analog_knopf = Schaltflaeche(c, "cmd_Analog", 922, 1335, 735, 345);
    connect(m_digital_knopf, &QPushButton::clicked, this, [this] {
        m_digital = true;
        Anzeige_umschalten();
    });
    connect(m_analog_knopf, &QPushButton::clicked, this, [this] {
        m_digital = false;
        Anzeige_umschalten();
    });

    struct Zeile {
        const char* minus;
        const char* label;
        const char* plus;
        Zeiteinheit einheit;
    };
    const Zeile zeilen[] = {
        {"cmd_SekundeMinus", "lbl_Sekunde", "cmd_SekundePlus", Zeiteinheit::Sekunde},
        {"cmd_MinuteMinus", "lbl_Minute", "cmd_MinutePlus", Zeiteinheit::Minute},
        {"cmd_StundeMinus", "lbl_Stunde", "cmd_StundePlus", Zeiteinheit::Stunde},
    };
    // The rows are 420 twips apart: seconds at 1845, minutes at 2265 and hours at 2685.
    int oben = 1845;
    for (const Zeile& z : zeilen) {
        const auto [minus, label, plus] = Stellreihe_anlegen(c, z.minus, z.label, z.plus, oben);
        m_einheiten << label;
        m_plus_minus << minus << plus;
        // The unit is copied so each row's lambdas capture their own value rather than the loop
        // variable.
        const Zeiteinheit e = z.einheit;
        connect(minus, &QPushButton::clicked, this, [this, e] { verstellen(e, -1); });
        connect(plus, &QPushButton::clicked, this, [this, e] { verstellen(e, +1); });
        oben += 420;
    }

    m_timer_zeit = new QTimer(this);
    m_timer_zeit->setObjectName(QStringLiteral("Zeit"));
    m_timer_zeit->setTimerType(Qt::PreciseTimer);
    m_timer_zeit->setInterval(1000);
    connect(m_timer_zeit, &QTimer::timeout, this, &Tool_Uhrzeit::Zeit_Tick);

    m_timer_zone = new QTimer(this);
    m_timer_zone->setObjectName(QStringLiteral("Zeitzone_pruefen"));
    m_timer_zone->setInterval(5000);
    connect(m_timer_zone, &QTimer::timeout, this, &Tool_Uhrzeit::Zeitzone_pruefen_Tick);
    // Only the zone check starts here. The time and analog timers are started by
    // Anzeige_umschalten and aktivieren according to the mode.
    m_timer_zone->start();

    m_timer_analog = new QTimer(this);
    m_timer_analog->setObjectName(QStringLiteral("Timer_Analog_Uhr"));
    m_timer_analog->setTimerType(Qt::PreciseTimer);
    m_timer_analog->setInterval(1000);
    connect(m_timer_analog, &QTimer::timeout, this, &Tool_Uhrzeit::Analoguhr_zeichnen);

    // The stored mode defaults to digital and is applied by Anzeige_umschalten after laden.
    m_digital = schalter_lesen(abschnitt, QStringLiteral("Modus_Digital"), true);
    laden();
    Anzeige_umschalten();
    zeit_zeigen();
}

void Tool_Uhrzeit::texte_setzen()
{
    m_digital_knopf->setText(text(QStringLiteral("cmd_Digital.Caption")));
    m_analog_knopf->setText(text(QStringLiteral("cmd_Analog.Caption")));
    for (QPushButton* k : std::as_const(m_plus_minus))
        k->setText(text(k->objectName() + QStringLiteral(".Caption")));
    for (QLabel* l : std::as_const(m_einheiten))
        l->setText(text(l->objectName() + QStringLiteral(".Caption")));
    m_tip_name = text(QStringLiteral("lbl_Display_NameZeitzone.ToolTipText"));
    m_tip_gmt = text(QStringLiteral("lbl_Display_GMTZeitzone_GMT.ToolTipText"));
    m_tip_systemzeit = text(QStringLiteral("lbl_Display_Zeit.ToolTipText"));
    m_tip_am = text(QStringLiteral("Tool_Uhrzeit.Display_Analog_AM.ToolTipText"));
    m_tip_pm = text(QStringLiteral("Tool_Uhrzeit.Display_Analog_PM.ToolTipText"));
    QFont f = m_zeit->font();
    // The time's font size comes from the language data, so longer or shorter time texts can be
    // sized per language.
    f.setPointSizeF(Sprachzahl(abschnitt, QStringLiteral("lbl_Display_Zeit.FontSize")));
    m_zeit->setFont(f);
    // The zone names are in the program's language too.
    if (m_digital)
        Zeitzone_anzeigen();
    // Before the first drawing blatt holds no time, so the AM/PM tip is set only once the dial has
    // been drawn.
    if (m_analog->gezeichnet())
        m_analog->setToolTip(m_analog->blatt().nachmittag ? m_tip_pm : m_tip_am);
}

void Tool_Uhrzeit::beim_schliessen()
{
    schalter_setzen(abschnitt, QStringLiteral("Modus_Digital"), m_digital);
}

void Tool_Uhrzeit::aktivieren()
{
    m_sichtbar = true;
    m_timer_analog->setInterval(1000);
    // An interval of 1 ms makes the time and zone refresh at once. Zeit_Tick then re-aims to the
    // next second, and Zeitzone_pruefen_Tick goes back to 5000 ms.
    m_timer_zeit->setInterval(1);
    m_timer_zeit->start();
    m_timer_zone->setInterval(1);
    m_timer_zone->start();
}

void Tool_Uhrzeit::deaktivieren()
{
    m_sichtbar = false;
    // setInterval restarts an active QTimer, so a running dial redraws a minute from now and then
    // once a minute.
    m_timer_analog->setInterval(60000);
    m_timer_zeit->stop();
    m_timer_zone->stop();
}

void Tool_Uhrzeit::Anzeige_umschalten()
{
    Skin_anwenden(fenstername());
    Skin_faerben(container()); // the panel lives in the workspace once hosted
    // The numerals are hidden on every switch. In analog mode the next Analoguhr_zeichnen shows
    // them again and ends the wait cursor.
    for (QLabel* z : std::as_const(m_ziffern))
        z->hide();
    const QList<QLabel*> zeilen{m_name, m_normal_sommer, m_gmt, m_zeit};
    // The button of the current mode is disabled, so only the other mode can be chosen.
    m_digital_knopf->setEnabled(!m_digital);
    m_analog_knopf->setEnabled(m_digital);
    for (QLabel* l : zeilen)
        l->setVisible(m_digital);
    m_analog->setVisible(!m_digital);
    if (m_digital) {
        m_timer_analog->stop();
        m_timer_zeit->start();
        Zeitzone_anzeigen();
    } else {
        // The first drawing of the dial ends the wait.
        container()->setCursor(Qt::WaitCursor);
        // Both centre coordinates take half the dial's smaller side in twips, and einheit takes
        // one fiftieth of that. For the 960-twip dial this gives 480 and round(9.6) = 10.
        m_mitte_x = m_mitte_y = std::min(runden(twips(m_analog->width()) / 2.0), runden(twips(m_analog->height()) / 2.0));
        m_einheit = runden(m_mitte_x / 50.0);
        // 1 ms makes the first drawing come right away; Analoguhr_zeichnen then sets the real
        // interval.
        m_timer_analog->setInterval(1);
        m_timer_analog->start();
        m_timer_zeit->stop();
    }
}

void Tool_Uhrzeit::Zeitzone_anzeigen()
{
    // Slot 1 is refreshed from the system zone before it is read. An invalid zone leaves the state
    // line empty and shows --- as the offset.
    Systemzone_erfassen(1);
    const Zonendaten& z = Zonendaten_slot(1);
    Zonenname_einpassen(m_name, z.Zonennamen, 8.25);
    m_name->setToolTip(m_tip_name + u' ' + z.Name_aktuell());
    m_normal_sommer->setText(z.gueltig ? Zonenzustand(z) : QString());
    m_normal_sommer->setToolTip(Sommerzeit_Tooltip(z));
    m_gmt->setText(z.gueltig ? GMT_Text(z.Offset_aktuell(), true) : QStringLiteral("---"));
    m_gmt->setToolTip(m_tip_gmt);
    m_zeit->setToolTip(m_tip_systemzeit);
}

void Tool_Uhrzeit::zeit_zeigen()
{
    m_zeit->setText(Lange_Zeit(plattform::Programm_Uhr().jetzt().time()));
}

void Tool_Uhrzeit::Zeit_Tick()
{
    const QTime jetzt = plattform::Programm_Uhr().jetzt().time();
    m_zeit->setText(Lange_Zeit(jetzt));
    // Each tick is aimed just past the next whole second of the program's clock.
    m_timer_zeit->setInterval(Takt_bis_zur_naechsten_Sekunde(jetzt));
}

void Tool_Uhrzeit::Zeitzone_pruefen_Tick()
{
    // A 1 ms interval marks the immediate check asked for by aktivieren; from then on the check
    // runs every 5000 ms.
    if (m_timer_zone->interval() == 1)
        m_timer_zone->setInterval(5000);
    if (m_digital)
        Zeitzone_anzeigen();
}

void Tool_Uhrzeit::Analoguhr_zeichnen()
{
    // True only on the first drawing after a switch to analog, because the switch hid the
    // numerals.
    if (!m_ziffern.first()->isVisible() && !m_digital) {
        for (QLabel* z : std::as_const(m_ziffern))
            z->show();
        container()->unsetCursor();
    }
    const QTime jetzt = plattform::Programm_Uhr().jetzt().time();
    const Zifferblatt blatt = Zifferblatt_berechnen(jetzt, m_mitte_x, m_mitte_y, m_einheit);
    m_analog->zeichnen(blatt);
    // Raising the dial puts it above the display's other children.
    m_analog->raise();
    m_analog->setToolTip(blatt.nachmittag ? m_tip_pm : m_tip_am);
    // Shown: every second, on the second; hidden: once a minute.
    m_timer_analog->setInterval(m_sichtbar ? Takt_bis_zur_naechsten_Sekunde(jetzt) : 60000);
}

void Tool_Uhrzeit::verstellen(Zeiteinheit einheit, int schritt)
{
    plattform::Uhr& uhr = plattform::Programm_Uhr();
    const QDateTime jetzt = uhr.jetzt();
    // Same date, one unit changed; the fraction of the second is kept so the
    // display's tick stays on the second.
    const QDateTime ziel = Ortszeit_fuer_Schritt(jetzt.date(), Uhrzeit_verstellt(jetzt.time(), einheit, schritt), schritt);
    QString fehler;
    // On failure a message shows the error text under the language text's title. Either way, the
    // time is shown again from the clock as it now stands.
    if (!uhr.verstellen(jetzt.msecsTo(ziel), &fehler))
        Meldungsfenster_zeigen(m_meldung, QStringLiteral("Tool_Uhrzeit_Msgbox"),
                               Sprachtext(abschnitt, QStringLiteral("lbl_Display_Zeit.ToolTipText")), fehler);
    zeit_zeigen();
    // In analog mode the dial is redrawn at once, which also re-aims its timer to the next second.
    if (!m_digital)
        Analoguhr_zeichnen();
}

} // namespace plmk
