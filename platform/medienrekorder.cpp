#include "medienrekorder.h"

namespace plmk::plattform {

qint64 Medienrekorder::senden(const Medienbefehl& befehl)
{
    const QString t = befehl.text();
    // The program runs for days: only the latest commands are kept.
    if (m_befehle.size() >= hoechstens_gemerkt)
        m_befehle.removeFirst();
    m_befehle.append(t);
    if (m_zuhoerer)
        m_zuhoerer(t);
    return m_weiter ? m_weiter->senden(befehl) : 0;
}

} // namespace plmk::plattform
