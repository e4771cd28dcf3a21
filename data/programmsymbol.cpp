#include "programmsymbol.h"

namespace plmk {

QIcon Programmsymbol()
{
    QIcon symbol;
    for (const int n : {16, 22, 24, 32, 48, 64, 128, 256})
        symbol.addFile(QStringLiteral(":/plmk/icons/hicolor/%1x%1/apps/pellmark-toolbox.png").arg(n), QSize(n, n));
    return symbol;
}

} // namespace plmk
