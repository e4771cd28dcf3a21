#include "Modulfenster.h"

#include "Mod_Skin.h"

namespace plmk {

Modulfenster::Modulfenster(const QString& name)
    : Fenster(name, Textziel::Modul), m_container(new QWidget(this))
{
    m_container->setObjectName(QStringLiteral("Container_") + name);
    Farbrolle_setzen(m_container, Farbrolle::Panel);
    m_container->setFixedSize(121, 300);
    m_container->hide();
}

Modulfenster::~Modulfenster()
{
    // The panel lives in the workspace once hosted; it goes with its window.
    delete m_container;
}

bool Modulfenster::zu_sehen() const
{
    return m_container && m_container->isVisible() && !m_container->window()->isMinimized();
}

} // namespace plmk
