#include "benutzermeldung.h"

#include "Mod_Main_Einstellungen.h"

namespace plmk {

void Benutzermeldung::laden(const QString& vorgabe)
{
    const QString m = Einstellung(m_abschnitt, QStringLiteral("Meldung"), QStringLiteral("###"));
    if (m == u"###")
        m_text = vorgabe;
    else if (m == u"---")
        m_text.clear();
    else
        m_text = m;
}

void Benutzermeldung::setzen(const QString& text)
{
    const QString m = text.isEmpty() ? QStringLiteral("---") : text;
    Einstellung_setzen(m_abschnitt, QStringLiteral("Meldung"), m);
    m_text = m == u"---" ? QString() : m;
}

} // namespace plmk
