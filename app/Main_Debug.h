#pragma once
// The debug window (shown with "/debug"): every log line of the run, the
// earlier ones included. Closing it asks "Debug Ende" first, so the log can be
// read up to the very end of the program.

#include "Fenster.h"

class QListWidget;
class QPushButton;

namespace plmk {

class Main_Debug : public Fenster {
    Q_OBJECT
public:
    explicit Main_Debug(QWidget* parent = nullptr);
    ~Main_Debug() override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

    // Shows "Debug Ende" and waits for OK.
    virtual void ende_bestaetigen();

private:
    void zeile_anhaengen(const QString& zeile);

    QListWidget* m_liste;
    QPushButton* m_loeschen;
    bool m_fragt = false;
};

} // namespace plmk
