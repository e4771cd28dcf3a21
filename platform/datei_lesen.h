#pragma once
// Every data file the program reads comes in through here. It is opened
// without waiting (a named pipe in its place would block the open and the
// read forever), only a regular file is read (not a pipe, a device or a
// folder), and never more than the limit of its kind (a file linked to
// /dev/zero or grown without bound would fill the memory). A link in place of
// a data file is followed only where the link and the file it leads to belong
// to the user the program runs as: a link someone else planted in the data
// folder is never read nor written through.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace plmk::plattform {

// The most each kind of file is read; a larger one is read that far.
inline constexpr qint64 groesste_profildatei = 16 << 20;  // settings, language and per-disc files
inline constexpr qint64 groesste_anrufliste = 64 << 20;   // isdn.log: about a million calls
inline constexpr qint64 groesste_namensliste = 16 << 20;  // telbuch.dat, msn.dat

struct Gelesene_Datei {
    enum class Zustand {
        Gelesen,       // the whole file
        Abgeschnitten, // the first `hoechstens` bytes of a larger file
        Fehlt,         // no such file
        Abgelehnt,     // not a regular file, a link of someone else's, or unreadable
    };
    QByteArray bytes;
    Zustand zustand = Zustand::Fehlt;
    QString grund; // why it was not read whole (empty when it was, or is missing)
    bool gelesen() const { return zustand == Zustand::Gelesen || zustand == Zustand::Abgeschnitten; }
};

enum class Lesart {
    Datendatei, // a file of the data folder: links by the rule above; problems are told (Lesefehler_melden)
    Fremddatei, // a file the user named (a disc image): any link is followed, nothing is told
};

// Reads the file, at most `hoechstens` bytes.
Gelesene_Datei datei_lesen(const QString& pfad, qint64 hoechstens, Lesart art = Lesart::Datendatei);

// Where a write to or a read of the path goes: the path itself when it is no
// link; where a link leads when the link, any link after it and the file it
// names belong to this user (a link to nothing leads to the file it would
// create). Nothing, with the reason, for a link of someone else's or one to
// someone else's file.
std::optional<QString> eigener_pfad(const QString& pfad, QString* grund = nullptr);

// How a data file that could not be read (or only in part) reaches the user:
// called once per file and run, with the file and the reason. It may run
// inside the settings store: it must only queue its work.
void Lesefehler_festlegen(std::function<void(const QString& pfad, const QString& grund)> melden);
void Lesefehler_melden(const QString& pfad, const QString& grund);

} // namespace plmk::plattform
