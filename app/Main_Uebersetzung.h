#pragma once
// The translation window (shown with "/translate"): reloads the edited
// language file into the running program and switches among the three
// languages, Spanish included. Its captions are not translated.

#include "Fenster.h"

#include <functional>

class QPushButton;

namespace plmk {

class Main_Uebersetzung : public Fenster {
    Q_OBJECT
public:
    // besitzer: the main window it is centred over and belongs to;
    // menue_aktualisieren: the menu refresh run after a language switch.
    Main_Uebersetzung(QWidget* besitzer, std::function<void()> menue_aktualisieren);

protected:
    void texte_setzen() override;

private:
    void neu_laden();
    void sprache_waehlen(const QString& sprache);
    void knoepfe_aktualisieren();

    std::function<void()> m_menue_aktualisieren;
    QPushButton* m_reload;
    QPushButton* m_deutsch;
    QPushButton* m_englisch;
    QPushButton* m_spanisch;
};

} // namespace plmk
