#pragma once
// The user's program for a disc: every track once, in the user's order, each
// ticked (played in program mode) or not, with one row selected. Stored in
// the disc's file: "Pos " + row with "Track" and "Status", "Edit" with
// "ListIndex". The program editor window calls these operations.

#include "cd_info.h"

#include <QList>

namespace plmk {

// Moves row von of the list to nach and gives the moved row's new index:
// von < 0: nothing, 0; nach = -1: to the end; nach outside the rows: nothing,
// -1; nach = von or von + 1: nothing, 0; otherwise the row is taken out and
// put in before the row that was at nach. auswahl follows auswahlmodus when a
// row moved: 1 none (-1), 2 the moved row, 3 row von.
template <class T>
int MoveListItem(QList<T>& liste, int von, int nach, int auswahlmodus, int& auswahl)
{
    const int zeilen = int(liste.size());
    if (von < 0 || von >= zeilen)
        return von < 0 ? 0 : -1;
    int ziel;
    if (nach == -1) {
        ziel = zeilen - 1;
    } else if (nach < 0 || nach >= zeilen) {
        return -1;
    } else if (nach == von || nach == von + 1) {
        return 0;
    } else {
        ziel = von < nach ? nach - 1 : nach;
    }
    T zeile = liste.takeAt(von);
    liste.insert(ziel, zeile);
    if (auswahlmodus == 1)
        auswahl = -1;
    else if (auswahlmodus == 2)
        auswahl = ziel;
    else if (auswahlmodus == 3)
        auswahl = von;
    return ziel;
}

// Whether the index names a row: 0 <= index <= rows - 1.
inline bool ListIndex_gueltig(qsizetype zeilen, int index)
{
    return index >= 0 && index < zeilen;
}

struct CD_Programmzeile {
    int track = 0;
    bool an = true;
    bool operator==(const CD_Programmzeile&) const = default;
};

class CD_Programm {
public:
    explicit CD_Programm(const CD_Info_Speicher& speicher) : m_speicher(speicher) {}

    QList<CD_Programmzeile> zeilen;
    int ListIndex = -1; // selected row, -1 none
    // True while the rows are filled, so that tick changes do not save.
    bool Status_laden = false;

    // Reads the disc's program: all tracks in disc order, all ticked, the
    // first row selected when nothing is stored. A stored track number that
    // is not a track of the disc falls back to the row's own number.
    void laden(int iTracks);
    // Back to all tracks in disc order, all ticked; stores every row.
    void neu(int iTracks);

    // The user ticks or unticks a row: stores the ticks and the selection.
    // False (nothing done) while the rows are being filled or for no row.
    bool ankreuzen(int zeile, bool an);
    // The user clicks a row: selects it and stores the order.
    void auswaehlen(int zeile);
    // Moves the selected row up or down one place; stores the order and the
    // ticks whether or not a row moved. True when one moved.
    bool hoch();
    bool runter();
    bool hoch_moeglich() const { return ListIndex != 0; }
    bool runter_moeglich() const { return ListIndex != int(zeilen.size()) - 1; }

    // The ticked tracks in program order.
    QList<int> Programm() const;

    // Stores "Track" of every row; "Status" of every row and "ListIndex".
    void Reihenfolge_speichern() const;
    void Status_speichern() const;

private:
    const CD_Info_Speicher& m_speicher;
};

} // namespace plmk
