#pragma once
// The date module: weekday, calendar week, day counts and the short date of
// today, and six buttons that move the system date.

#include "Modulfenster.h"
#include "tagespruefer.h"
#include "datum_logik.h"

#include <QPointer>

class QLabel;
class QPushButton;
class QTimer;

namespace plmk {

class Meldungsfenster;

class Tool_Datum : public Modulfenster {
    Q_OBJECT
public:
    Tool_Datum();

    void Datum_anzeigen();
    QTimer* Timer_Datum_pruefen() const { return m_timer; }

    void aktivieren() override;
    void deaktivieren() override;

protected:
    void texte_setzen() override;

private:
    void datum_setzen(datum::Schritt schritt);

    QString m_bezeichner_kw;
    QWidget* m_display = nullptr;
    QLabel* m_wochentag;
    QLabel* m_kalenderwoche;
    QLabel* m_tage;
    QLabel* m_datum = nullptr;
    QLabel* m_lbl_tag;
    QLabel* m_lbl_monat;
    QLabel* m_lbl_jahr;
    QList<QPushButton*> m_knoepfe;
    Tagespruefer* m_timer = nullptr;
    QPointer<Meldungsfenster> m_meldung;
};

} // namespace plmk
