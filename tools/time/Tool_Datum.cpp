/*
 * Shows today's weekday, calendar week, day counts and short date, with three rows of minus and
 * plus buttons that move the program clock by a day, a month or a year. Every button goes through
 * datum_setzen, which computes the target date, asks the clock to shift by the millisecond gap and
 * redraws. A Tagespruefer calls Datum_anzeigen on its ticks; aktivieren and deaktivieren start and
 * stop it. texte_setzen loads captions, tooltips and the week label, and then redraws, because
 * Datum_anzeigen reads that label.
 */
#include "Tool_Datum.h"
#include "zeitzonen.h"

#include "Mod_Steuerelemente.h"

#include "Meldungsfenster.h"
#include "Mod_Platz.h"
#include "Mod_Host.h"
#include "Mod_Schrift.h"
#include "Mod_Variablen.h"
#include "Mod_Gebietsschema.h"
#include "uhr.h"
#include "Mod_Skin.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace plmk {

namespace {
const QString abschnitt = QStringLiteral("Tool_Datum");

} // namespace

Tool_Datum::Tool_Datum() : Modulfenster(QStringLiteral("Tool_Datum"))
{
    QWidget* c = container();
    m_display = new QWidget(c);
    m_display->setObjectName(QStringLiteral("Display"));
    m_display->setGeometry(px(157, 150, 1500, 1095));
    Farbrolle_setzen(m_display, Farbrolle::Display);

    m_wochentag = Anzeigezeile(m_display, "lbl_Display_Wochentag", px(0, 60, 1500, 240), Tahoma(8.25));
    m_kalenderwoche = Anzeigezeile(m_display, "lbl_Display_Kalenderwoche", px(0, 300, 1500, 240), Tahoma(8.25));
    m_tage = Anzeigezeile(m_display, "lbl_Display_TageResttage", px(0, 540, 1500, 240), Tahoma(8.25));
    m_datum = Anzeigezeile(m_display, "lbl_Display_Datum", px(0, 780, 1500, 300), Tahoma(12.75, true));

    struct Zeile {
        const char* minus;
        const char* label;
        const char* plus;
        datum::Schritt schritt_minus;
        datum::Schritt schritt_plus;
        QLabel** ziel;
    };
    // Each row gives one label, stored through ziel, and two buttons bound to the row's minus and
    // plus steps.
    const Zeile zeilen[] = {
        {"cmd_TagMinus", "lbl_Tag", "cmd_TagPlus", datum::Schritt::TagMinus, datum::Schritt::TagPlus, &m_lbl_tag},
        {"cmd_MonatMinus", "lbl_Monat", "cmd_MonatPlus", datum::Schritt::MonatMinus, datum::Schritt::MonatPlus,
         &m_lbl_monat},
        {"cmd_JahrMinus", "lbl_Jahr", "cmd_JahrPus", datum::Schritt::JahrMinus, datum::Schritt::JahrPlus, &m_lbl_jahr},
    };
    // The rows start at 1440 and step 420 down: day at 1440, month at 1860, year at 2280.
    int oben = 1440;
    for (const Zeile& z : zeilen) {
        const auto [minus, label, plus] = Stellreihe_anlegen(c, z.minus, z.label, z.plus, oben);
        *z.ziel = label;
        m_knoepfe << minus << plus;
        // The steps are copied so the lambdas capture values; zeilen is a local array that is gone
        // once the constructor returns.
        const datum::Schritt sm = z.schritt_minus, sp = z.schritt_plus;
        connect(minus, &QPushButton::clicked, this, [this, sm] { datum_setzen(sm); });
        connect(plus, &QPushButton::clicked, this, [this, sp] { datum_setzen(sp); });
        oben += 420;
    }

    m_timer = new Tagespruefer(this, [this] { Datum_anzeigen(); });

    laden();
    Datum_anzeigen();
}

void Tool_Datum::texte_setzen()
{
    // A button's object name plus ".Caption" is its text key, so renaming a button also changes
    // which text it gets.
    for (QPushButton* k : m_knoepfe)
        k->setText(Sprachtext(abschnitt, k->objectName() + QStringLiteral(".Caption")));
    m_wochentag->setToolTip(Sprachtext(abschnitt, QStringLiteral("lbl_Display_Wochentag.ToolTipText")));
    m_bezeichner_kw = Sprachtext(abschnitt, QStringLiteral("lbl_Display_Kalenderwoche Bezeichner KW"));
    m_kalenderwoche->setToolTip(Sprachtext(abschnitt, QStringLiteral("lbl_Display_Kalenderwoche.ToolTipText")));
    m_tage->setToolTip(Sprachtext(abschnitt, QStringLiteral("lbl_Display_TageResttage.ToolTipText")));
    m_datum->setToolTip(Sprachtext(abschnitt, QStringLiteral("lbl_Display_Datum.ToolTipText")));
    m_lbl_tag->setText(Sprachtext(abschnitt, QStringLiteral("lbl_Tag.Caption")));
    m_lbl_monat->setText(Sprachtext(abschnitt, QStringLiteral("lbl_Monat.Caption")));
    m_lbl_jahr->setText(Sprachtext(abschnitt, QStringLiteral("lbl_Jahr.Caption")));
    Datum_anzeigen();
}

void Tool_Datum::Datum_anzeigen()
{
    // m_datum starts as nullptr, so this returns if it is called before the labels exist.
    if (!m_datum)
        return;
    const QDate heute = plattform::Programm_Uhr().jetzt().date();
    m_wochentag->setText(datum::Wochentagsname(heute));
    // The week label comes from m_bezeichner_kw, which stays empty until texte_setzen has run.
    m_kalenderwoche->setText(datum::Wochenzeile(Kalenderwoche(heute), m_bezeichner_kw, Mod_Variablen::Sprache));
    m_tage->setText(datum::Tage_text(heute));
    m_datum->setText(Kurzes_Datum(heute));
}

void Tool_Datum::datum_setzen(datum::Schritt schritt)
{
    plattform::Uhr& uhr = plattform::Programm_Uhr();
    const QDateTime jetzt = uhr.jetzt();
    const QDate ziel = datum::Datum_schritt(jetzt.date(), schritt);
    // If the step gives no valid date, the clock is left as it is.
    if (!ziel.isValid())
        return;
    // Same time of day on the new date.
    const qint64 ms = jetzt.msecsTo(Ortszeit_fuer_Schritt(ziel, jetzt.time(), ziel > jetzt.date() ? 1 : -1));
    QString fehler;
    // If the clock refuses, the error text in fehler is shown in a message window. The display is
    // redrawn in either case.
    if (!uhr.verstellen(ms, &fehler))
        Meldungsfenster_zeigen(m_meldung, QStringLiteral("Tool_Datum_Msgbox"),
                               Sprachtext(abschnitt, QStringLiteral("lbl_Display_Datum.ToolTipText")), fehler);
    Datum_anzeigen();
}

void Tool_Datum::aktivieren()
{
    // The day check runs only while the module is active.
    m_timer->aktivieren();
}

void Tool_Datum::deaktivieren()
{
    m_timer->stop();
}

} // namespace plmk
