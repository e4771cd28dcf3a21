#pragma once
// The maker's addresses, opened by the about box and the program menu, and
// the one way the program opens an address.

#include <QString>

namespace plmk {

inline const QString Homepage_Adresse = QStringLiteral("https://pellmark.org/toolbox/");
inline const QString Email_Adresse = QStringLiteral("mailto:toolbox@pellmark.org");

// Opens an address (or a local file) with the desktop's handler, with the
// hourglass meanwhile. A failure is not reported.
void Dokument_oeffnen(const QString& adresse);

} // namespace plmk
