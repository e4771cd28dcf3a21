#pragma once
// The world clock: the time, date and name of a second zone and its difference
// to the system zone, with a window to choose the zone.

#include "Modulfenster.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;

namespace plmk {

class Tool_Weltzeituhr_Zeitzone2;

// The chosen zone and the user's designations, kept by zone id so that a
// tzdata update that adds or removes zones never turns a choice into another
// city. Old settings that stored list positions are taken over once.
struct Weltzeituhr_Auswahl {
    QString zone;                         // IANA id
    QHash<QString, QString> bezeichnungen; // id -> designation; empty = none

    // Reads the settings; the zone list (asked only when needed) maps old
    // positions and gives the default (its first entry).
    void laden(const std::function<QStringList()>& zonenliste);
    void speichern() const;
    QString bezeichnung(const QString& id) const { return bezeichnungen.value(id); }
};

class Tool_Weltzeituhr : public Modulfenster {
    Q_OBJECT
public:
    Tool_Weltzeituhr();
    ~Tool_Weltzeituhr() override;

    void aktivieren() override;
    void deaktivieren() override;

    void Weltzeituhr_starten();
    void Weltzeituhr_anzeigen();
    // The timer's work, public for tests.
    void Timer_Tick();

    // The chooser window (made on first use, not modal).
    Tool_Weltzeituhr_Zeitzone2* Zeitzone_waehlen();

    Weltzeituhr_Auswahl& Auswahl() { return m_auswahl; }
    std::optional<int> Differenz() const { return m_differenz; }

protected:
    void texte_setzen() override;

private:
    void leer_anzeigen();

    Weltzeituhr_Auswahl m_auswahl;
    std::optional<int> m_differenz;
    bool m_gestartet = false;
    QString m_tip_name, m_tip_datum, m_tip_zeit;

    QLabel* m_name;
    QLabel* m_normal_sommer;
    QLabel* m_unterschied;
    QLabel* m_datum;
    QLabel* m_zeit;
    QPushButton* m_aendern;
    QTimer* m_timer;
    QPointer<Tool_Weltzeituhr_Zeitzone2> m_waehler;
};

} // namespace plmk
