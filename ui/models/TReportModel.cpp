/*
 * Turns spur records into the texts, shades and captions that a Qt table view asks for. SetRows
 * formats each record once, so later requests only look up finished text. Cells and Shades run in
 * parallel, one element per row, and are replaced together inside the model reset. The level stays
 * the last cell of a row wherever it is shown, and CellOf maps a shown column to its cell for data
 * and headerData alike.
 */
#include "TReportModel.h"

#include "render/ChartStyle.h"

#include <array>

namespace tarnwick {

namespace {

constexpr int ColumnCount = 7;
constexpr std::size_t LevelCell = ColumnCount;

const std::array<const char*, ColumnCount> Captions = {"Band",  "Mode",    "Spur Freq", "LO Freq",
                                                       "Order", "Product", "Details"};

const std::array<Qt::Alignment, ColumnCount> Alignments = {
    Qt::AlignLeft,    Qt::AlignHCenter, Qt::AlignRight, Qt::AlignRight,
    Qt::AlignHCenter, Qt::AlignLeft,    Qt::AlignLeft};

} // namespace

void TReportModel::SetRows(const TBadFreqInfos& rows, bool withLevel, char separator) {
    beginResetModel();
    WithLevel = withLevel;
    Cells.clear();
    Shades.clear();
    Cells.reserve(rows.size());
    Shades.reserve(rows.size());
    for (const TBadFreqInfo& row : rows) {
        Cells.push_back(ReportCells(row, separator));
        Shades.push_back(row.Shade);
    }
    endResetModel();
}

// With levels, column 4 is cell 4, column 5 is cell 7 (the level), column 6 is cell 5 and column 7
// is cell 6. Without levels both numbers agree.
std::size_t TReportModel::CellOf(int column) const {
    if (!WithLevel || column < LevelColumn)
        return static_cast<std::size_t>(column);
    if (column == LevelColumn)
        return LevelCell;
    return static_cast<std::size_t>(column - 1);
}

int TReportModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Cells.size());
}

int TReportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount + (WithLevel ? 1 : 0);
}

QVariant TReportModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
    case Qt::DisplayRole: {
        const std::size_t cell = CellOf(index.column());
        // A row with too few cells for the column gives an empty text instead of a read past its
        // end.
        return cell < Cells[row].size() ? QString::fromStdString(Cells[row][cell]) : QString();
    }
    case Qt::UserRole:
        return Shades[row];
    case Qt::BackgroundRole:
        return ChartColor(ShadeColor(Shades[row]));
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    case Qt::TextAlignmentRole:
        // Taken from the header, so cells and caption line up alike.
        return headerData(index.column(), Qt::Horizontal, role);
    default:
        return {};
    }
}

QVariant TReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const std::size_t cell = CellOf(section);
    if (role == Qt::DisplayRole)
        return cell == LevelCell ? QStringLiteral("Level") : QString::fromLatin1(Captions[cell]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue((cell == LevelCell ? Qt::AlignRight : Alignments[cell]) |
                                   Qt::AlignVCenter);
    return {};
}

} // namespace tarnwick
