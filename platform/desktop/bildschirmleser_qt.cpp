// The screen through Qt: the screens' geometry and a copy of their pixels.

#include "bildschirmleser.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace plmk::plattform {

namespace {

// Screens are identified only by their geometry in virtual-desktop coordinates, as bildschirme
// lists them.
class Qt_Leser final : public Bildschirmleser {
public:
    QPoint zeiger() const override { return QCursor::pos(); }

    QList<QRect> bildschirme() const override
    {
        QList<QRect> liste;
        for (QScreen* s : QGuiApplication::screens())
            liste.append(s->geometry());
        return liste;
    }

protected:
    // Takes the first screen whose geometry equals bildschirm exactly. No such screen, or a failed
    // grab, gives a null image. The grab offset is relative to that screen: a screen at (1920,0)
    // and bereich at (2000,100) grab from (80,100).
    QImage lesen(const QRect& bildschirm, const QRect& bereich) override
    {
        for (QScreen* s : QGuiApplication::screens()) {
            if (s->geometry() != bildschirm)
                continue;
            // Only the rectangle needed, relative to its screen.
            const QPixmap pm = s->grabWindow(0, bereich.x() - bildschirm.x(), bereich.y() - bildschirm.y(),
                                             bereich.width(), bereich.height());
            if (pm.isNull())
                return {};
            QImage bild = pm.toImage().convertToFormat(QImage::Format_RGB32);
            bild.setDevicePixelRatio(1);
            // A grab on a screen whose device pixel ratio is not 1 can come back at another size,
            // so it is scaled to one pixel per unit of bereich.
            if (bild.size() != bereich.size())
                bild = bild.scaled(bereich.size());
            return bild;
        }
        return {};
    }
};

} // namespace

// One instance for the whole process, made on the first call.
Bildschirmleser& Qt_Bildschirmleser()
{
    static Qt_Leser leser;
    return leser;
}

} // namespace plmk::plattform
