#include "Dialogfenster.h"

#include "Fensterfuehrung.h"
#include "Mod_Fensterfunktionen.h"
#include "Mod_Platz.h"
#include "Mod_Schrift.h"

#include "Mod_Variablen.h"
#include "Mod_Skin.h"

#include <QCloseEvent>

namespace plmk {

Dialogfenster::Dialogfenster(const QString& name, Textziel art, QWidget* hauptfenster, QWidget* parent)
    : Fenster(name, art, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_hauptfenster(hauptfenster)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(Tahoma(8.25));
    Farbrolle_setzen(this, Farbrolle::Fenster);
    // Escape and Enter close it; windows with a choice give their own actions.
    Nebenfenster_einrichten(this);
}

void Dialogfenster::hauptfenster_wieder_oben()
{
    // A main window hidden in the tray stays there: making it topmost would show it.
    if (Mod_Variablen::Vordergrund_Modus && m_hauptfenster && m_hauptfenster->isVisible())
        Vordergrund_setzen(m_hauptfenster, true);
}

void Dialogfenster::nach_vorn()
{
    Fenster_zentrieren(this);
    Vordergrund_setzen(this, true);
    // Once shown the window has its frame; centre that too.
    Fenster_zentrieren(this);
    hauptfenster_wieder_oben();
    // Raising the topmost main window must not cover this window.
    raise();
    activateWindow();
}

void Dialogfenster::closeEvent(QCloseEvent* ereignis)
{
    Fenster::closeEvent(ereignis);
    if (!ereignis->isAccepted())
        return;
    if (isVisible())
        Vordergrund_setzen(this, false);
    hauptfenster_wieder_oben();
}

} // namespace plmk
