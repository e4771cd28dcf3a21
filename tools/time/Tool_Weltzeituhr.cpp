/*
 * Shows the time, weekday and date in a second zone chosen by IANA id, with that zone's name, its
 * summer-time state and its difference to the system zone. Weltzeituhr_Auswahl reads and writes
 * the chosen id and the per-zone designations, and converts older settings that held list
 * positions when it loads. Weltzeituhr_starten loads the choice, evaluates the system zone into
 * slot 1 and the chosen zone into slot 2, and Weltzeituhr_anzeigen turns those slots into the name
 * lines and the difference m_differenz. Timer_Tick evaluates again only when the live offsets no
 * longer match the slots, derives the shown date and time from m_differenz, and re-aims itself at
 * the next second.
 */
#include "Tool_Weltzeituhr.h"

#include "Mod_Steuerelemente.h"

#include "Tool_Uhrzeit.h"
#include "Tool_Weltzeituhr_Zeitzone2.h"
#include "datum_logik.h"
#include "zeitzonen.h"

#include "Mod_Platz.h"
#include "Mod_Schrift.h"
#include "Mod_Gebietsschema.h"
#include "ini_datei.h"
#include "uhr.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Skin.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace plmk {

namespace {

// The clock's own section holds the chosen zone id, and also the old position-based key
// schluessel_alt until it is converted.
const QString abschnitt = QStringLiteral("Tool_Weltzeituhr");
const QString abschnitt_wahl = QStringLiteral("Tool_Weltzeituhr_Zeitzone2");
const QString schluessel_zone = QStringLiteral("Zeitzone");
const QString schluessel_alt = QStringLiteral("Auswahl_1");
// A designation for a zone id is stored in abschnitt_wahl under this prefix followed by the id.
const QString vorsatz = QStringLiteral("Zz_");

} // namespace

void Weltzeituhr_Auswahl::laden(const std::function<QStringList()>& zonenliste)
{
    // The list costs a read of the whole zone table: it is only fetched when
    // old positions are taken over or no zone is stored yet.
    std::optional<QStringList> geholt;
    // Fetches the zone list at most once per load and returns a reference into the cached copy, so
    // the repeated calls below cost nothing more.
    const auto liste = [&]() -> const QStringList& {
        if (!geholt)
            geholt = zonenliste();
        return *geholt;
    };
    const QString datei = Einstellungsdatei();
    const QString uhr = Abschnittsname(abschnitt);
    const QString wahl = Abschnittsname(abschnitt_wahl);
    ini::Stapel stapel;

    // Settings of an older version held list positions: take them over once.
    if (const auto alt = ini::lesen(datei, uhr, schluessel_alt)) {
        bool zahl = false;
        const int pos = alt->toInt(&zahl);
        // The old position is used only when it is a number inside the current list and no id is
        // stored yet, so an id that is already stored wins. The old key is removed in every case,
        // even when it was not a number.
        if (zahl && pos >= 0 && pos < liste().size() && !ini::lesen(datei, uhr, schluessel_zone))
            ini::schreiben(datei, uhr, schluessel_zone, liste()[pos]);
        ini::schluessel_loeschen(datei, uhr, schluessel_alt);
    }
    // Old designation keys are a list position followed by "Zz", such as "3Zz". Each one is
    // rewritten as the prefix plus the id at that position (here the fourth id) and then deleted.
    static const QRegularExpression alt_muster(QStringLiteral("^(\\d+)Zz$"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& k : ini::schluessel(datei, wahl)) {
        const auto treffer = alt_muster.match(k);
        if (!treffer.hasMatch())
            continue;
        const int pos = treffer.captured(1).toInt();
        const QString wert = ini::lesen(datei, wahl, k).value_or(QString());
        // An empty value, a position past the end of the list, or a new-style key already present
        // for that id leaves the designation unconverted. The old key is deleted either way.
        if (!wert.isEmpty() && pos < liste().size() && !ini::lesen(datei, wahl, vorsatz + liste()[pos]))
            ini::schreiben(datei, wahl, vorsatz + liste()[pos], wert);
        ini::schluessel_loeschen(datei, wahl, k);
    }

    const auto gespeichert = ini::lesen(datei, uhr, schluessel_zone);
    const bool vorhanden = gespeichert && !gespeichert->isEmpty();
    // When a non-empty id is stored, the default stays empty, so the zone list is never fetched.
    // Otherwise the default is the list's first id, or empty when the list is empty.
    zone = Einstellung(abschnitt, schluessel_zone, vorhanden ? QString() : liste().value(0)).trimmed();
    bezeichnungen.clear();
    for (const QString& k : ini::schluessel(datei, wahl)) {
        // A key that is only the prefix carries no id and is skipped. The prefix match ignores
        // case, and the id is everything after the prefix's three characters.
        if (k.startsWith(vorsatz, Qt::CaseInsensitive) && k.size() > vorsatz.size())
            bezeichnungen.insert(k.mid(vorsatz.size()), ini::lesen(datei, wahl, k).value_or(QString()));
    }
}

void Weltzeituhr_Auswahl::speichern() const
{
    ini::Stapel stapel;
    Einstellung_setzen(abschnitt, schluessel_zone, zone);
    const QString datei = Einstellungsdatei();
    const QString wahl = Abschnittsname(abschnitt_wahl);
    for (auto it = bezeichnungen.cbegin(); it != bezeichnungen.cend(); ++it) {
        // A designation that is only whitespace removes its key, so a cleared designation does not
        // stay in the file. Other designations are written untrimmed.
        if (it.value().trimmed().isEmpty())
            ini::schluessel_loeschen(datei, wahl, vorsatz + it.key());
        else
            ini::schreiben(datei, wahl, vorsatz + it.key(), it.value());
    }
}

Tool_Weltzeituhr::Tool_Weltzeituhr() : Modulfenster(QStringLiteral("Tool_Weltzeituhr"))
{
    QWidget* c = container();
    c->setFont(Tahoma(8.25));

    auto* display = new QWidget(c);
    display->setObjectName(QStringLiteral("Display"));
    display->setGeometry(px(157, 150, 1500, 1275));
    Farbrolle_setzen(display, Farbrolle::Display);

    m_name = Anzeigezeile(display, "lbl_Display_NameZeitzone", px(0, 60, 1500, 225), Tahoma(8.25, true));
    m_normal_sommer = Anzeigezeile(display, "lbl_Display_Zeitzone2_NormalSommerzeit", px(0, 285, 1500, 225), Tahoma(8.25));
    m_unterschied = Anzeigezeile(display, "lbl_Display_Unterschied", px(0, 510, 1500, 225), Tahoma(8.25));
    m_datum = Anzeigezeile(display, "lbl_Display_Zeitzone2_Datum", px(0, 735, 1500, 225), Tahoma(8.25));
    m_zeit = Anzeigezeile(display, "lbl_Display_Zeit", px(0, 945, 1500, 300), Tahoma(12.75, true));

    m_aendern = Schaltflaeche(c, "cmd_Zeitzone_aendern", 157, 1530, 1500, 345);
    connect(m_aendern, &QPushButton::clicked, this, [this] { Zeitzone_waehlen(); });

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer_Weltzeituhr"));
    // A precise timer keeps the re-aimed interval close to the millisecond, so each tick lands
    // just after the second changes.
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &Tool_Weltzeituhr::Timer_Tick);

    laden();
    // Fills the display at once, so the labels show values before the timer first runs.
    Weltzeituhr_starten();
}

