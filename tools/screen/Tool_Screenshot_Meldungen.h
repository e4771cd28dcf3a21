#pragma once
// The screenshot tool's own small windows: the overwrite question and the
// notice that the capture is on the clipboard.

#include "Dialogfenster.h"
#include "Fragefenster.h"

#include <QTimer>

#include <functional>

class QLabel;

namespace plmk {

// The overwrite question: the file's path on its middle line; Yes saves over
// the file, No (or closing it) asks for a file again.
class Tool_Screenshot_Msgbox_Ueberschreiben : public Fragefenster {
    Q_OBJECT
public:
    Tool_Screenshot_Msgbox_Ueberschreiben(QWidget* hauptfenster, const QString& datei, std::function<void()> bei_ja,
                                          std::function<void()> bei_nein);
};

// The short notice that the capture is on the clipboard, with its growing strip.
class Tool_Screenshot_Msgbox_Zwischenablage : public Dialogfenster {
    Q_OBJECT
public:
    Tool_Screenshot_Msgbox_Zwischenablage(QWidget* hauptfenster, const QString& text, int mindestbreite,
                                          std::function<void()> am_ende);

private:
    void schritt();

    QTimer m_timer;
    int m_schritt = 1;
    int m_textbreite = 0;
    QLabel* m_text;
    QLabel* m_status;
    std::function<void()> m_am_ende;
};

} // namespace plmk
