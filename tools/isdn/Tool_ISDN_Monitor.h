#pragma once
// The call monitor's panel: the display with the list of received calls and
// the details of one, the on/off switch, navigation, the phonebook and the
// delete menu. The calls come from the chosen call source (the ISDN adapter
// or a home router, setting "Anrufquelle"); the list, its log and the
// lookups are the logic classes' (anrufliste.h, telefonbuch.h). A new call
// rings the "ISDN-Monitor" sound, opens the call window and blinks the
// telephone in the tray until that window is closed.

#include "anrufliste.h"
#include "telefonbuch.h"

#include "Modulfenster.h"
#include "Fragefenster.h"

#include <QPointer>

#include <memory>

class QLabel;
class QListView;
class QMenu;
class QPushButton;

namespace plmk::plattform {
class Traysymbol;
}

namespace plmk {

class Anrufquelle;
class Anruflistenmodell;
class Tool_ISDN_Monitor_Anruf;
class Tool_ISDN_Monitor_Quelle;
class Tool_ISDN_Monitor_Telefonbuch;

class Tool_ISDN_Monitor : public Modulfenster {
    Q_OBJECT
public:
    // The setting that chooses the source, and its two values.
    static const QString Schluessel_Quelle; // "Anrufquelle"
    static const QString Quelle_ISDN;       // "ISDN" (the default)
    static const QString Quelle_Router;     // "Router"
    static QString Quelle_aus_Einstellungen();
    // Whether the monitor was on at the last run ("ISDN_Monitor_Status").
    static bool war_an();

    Tool_ISDN_Monitor();
    ~Tool_ISDN_Monitor() override;

    void cmd_An_Click();
    void cmd_Aus_Click();
    bool ist_an() const { return m_an; }

    Anrufliste& liste() { return m_liste; }
    Telefonbuecher& buecher() { return m_buecher; }
    Anrufquelle* quelle() const { return m_quelle.get(); }
    QString quellenart() const { return m_quellenart; }

    // Takes the source chosen in the source window: stores the choice (and
    // the router's address), and listens there from now on when switched on.
    void Quelle_waehlen(const QString& art, const QString& router_adresse);
    void Quelle_Fenster_zeigen();

    // The phonebook window, with a new caller entry for that number when given.
    void Telefonbuch_zeigen(const QString& neue_nummer = {});
    // The phonebook window was closed: lookups read again, names renewed.
    void Telefonbuch_geschlossen(bool vom_benutzer);

    // The delete menu, and its two questions.
    void cmd_Loeschen_Click();
    void Loeschen_fragen(bool einzeln);
    QMenu* Loeschmenue() const { return m_loeschmenue; }

    // The calls the call window steps through (one per call since it was
    // last closed), and the window itself while open.
    int Anrufzaehler() const { return m_anrufzaehler; }
    Tool_ISDN_Monitor_Anruf* Anruffenster() const;
    void Anruffenster_zeigen(int index);
    // The call window closes: the tray icon goes, the count starts again.
    void Anruffenster_geschlossen();
    plattform::Traysymbol* Traysymbol() const { return m_tray.get(); }

    // The list's click, and the arrows.
    void Eintrag_klicken(int index);
    void cmd_hoch_Click();
    void cmd_runter_Click();

    // The line the display shows while the source cannot take calls (empty
    // when it can or the monitor is off).
    QString Quellenhinweis() const;

protected:
    void texte_setzen() override;
    void beim_schliessen() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void quelle_anlegen();
    void neuer_anruf(int index);
    void status_eingetragen(int index);
    void anzeigen();
    void Schalter_aktualisieren();
    void hinweis_zeigen();
    void liste_verschieben();

    Telefonbuecher m_buecher;
    Anrufliste m_liste;
    std::unique_ptr<Anrufquelle> m_quelle;
    QString m_quellenart;
    bool m_an = false;
    bool m_liste_verschoben = false;
    int m_anrufzaehler = 0;
    std::unique_ptr<plattform::Traysymbol> m_tray;

    QLabel* Display;
    QLabel* lbl_Display_Datum_Tag;
    QLabel* lbl_Display_Zeit;
    QLabel* lbl_Display_MSN;
    QLabel* lbl_Display_Anrufer_Name;
    QLabel* lbl_Display_Anrufer_Nummer;
    QLabel* lbl_Display_Rand_rechts;
    QLabel* lbl_Display_Quelle;
    QListView* Display_Anrufliste;
    Anruflistenmodell* m_modell;
    QPushButton* cmd_An;
    QPushButton* cmd_Aus;
    QPushButton* cmd_hoch;
    QPushButton* cmd_runter;
    QPushButton* cmd_Telefonbuch;
    QPushButton* cmd_Loeschen;
    QMenu* m_loeschmenue;
    QMenu* m_displaymenue;

    QPointer<Tool_ISDN_Monitor_Anruf> m_anruffenster;
    QPointer<Tool_ISDN_Monitor_Telefonbuch> m_telefonbuch;
    QPointer<Tool_ISDN_Monitor_Quelle> m_quellenfenster;
    Frageplatz m_loeschfrage{[this] { Schalter_aktualisieren(); }};

    // Font sizes of the caller's name (language entries).
    qreal m_schrift_standard = 10, m_schrift_ohne_nummer = 9, m_schrift_unbekannt = 10;
};

// The telephone the tray shows for a call, black or red.
QIcon Telefonsymbol(bool rot);

} // namespace plmk
