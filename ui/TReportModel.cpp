/*
 * Serves the report rows to Qt's views as text, colours and alignment. SetRows turns each row into
 * its cell texts once and stores its shade code at the same index of a second vector, so data can
 * answer for a row from both. Captions, alignments and cells share one column order.
 */
#include "TReportModel.h"

#include "ChartStyle.h"

#include <array>

namespace tarnwick {

namespace {

constexpr int ColumnCount = 7;

const std::array<const char*, ColumnCount> Captions = {"Band",  "Mode",    "Spur Freq", "LO Freq",
                                                       "Order", "Product", "Details"};

const std::array<Qt::Alignment, ColumnCount> Alignments = {
    Qt::AlignLeft,    Qt::AlignHCenter, Qt::AlignRight, Qt::AlignRight,
    Qt::AlignHCenter, Qt::AlignLeft,    Qt::AlignLeft};

} // namespace

void TReportModel::SetRows(const TBadFreqInfos& rows) {
    // The reset brackets the whole refill, so attached views drop their old indexes and do not
    // read Cells and Shades while their lengths differ.
    beginResetModel();
    Cells.clear();
    Shades.clear();
    Cells.reserve(rows.size());
    Shades.reserve(rows.size());
    for (const TBadFreqInfo& row : rows) {
        Cells.push_back(ReportCells(row));
        Shades.push_back(row.Shade);
    }
    endResetModel();
}

int TReportModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(Cells.size());
}

int TReportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TReportModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(Cells[row][column]);
    case Qt::UserRole:
        // The raw shade code, as opposed to the colour made from it for the background.
        return Shades[row];
    case Qt::BackgroundRole:
        return ChartColor(ShadeColor(Shades[row]));
    case Qt::ForegroundRole:
        // Fixed to black so that the text does not follow the desktop palette while the background
        // follows the shade.
        return QColor(Qt::black);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Alignments[column] | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Rows get no header text, and a section outside 0 to 6 is turned away before it can index the
    // arrays.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromLatin1(Captions[static_cast<std::size_t>(section)]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Alignments[static_cast<std::size_t>(section)] |
                                   Qt::AlignVCenter);
    return {};
}

} // namespace tarnwick
