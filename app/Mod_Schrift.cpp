#include "Mod_Schrift.h"

#include <QFontDatabase>
#include <QStringList>

namespace plmk {

QFont Tahoma(qreal punkte, bool fett, bool kursiv)
{
    // Asked once: a family that is not installed would send every font
    // through the font configuration's fallback search again. The list of
    // installed families is read, not hasFamily(), which runs the costly
    // alias substitution for a missing family.
    static const QString familie = QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive)
                                       ? QStringLiteral("Tahoma")
                                       : QStringLiteral("DejaVu Sans");
    QFont schrift(familie);
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    schrift.setItalic(kursiv);
    return schrift;
}

} // namespace plmk
