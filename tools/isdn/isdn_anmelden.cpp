#include "isdn_anmelden.h"

#include "Tool_ISDN_Monitor.h"

#include "Mod_Host.h"
#include "Mod_Module.h"

namespace plmk {

void Isdnmodule_anmelden()
{
    Modulfabrik_registrieren(modul::ISDN_Monitor, [] { return new Tool_ISDN_Monitor; });

    // Started hidden by the autostart entry: a monitor that was on listens again.
    Bei_Autorun([] {
        if (!Tool_ISDN_Monitor::war_an())
            return;
        if (auto* m = qobject_cast<Tool_ISDN_Monitor*>(Host_Modulfenster(modul::ISDN_Monitor)); m && !m->ist_an())
            m->cmd_An_Click();
    });
}

} // namespace plmk
