#pragma once
// A tool's text input window ("Tool_Alarm_Input", "Tool_Countdown_Input"):
// a title, a prompt, a text box with the current text selected, OK and Cancel.
// OK (or Enter) hands the box's text to the tool, then closes; Cancel (or
// Escape) only closes.

#include "Dialogfenster.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace plmk {

class Eingabefenster : public Dialogfenster {
    Q_OBJECT
public:
    Eingabefenster(const QString& fenstername, QWidget* hauptfenster, QWidget* parent = nullptr);

    void zeigen(const QString& titel, const QString& beschriftung, const QString& vorgabe,
                std::function<void(const QString&)> bei_ok);

protected:
    void texte_setzen() override;

private:
    void cmd_OK_Click();
    void anordnen();

    std::function<void(const QString&)> m_bei_ok;
    QLabel* m_text;
    QLineEdit* m_feld;
    QPushButton* m_ok;
    QPushButton* m_abbruch;
};

} // namespace plmk
