/*
 * Takes a snapshot of chosen bands as list rows: SetRows fills two parallel vectors, and the base
 * model's data reads them back through CellText and RowData, so drawing a row does not go back to
 * the plan.
 */
#include "TChartListModel.h"

namespace tarnwick {

TChartListModel::TChartListModel(QObject* parent)
    : TVirtualListModel({{QStringLiteral("Band"), 56, Qt::AlignLeft},
                         {QStringLiteral("Spurs"), FillColumnWidth, Qt::AlignLeft}},
                        parent) {}

void TChartListModel::SetRows(const TBands& bands, const std::vector<std::int32_t>& indices) {
    beginResetModel();
    Indices = indices;
    Names.clear();
    Names.reserve(indices.size());
    // The cast below turns a negative index into a huge position, so indices must hold positions
    // in bands.
    for (const std::int32_t i : indices)
        Names.push_back(bands[static_cast<std::size_t>(i)].Name);
    endResetModel();
}

int TChartListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Indices.size());
}

QString TChartListModel::CellText(int row, int column) const {
    return column == 0 ? QString::fromStdString(Names[static_cast<std::size_t>(row)]) : QString();
}

int TChartListModel::RowData(int row) const {
    return Indices[static_cast<std::size_t>(row)];
}

} // namespace tarnwick
