// The clipboard of the window system, through Qt.

#include "zwischenablage.h"

#include <QClipboard>
#include <QGuiApplication>

namespace plmk::plattform {

namespace {

class Qt_Ablage final : public Zwischenablage {
public:
    void bild_setzen(const QImage& bild) override
    {
        // Cleared first, so no text or older picture stays offered beside it.
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->setImage(bild);
    }
};

} // namespace

Zwischenablage& Qt_Zwischenablage()
{
    static Qt_Ablage ablage;
    return ablage;
}

} // namespace plmk::plattform
