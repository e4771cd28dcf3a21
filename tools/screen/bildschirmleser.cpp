#include "bildschirmleser.h"

#include "Mod_Variablen.h"
#include "Mod_Sprache.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace plmk {

QImage Bildschirmleser::greifen(const QRect& bereich)
{
    if (bereich.isEmpty() || !grundsaetzlich_lesbar())
        return {};
    QImage bild(bereich.size(), QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter maler(&bild);
    bool etwas = false;
    bool leer = false;
    for (const QRect& schirm : bildschirme()) {
        const QRect teil = schirm.intersected(bereich);
        if (teil.isEmpty())
            continue;
        const QImage gelesen = lesen(schirm, teil);
        if (gelesen.isNull()) {
            leer = true;
            continue;
        }
        maler.drawImage(teil.topLeft() - bereich.topLeft(), gelesen);
        etwas = true;
    }
    maler.end();
    // A rectangle wholly beyond every screen is simply black; one that should
    // have shown pixels and got none means the session refuses to be read.
    m_leer = leer && !etwas;
    return m_leer ? QImage() : bild;
}

namespace {

class Echter_Bildschirmleser : public Bildschirmleser {
public:
    QPoint zeiger() const override { return QCursor::pos(); }

protected:
    QList<QRect> bildschirme() const override
    {
        QList<QRect> liste;
        for (QScreen* s : QGuiApplication::screens())
            liste.append(s->geometry());
        return liste;
    }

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
            if (bild.size() != bereich.size())
                bild = bild.scaled(bereich.size());
            return bild;
        }
        return {};
    }

    bool grundsaetzlich_lesbar() const override
    {
        // Wayland does not let a program read other programs' windows.
        return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    }
};

Bildschirmleser* ersatz = nullptr;

} // namespace

Bildschirmleser& Programm_Bildschirmleser()
{
    static Echter_Bildschirmleser echt;
    return ersatz ? *ersatz : echt;
}

void Bildschirmleser_ersetzen(Bildschirmleser* leser)
{
    ersatz = leser;
}

QString Bildschirm_nicht_lesbar_Text()
{
    return Sprachtext(QStringLiteral("Mod_Bildschirm"), QStringLiteral("Bildschirm_nicht_lesbar"));
}

} // namespace plmk
