#pragma once
// The phonebook window: the user's own numbers (MSN) above, the callers
// below, each a sorted list with a number box, a name box and New, Delete,
// Save and Cancel. Changes reach the files when the window closes, and the
// monitor's lookups when the user closes it.

#include "Fenster.h"
#include "Fragefenster.h"
#include "telefonbuch.h"

#include <QPointer>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace plmk {

class Meldungsfenster;
class Tool_ISDN_Monitor;

class Tool_ISDN_Monitor_Telefonbuch : public Fenster {
    Q_OBJECT
public:
    enum Seitenart { MSN = 0, Anrufer = 1 };

    explicit Tool_ISDN_Monitor_Telefonbuch(Tool_ISDN_Monitor* monitor);

    // From the call window: a new caller entry with that number, the name to type.
    void Neuer_Eintrag_aus_Anruf_Fenster(const QString& nummer);

    // The program (not the user) closes the window: the files are written,
    // the monitor's lookups stay as they are.
    void vom_Programm_schliessen();

    const Namensliste& liste(Seitenart s) const { return m_seiten[s].liste; }

protected:
    void texte_setzen() override;
    void beim_schliessen() override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    // Enter (annehmen) and Escape.
    void taste(bool annehmen);

    struct Seite {
        QString art;   // "MSN" or "Anrufer"
        QString datei;
        Namensliste liste;
        QGroupBox* rahmen = nullptr;
        QListWidget* sicht = nullptr;
        QLabel* lbl_nummer = nullptr;
        QLabel* lbl_name = nullptr;
        QLineEdit* nummer = nullptr;
        QLineEdit* name = nullptr;
        QPushButton* neu = nullptr;
        QPushButton* loeschen = nullptr;
        QPushButton* speichern = nullptr;
        QPushButton* abbrechen = nullptr;
        bool neu_modus = false;
        QString letzte_nummer = QStringLiteral("0");
    };

    void seite_anlegen(Seitenart s);
    void sicht_fuellen(Seitenart s);
    void auswahl_laden(Seitenart s);
    void steuerung_setzen();
    void nummer_gefiltert(Seitenart s);
    void bearbeitet(Seitenart s);
    void neu(Seitenart s);
    void speichern(Seitenart s);
    void normal(Seitenart s);
    void loeschen_fragen(Seitenart s);
    void loeschen(Seitenart s);
    void anordnen();
    void melden(const QString& titel, const QString& text, const QString& knopf = {});

    QPointer<Tool_ISDN_Monitor> m_monitor;
    std::array<Seite, 2> m_seiten;
    bool m_fuellt = false;
    bool m_vom_programm = false;
    Frageplatz m_loeschfrage{[this] { steuerung_setzen(); }};
    QPointer<Meldungsfenster> m_meldung;
};

} // namespace plmk
