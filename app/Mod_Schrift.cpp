#include "Mod_Schrift.h"

#include <QStringList>

namespace plmk {

QFont Tahoma(qreal punkte, bool fett, bool kursiv)
{
    QFont schrift(QStringLiteral("Tahoma"));
    schrift.setFamilies(QStringList{QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    schrift.setItalic(kursiv);
    return schrift;
}

} // namespace plmk
