#pragma once
// The date and the calendar look for a new day (Timer_Datum_pruefen) once a
// second while their module is shown; shown again, they look at once.

#include <QTimer>

#include <functional>

namespace plmk {

class Tagespruefer : public QTimer {
public:
    Tagespruefer(QObject* eltern, std::function<void()> pruefen);

    // The module is shown: the first look comes at once.
    void aktivieren();
};

} // namespace plmk
