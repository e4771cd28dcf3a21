#pragma once
// The call window: one call of those received since the window was last
// closed, with stepping to newer and older ones and saving the caller to the
// phonebook. It stays until the user closes it; closing takes the blinking
// telephone out of the tray and starts the count again.

#include "Fenster.h"

#include <QPointer>

class QLabel;
class QPushButton;

namespace plmk {

class Tool_ISDN_Monitor;

class Tool_ISDN_Monitor_Anruf : public Fenster {
    Q_OBJECT
public:
    explicit Tool_ISDN_Monitor_Anruf(Tool_ISDN_Monitor* monitor);

    // Shows the call at that index of the call list and the window.
    void Eintrag_anzeigen(int index);
    int Aktuelle_Nr_Anzeige() const { return m_index; }

    void cmd_Zurueck_Click();
    void cmd_Vor_Click();
    void cmd_Speichern_Click();

protected:
    void texte_setzen() override;
    void beim_schliessen() override;

private:
    QLabel* beschriftung(const char* name, int oben);
    QLabel* ausgabe(const char* name, int oben, int hoehe = 15, bool fett = false);
    void spalten_setzen();

    QPointer<Tool_ISDN_Monitor> m_monitor;
    int m_index = 0;
    QLabel* Display;
    QList<QLabel*> m_beschriftungen;
    QList<QLabel*> m_ausgaben;
    QLabel* lbl_Display_Anruf_Nr_Ausgabe;
    QLabel* lbl_Display_Status_Ausgabe;
    QLabel* lbl_Display_Anrufer_Name;
    QLabel* lbl_Display_Anrufer_Nummer;
    QLabel* lbl_Display_Datum_Tag_Ausgabe;
    QLabel* lbl_Display_Zeit_Ausgabe;
    QLabel* lbl_Display_MSN_Ausgabe;
    QLabel* lbl_Display_MSN;
    QLabel* lbl_Display_Rand_rechts;
    QPushButton* cmd_Zurueck;
    QPushButton* cmd_Speichern;
    QPushButton* cmd_Vor;
};

// The arrow a button shows for the arrow letter of its caption ("v", "w",
// "p", "q" stand for left, right, up and down); any other text stays.
QString Pfeiltext(const QString& text);

} // namespace plmk
