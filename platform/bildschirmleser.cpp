#include "bildschirmleser.h"

#include "dienst.h"
#include "sitzung.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace plmk::plattform {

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

// A session that does not let programs read other programs' windows
// (Wayland): no pixels, ever. The screens' places are still known, so the
// windows lay themselves out as on a readable desktop.
class Unlesbar final : public Bildschirmleser {
public:
    QPoint zeiger() const override { return {}; }
    QList<QRect> bildschirme() const override
    {
        QList<QRect> liste;
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            for (QScreen* s : QGuiApplication::screens())
                liste.append(s->geometry());
        return liste;
    }

protected:
    QImage lesen(const QRect&, const QRect&) override { return {}; }
    bool grundsaetzlich_lesbar() const override { return false; }
    bool portal_sitzung() const override { return true; }
};

bool sitzung_lesbar()
{
    // Asked once: the session does not change under a running program, and
    // the tools ask twenty times a second.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return true;
    static const bool lesbar = !Wayland_Sitzung(Sitzungsmerkmale_lesen());
    return lesbar;
}

} // namespace

Bildschirmleser& Null_Bildschirmleser()
{
    static Unlesbar leser;
    return leser;
}

namespace {

Bildschirmleser& standard()
{
    return sitzung_lesbar() ? Qt_Bildschirmleser() : Null_Bildschirmleser();
}

constinit Dienst<Bildschirmleser> dienst{standard};

} // namespace

Bildschirmleser& Programm_Bildschirmleser()
{
    return dienst();
}

Bildschirmleser* Bildschirmleser_ersetzen(Bildschirmleser* leser)
{
    return dienst.ersetzen(leser);
}

} // namespace plmk::plattform