Tool_Weltzeituhr::~Tool_Weltzeituhr()
{
    // When the chooser has already been deleted, the QPointer is null: the close is skipped and
    // deleting a null pointer does nothing.
    if (m_waehler)
        m_waehler->close();
    delete m_waehler.data();
}

void Tool_Weltzeituhr::texte_setzen()
{
    m_aendern->setText(text(QStringLiteral("cmd_Zeitzone_aendern.Caption")));
    m_aendern->setToolTip(text(QStringLiteral("cmd_Zeitzone_aendern.ToolTipText")));
    m_tip_name = text(QStringLiteral("lbl_Display_NameZeitzone.ToolTipText"));
    m_unterschied->setToolTip(text(QStringLiteral("lbl_Display_Unterschied.ToolTipText")));
    m_tip_datum = text(QStringLiteral("lbl_Display_Zeitzone2_Datum_ToolTipText"));
    m_tip_zeit = text(QStringLiteral("lbl_Display_Zeit_ToolTipText"));
    QFont f = m_zeit->font();
    f.setPointSizeF(Sprachzahl(abschnitt, QStringLiteral("lbl_Display_Zeit.FontSize")));
    m_zeit->setFont(f);
    // Before Weltzeituhr_starten has run, the selection is not loaded, so nothing is evaluated.
    if (m_gestartet) {
        // The zones' names come in the program's language.
        Systemzone_erfassen(1);
        Zeitzone_auswerten(m_auswahl.zone, false);
        Weltzeituhr_anzeigen();
        // Refreshes the date and time now instead of waiting up to a second for the next tick.
        Timer_Tick();
    }
}

void Tool_Weltzeituhr::aktivieren()
{
    // An interval of 1 ms makes the first tick come at once. Timer_Tick then sets the interval to
    // reach the next whole second.
    m_timer->setInterval(1);
    m_timer->start();
}

void Tool_Weltzeituhr::deaktivieren()
{
    m_timer->stop();
}

void Tool_Weltzeituhr::Weltzeituhr_starten()
{
    // Re-reads the choice from the settings. A caller that changed Auswahl() must save it first,
    // or the change is lost.
    m_auswahl.laden(&Zeitzonen_auflisten);
    m_gestartet = true;
    // One reading serves both evaluations, so both zones are judged at the same instant.
    const QDateTime jetzt = plattform::Programm_Uhr().jetzt();
    Systemzone_erfassen(1, jetzt);
    Zeitzone_auswerten(m_auswahl.zone, false, jetzt);
    Weltzeituhr_anzeigen();
    Timer_Tick();
}

