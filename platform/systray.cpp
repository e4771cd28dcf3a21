#include "systray.h"

#include "dienst.h"

#include <QApplication>

namespace plmk::plattform {

Traysymbol::Traysymbol()
{
    QObject::connect(&m_blinker, &QTimer::timeout, [this] {
        m_phase = 1 - m_phase;
        bild_setzen(m_bilder[m_phase]);
    });
}

void Traysymbol::symbol_setzen(const QIcon& bild)
{
    m_blinker.stop();
    bild_setzen(bild);
}

void Traysymbol::blinken(const QIcon& erstes, const QIcon& zweites, int intervall_ms)
{
    m_bilder[0] = erstes;
    m_bilder[1] = zweites;
    m_phase = 0;
    bild_setzen(erstes);
    m_blinker.start(intervall_ms);
}

namespace {

// No tray host: nothing is shown, nothing is clicked.
class Kein_Symbol final : public Traysymbol {
public:
    void zeigen() override {}
    void verbergen() override {}
    bool sichtbar() const override { return false; }
    void tipp_setzen(const QString&) override {}
    void meldung_zeigen(const QString&, const QString&, int) override {}
    void menue_setzen(QMenu*) override {}

protected:
    void bild_setzen(const QIcon&) override {}
};

class Keiner final : public Systray {
public:
    bool verfuegbar() const override { return false; }
    std::unique_ptr<Traysymbol> symbol_anlegen(const QString&) override { return std::make_unique<Kein_Symbol>(); }
};

} // namespace

Systray& Null_Systray()
{
    static Keiner systray;
    return systray;
}

namespace {

Systray& standard()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? Qt_Systray() : Null_Systray();
}

constinit Dienst<Systray> dienst{standard};

} // namespace

Systray& Programm_Systray()
{
    return dienst();
}

Systray* Systray_ersetzen(Systray* systray)
{
    return dienst.ersetzen(systray);
}

} // namespace plmk::plattform
