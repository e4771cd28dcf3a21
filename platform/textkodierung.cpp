#include "textkodierung.h"

#include <QStringDecoder>

#include <algorithm>

namespace plmk {

namespace {
// 0x80..0x9F of Windows-1252; 0 marks the five unassigned bytes, which are
// mapped to the C1 control of the same number as Windows does.
constexpr char16_t cp1252_hoch[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
} // namespace

QString windows1252_dekodieren(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F && cp1252_hoch[b - 0x80] != 0)
            text.append(QChar(cp1252_hoch[b - 0x80]));
        else
            text.append(QChar(char16_t(b)));
    }
    return text;
}

QString dateitext_dekodieren(QByteArrayView bytes)
{
    // Most lines are plain ASCII: no decoder needed.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return windows1252_dekodieren(bytes);
}

} // namespace plmk
