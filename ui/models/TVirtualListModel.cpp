/*
 * Answers a table view's questions from column settings held here and row contents that subclasses
 * supply through virtual methods. The index is checked in data before it calls CellText, RowData
 * or Ticked, so those may take the row as existing. No rows are stored here, and rowCount is left
 * to the subclass.
 */
#include "TVirtualListModel.h"

namespace tarnwick {

TVirtualListModel::TVirtualListModel(TListColumns columns, QObject* parent)
    : QAbstractTableModel(parent), FColumns(std::move(columns)) {}

int TVirtualListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FColumns.size());
}

QVariant TVirtualListModel::data(const QModelIndex& index, int role) const {
    // A stale index from a longer list gets an empty answer instead of reaching the subclass's
    // storage.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return CellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(FColumns[static_cast<std::size_t>(index.column())].Alignment |
                                   Qt::AlignVCenter);
    // An invalid variant keeps a view from drawing a box; Qt::Unchecked would draw an empty one.
    case Qt::CheckStateRole:
        if (index.column() == 0 && HasCheckBoxes())
            return Ticked(index.row()) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::UserRole:
        return index.column() == 0 ? QVariant(RowData(index.row())) : QVariant();
    default:
        return {};
    }
}

QVariant TVirtualListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const TListColumn& column = FColumns[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole)
        return column.Caption;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(column.Alignment | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags TVirtualListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::ItemIsDropEnabled; // a drop below the last row
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    // The same condition as for the tick in data, so the two must change together.
    if (index.column() == 0 && HasCheckBoxes())
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

} // namespace tarnwick
