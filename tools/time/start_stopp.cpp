/*
 * Loads the four start/stop button texts from a language section and applies the pair that matches
 * the running state. Also reads the program clock in monotonic milliseconds and builds the precise
 * one-shot timer that a counter restarts for each second.
 */
#include "start_stopp.h"

#include "Mod_Sprache.h"
#include "uhr.h"

#include <QPushButton>
#include <QTimer>

namespace plmk {

void Startknopf::lesen(const QString& abschnitt)
{
    const auto text = [&](const char* schluessel) { return Sprachtext(abschnitt, QLatin1String(schluessel)); };
    Bezeichner_Start = text("cmd_Start.Caption");
    Bezeichner_Start_ToolTipText = text("cmd_Start.ToolTipText");
    Bezeichner_Stop = text("cmd_Stop.Caption");
    Bezeichner_Stop_ToolTipText = text("cmd_Stop.ToolTipText");
}

// Call lesen first; until then all four QStrings are empty, so the button gets no text or tooltip.
void Startknopf::zeigen(bool laeuft, QPushButton* knopf) const
{
    knopf->setText(laeuft ? Bezeichner_Stop : Bezeichner_Start);
    knopf->setToolTip(laeuft ? Bezeichner_Stop_ToolTipText : Bezeichner_Start_ToolTipText);
}

qint64 Zaehler_jetzt_ms()
{
    return plattform::Programm_Uhr().monoton_ms();
}

QTimer* Sekundentakt(QObject* eltern, const char* name)
{
    auto* t = new QTimer(eltern);
    t->setObjectName(QLatin1String(name));
    t->setSingleShot(true);
    t->setTimerType(Qt::PreciseTimer);
    return t;
}

} // namespace plmk
