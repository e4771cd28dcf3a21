#pragma once
// The recorder: stands in front of the media commands, keeps the latest
// command strings (tests, the debug window) and tells a listener of each (the
// debug log), then passes the command on.

#include "media.h"

#include <QStringList>

#include <functional>

namespace plmk::plattform {

// Passes every command on and keeps its string; tells a listener of each.
class Medienrekorder : public Mediengeraet {
public:
    explicit Medienrekorder(Mediengeraet* weiter = nullptr) : m_weiter(weiter) {}

    qint64 senden(const Medienbefehl& befehl) override;

    void weiter_setzen(Mediengeraet* weiter) { m_weiter = weiter; }
    void zuhoerer_setzen(std::function<void(const QString&)> z) { m_zuhoerer = std::move(z); }

    // The latest commands, at most hoechstens_gemerkt, oldest first.
    static constexpr qsizetype hoechstens_gemerkt = 1000;
    const QStringList& befehle() const { return m_befehle; }
    void leeren() { m_befehle.clear(); }

private:
    Mediengeraet* m_weiter;
    std::function<void(const QString&)> m_zuhoerer;
    QStringList m_befehle;
};

} // namespace plmk::plattform
