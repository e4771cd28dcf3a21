#pragma once
// The three-month calendar: three consecutive months with week numbers, a
// chosen first weekday, today marked, an optional weekday filter, four
// display sizes and a fold-out panel with the choices.

#include "Fenster.h"
#include "kalender_3mk_logik.h"

#include <QLabel>
#include <QPointer>
#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTimer;

namespace plmk {

class Tool_Kalender_3MK_Filter;

namespace dreimonat {
// The colours of a widget of the calendar or its filter window.
void farben(QWidget* w, const QColor& vorder, const QColor& hinter, bool deckend);
// The locale's full weekday name, 1 = Sunday ... 7 = Saturday.
QString tagesname(int wochentag);
} // namespace dreimonat

// A month title: pressed it looks sunken; released, it pages the months
// (left button forward, right button back).
class Kalender_3MK_Titel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    int schriftgroesse = 14;

signals:
    void blaettern(int monate);

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
};

class Tool_Kalender_3MK : public Fenster {
    Q_OBJECT
public:
    Tool_Kalender_3MK();
    ~Tool_Kalender_3MK() override;

    // Shows the window in its stored state.
    void zeigen();

    QTimer* Timer_3MK() const { return m_timer; }
    void Datum_pruefen();
    void KalenderAnzeigen();
    void Layout_anwenden();
    void ErweiterungsFensterEinblenden();
    void ErweiterungsFensterAusblenden();
    bool Erweiterung_offen() const { return m_offen; }

    // Reference month and the three months shown (tests and the panel).
    QDate Referenz() const { return QDate(m_e.jahr, m_e.monat, 1); }
    const std::array<QDate, 3>& Monate() const { return m_monate; }
    const dreimonat::Einstellungen& Werte() const { return m_e; }
    int Heute_Position() const { return m_heute_position; }

    // The filter window's OK.
    void Filter_uebernehmen(bool heute, const std::array<bool, 7>& tage);

signals:
    void geschlossen();

protected:
    void texte_setzen() override;
    void beim_schliessen() override;
    bool event(QEvent* ereignis) override;

private:
    // The panel's uniform controls with their places in twips (x from the
    // panel's left edge): the paging buttons, and the choices that are a
    // label over a list. The tables are in the .cpp.
    struct Knopfzeile {
        QPushButton* Tool_Kalender_3MK::*knopf;
        const char* name;
        int monate; // paged by; 0: back to today's month
        int x, y, breite;
    };
    struct Auswahlzeile {
        QLabel* Tool_Kalender_3MK::*zeile;
        const char* zeilenname;
        QComboBox* Tool_Kalender_3MK::*liste;
        const char* listenname;
        int y; // the label's top; the list lies below it
    };
    static const Knopfzeile knopftabelle[5];
    static const Auswahlzeile auswahltabelle[2];

    // The steps of the construction.
    void monate_anlegen();
    void leiste_anlegen();
    void leiste_faerben();
    void auswahl_einstellen();
    QPushButton* knopf(const char* name);
    void filter_oeffnen();

    struct Block {
        QLabel* hintergrund;
        Kalender_3MK_Titel* titel;
        QLabel* wochenkopf;
        QWidget* wochenlinie;
        std::array<QLabel*, 7> kopf;
        std::array<QLabel*, 42> tage;
        std::array<QLabel*, 6> wochen;
    };

    void AktuellenMonatAnzeigeDefinieren();
    void AktuellenMonatZuweisen();
    void MonatAnzeigen(int block, const QDate& erster);
    void WochentageAnzeigen();
    void TageFiltern();
    void AktuellenTagMarkieren(int block, int zelle);
    void block_faerben(int block, int element);
    void navigieren(int monate);
    void auf_heute();
    void tbar_setzen();
    bool heute_sichtbar() const;

    dreimonat::Einstellungen m_e;
    std::array<QDate, 3> m_monate;
    QDate m_letztes_datum;
    int m_heute_position = 0;
    bool m_offen = false;
    bool m_verschoben = false;
    QPoint m_vor_ausklappen;

    std::array<Block, 3> m_bloecke{};
    std::array<QWidget*, 3> m_trenner{};
    QWidget* m_linie_rechts = nullptr;
    QLabel* m_marker = nullptr;
    QWidget* m_heute_oben = nullptr;
    QWidget* m_heute_unten = nullptr;

    QPushButton* m_monat_minus = nullptr;
    QPushButton* m_monat_plus = nullptr;
    QPushButton* m_jahr_minus = nullptr;
    QPushButton* m_jahr_plus = nullptr;
    QPushButton* m_monat_aktuell = nullptr;
    QLabel* m_lbl_erster = nullptr;
    QComboBox* m_combo_erster = nullptr;
    QLabel* m_lbl_aktuell = nullptr;
    QComboBox* m_combo_aktuell = nullptr;
    QLabel* m_lbl_groesse = nullptr;
    std::array<QRadioButton*, 4> m_optionen{};
    QLabel* m_lbl_filter = nullptr;
    QCheckBox* m_check_filter = nullptr;
    QPushButton* m_filter_edit = nullptr;
    QLabel* m_homepage = nullptr;
    QPushButton* m_tbar = nullptr;
    QTimer* m_timer = nullptr;
    QPointer<Tool_Kalender_3MK_Filter> m_filter;
};

} // namespace plmk
