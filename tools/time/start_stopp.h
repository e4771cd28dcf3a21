#pragma once
// What the countdown and the stopwatch share to run: the start/stop button's
// texts, the clock they read and the tick timer.

#include <QString>
#include <QtGlobal>

class QObject;
class QPushButton;
class QTimer;

namespace plmk {

// The start/stop button: its texts from the tool's section, and how it reads
// while the counter runs or rests.
struct Startknopf {
    QString Bezeichner_Start, Bezeichner_Start_ToolTipText, Bezeichner_Stop, Bezeichner_Stop_ToolTipText;

    void lesen(const QString& abschnitt);
    void zeigen(bool laeuft, QPushButton* knopf) const;
};

// Now on the monotonic clock the counters read, in ms.
qint64 Zaehler_jetzt_ms();

// A precise one-shot timer, started anew for each whole second of a counter.
QTimer* Sekundentakt(QObject* eltern, const char* name);

} // namespace plmk
