#include "alarm_anmelden.h"

#include "Tool_Alarm.h"
#include "Tool_Countdown.h"
#include "Tool_Stoppuhr.h"

#include "Mod_Module.h"
#include "Mod_Host.h"
#include "Mod_Audio.h"

namespace plmk {

void Alarmmodule_anmelden()
{
    Modulfabrik_registrieren(modul::Alarm, [] { return new Tool_Alarm; });
    Modulfabrik_registrieren(modul::Countdown, [] { return new Tool_Countdown; });
    Modulfabrik_registrieren(modul::Stoppuhr, [] { return new Tool_Stoppuhr; });

    Audio_anmelden();

    // Started hidden by the autostart entry: an alarm that was on goes on again.
    Bei_Autorun([] {
        if (!Alarm::war_an())
            return;
        if (auto* alarm = qobject_cast<Tool_Alarm*>(Host_Modulfenster(modul::Alarm)); alarm && !alarm->ist_an())
            alarm->cmd_An_Click();
    });
}

} // namespace plmk
