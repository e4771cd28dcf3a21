#include "anruflistenmodell.h"

#include "anrufliste.h"

namespace plmk {

Anruflistenmodell::Anruflistenmodell(const Anrufliste& liste, QObject* parent)
    : QAbstractListModel(parent), m_liste(liste), m_zeilen(liste.anzahl())
{
    // A change that keeps the rows (a click, a status, a rename) only
    // repaints, so the view keeps its scroll place; a call or a deletion
    // changes the rows.
    connect(&liste, &Anrufliste::geaendert, this, [this] {
        if (m_zeilen == m_liste.anzahl()) {
            if (m_zeilen > 0)
                emit dataChanged(index(0), index(m_zeilen - 1), {Qt::DisplayRole, Qt::ToolTipRole});
            return;
        }
        beginResetModel();
        m_zeilen = m_liste.anzahl();
        endResetModel();
    });
}

int Anruflistenmodell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_zeilen;
}

QVariant Anruflistenmodell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_zeilen || index.row() >= m_liste.anzahl())
        return {};
    if (role == Qt::DisplayRole)
        return m_liste.Anzeigetext(index.row());
    if (role == Qt::ToolTipRole)
        return QString(u' ' + m_liste.Eintragstext(index.row()) + u' ');
    return {};
}

} // namespace plmk
