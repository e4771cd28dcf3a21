#include "Mod_Adressen.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace plmk {

void Dokument_oeffnen(const QString& adresse)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QUrl url = adresse.startsWith(u'/') ? QUrl::fromLocalFile(adresse) : QUrl(adresse);
    QDesktopServices::openUrl(url);
    QApplication::restoreOverrideCursor();
}

} // namespace plmk
