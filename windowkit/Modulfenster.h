#pragma once
// A module's main window. It is never shown itself: its panel
// "Container_" + window name is handed to the main window's workspace, shown
// while the module is selected and hidden otherwise, while the window keeps
// working in the background.

#include "Fenster.h"

#include <QPointer>

namespace plmk {

class Modulfenster : public Fenster {
    Q_OBJECT
public:
    explicit Modulfenster(const QString& name);
    ~Modulfenster() override;

    // The panel the host places into the workspace.
    QWidget* container() const { return m_container; }

    // Called when the panel is shown or hidden (start or stop what only runs
    // while the module is visible: display timers, following the pointer).
    virtual void aktivieren() {}
    virtual void deaktivieren() {}

    // Whether the panel can be seen now: shown, and its window neither in the
    // tray nor minimised.
    bool zu_sehen() const;

private:
    // Watched: the workspace that hosts the panel may be destroyed first,
    // and takes the panel with it.
    QPointer<QWidget> m_container;
};

} // namespace plmk
