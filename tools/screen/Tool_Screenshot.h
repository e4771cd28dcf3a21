#pragma once
// The screenshot tool: captures the screen without the program's main window,
// shows a thumbnail, copies the capture to the clipboard, saves it as a
// bitmap file, opens the saved file in the user's image program, shows it at
// full size and prints it.

#include "Mod_cCommonDialog.h"
#include "Tool_Screenshot_Meldungen.h"

#include "Modulfenster.h"
#include "desktopportal.h"

#include <QImage>
#include <QPointer>
#include <QTimer>

class QLabel;
class QPushButton;

namespace plmk {

class Tool_Screenshot_Anzeigen;
class Tool_Screenshot_Drucken;
class Meldungsfenster;

class Tool_Screenshot : public Modulfenster {
    Q_OBJECT
    Q_PROPERTY(QString Speichern_Pfad MEMBER Speichern_Pfad)
public:
    Tool_Screenshot();
    ~Tool_Screenshot() override;

    QString Speichern_Pfad;

    const QImage& aufnahme() const { return m_aufnahme; }
    QString gespeicherte_Datei() const { return m_gespeichert; }
    QString thumbnail_tooltip() const;

    void Button_Status_aktualisieren(bool aufnahme_da);
    void Button_neu_anordnen(int y);

    // Saves the capture over the file: true when the file holds it now. A
    // failed save keeps the old file and is shown to the user.
    bool Speichern_ueberschreiben();

    // The capture as if it had just been taken (tests, and after the grab).
    void aufnahme_uebernehmen(const QImage& bild);

    void cmd_Neu_Click();
    void cmd_Screenshot_Click();
    void cmd_Kopieren_Click();
    void cmd_Speichern_Click();
    void cmd_Bearbeiten_Click();
    void cmd_Anzeigen_Click();
    void cmd_Drucken_Click();

signals:
    void aufgenommen();

protected:
    void texte_setzen() override;
    void beim_schliessen() override;

private:
    void Timer_Timer();
    void fertig(const QImage& bild, plattform::Portalstatus status);
    void leer_anzeigen();
    void meldung(const QString& text);

    QImage m_aufnahme;
    QString m_gespeichert;
    QString m_tooltip;
    // Why the last capture brought no picture (shown on the empty display).
    plattform::Portalstatus m_portalstatus = plattform::Portalstatus::Ok;
    bool m_nicht_lesbar = false;
    int m_versuche = 0;
    int m_nachlauf = 0;
    Mod_cCommonDialog m_dialog;
    QTimer m_timer;
    QLabel* m_display;
    QPushButton* m_knoepfe[7];
    QPointer<Tool_Screenshot_Anzeigen> m_anzeigen;
    QPointer<Tool_Screenshot_Drucken> m_drucken;
    QPointer<Tool_Screenshot_Msgbox_Ueberschreiben> m_frage;
    QPointer<Tool_Screenshot_Msgbox_Zwischenablage> m_notiz;
    QPointer<Meldungsfenster> m_meldung;
};

} // namespace plmk
