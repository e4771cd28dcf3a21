#pragma once
// A file that cannot be read or written reaches the user once per run: the
// shell sets where such a problem goes, and each file is told at most once.

#include <QSet>
#include <QString>

#include <functional>
#include <mutex>

namespace plmk::plattform {

class Dateimeldung {
public:
    using Melden = std::function<void(const QString& pfad, const QString& grund)>;

    void festlegen(Melden melden)
    {
        std::lock_guard lock(m_sperre);
        m_melden = std::move(melden);
        m_gemeldet.clear();
    }

    void melden(const QString& pfad, const QString& grund)
    {
        std::lock_guard lock(m_sperre);
        if (!m_melden || m_gemeldet.contains(pfad))
            return;
        m_gemeldet.insert(pfad);
        m_melden(pfad, grund);
    }

private:
    std::mutex m_sperre;
    Melden m_melden;
    QSet<QString> m_gemeldet;
};

} // namespace plmk::plattform
