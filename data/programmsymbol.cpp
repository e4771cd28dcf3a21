#include "programmsymbol.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>

#include <cmath>

namespace plmk {

QIcon Programmsymbol()
{
    QIcon symbol;
    // Raw RGBA pixels, n x n, rendered together with the PNGs of the icon
    // theme; no image reader is needed. The sizes are those the build put
    // into the resources.
    const QDir ordner(QStringLiteral(":/plmk/icons/raw"));
    for (const QString& name : ordner.entryList(QDir::Files)) {
        QFile datei(ordner.filePath(name));
        if (!datei.open(QIODevice::ReadOnly))
            continue;
        const QByteArray pixel = datei.readAll();
        const int n = int(std::lround(std::sqrt(pixel.size() / 4.0)));
        if (n == 0 || pixel.size() != qsizetype(n) * n * 4)
            continue;
        const QImage bild(reinterpret_cast<const uchar*>(pixel.constData()), n, n, n * 4, QImage::Format_RGBA8888);
        symbol.addPixmap(QPixmap::fromImage(bild));
    }
    return symbol;
}

} // namespace plmk
