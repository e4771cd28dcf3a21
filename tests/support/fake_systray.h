#pragma once
// A tray with no host behind it: its icons keep what they were told (shown,
// tip, every picture put, balloon messages, menu), and a test clicks them.
// Systray_Ersatz puts it in place for a scope.

#include "ersatz.h"
#include "systray.h"

#include <QList>
#include <QStringList>

namespace plmk::testhilfen {

class Fake_Systray;

class Fake_Traysymbol : public plattform::Traysymbol {
public:
    Fake_Traysymbol(Fake_Systray& tray, const QString& name);
    ~Fake_Traysymbol() override;

    const QString name;
    bool gezeigt = false;
    QString tipp;
    QList<QIcon> bilder; // every picture put, in order (blinking included)
    QStringList meldungen; // "title|text|ms"
    QMenu* menue = nullptr;

    void zeigen() override { gezeigt = true; }
    void verbergen() override { gezeigt = false; }
    bool sichtbar() const override { return gezeigt; }
    void tipp_setzen(const QString& t) override { tipp = t; }
    void meldung_zeigen(const QString& titel, const QString& text, int dauer_ms) override
    {
        meldungen.append(titel + u'|' + text + u'|' + QString::number(dauer_ms));
    }
    void menue_setzen(QMenu* m) override { menue = m; }

    // A left click on the icon.
    void klicken() { geklickt(); }

protected:
    void bild_setzen(const QIcon& bild) override { bilder.append(bild); }

private:
    Fake_Systray& m_tray;
};

class Fake_Systray : public plattform::Systray {
public:
    bool host_da = true;
    QList<Fake_Traysymbol*> symbole; // the icons alive, oldest first

    bool verfuegbar() const override { return host_da; }
    std::unique_ptr<plattform::Traysymbol> symbol_anlegen(const QString& name) override
    {
        return std::make_unique<Fake_Traysymbol>(*this, name);
    }

    // The living icon of that name, or null.
    Fake_Traysymbol* symbol(const QString& name) const
    {
        for (Fake_Traysymbol* s : symbole)
            if (s->name == name)
                return s;
        return nullptr;
    }
};

inline Fake_Traysymbol::Fake_Traysymbol(Fake_Systray& tray, const QString& n) : name(n), m_tray(tray)
{
    m_tray.symbole.append(this);
}

inline Fake_Traysymbol::~Fake_Traysymbol()
{
    m_tray.symbole.removeOne(this);
}

using Systray_Ersatz = Ersatz<&plattform::Systray_ersetzen>;

} // namespace plmk::testhilfen
