// The tray through Qt: a QSystemTrayIcon per icon.

#include "systray.h"

#include <QSystemTrayIcon>

namespace plmk::plattform {

namespace {

// Each object owns one QSystemTrayIcon, so the icon lasts exactly as long as the object that
// symbol_anlegen hands out.
class Qt_Symbol final : public Traysymbol {
public:
    explicit Qt_Symbol(const QString& name)
    {
        m_symbol.setObjectName(name);
        // The lambda captures this, but the connection belongs to the member m_symbol and cannot
        // outlive the object. Only a plain click (Trigger) calls geklickt. Double clicks, middle
        // clicks and the context-menu request do not; the menu set by menue_setzen is opened by Qt
        // itself.
        QObject::connect(&m_symbol, &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason grund) {
            if (grund == QSystemTrayIcon::Trigger)
                geklickt();
        });
    }

    void zeigen() override { m_symbol.show(); }
    void verbergen() override { m_symbol.hide(); }
    bool sichtbar() const override { return m_symbol.isVisible(); }
    void tipp_setzen(const QString& tipp) override { m_symbol.setToolTip(tipp); }
    void meldung_zeigen(const QString& titel, const QString& text, int dauer_ms) override
    {
        // The message always uses the Information icon; dauer_ms is passed on to Qt as it is.
        m_symbol.showMessage(titel, text, QSystemTrayIcon::Information, dauer_ms);
    }
    void menue_setzen(QMenu* menue) override { m_symbol.setContextMenu(menue); }

protected:
    void bild_setzen(const QIcon& bild) override { m_symbol.setIcon(bild); }

private:
    QSystemTrayIcon m_symbol;
};

class Qt_Tray final : public Systray {
public:
    // Asks Qt whether the desktop offers a tray at all; icons can still be made when it does not.
    bool verfuegbar() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
    std::unique_ptr<Traysymbol> symbol_anlegen(const QString& name) override { return std::make_unique<Qt_Symbol>(name); }
};

} // namespace

Systray& Qt_Systray()
{
    // One instance for the whole process, made on the first call.
    static Qt_Tray systray;
    return systray;
}

} // namespace plmk::plattform
