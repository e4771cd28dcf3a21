#pragma once
// The calendar module: one month as six weeks of seven days, today marked,
// a tooltip per day, paging by month and year. A double click on the display
// opens the three-month calendar.

#include "Modulfenster.h"
#include "tagespruefer.h"
#include "Tool_Kalender_3MK.h"
#include "datum_logik.h"

#include <QLabel>
#include <QPointer>
#include <array>

class QPushButton;
class QTimer;

namespace plmk {

class Tool_Kalender_3MK;

// A day of the grid; today is drawn inverted in the display colours.
class Kalender_Tageszelle : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void heute_setzen(bool heute);
    bool ist_heute() const { return m_heute; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    bool m_heute = false;
};

class Tool_Kalender : public Modulfenster {
    Q_OBJECT
public:
    Tool_Kalender();
    ~Tool_Kalender() override;

    void Kalenderblatt_anzeigen();
    void Dreimonatskalender_oeffnen();

    QDate Angezeigter_Monat() const { return m_monat; }
    bool DreiMonatsKalender_Aktiv() const { return m_3mk_aktiv; }
    QTimer* Timer_Datum_pruefen() const { return m_timer; }

    void aktivieren() override;
    void deaktivieren() override;

protected:
    void texte_setzen() override;
    void beim_schliessen() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void blaettern(int monate);

    QDate m_monat;
    QDate m_gezeichnet_heute; // today as of the last drawing of the sheet
    QString m_bezeichner_kw;
    int m_stellen = 2;
    bool m_grossbuchstaben = false;
    bool m_3mk_aktiv = false;

    QWidget* m_display = nullptr;
    QLabel* m_lbl_monat_anzeige;
    std::array<QLabel*, 7> m_kopf{};
    std::array<Kalender_Tageszelle*, 42> m_zellen{};
    QPushButton* m_aktuell;
    QList<QPushButton*> m_knoepfe;
    QLabel* m_lbl_monat;
    QLabel* m_lbl_jahr;
    Tagespruefer* m_timer = nullptr;
    QPointer<Tool_Kalender_3MK> m_3mk;
};

} // namespace plmk