void Tool_Weltzeituhr::leer_anzeigen()
{
    // Without a difference, Timer_Tick writes no date or time, so the dashes stay.
    m_differenz.reset();
    for (QLabel* l : {m_name, m_normal_sommer, m_unterschied, m_datum, m_zeit}) {
        l->setText(QStringLiteral("---"));
        // The difference line keeps its fixed tooltip from texte_setzen. The other lines carry
        // zone-specific tooltips, which are cleared.
        if (l != m_unterschied)
            l->setToolTip(QString());
    }
}

void Tool_Weltzeituhr::Weltzeituhr_anzeigen()
{
    const Zonendaten& z1 = Zonendaten_slot(1);
    const Zonendaten& z2 = Zonendaten_slot(2);
    // A zone that could not be evaluated shows nothing of the one before it.
    if (!z2.gueltig) {
        leer_anzeigen();
        return;
    }
    const QString name = z2.Name_aktuell();
    const QString zone = z2.Zonennamen.value(0);
    // A designation that is only whitespace counts as none, and the zone's own names are fitted to
    // the line instead.
    const QString bezeichnung = m_auswahl.bezeichnung(z2.id).trimmed();
    if (bezeichnung.isEmpty())
        Zonenname_einpassen(m_name, z2.Zonennamen, 8.25);
    else
        Text_einpassen(m_name, bezeichnung, 8.25);
    m_name->setToolTip(m_tip_name + u' ' + zone + u' ' + GMT_Text(z2.Offset_aktuell(), true));
    m_normal_sommer->setText(Zonenzustand(z2));
    m_normal_sommer->setToolTip(Sommerzeit_Tooltip(z2));
    m_zeit->setToolTip(m_tip_zeit + u' ' + (bezeichnung.isEmpty() ? QString() : bezeichnung + u' ') + u'[' + name + u']');
    // Without a valid system zone there is no difference, but the chosen zone's name and state
    // stay visible.
    if (!z1.gueltig) {
        m_differenz.reset();
        m_unterschied->setText(QStringLiteral("---"));
        m_datum->setText(QStringLiteral("---"));
        m_zeit->setText(QStringLiteral("---"));
        return;
    }
    // The difference is positive when the chosen zone is ahead of the system zone, and Timer_Tick
    // shifts the current time by it.
    m_differenz = z2.Offset_aktuell() - z1.Offset_aktuell();
    m_unterschied->setText(Unterschied_Text(*m_differenz));
}

void Tool_Weltzeituhr::Timer_Tick()
{
    const QDateTime jetzt = plattform::Programm_Uhr().jetzt();
    // Summer time beginning or ending in either zone, or another system zone,
    // changes the difference: evaluate both zones again.
    const QString system = Systemzone_id();
    const std::optional<int> o1 = Offset_jetzt(system, jetzt);
    const std::optional<int> o2 = Offset_jetzt(m_auswahl.zone, jetzt);
    const Zonendaten& z1 = Zonendaten_slot(1);
    const Zonendaten& z2 = Zonendaten_slot(2);
    // The slots are stale when an id changed, a zone became valid or invalid, a live offset
    // differs from the stored one, or the difference no longer matches. An empty m_differenz
    // compares unequal to any value, so two valid offsets after a blank display also count as
    // stale.
    const bool veraltet = z1.id != system || z1.gueltig != o1.has_value() || (o1 && *o1 != z1.Offset_aktuell())
                          || z2.id != m_auswahl.zone || z2.gueltig != o2.has_value()
                          || (o2 && *o2 != z2.Offset_aktuell())
                          || (o1 && o2 && m_differenz != *o2 - *o1);
    if (veraltet) {
        Systemzone_erfassen(1, jetzt);
        Zeitzone_auswerten(m_auswahl.zone, false, jetzt);
        Weltzeituhr_anzeigen();
    }
    if (m_differenz) {
        const QDateTime t = Zeit_in_Zone(*m_differenz, jetzt);
        const QStringList& tage = Gebietsschema_aktuell().formate.tage_kurz;
        // dayOfWeek runs from 1 (Monday) to 7 (Sunday), and % 7 turns Sunday into 0, so the short
        // day names are indexed with Sunday first. value() gives an empty name when the list is
        // too short, and the day is then left out.
        const QString tag = tage.value(t.date().dayOfWeek() % 7);
        m_datum->setText((tag.isEmpty() ? QString() : tag + u' ') + Kurzes_Datum(t.date()));
        m_datum->setToolTip(m_tip_datum + u' ' + datum::Langes_Datum(t.date()));
        m_zeit->setText(Lange_Zeit(t.time()));
    }
    // Aimed just past the next whole second, so no second is skipped or shown twice.
    m_timer->setInterval(Takt_bis_zur_naechsten_Sekunde(jetzt.time()));
}

Tool_Weltzeituhr_Zeitzone2* Tool_Weltzeituhr::Zeitzone_waehlen()
{
    // The window is made on first use, and again when the QPointer was nulled by its deletion.
    // Otherwise the existing window is only brought to the front.
    if (!m_waehler)
        m_waehler = new Tool_Weltzeituhr_Zeitzone2(this);
    m_waehler->show();
    m_waehler->raise();
    m_waehler->activateWindow();
    return m_waehler;
}

} // namespace plmk
