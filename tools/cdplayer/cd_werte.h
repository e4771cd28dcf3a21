#pragma once
// Small values of the CD player: time texts, the disc identity, the track
// texts of the lists and menus.

#include "cdlaufwerk.h"

#include <QString>

namespace plmk {

// mm:ss of a time in ms: whole seconds, minutes, each at least two digits (a
// disc of 100 minutes or more gives three minute digits). Negative times read
// as 00:00.
QString Zeit_mmss(qint64 ms);

// The disc identity: the 32-bit sum of the disc's length, its number of tracks
// and the start and length of its first and last track, all in ms. A drive
// without a disc answers 0 everywhere and gets 0.
qint32 DiscID_aus_Werten(qint64 laenge, qint64 titelzahl, qint64 start1, qint64 laenge1, qint64 start_n,
                         qint64 laenge_n);

// The identity of a table of contents, with positions and lengths as the
// drive reports them (cdlaufwerk.h): the same disc always gets the same one.
qint32 DiscID_berechnen(const plattform::Cd_Inhalt& inhalt);

// "[07] " of track 7.
QString Track_NrText(int nr);
// " <03:45>" of a length.
QString Track_TimeText(qint64 laenge_ms);
// The full name of a track: "[07] Intermezzo <03:45>".
QString Titel_Track_mit_TrackNr_und_TrackZeit(int nr, const QString& titel, qint64 laenge_ms);
// The line of the hidden track list: "[07] 03:45".
QString Track_Listentext(int nr, qint64 laenge_ms);

// The first line of the hidden track list.
inline constexpr char16_t Lied_auswaehlen[] = u"(Lied auswählen)";

} // namespace plmk
