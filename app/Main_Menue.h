#pragma once
// The program menu (popped up by the main window's menu handle) and the tray
// menu, with every command and Menue_aktualisieren, which sets check marks,
// enabled states and the sound entries from the current state.

#include <QObject>
#include <QString>
#include <array>

class QAction;
class QMenu;

namespace plmk {

class Main_Menue : public QObject {
    Q_OBJECT
public:
    Main_Menue();
    ~Main_Menue() override;

    QMenu* mnuProgramm() const { return m_programm; }
    QMenu* mnuSystray() const { return m_systray; }

    // View entry i (1..12).
    QAction* mnuAnzeigenModul(int i) const { return m_anzeigen_modul.value(i - 1); }

    // The module key of a display name without "&" (empty when it is none of
    // the twelve), closing the module's windows when schliessen is set.
    QString mnuAnzeigenModul_auswerten_entladen(const QString& uebergabe, bool schliessen);

    // Sets every check mark, enabled state and the sound entries.
    void Menue_aktualisieren();

    // Captions of the program menu (section "Main_Menue") and of the tray menu
    // (section "Systray").
    void texte_setzen();
    void systray_texte_setzen();

    // The texts kept for the sound entries.
    QString AudioDatei_Leer_Text;
    QString AudioDatei_Filter_Text;

    // The shown name, status and file of a sound slot, as the menu found them.
    struct Klangplatz {
        QString schluessel;
        QString datei;
        QString name;
        bool an = false;
    };
    const Klangplatz& klangplatz(int slot) const { return m_klang[size_t(slot - 1)]; }


private:
    void bauen();
    void AudioDatei_Laden(int slot, const QString& schluessel);
    void anzeigen_umschalten(int i);
    void alle_anzeigen(bool an);
    void klang_status(int slot, bool an);
    void klang_laden(int slot);
    void profil(bool an);
    void autostart_umschalten();
    void vordergrund_umschalten();

    QMenu* m_programm = nullptr;
    QMenu* m_systray = nullptr;
    QList<QAction*> m_anzeigen_modul; // by module number - 1
    std::array<QMenu*, 3> m_klang_eintrag{};
    std::array<QMenu*, 3> m_klang_datei{};
    std::array<QAction*, 3> m_klang_an{};
    std::array<QAction*, 3> m_klang_aus{};
    std::array<QAction*, 3> m_klang_laden{};
    std::array<Klangplatz, 3> m_klang{};
};


} // namespace plmk
