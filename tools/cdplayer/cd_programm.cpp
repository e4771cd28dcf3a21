#include "cd_programm.h"

#include "Mod_Main_Einstellungen.h"
#include "ini_datei.h"

namespace plmk {

namespace {
QString pos_wort(int zeile)
{
    return QStringLiteral("Pos ") + QString::number(zeile + 1);
}
const QString track_schluessel = QStringLiteral("Track");
const QString status_schluessel = QStringLiteral("Status");
} // namespace

void CD_Programm::laden(int iTracks)
{
    Status_laden = true;
    ini::Stapel stapel; // the defaults of a new disc are one file replacement
    zeilen.clear();
    for (int i = 1; i <= iTracks; ++i) {
        bool ok = false;
        int track = m_speicher.lesen(pos_wort(i - 1), track_schluessel, QString::number(i)).toInt(&ok);
        if (!ok || track < 1 || track > iTracks)
            track = i;
        zeilen.append({track, false});
    }
    for (int r = 0; r < zeilen.size(); ++r)
        zeilen[r].an = ist_an(m_speicher.lesen(pos_wort(r), status_schluessel, an_aus(true)));
    bool ok = false;
    const int index = m_speicher.lesen(QStringLiteral("Edit"), QStringLiteral("ListIndex"), QStringLiteral("0")).toInt(&ok);
    ListIndex = ok && ListIndex_gueltig(zeilen.size(), index) ? index : -1;
    Status_laden = false;
}

void CD_Programm::neu(int iTracks)
{
    Status_laden = true;
    zeilen.clear();
    ListIndex = -1;
    for (int i = 1; i <= iTracks; ++i)
        zeilen.append({i, true});
    ini::Stapel stapel;
    Reihenfolge_speichern();
    Status_laden = false;
    Status_speichern();
}

bool CD_Programm::ankreuzen(int zeile, bool an)
{
    if (Status_laden || !ListIndex_gueltig(zeilen.size(), zeile))
        return false;
    zeilen[zeile].an = an;
    Status_speichern();
    return true;
}

void CD_Programm::auswaehlen(int zeile)
{
    ListIndex = ListIndex_gueltig(zeilen.size(), zeile) ? zeile : -1;
    Reihenfolge_speichern();
}

bool CD_Programm::hoch()
{
    bool bewegt = false;
    if (ListIndex > 0 && ListIndex < zeilen.size())
        bewegt = MoveListItem(zeilen, ListIndex, ListIndex - 1, 2, ListIndex) >= 0;
    ini::Stapel stapel;
    Reihenfolge_speichern();
    Status_speichern();
    return bewegt;
}

bool CD_Programm::runter()
{
    bool bewegt = false;
    const int r = ListIndex;
    if (r >= 0 && r < zeilen.size() - 1) {
        // Below the next row: past the end when that is the last one.
        const int nach = r + 1 == zeilen.size() - 1 ? -1 : r + 2;
        bewegt = MoveListItem(zeilen, r, nach, 2, ListIndex) >= 0;
    }
    ini::Stapel stapel;
    Reihenfolge_speichern();
    Status_speichern();
    return bewegt;
}

QList<int> CD_Programm::Programm() const
{
    QList<int> tracks;
    for (const CD_Programmzeile& z : zeilen)
        if (z.an)
            tracks.append(z.track);
    return tracks;
}

void CD_Programm::Reihenfolge_speichern() const
{
    ini::Stapel stapel;
    for (int r = 0; r < zeilen.size(); ++r)
        m_speicher.schreiben(pos_wort(r), track_schluessel, QString::number(zeilen[r].track));
}

void CD_Programm::Status_speichern() const
{
    ini::Stapel stapel;
    for (int r = 0; r < zeilen.size(); ++r)
        m_speicher.schreiben(pos_wort(r), status_schluessel, an_aus(zeilen[r].an));
    m_speicher.schreiben(QStringLiteral("Edit"), QStringLiteral("ListIndex"), QString::number(ListIndex));
}

} // namespace plmk
