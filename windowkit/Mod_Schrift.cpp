#include "Mod_Schrift.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cmath>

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

qreal Passende_Groesse(const QFont& schrift, const QString& text, int platz, qreal punkte, qreal kleinste)
{
    // Every size measured loads a font engine, so the width is scaled for a
    // first guess and only the neighbouring steps are tried.
    const int letzter_schritt = std::max(0, int(std::ceil((punkte - kleinste) / 0.5)));
    QFont f = schrift;
    const auto breite = [&](int schritt) {
        f.setPointSizeF(punkte - 0.5 * schritt);
        return QFontMetrics(f).horizontalAdvance(text);
    };
    const int volle_breite = breite(0);
    if (volle_breite <= platz || letzter_schritt == 0)
        return punkte;
    const qreal geschaetzt = punkte * std::max(platz, 0) / volle_breite;
    int schritt = std::clamp(int(std::ceil((punkte - geschaetzt) / 0.5)), 1, letzter_schritt);
    while (schritt > 1 && breite(schritt - 1) <= platz)
        --schritt;
    while (schritt < letzter_schritt && breite(schritt) > platz)
        ++schritt;
    return punkte - 0.5 * schritt;
}

} // namespace plmk
