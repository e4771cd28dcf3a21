#pragma once
// The maker's addresses, opened by the about box and the program menu.

#include <QString>

namespace plmk {

inline const QString Homepage_Adresse = QStringLiteral("https://pellmark.org/toolbox/");
inline const QString Email_Adresse = QStringLiteral("mailto:toolbox@pellmark.org");

} // namespace plmk
