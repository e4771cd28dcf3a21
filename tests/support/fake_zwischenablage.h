#pragma once
// A clipboard that keeps every picture put on it, in order.
// Zwischenablage_Ersatz puts it in place for a scope.

#include "ersatz.h"
#include "zwischenablage.h"

#include <QList>

namespace plmk::testhilfen {

class Fake_Zwischenablage : public plattform::Zwischenablage {
public:
    QList<QImage> bilder;

    void bild_setzen(const QImage& bild) override { bilder.append(bild); }
};

using Zwischenablage_Ersatz = Ersatz<&plattform::Zwischenablage_ersetzen>;

} // namespace plmk::testhilfen
