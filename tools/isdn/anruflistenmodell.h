#pragma once
// The call list as an item model: the monitor's list view asks only for the
// rows it paints, so a log of 100,000 calls shows at once (with uniform item
// sizes) instead of filling a widget item by item.

#include <QAbstractListModel>

namespace plmk {

class Anrufliste;

class Anruflistenmodell : public QAbstractListModel {
    Q_OBJECT
public:
    explicit Anruflistenmodell(const Anrufliste& liste, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    // DisplayRole: " Name" or "[Name]"; ToolTipRole: " Name - Number - date - time ".
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const Anrufliste& m_liste;
    int m_zeilen; // the rows the views know of
};

} // namespace plmk
