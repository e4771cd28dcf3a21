#include "Fenster.h"

#include "ini_datei.h"

#include "Mod_Debug.h"

#include "Mod_Skin.h"

#include <QCloseEvent>

namespace plmk {

Fenster::Fenster(const QString& name, Textziel art, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_art(art)
{
    setObjectName(name);
}

void Fenster::laden()
{
    if (m_geladen)
        return;
    m_geladen = true;
    Debug_Eintrag(fenstername(), QStringLiteral("Form_Load"));
    Textziel_registrieren(m_art, fenstername(), this, [this] { texte_setzen(); });
    texte_setzen();
    Skin_registrieren(fenstername(), this);
    Skin_faerben(this);
}

bool Fenster::schliessen(Schliessgrund grund)
{
    m_grund = grund;
    const bool zu = close();
    m_grund = Schliessgrund::Benutzer;
    return zu;
}

void Fenster::closeEvent(QCloseEvent* ereignis)
{
    Debug_Eintrag(fenstername(), QStringLiteral("Form_QueryUnload   0   %1").arg(int(m_grund)));
    // A window's settings reach the file in one replacement, not one per key.
    ini::Stapel stapel;
    beim_schliessen();
    ereignis->accept();
}

} // namespace plmk
