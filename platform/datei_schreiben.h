#pragma once
// Every file the program writes goes through here: the bytes go to a new file
// beside the target, which is then renamed over it. A failed write leaves the
// old file as it was; a rewritten file keeps its permissions.

#include <QByteArray>
#include <QString>

namespace plmk::plattform {

// Replaces (or creates) the file with the bytes. A file without any write
// permission bit is never rewritten, not even by root. On failure returns
// false and, when fehler is given, puts the reason there.
bool datei_schreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr);

} // namespace plmk::plattform
