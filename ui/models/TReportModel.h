#pragma once

#include "engine/SpurReport.h"
#include "storage/SpurListFile.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <vector>

namespace tarnwick {

// The rows of the "Spur Details" list: per row the seven cells as shown, with the row's shade
// code as its data value and its colour as background. Rows with levels (a mixer table is set)
// show an eighth column "Level" after "Order".
class TReportModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // The level's column, right after "Order"; in the cells it comes last.
    static constexpr int LevelColumn = 5;

    using QAbstractTableModel::QAbstractTableModel;

    // Replaces every row in one step; withLevel shows the rows' levels, written with the
    // separator their other numbers have.
    void SetRows(const TBadFreqInfos& rows, bool withLevel = false, char separator = '.');
    // The cells of every row in the order shown, for the export: with levels the level is the
    // eighth cell, after "Details".
    const std::vector<TSpurListRow>& Rows() const { return Cells; }
    std::int32_t Shade(int row) const { return Shades.at(static_cast<std::size_t>(row)); }
    bool HasLevel() const { return WithLevel; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    // The cell of a row that a column shows.
    std::size_t CellOf(int column) const;

    std::vector<TSpurListRow> Cells;
    std::vector<std::int32_t> Shades;
    bool WithLevel = false;
};

} // namespace tarnwick
