#pragma once
// A screen made of an image, for the screen tools' tests: every pixel's
// colour tells its place (red = x, green = y, blue = 77), and every read is
// counted. Bildschirmleser_Ersatz puts it in place for a scope.

#include "bildschirmleser.h"
#include "ersatz.h"

#include <QColor>

namespace plmk::testhilfen {

class Fake_Bildschirmleser : public plattform::Bildschirmleser {
public:
    explicit Fake_Bildschirmleser(QSize groesse = QSize(200, 100)) : m_bild(groesse, QImage::Format_RGB32)
    {
        for (int y = 0; y < groesse.height(); ++y)
            for (int x = 0; x < groesse.width(); ++x)
                m_bild.setPixelColor(x, y, farbe_bei(QPoint(x, y)));
    }
    static QColor farbe_bei(QPoint p) { return QColor(p.x() % 256, p.y() % 256, 77); }

    QPoint zeiger() const override { return pos; }
    QList<QRect> bildschirme() const override { return {m_bild.rect()}; }
    bool portal_sitzung() const override { return wayland; }

    QPoint pos;
    int lesungen = 0;
    QRect letzter_bereich;
    bool wayland = false;

protected:
    QImage lesen(const QRect&, const QRect& bereich) override
    {
        ++lesungen;
        letzter_bereich = bereich;
        return m_bild.copy(bereich);
    }
    bool grundsaetzlich_lesbar() const override { return !wayland; }

private:
    QImage m_bild;
};

using Bildschirmleser_Ersatz = Ersatz<&plattform::Bildschirmleser_ersetzen>;

} // namespace plmk::testhilfen
