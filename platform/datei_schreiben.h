#pragma once
// Every file the program writes goes through here: the bytes go to a new file
// in the target's folder, are synced to the disk, and only then is the new
// file renamed over the old one (the folder is synced after). A failed write,
// a full disk among them, leaves the old file as it was; a rewritten file
// keeps its permissions. A link in place of the file is followed only by the
// rule of datei_lesen.h (link and target this user's).

#include <QByteArray>
#include <QString>

#include <functional>

namespace plmk::plattform {

// Replaces (or creates) the file with the bytes. A file without any write
// permission bit is never rewritten, not even by root; nor is anything but a
// regular file (a pipe, a device, a folder). On failure returns false and,
// when fehler is given, puts the reason there.
bool datei_schreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr);

// How a failed write reaches the user: called once per file and run, with the
// file and the reason; the file keeps what it had and the program goes on.
// It may run inside the settings store: it must only queue its work.
void Schreibfehler_festlegen(std::function<void(const QString& pfad, const QString& grund)> melden);
// Tells a failed write (the first per file and run; nothing without a receiver).
void Schreibfehler_melden(const QString& pfad, const QString& grund);

} // namespace plmk::plattform
