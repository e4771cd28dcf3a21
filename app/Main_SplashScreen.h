#pragma once
// The splash window: three seconds at start, then it hands over to the shell
// (the tray form shows the main window or, with "/autorun", only the tray
// icon) and closes. A plain timer drives it; it costs nothing while it waits.

#include "Fenster.h"

#include <functional>

class QLabel;
class QTimer;

namespace plmk {

class Main_SplashScreen : public Fenster {
    Q_OBJECT
public:
    // revision: the build number shown after the version;
    // danach: run on the third tick, just before the splash closes.
    Main_SplashScreen(const QString& revision, std::function<void()> danach, QWidget* parent = nullptr);

    // The splash picture (its size is the window's), painted in code.
    static QPixmap Splashbild();

protected:
    void texte_setzen() override;


public:
    void setVisible(bool sichtbar) override;

    // Puts the bare window on screen at once; its picture, labels and texts
    // follow with fertigstellen(), which must come before the event loop
    // runs, so the first paint has them all, and which starts the three
    // seconds. A plain show() does both.
    void vorab_zeigen();
    void fertigstellen();

private:
    void Timer_SplashScreen_Timer();
    void beschriften();

    QString m_revision;
    std::function<void()> m_danach;
    QTimer* m_timer;
    int m_ticks_uebrig = 3;
    bool m_beschriftet = false;
    bool m_vorab = false;
    QLabel* m_bild;
    QLabel* m_kopfzeile = nullptr;
    QLabel* m_v = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_build = nullptr;
    QLabel* m_fusszeile = nullptr;
};

} // namespace plmk
