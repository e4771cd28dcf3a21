#include "cd_player_logik.h"

#include "Mod_Audio.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Sprache.h"
#include "cd_werte.h"
#include "cdlaufwerk.h"
#include "ini_datei.h"

#include <algorithm>
#include <cmath>

namespace plmk {

namespace {
using Art = plattform::Medienbefehl::Art;
const QString an = QStringLiteral("An");
const QString aus = QStringLiteral("Aus");
const QString abschnitt_player = QStringLiteral("Tool_CD_Player");
const QString abschnitt_mode = QStringLiteral("Mode");

// The rewind and fast-forward step.
constexpr qint64 spulschritt_ms = 3000;

bool ist_intro_laenge(const QString& s)
{
    return s == u"3" || s == u"5" || s == u"10";
}
} // namespace

CD_Player_Logik::CD_Player_Logik(plattform::Mediengeraet* geraet) : m_geraet(geraet) {}

qint64 CD_Player_Logik::senden(Art art, qint64 zahl)
{
    return senden(plattform::Medienbefehl::Cd(art, zahl));
}

qint64 CD_Player_Logik::senden(const plattform::Medienbefehl& b)
{
    return m_geraet ? m_geraet->senden(b) : Medienrekorder().senden(b);
}

// --- Life ---

void CD_Player_Logik::laden()
{
    const QString vorgabe = Sprachtext(abschnitt_player, QStringLiteral("Mode_Intro_Sekunden_Default"));
    Mode_Intro_Sekunden_Default = ist_intro_laenge(vorgabe) ? vorgabe : QStringLiteral("10");
    Mode_Power = schalter_lesen(abschnitt_player, QStringLiteral("Mode_Power"), false);
    if (Mode_Power)
        CD_Init();
    Button_Status();
    playlist.Playlist_Pos = 0;
    mixer.vorbereiten();
}

void CD_Player_Logik::entladen()
{
    bPlaying = false;
    bPaused = false;
    senden(Art::Cd_Stop);
    senden(Art::Cd_Schliessen);
}

// --- Drive ---

void CD_Player_Logik::CD_Init()
{
    // A disc taken out while paused must not be resumed on the next disc.
    bPlaying = false;
    bPaused = false;
    senden(Art::Cd_Stop);
    senden(Art::Cd_Schliessen);
    senden(Art::Cd_Oeffnen);
    senden(Art::Cd_Zeitformat_ms);

    lTotalLength = senden(Art::Cd_Laenge);
    const qint64 n = senden(Art::Cd_Titelzahl);
    DiscID_Werte = {lTotalLength,
                    n,
                    senden(Art::Cd_Titelposition, 1),
                    senden(Art::Cd_Titellaenge, 1),
                    senden(Art::Cd_Titelposition, n),
                    senden(Art::Cd_Titellaenge, n)};
    DiscID = DiscID_aus_Werten(DiscID_Werte[0], DiscID_Werte[1], DiscID_Werte[2], DiscID_Werte[3], DiscID_Werte[4],
                               DiscID_Werte[5]);

    iTracks = 0;
    cmbTracks = {QString::fromUtf16(Lied_auswaehlen)};
    for (int i = 1; i <= n; ++i) {
        const qint64 s = senden(Art::Cd_Titelposition, i);
        if (s == 0)
            break; // the scan ends at the first track without a start
        ++iTracks;
        // The table keeps its entries: a title stays until the lists set it again.
        if (Tracks.size() < iTracks)
            Tracks.resize(iTracks);
        UDT_Track& t = Tracks[i - 1];
        t.lStart = s;
        t.lLength = senden(Art::Cd_Titellaenge, i);
        t.sNrText = Track_NrText(i);
        t.sTimeText = Track_TimeText(t.lLength);
        cmbTracks.append(Track_Listentext(i, t.lLength));
    }
    Tracks.resize(iTracks);
    senden(Art::Cd_Schliessen);

    if (info.zugaenglich()) {
        // The disc's own titles go in before anything creates the file.
        if (CD_Text || CD_Text_Interpret)
            info.CD_Text_uebernehmen(CD_Text ? CD_Text() : QStringList{}, iTracks,
                                     CD_Text_Interpret ? CD_Text_Interpret() : QString());
        ini::Stapel stapel;
        info.Disc_Werte_anlegen();
        Modus_laden();
    }
    Mode_Nr_berechnen();
    if (DiscID != 0)
        Listen_aufbauen();
    anzeigen(0);
    modus_anzeigen();
}

void CD_Player_Logik::Timer_CD_Player()
{
    if (!Mode_Power)
        return; // switched off, the player leaves the drive alone
    // While playing (or paused) the playlist owns the current track: the
    // drive's track may already be the next one on the disc when the
    // position watch has yet to decide what follows.
    const int titel_im_laufwerk = int(senden(Art::Cd_Aktueller_Titel));
    if (!bPlaying)
        iTrack = titel_im_laufwerk;
    const qint64 laenge = senden(Art::Cd_Laenge);
    if (iTracks != 0 && laenge != 0)
        anzeigen(bPlaying ? 1 : 0);
    else
        CD_Init(); // an empty drive is read again every second
}

void CD_Player_Logik::Timer_CD_Player_Position()
{
    if (!bPlaying || !ist_track(iTrack))
        return;
    const qint64 laenge = senden(Art::Cd_Laenge);
    const qint64 p = Position();
    const UDT_Track& t = Tracks[iTrack - 1];
    // Positions count from the disc's lead-in, its length does not: the
    // disc ends at the first track's start plus its length.
    // A range sent ends at a track's end, so a drive stopped there has
    // reached the track's end too: never taken for an unreadable file.
    const bool am_ende = p >= t.lStart + t.lLength || p >= Tracks.front().lStart + laenge;
    if (!am_ende && !bPaused
        && senden(Art::Cd_Zustand) == qint64(plattform::Cd_Modus::Gestoppt)) {
        // The drive stopped inside the track: it could not read on (a file
        // of an image gone or damaged). The backend has told why.
        nicht_lesbar();
        return;
    }
    if (modi.Mode_Intro == an) {
        // A track shorter than the intro ends before the intro does.
        const qint64 grenze = std::llround(modi.Mode_Intro_Sekunden.toDouble() * 1000 + 501);
        if (am_ende)
            titelende(p, laenge);
        else if (t.lStart + grenze < p)
            next_aktion();
    } else if (modi.Mode_Intro == aus) {
        if (am_ende)
            titelende(p, laenge);
    }
}

void CD_Player_Logik::nicht_lesbar()
{
    // Each playlist entry is tried once; then, or where the same track
    // would come again, playing stops.
    const int eintraege = std::max<int>(0, int(playlist.List_Playlist.size()) - 1);
    const int vorher = iTrack;
    const int track = ++m_fehlversuche > eintraege ? 0 : playlist.Next_Track_Playlist(true, false, modi);
    if (ist_track(track) && track != vorher) {
        iTrack = track;
        abspielen_ab(lStart(track));
    } else {
        stop_aktion();
    }
    auffrischen();
}

void CD_Player_Logik::titelende(qint64 p, qint64 laenge)
{
    m_fehlversuche = 0;
    const int vorher = iTrack;
    const int track = playlist.Next_Track_Playlist(true, false, modi);
    // The range sent runs on where the playlist goes on with the next track
    // on the disc: where it still covers that track, the track is already
    // playing, without a seek that would throw away the buffered sound.
    const bool im_bereich = m_bereich_ende < 0 || m_bereich_ende > lStart(track);
    const bool laeuft_weiter = track == vorher + 1 && ist_track(track) && modi.Mode_Repeat1 != an && im_bereich
        && p < Tracks.front().lStart + laenge && p < lStart(track) + lLength(track);
    if (laeuft_weiter) {
        iTrack = track;
        auffrischen();
    } else if (ist_track(track)) {
        iTrack = track;
        abspielen_ab(lStart(track));
        auffrischen();
    } else {
        stop_aktion();
        auffrischen();
    }
}

bool CD_Player_Logik::Uhren_laufen() const
{
    return Mode_Power;
}

bool CD_Player_Logik::Positionsuhr_laeuft() const
{
    return Mode_Power && bPlaying && !bPaused;
}

void CD_Player_Logik::Button_Status()
{
    if (!Mode_Power && (bPlaying || bPaused))
        cmdStop();
    Mode_Nr_berechnen();
    if (Button_Status_anzeigen)
        Button_Status_anzeigen();
}

void CD_Player_Logik::cmdAn()
{
    Mode_Power = true;
    schalter_setzen(abschnitt_player, QStringLiteral("Mode_Power"), Mode_Power);
    Button_Status();
}

void CD_Player_Logik::cmdAus()
{
    Mode_Power = false;
    schalter_setzen(abschnitt_player, QStringLiteral("Mode_Power"), Mode_Power);
    Button_Status();
}

void CD_Player_Logik::abspielen_ab(qint64 ms)
{
    // Where the playlist jumps, the drive stops at the run's end by itself:
    // played on to the disc's end, the next track on the disc would be heard
    // until the position watch noticed.
    const qint64 von = std::max<qint64>(0, ms);
    m_bereich_ende = lauf_ende();
    if (m_bereich_ende < 0)
        senden(Art::Cd_Abspielen_ab, von);
    else
        senden(plattform::Medienbefehl::Cd_von_bis(von, m_bereich_ende));
    bPlaying = true;
    bPaused = false;
}

qint64 CD_Player_Logik::lauf_ende() const
{
    if (!ist_track(iTrack))
        return -1;
    // The same track again, another one, the wrap of repeat all: each a jump.
    int pos = playlist.Playlist_Pos;
    int track = iTrack;
    while (track < iTracks) {
        const int p = playlist.Pos_danach(pos, true, false, modi);
        if (p <= pos || playlist.Track_an(p) != track + 1)
            return lStart(track) + lLength(track);
        pos = p;
        ++track;
    }
    return -1;
}

void CD_Player_Logik::lesegeschwindigkeit_senden()
{
    // Read at each start, so a value changed in the file counts at the next
    // play. 0, or what is no whole factor, leaves the drive at its own speed.
    bool ok = false;
    const int faktor = Einstellung(abschnitt_player, QStringLiteral("Lesegeschwindigkeit"), QStringLiteral("4"))
                           .trimmed()
                           .toInt(&ok);
    if (ok && faktor > 0)
        senden(Art::Cd_Geschwindigkeit, faktor);
}

void CD_Player_Logik::cmdPlay()
{
    m_fehlversuche = 0;
    if (playlist.Playlist_Pos <= 0)
        playlist.Playlist_Pos = 1;
    const int track = playlist.Track_an(playlist.Playlist_Pos);
    if (!ist_track(track)) {
        playlist.Playlist_Pos = 0; // an empty playlist: nothing to play
        return;
    }
    iTrack = track;
    senden(Art::Cd_Oeffnen);
    senden(Art::Cd_Zeitformat_ms);
    lesegeschwindigkeit_senden();
    if (bPaused) {
        senden(Art::Cd_Abspielen);
        bPlaying = true;
        bPaused = false;
    } else {
        abspielen_ab(lStart(iTrack));
    }
    auffrischen();
}

void CD_Player_Logik::cmdPause()
{
    senden(Art::Cd_Stop); // the drive keeps its position
    bPaused = true;
    auffrischen();
}

void CD_Player_Logik::stop_aktion()
{
    senden(Art::Cd_Stop);
    senden(Art::Cd_Schliessen);
    bPlaying = false;
    bPaused = false;
    playlist.Playlist_Pos = 0;
}

void CD_Player_Logik::cmdStop()
{
    stop_aktion();
    auffrischen();
}

void CD_Player_Logik::schritt_aktion(bool vor, bool zurueck)
{
    m_fehlversuche = 0;
    // The playlist gives the next entry's track, or none: then playing stops.
    const int track = playlist.Next_Track_Playlist(vor, zurueck, modi);
    if (ist_track(track)) {
        iTrack = track;
        abspielen_ab(lStart(track));
    } else {
        stop_aktion();
    }
    auffrischen();
}

void CD_Player_Logik::next_aktion()
{
    schritt_aktion(true, false);
}

void CD_Player_Logik::cmdNext()
{
    next_aktion();
}

void CD_Player_Logik::cmdPrev()
{
    schritt_aktion(false, true);
}

void CD_Player_Logik::cmdRew()
{
    bPaused = false;
    const qint64 start = lStart(iTrack);
    if (Position() < start + spulschritt_ms)
        abspielen_ab(start);
    else
        abspielen_ab(Position() - spulschritt_ms);
    auffrischen();
}

void CD_Player_Logik::cmdFwd()
{
    bPaused = false;
    if (Position() > lStart(iTrack) + lLength(iTrack) - spulschritt_ms) {
        next_aktion();
        return;
    }
    abspielen_ab(Position() + spulschritt_ms);
    auffrischen();
}

void CD_Player_Logik::cmdEject()
{
    cmdStop();
    senden(Art::Cd_Tuer_auf);
}

void CD_Player_Logik::cmdClose()
{
    senden(Art::Cd_Tuer_zu);
}

void CD_Player_Logik::Play_Track()
{
    m_fehlversuche = 0;
    const int track = playlist.Track_an(playlist.Playlist_Pos);
    if (!ist_track(track))
        return;
    iTrack = track;
    if (!bPlaying) {
        senden(Art::Cd_Oeffnen);
        senden(Art::Cd_Zeitformat_ms);
        lesegeschwindigkeit_senden();
    }
    abspielen_ab(lStart(iTrack));
    auffrischen();
}

void CD_Player_Logik::Track_waehlen(int track)
{
    playlist.Playlist_Pos = playlist.Pos_Track_in_Playlist(track);
    Play_Track();
}

qint64 CD_Player_Logik::lStart(int track) const
{
    return ist_track(track) ? Tracks[track - 1].lStart : 0;
}

qint64 CD_Player_Logik::lLength(int track) const
{
    return ist_track(track) ? Tracks[track - 1].lLength : 0;
}

qint64 CD_Player_Logik::Position()
{
    return senden(Art::Cd_Position);
}

void CD_Player_Logik::anzeigen(int flag)
{
    if (!Mode_Power)
        return;
    if (iTracks < 1) {
        // No disc: nothing to play, nothing to store.
        playlist.Playlist_Pos = 0;
        DiscID = 0;
    }
    if (Display_Show)
        Display_Show(flag);
}

void CD_Player_Logik::modus_anzeigen()
{
    Mode_Nr_berechnen();
    if (Mode_Power && Display_Show_Modus)
        Display_Show_Modus();
}

// --- Display ---

int Balkenlaenge(qint64 erreicht_ms, qint64 ganz_ms)
{
    const qint64 ganz_s = ganz_ms / 1000;
    if (erreicht_ms < 1 || ganz_s <= 0)
        return 0;
    const double q = std::nearbyint(100.0 * double(erreicht_ms / 1000) / double(ganz_s));
    return q >= 100 ? 90 : int(std::nearbyint(90 * q / 100));
}

CD_Anzeige CD_Player_Logik::Anzeige(int flag, const QString& kein_disc_text)
{
    CD_Anzeige a;
    const QString null_zeit = QStringLiteral("00:00");
    a.disc_zeiten = {null_zeit, QStringLiteral("-00:00"), null_zeit};
    a.track_zeiten = a.disc_zeiten;
    qint64 im_track = 0;
    if (iTracks > 0) {
        const qint64 p = Position();
        a.disc_zeiten = {Zeit_mmss(p), u'-' + Zeit_mmss(lTotalLength - p), Zeit_mmss(lTotalLength)};
        a.disc_balken = Balkenlaenge(p, lTotalLength);
        if (bPlaying) {
            im_track = Position() - lStart(iTrack);
            a.track_zeiten = {Zeit_mmss(im_track), u'-' + Zeit_mmss(lLength(iTrack) - im_track), Zeit_mmss(lLength(iTrack))};
            a.track_balken = im_track > 0 ? Balkenlaenge(im_track, lLength(iTrack)) : 0;
        }
    }
    const QString nr = QStringLiteral("[%1] <").arg(flag == 0 ? iTracks : iTrack, 2, 10, QLatin1Char('0'));
    if (iTracks < 1) {
        a.text = kein_disc_text;
    } else if (flag == 0) {
        a.text = nr + Zeit_mmss(lTotalLength) + u'>';
    } else if (bPlaying) {
        a.text = nr + Zeit_mmss(im_track) + u'>';
        if (ist_track(iTrack))
            a.tip = Tracks[iTrack - 1].Name();
    } else {
        a.text = nr + Zeit_mmss(lLength(iTrack)) + u'>';
    }
    return a;
}

CD_Knoepfe CD_Player_Logik::Knoepfe() const
{
    CD_Knoepfe k;
    if (!Mode_Power) {
        k.cmdEject = false; // only the on button
        k.Tracks.fill(false, 10);
        return k;
    }
    const bool disc = iTracks >= 1;
    const bool laeuft = bPlaying && !bPaused;
    k.cmdPlay = disc && (!bPlaying || bPaused);
    k.cmdPause = disc && laeuft;
    k.cmdStop = disc && bPlaying;
    k.cmdRew = k.cmdFwd = playlist.Playlist_Pos >= 1 && laeuft;
    k.cmdPrev = k.cmdNext = k.cmdRew && modi.Mode_Repeat1 != an;
    k.Modusknoepfe = k.cmdTrackAnwahl = DiscID != 0;
    for (int i = 1; i <= 10; ++i)
        k.Tracks.append(DiscID != 0 && i <= iTracks && playlist.Track_in_Playlist(i));
    return k;
}

// --- Play modes and playlist ---

void CD_Player_Logik::Mode_Nr_berechnen()
{
    Mode_Nr = modi.Mode_Nr();
}

void CD_Player_Logik::cmdRepeat_Click()
{
    modi.Repeat_Klick();
    modus_anzeigen();
    Modus_speichern();
}

void CD_Player_Logik::cmdIntro_Click()
{
    CD_Modi::umschalten(modi.Mode_Intro);
    modus_anzeigen();
    Modus_speichern();
}

void CD_Player_Logik::cmdShuffle_Click()
{
    CD_Modi::umschalten(modi.Mode_Shuffle);
    modus_anzeigen();
    Modus_speichern();
    Listen_aufbauen();
    // Playing (or paused), the track goes on at its place in the new order;
    // stopped, play starts the new order from its beginning. (The drive's
    // current track is track 1 when stopped: taking its place would skip
    // every track drawn before it.)
    playlist.Playlist_Pos = bPlaying ? playlist.Pos_Track_in_Playlist(iTrack) : 0;
}

void CD_Player_Logik::mnuRepeat(CD_Modi::Wiederholung gewuenscht)
{
    // The state before the wanted one; the click does the rest.
    switch (gewuenscht) {
    case CD_Modi::Wiederholung::Eins: modi.wiederholung_setzen(CD_Modi::Wiederholung::Aus); break;
    case CD_Modi::Wiederholung::Alle: modi.wiederholung_setzen(CD_Modi::Wiederholung::Eins); break;
    case CD_Modi::Wiederholung::Aus: modi.wiederholung_setzen(CD_Modi::Wiederholung::Alle); break;
    case CD_Modi::Wiederholung::Ungueltig: return;
    }
    cmdRepeat_Click();
}

void CD_Player_Logik::mnuIntro(int sekunden)
{
    if (sekunden == 0) {
        modi.Mode_Intro = an;
    } else {
        modi.Mode_Intro = aus;
        modi.Mode_Intro_Sekunden = QString::number(sekunden);
    }
    cmdIntro_Click();
}

void CD_Player_Logik::mnuProgram_an()
{
    cmdStop();
    modi.Mode_Program = an;
    Programm_ausfuehren();
}

void CD_Player_Logik::mnuProgram_aus()
{
    modi.Mode_Program = aus;
    Programm_ausfuehren();
    cmdStop();
}

void CD_Player_Logik::mnuProgram_edit()
{
    Program_Edit_fuellen();
}

void CD_Player_Logik::Programm_ausfuehren()
{
    modus_anzeigen();
    Modus_speichern();
    Listen_aufbauen();
}

void CD_Player_Logik::Listen_aufbauen()
{
    if (!Mode_Power)
        return;
    QStringList titel, namen;
    {
        ini::Stapel stapel; // a new disc's empty titles are one file replacement
        for (int i = 1; i <= iTracks; ++i) {
            titel.append(info.Track_Titel(i));
            namen.append(Titel_Track_mit_TrackNr_und_TrackZeit(i, titel.last(), lLength(i)));
        }
    }
    playlist.Disclisten_fuellen(cmbTracks, titel, namen);
    for (int i = 1; i <= iTracks; ++i)
        Tracks[i - 1].TrackName = titel[i - 1];
    Program_Edit_fuellen();
    playlist.Program_fuellen(programm.Programm());
    playlist.ProgramShufflelist_fuellen();
    playlist.Shufflelist_fuellen();
    playlist.Playlist_fuellen(Mode_Nr);
}

void CD_Player_Logik::Modus_speichern()
{
    if (!info.zugaenglich())
        return;
    ini::Stapel stapel;
    for (const QString& s : CD_Modi::Schluessel())
        info.schreiben(abschnitt_mode, s, modi.wert(s));
}

void CD_Player_Logik::Modus_laden()
{
    if (!info.zugaenglich())
        return;
    ini::Stapel stapel;
    for (const QString& s : CD_Modi::Schluessel()) {
        QString vorgabe = aus;
        if (s == u"Mode_Intro_Sekunden")
            vorgabe = Mode_Intro_Sekunden_Default;
        else if (s == u"Mode_Volume")
            vorgabe = an;
        modi.wert(s) = info.lesen(abschnitt_mode, s, vorgabe);
    }
    if (!ist_intro_laenge(modi.Mode_Intro_Sekunden))
        modi.Mode_Intro_Sekunden = Mode_Intro_Sekunden_Default;
}

// --- Program editor ---

void CD_Player_Logik::Program_Edit_fuellen()
{
    programm.laden(iTracks);
    for (const CD_Programmzeile& z : programm.zeilen)
        if (ist_track(z.track) && z.track < playlist.List_TrackList_Clean.size())
            Tracks[z.track - 1].TrackName = playlist.List_TrackList_Clean[z.track].text;
}

void CD_Player_Logik::Programm_ankreuzen(int zeile, bool an_)
{
    if (programm.ankreuzen(zeile, an_))
        playlist.ProgramShufflelist_fuellen();
}

void CD_Player_Logik::Programm_auswaehlen(int zeile)
{
    programm.auswaehlen(zeile);
}

void CD_Player_Logik::Programm_hoch()
{
    programm.hoch();
    playlist.Program_fuellen(programm.Programm());
    playlist.ProgramShufflelist_fuellen();
    playlist.Programlist_to_Playlist();
}

void CD_Player_Logik::Programm_runter()
{
    programm.runter();
    playlist.Program_fuellen(programm.Programm());
    playlist.ProgramShufflelist_fuellen();
    playlist.Programlist_to_Playlist();
}

void CD_Player_Logik::Programm_neu()
{
    programm.neu(iTracks);
    playlist.Program_fuellen(programm.Programm());
    playlist.ProgramShufflelist_fuellen();
    playlist.Programlist_to_Playlist();
}

void CD_Player_Logik::Programm_schliessen()
{
    programm.Reihenfolge_speichern();
    playlist.Program_fuellen(programm.Programm());
    playlist.ProgramShufflelist_fuellen();
}

// --- Disc information ---

void CD_Player_Logik::Track_Titel_setzen(int track, const QString& titel)
{
    if (!ist_track(track) || track >= playlist.List_TrackList_Clean.size()
        || track >= playlist.List_TrackList.size())
        return;
    const QString t = QString(titel).replace(u'\r', u' ').replace(u'\n', u' ');
    playlist.List_TrackList_Clean[track].text = t;
    playlist.List_TrackList[track].text = Titel_Track_mit_TrackNr_und_TrackZeit(track, t, lLength(track));
    ini::Stapel stapel;
    for (int i = 1; i < playlist.List_TrackList_Clean.size(); ++i)
        info.Track_Titel_setzen(i, playlist.List_TrackList_Clean[i].text);
    Tracks[track - 1].TrackName = t;
}

// --- Mixer buttons ---

void CD_Player_Logik::cmdVol_Pan()
{
    if (modi.Mode_Volume == an) {
        modi.Mode_Volume = aus;
        modi.Mode_Pan = an;
        mixer.Pan_zeigen();
        mixer.Volume_Anzeige = false;
    } else {
        modi.Mode_Volume = an;
        modi.Mode_Pan = aus;
        mixer.Volume_zeigen();
        mixer.Pan_Anzeige = false;
    }
}

void CD_Player_Logik::cmdVol_Pan_Minus()
{
    if (modi.Mode_Volume == an) {
        mixer.Volume_minus();
        mixer.Volume_zeigen();
    } else if (modi.Mode_Pan == an) {
        mixer.Balance_links();
        mixer.Pan_zeigen();
    }
}

void CD_Player_Logik::cmdVol_Pan_Plus()
{
    if (modi.Mode_Volume == an) {
        mixer.Volume_plus();
        mixer.Volume_zeigen();
    } else if (modi.Mode_Pan == an) {
        mixer.Balance_rechts();
        mixer.Pan_zeigen();
    }
}

void CD_Player_Logik::cmdMute()
{
    const bool linie = mixer.Mute_Klick();
    modus_anzeigen();
    if (linie)
        Modus_speichern();
}

void CD_Player_Logik::Timer_CD_Player_Mute_Check()
{
    if (mixer.Mute_Check())
        modus_anzeigen();
}

} // namespace plmk
