/*
 * Shows ranked IFs as two text columns, a row's tip doubling as the sign that the row is greyed.
 * The base model gets the text and the data value through CellText and RowData, while data answers
 * the tip and text colour roles itself. SetRows replaces rows and grey inside one model reset, so
 * a view does not pair old rows with the new colour.
 */
#include "TRankingListModel.h"

#include <QBrush>

namespace tarnwick {

TRankingListModel::TRankingListModel(QObject* parent)
    : TVirtualListModel({{QStringLiteral("Quality"), 60, Qt::AlignLeft},
                         {QStringLiteral("Freq"), FillColumnWidth}},
                        parent) {}

void TRankingListModel::SetRows(std::vector<TRankingRow> rows, const QColor& greyed) {
    beginResetModel();
    Rows = std::move(rows);
    Greyed = greyed;
    endResetModel();
}

int TRankingListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Rows.size());
}

QVariant TRankingListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::ToolTipRole && role != Qt::ForegroundRole)
        return TVirtualListModel::data(index, role);
    // The base class makes this check only for the roles passed on to it, so it is repeated before
    // Rows is indexed.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const QString& tip = Rows[static_cast<std::size_t>(index.row())].Tip;
    if (tip.isEmpty())
        return {};
    return role == Qt::ToolTipRole ? QVariant(tip) : QVariant(QBrush(Greyed));
}

QVariant TRankingListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::ToolTipRole && orientation == Qt::Horizontal && section == 1)
        return QStringLiteral("IF in MHz: one IF, or a run of equally clean IFs");
    return TVirtualListModel::headerData(section, orientation, role);
}

QString TRankingListModel::CellText(int row, int column) const {
    const TRankingRow& shown = Rows[static_cast<std::size_t>(row)];
    return column == 0 ? shown.Quality : shown.Freq;
}

int TRankingListModel::RowData(int row) const {
    return Rows[static_cast<std::size_t>(row)].MiddleIF;
}

} // namespace tarnwick
