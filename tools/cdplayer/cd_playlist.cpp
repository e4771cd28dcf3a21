#include "cd_playlist.h"

#include <QRandomGenerator>

#include <algorithm>
#include <random>

namespace plmk {

namespace {
const QString an = QStringLiteral("An");
const QString aus = QStringLiteral("Aus");
} // namespace

const QStringList& CD_Modi::Schluessel()
{
    static const QStringList s = {
        QStringLiteral("Mode_RepeatOn"), QStringLiteral("Mode_Repeat1"),        QStringLiteral("Mode_RepeatAll"),
        QStringLiteral("Mode_Program"),  QStringLiteral("Mode_Intro"),          QStringLiteral("Mode_Intro_Sekunden"),
        QStringLiteral("Mode_Shuffle"),  QStringLiteral("Mode_Volume"),         QStringLiteral("Mode_Pan"),
    };
    return s;
}

QString& CD_Modi::wert(const QString& s)
{
    return const_cast<QString&>(std::as_const(*this).wert(s));
}

const QString& CD_Modi::wert(const QString& s) const
{
    const QString* felder[] = {&Mode_RepeatOn, &Mode_Repeat1, &Mode_RepeatAll, &Mode_Program, &Mode_Intro,
                               &Mode_Intro_Sekunden, &Mode_Shuffle, &Mode_Volume, &Mode_Pan};
    const qsizetype i = Schluessel().indexOf(s);
    Q_ASSERT(i >= 0);
    return *felder[std::max<qsizetype>(i, 0)];
}

int CD_Modi::Mode_Nr() const
{
    return (Mode_RepeatOn == an ? 1 : 0) + (Mode_Program == an ? 2 : 0) + (Mode_Intro == an ? 4 : 0)
        + (Mode_Shuffle == an ? 8 : 0);
}

CD_Modi::Wiederholung CD_Modi::wiederholung() const
{
    if (Mode_RepeatOn == aus)
        return Wiederholung::Aus;
    if (Mode_RepeatOn == an && Mode_Repeat1 == an && Mode_RepeatAll == aus)
        return Wiederholung::Eins;
    if (Mode_RepeatOn == an && Mode_RepeatAll == an && Mode_Repeat1 == aus)
        return Wiederholung::Alle;
    return Wiederholung::Ungueltig;
}

void CD_Modi::wiederholung_setzen(Wiederholung w)
{
    switch (w) {
    case Wiederholung::Aus:
        Mode_RepeatOn = aus;
        Mode_Repeat1 = aus;
        Mode_RepeatAll = aus;
        break;
    case Wiederholung::Eins:
        Mode_RepeatOn = an;
        Mode_Repeat1 = an;
        Mode_RepeatAll = aus;
        break;
    case Wiederholung::Alle:
        Mode_RepeatOn = an;
        Mode_Repeat1 = aus;
        Mode_RepeatAll = an;
        break;
    case Wiederholung::Ungueltig:
        break;
    }
}

void CD_Modi::Repeat_Klick()
{
    switch (wiederholung()) {
    case Wiederholung::Aus: wiederholung_setzen(Wiederholung::Eins); break;
    case Wiederholung::Eins: wiederholung_setzen(Wiederholung::Alle); break;
    case Wiederholung::Alle: wiederholung_setzen(Wiederholung::Aus); break;
    case Wiederholung::Ungueltig: break;
    }
}

void CD_Modi::umschalten(QString& modus)
{
    modus = modus == an ? aus : an;
}

void CD_Playlist::Zufall_setzen(Zufall zufall)
{
    m_zufall = std::move(zufall);
}

void CD_Playlist::Disclisten_fuellen(const QStringList& cmbTracks, const QStringList& titel, const QStringList& namen)
{
    List_DiscList = {CD_Listeneintrag{}};
    List_TrackList_Clean = {CD_Listeneintrag{}};
    List_TrackList = {CD_Listeneintrag{}};
    for (int i = 1; i < cmbTracks.size(); ++i) {
        List_DiscList.append({cmbTracks[i], i});
        List_TrackList_Clean.append({titel.value(i - 1), i});
        List_TrackList.append({namen.value(i - 1), i});
    }
}

void CD_Playlist::Program_fuellen(const QList<int>& programm)
{
    List_Program.clear();
    for (int track : programm)
        if (track >= 1 && track < List_DiscList.size())
            List_Program.append(List_DiscList[track]);
    Programm_vorhanden = !List_Program.isEmpty();
}

QList<int> CD_Playlist::Zufallsfolge(int n)
{
    // A generator seeded anew at each rebuild, unless a test put one in.
    std::mt19937 eigener(QRandomGenerator::global()->generate());
    std::uniform_real_distribution<double> gleich(0.0, 1.0);
    auto ziehen = [&] {
        const double x = m_zufall ? m_zufall() : gleich(eigener);
        return std::clamp(int(n * x) + 1, 1, n);
    };
    QList<int> folge;
    QList<bool> gezogen(n + 1, false);
    for (int k = 1; k <= n; ++k) {
        int r = ziehen();
        // Draw until a new pick comes; a source that keeps repeating itself
        // gets the first pick left after a while rather than hanging.
        for (int versuch = 0; gezogen[r] && versuch < 1000 * n; ++versuch)
            r = ziehen();
        if (gezogen[r])
            r = int(gezogen.indexOf(false, 1));
        gezogen[r] = true;
        folge.append(r);
    }
    return folge;
}

void CD_Playlist::ProgramShufflelist_fuellen()
{
    List_ProgramShuffle.clear();
    for (int r : Zufallsfolge(int(List_Program.size())))
        List_ProgramShuffle.append(List_Program[r - 1]);
}

void CD_Playlist::Shufflelist_fuellen()
{
    List_Shuffle.clear();
    for (int r : Zufallsfolge(int(List_DiscList.size()) - 1))
        List_Shuffle.append(List_DiscList[r]);
}

void CD_Playlist::auf_playlist(const CD_Liste& quelle, bool mit_platzhalter)
{
    List_Playlist = {CD_Listeneintrag{}};
    List_Playlist.append(mit_platzhalter ? quelle.mid(1) : quelle);
}

void CD_Playlist::Playlist_fuellen(int Mode_Nr)
{
    const bool programm = Mode_Nr & 2;
    const bool zufall = Mode_Nr & 8;
    if (programm)
        auf_playlist(zufall ? List_ProgramShuffle : List_Program, false);
    else if (zufall)
        auf_playlist(List_Shuffle, false);
    else
        auf_playlist(List_DiscList, true);
}

void CD_Playlist::Programlist_to_Playlist()
{
    auf_playlist(List_Program, false);
}

int CD_Playlist::Next_Track_Playlist(bool next, bool prev, const CD_Modi& modi)
{
    Playlist_Pos = Pos_danach(Playlist_Pos, next, prev, modi);
    return Track_an(Playlist_Pos);
}

int CD_Playlist::Pos_danach(int p0, bool next, bool prev, const CD_Modi& modi) const
{
    const int n = int(List_Playlist.size());
    int p = p0;
    if (p0 <= 0) {
        p = 1;
    } else if (next) {
        if (p0 < n - 1)
            p = p0 + 1;
        else
            p = modi.Mode_RepeatAll == an ? 1 : 0;
    } else if (prev) {
        // The previous track wraps whatever the repeat mode.
        p = p0 == 1 ? n - 1 : p0 - 1;
    }
    if (modi.Mode_Repeat1 == an)
        p = p0;
    return p;
}

int CD_Playlist::Pos_Track_in_Playlist(int track) const
{
    for (int p = int(List_Playlist.size()) - 1; p >= 1; --p)
        if (List_Playlist[p].track == track)
            return p;
    return 0;
}

bool CD_Playlist::Track_in_Playlist(int track) const
{
    return Pos_Track_in_Playlist(track) > 0;
}

int CD_Playlist::Track_an(int pos) const
{
    return pos >= 0 && pos < List_Playlist.size() ? List_Playlist[pos].track : 0;
}

} // namespace plmk
