/*
 * A repeating 1000 ms timer that calls the given check on each tick. aktivieren drops the interval
 * to 1 ms so the first check comes almost at once, and that first tick restores 1000 ms.
 */
#include "tagespruefer.h"

namespace plmk {

Tagespruefer::Tagespruefer(QObject* eltern, std::function<void()> pruefen) : QTimer(eltern)
{
    setObjectName(QStringLiteral("Timer_Datum_pruefen"));
    setInterval(1000);
    connect(this, &QTimer::timeout, this, [this, pruefen = std::move(pruefen)] {
        if (interval() == 1)
            setInterval(1000);
        pruefen();
    });
}

void Tagespruefer::aktivieren()
{
    setInterval(1);
    start();
}

} // namespace plmk
