#pragma once
// The clock module: the local time as a digital display with the system zone's
// lines, or as an analog dial; six buttons step the system clock.

#include "Modulfenster.h"

#include <QLine>
#include <QList>
#include <QPointer>
#include <QTime>

class QLabel;
class QPushButton;
class QTimer;

namespace plmk {

class Meldungsfenster;

// --- Clock arithmetic and dial geometry (no widgets) ---

enum class Zeiteinheit { Stunde, Minute, Sekunde };

// The time with one unit stepped by +1 or -1, wrapping within that unit and
// carrying nothing into the next (10:59:30 minute + 1 -> 10:00:30).
// Milliseconds stay as they were.
QTime Uhrzeit_verstellt(const QTime& zeit, Zeiteinheit einheit, int schritt);

// Milliseconds from a reading to just past the next whole second, so a
// per-second display never skips or repeats a second.
int Takt_bis_zur_naechsten_Sekunde(const QTime& zeit);

// The point at a clockwise angle from twelve o'clock and a radius, in the
// dial's units, rounded half to even.
QPoint Zifferblattpunkt(int mitte_x, int mitte_y, double radius, double winkel);

// What the dial shows at a time: lines in the dial box's units (twips).
struct Zifferblatt {
    QList<QLine> marken; // twelve squares, four lines each
    QLine stunde, minute, sekunde;
    int zeigerbreite = 1; // pixels, hour and minute hands
    bool nachmittag = false;
};
Zifferblatt Zifferblatt_berechnen(const QTime& zeit, int mitte_x, int mitte_y, int einheit);

// The dial box: paints the last computed dial and keeps it between ticks.
class Analoguhr : public QWidget {
    Q_OBJECT
public:
    explicit Analoguhr(QWidget* eltern);
    void zeichnen(const Zifferblatt& blatt);
    const Zifferblatt& blatt() const { return m_blatt; }
    bool gezeichnet() const { return m_gezeichnet; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Zifferblatt m_blatt;
    bool m_gezeichnet = false;
};

// Sets a display line's text at its font size, smaller where a long zone name
// would not fit the line.
void Text_einpassen(QLabel* zeile, const QString& text, qreal punkte);

// Shows the first of a zone's names (best first) that fits the line whole,
// the last one if none does.
void Zonenname_einpassen(QLabel* zeile, const QStringList& namen, qreal punkte);

// --- The window ---

class Tool_Uhrzeit : public Modulfenster {
    Q_OBJECT
public:
    Tool_Uhrzeit();

    void aktivieren() override;
    void deaktivieren() override;

    bool Digitalanzeige() const { return m_digital; }

    // The timers' work, public for the host's tests.
    void Zeit_Tick();
    void Zeitzone_pruefen_Tick();
    void Analoguhr_zeichnen();
    void Zeitzone_anzeigen();

protected:
    void texte_setzen() override;
    void beim_schliessen() override;

private:
    void Anzeige_umschalten();
    void verstellen(Zeiteinheit einheit, int schritt);
    void zeit_zeigen();

    bool m_digital = true;
    bool m_sichtbar = false; // the host shows the panel
    int m_mitte_x = 480;
    int m_mitte_y = 480;
    int m_einheit = 10;
    QString m_tip_name, m_tip_gmt, m_tip_systemzeit, m_tip_am, m_tip_pm;

    QWidget* m_display;
    QLabel* m_name;
    QLabel* m_normal_sommer;
    QLabel* m_gmt;
    QLabel* m_zeit;
    Analoguhr* m_analog;
    QList<QLabel*> m_ziffern;
    QPushButton* m_digital_knopf;
    QPushButton* m_analog_knopf;
    QList<QPushButton*> m_plus_minus;
    QList<QLabel*> m_einheiten;
    QTimer* m_timer_zeit;
    QTimer* m_timer_zone;
    QTimer* m_timer_analog;
    QPointer<Meldungsfenster> m_meldung;
};

} // namespace plmk
