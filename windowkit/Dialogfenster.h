#pragma once
// Small fixed windows that must be seen while they are open: the exit box and
// the tools' message and input windows. Shown, they go to the top of the
// topmost band; in always-on-top mode the main window is made topmost again so
// it keeps its place above other programs. Closing undoes both. They have no
// control box (the buttons, Escape and Enter are the only way out), are not
// modal, belong to the main window (Fensterfuehrung.h), and are destroyed when
// closed: hold them in a QPointer.

#include "Fenster.h"

#include <QPointer>

namespace plmk {

class Dialogfenster : public Fenster {
    Q_OBJECT
public:
    Dialogfenster(const QString& name, Textziel art, QWidget* hauptfenster, QWidget* parent = nullptr);

protected:
    // Centres the window on the screen and shows it topmost (and the main
    // window again, see above).
    void nach_vorn();

    void closeEvent(QCloseEvent* ereignis) override;

    QPointer<QWidget> m_hauptfenster;

private:
    void hauptfenster_wieder_oben();
};

} // namespace plmk
