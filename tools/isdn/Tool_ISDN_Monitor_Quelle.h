#pragma once
// Where the monitor's calls come from: the ISDN adapter, or a home router's
// call reports at an address ("host" or "host:port", port 1012 by default).
// OK (Enter) takes the choice, Cancel (Escape) leaves it.

#include "Fenster.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace plmk {

class Tool_ISDN_Monitor;

class Tool_ISDN_Monitor_Quelle : public Fenster {
    Q_OBJECT
public:
    explicit Tool_ISDN_Monitor_Quelle(Tool_ISDN_Monitor* monitor);

    // Takes the choice and closes; false (with the reason shown) for a
    // router without a usable address.
    bool cmd_OK_Click();

protected:
    void texte_setzen() override;

private:
    void steuerung_setzen();

    QPointer<Tool_ISDN_Monitor> m_monitor;
    QRadioButton* opt_ISDN;
    QRadioButton* opt_Router;
    QLabel* lbl_Router_Adresse;
    QLineEdit* tb_Router_Adresse;
    QLabel* lbl_Fehler;
    QPushButton* cmd_OK;
    QPushButton* cmd_Abbrechen;
};

} // namespace plmk
