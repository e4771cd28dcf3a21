#pragma once
// The notification area (the tray): icons with a tip, a picture that may
// blink, a balloon message, a context menu and a click. The shell's icon and
// the call monitor's blinking telephone both go through here, so tests can
// watch them without a tray host.

#include <QIcon>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class QMenu;

namespace plmk::plattform {

// One icon in the tray. Blinking is the same for every backend: a timer puts
// the two pictures in turn through bild_setzen.
class Traysymbol {
public:
    Traysymbol();
    virtual ~Traysymbol() = default;
    Traysymbol(const Traysymbol&) = delete;
    Traysymbol& operator=(const Traysymbol&) = delete;

    virtual void zeigen() = 0;
    virtual void verbergen() = 0;
    virtual bool sichtbar() const = 0;
    virtual void tipp_setzen(const QString& tipp) = 0;

    // A balloon message at the icon, for dauer_ms where the host shows them.
    virtual void meldung_zeigen(const QString& titel, const QString& text, int dauer_ms) = 0;

    // The menu of a right click; the caller keeps ownership and keeps it
    // alive while the icon lives.
    virtual void menue_setzen(QMenu* menue) = 0;

    // What a left click (activation) does.
    void bei_klick(std::function<void()> aktion) { m_klick = std::move(aktion); }

    // A picture that stays; ends blinking.
    void symbol_setzen(const QIcon& bild);

    // Puts erstes at once, then zweites, erstes, ... every intervall_ms
    // (the call monitor: 700 ms) until symbol_setzen or blinken_beenden.
    void blinken(const QIcon& erstes, const QIcon& zweites, int intervall_ms);

    // Stops blinking; the picture shown last stays.
    void blinken_beenden() { m_blinker.stop(); }

    bool blinkt() const { return m_blinker.isActive(); }
    int blinkintervall() const { return m_blinker.interval(); }

protected:
    virtual void bild_setzen(const QIcon& bild) = 0;

    // The backend reports a left click.
    void geklickt()
    {
        if (m_klick)
            m_klick();
    }

private:
    QTimer m_blinker;
    QIcon m_bilder[2];
    int m_phase = 0;
    std::function<void()> m_klick;
};

class Systray {
public:
    virtual ~Systray() = default;

    // Whether a tray host is there to show icons.
    virtual bool verfuegbar() const = 0;

    // A new icon, hidden until zeigen(); name is its object name where the
    // backend has objects.
    virtual std::unique_ptr<Traysymbol> symbol_anlegen(const QString& name) = 0;
};

// The tray in use: Qt's (systray_qt) in a widget application, which shows its
// icons also when the tray host comes up after the program; else none.
Systray& Programm_Systray();

// Puts another tray in place (tests); nullptr goes back to the default. The
// caller keeps ownership. Returns the one put in place before (nullptr: the
// default). Icons already made stay with the tray that made them.
Systray* Systray_ersetzen(Systray* systray);

// The backends, for tests that want one explicitly.
Systray& Qt_Systray();
Systray& Null_Systray();

} // namespace plmk::plattform
