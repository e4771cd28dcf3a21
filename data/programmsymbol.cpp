#include "programmsymbol.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

namespace plmk {

QIcon Programmsymbol()
{
    QIcon symbol;
    // Raw RGBA pixels, n x n, rendered together with the PNGs of the icon
    // theme; no image reader is needed.
    for (const int n : {16, 22, 24, 32, 48, 64}) {
        QFile datei(QStringLiteral(":/plmk/icons/raw/pellmark-toolbox-%1.rgba").arg(n));
        if (!datei.open(QIODevice::ReadOnly))
            continue;
        const QByteArray pixel = datei.readAll();
        if (pixel.size() != qsizetype(n) * n * 4)
            continue;
        const QImage bild(reinterpret_cast<const uchar*>(pixel.constData()), n, n, n * 4, QImage::Format_RGBA8888);
        symbol.addPixmap(QPixmap::fromImage(bild));
    }
    return symbol;
}

} // namespace plmk
