#pragma once
// The main window: the skinned head with its four handles, the sorted module
// list and the workspace that shows the selected module's panel.

#include "Fenster.h"
#include "Mod_Module.h"

#include <QHash>
#include <QLabel>
#include <QPointer>
#include <array>

class QComboBox;
class QLabel;

namespace plmk {

class Modulfenster;

class Main_Hauptfenster : public Fenster {
    Q_OBJECT
public:
    Main_Hauptfenster();
    ~Main_Hauptfenster() override;

    QComboBox* Hauptmenue() const { return m_liste; }
    QWidget* Workspace() const { return m_workspace; }

    // The display name of module 1..12 with its "&" and without it.
    QString Menue_Eintrag_Hotkey(int nummer) const { return m_hotkey.value(nummer - 1); }
    QString Menue_Eintrag(int nummer) const { return m_eintrag.value(nummer - 1); }

    // The three lines of the exit question.
    QString Abfrage_Programmende(int zeile) const { return m_abfrage[size_t(zeile - 1)]; }

    // Shows the selected module's panel and hides the others.
    void Modul_umschalten();

    // Builds the module list; with reselect the module selected before is
    // selected again (under its new name).
    void Modulliste_bauen(bool wieder_auswaehlen);

    // Closes the windows of a module (it is hidden in the view menu).
    void Modul_schliessen(const Modul& modul);

    // The module's main window, made if it does not exist yet.
    Modulfenster* Modulfenster_von(const Modul& modul);
    Modulfenster* vorhandenes_Modulfenster(int nummer) const;



    // Writes position and selected module (part of the orderly end).
    void Zustand_speichern();

    // Hides to the tray (the close handle), or minimises when there is no tray.
    void in_den_Systray();

    // The window's load: texts, module list, place, skin, menu, last module.
    void Programm_Starten();

protected:
    void texte_setzen() override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    bool event(QEvent* ereignis) override;

private:
    // The program menu under its handle, for the keyboard.
    void Programmmenue_zeigen();

    void ansicht_uebernehmen();
    void auswaehlen(int position);

    bool m_gezeigt = false; // shown once already
    QLabel* m_kopf;
    QComboBox* m_liste;
    QLabel* m_workspace;
    QLabel* m_anfasser_menue;
    QLabel* m_anfasser_drag;
    QLabel* m_anfasser_min;
    QLabel* m_anfasser_ende;
    QList<QString> m_hotkey = QList<QString>(Modulzahl());  // by module number - 1
    QList<QString> m_eintrag = QList<QString>(Modulzahl());
    std::array<QString, 3> m_abfrage;
    QHash<int, QPointer<Modulfenster>> m_module;
};

} // namespace plmk
