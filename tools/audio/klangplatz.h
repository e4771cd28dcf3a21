#pragma once
// The rule for a sound slot ("Alarm", "Countdown", "ISDN-Monitor"): its file
// and status as the settings give them (section "Audio_Dateien"), and the
// shipped sound it starts with. The program menu shows it, and a sound is
// played by it, read afresh at each event.

#include <QString>
#include <QStringList>

namespace plmk {

// The modules that own a sound slot, in the order of the slots.
const QStringList& Klangplaetze();

// The default sound file of a slot: the user's copy in the data folder, else
// the shipped file, so a slot is never silent while the shipped one is there.
QString Klang_Vorgabe(const QString& schluessel);

struct Klangplatz_Zustand {
    QString datei;
    bool an = false;
};

// A missing file switches the slot off.
Klangplatz_Zustand Klangplatz_lesen(const QString& schluessel);

} // namespace plmk
