#pragma once
// The world clock's zone chooser: the system zone and the chosen zone side by
// side (overview page), and the list of all zones with a preview and the
// user's designation (choosing page).

#include "Fenster.h"

#include <QPointer>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace plmk {

class Tool_Weltzeituhr;
struct Zonendaten;

class Tool_Weltzeituhr_Zeitzone2 : public Fenster {
    Q_OBJECT
public:
    explicit Tool_Weltzeituhr_Zeitzone2(Tool_Weltzeituhr* uhr);

    void Aktuelle_Zone_anzeigen();
    void Zone2_anzeigen();
    void Vorschau_anzeigen();
    void Fenster1_Anzeigen();
    void Fenster2_Anzeigen();

    // The zone highlighted in the list (empty when none).
    QString markierte_Zone() const;

protected:
    void texte_setzen() override;
    void beim_schliessen() override;

private:
    struct Zonenrahmen {
        QGroupBox* rahmen;
        QLabel* zone;
        QLabel* normal;
        QLabel* sommer;
    };
    void rahmen_fuellen(const Zonenrahmen& r, const Zonendaten& z);
    void markieren(const QString& id);
    QLabel* beschriftung(QWidget* eltern, const QString& name, int oben);
    QLabel* ausgabe(QWidget* eltern, const QString& name, int oben);

    QPointer<Tool_Weltzeituhr> m_uhr;
    Zonenrahmen m_aktuell{};
    Zonenrahmen m_zone2{};
    Zonenrahmen m_aendern{};
    QLabel* m_bezeichnung;
    QLabel* m_unterschied;
    QLabel* m_aendern_unterschied;
    QLineEdit* m_tb_bezeichnung;
    QListWidget* m_liste;
    QList<QLabel*> m_beschriftungen;
    QPushButton* m_ok;
    QPushButton* m_abbrechen;
    QPushButton* m_uebernehmen;
    QPushButton* m_zone_aendern;
    bool m_fuellt = false;
};

} // namespace plmk
