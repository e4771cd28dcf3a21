#pragma once
#include <QByteArray>
#include <QString>

namespace plmk {

// Decodes file contents: UTF-8 when the bytes are valid UTF-8, otherwise
// Windows-1252, the code page of files made on Windows. A BOM is the
// caller's to drop: it marks only the start of a file.
QString dateitext_dekodieren(QByteArrayView bytes);

QString windows1252_dekodieren(QByteArrayView bytes);

} // namespace plmk
