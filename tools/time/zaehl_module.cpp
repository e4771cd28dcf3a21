#include "tools/Module_anmelden.h"

#include "Tool_Alarm.h"
#include "Tool_Countdown.h"
#include "Tool_Stoppuhr.h"

#include "app/Main_Hauptfenster.h"
#include "app/Mod_Module.h"
#include "app/Mod_Programm.h"
#include "settings/Mod_Main_Einstellungen.h"
#include "tools/audio/Mod_Audio.h"

namespace plmk {

void Zaehlmodule_anmelden()
{
    Modulfabrik_registrieren(QStringLiteral("Alarm"), [] { return new Tool_Alarm; });
    Modulfabrik_registrieren(QStringLiteral("Countdown"), [] { return new Tool_Countdown; });
    Modulfabrik_registrieren(QStringLiteral("Stoppuhr"), [] { return new Tool_Stoppuhr; });

    Audio_anmelden();

    // Started hidden by the autostart entry: an alarm that was on goes on again.
    Bei_Autorun([] {
        if (Einstellung(QStringLiteral("Tool_Alarm"), QStringLiteral("AlarmStatus"), QStringLiteral("Aus")) != u"An")
            return;
        const Modul* m = Modul_zu_Schluessel(QStringLiteral("Alarm"));
        Main_Hauptfenster* h = Hauptfenster_holen();
        if (!m || !h)
            return;
        if (auto* alarm = qobject_cast<Tool_Alarm*>(h->Modulfenster_von(*m)); alarm && !alarm->ist_an())
            alarm->cmd_An_Click();
    });
}

} // namespace plmk
