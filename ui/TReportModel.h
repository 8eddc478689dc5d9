#pragma once

#include "SpurListFile.h"
#include "SpurReport.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <vector>

namespace tarnwick {

// The rows of the "Spur Details" list: per row the seven cells as shown, with the row's shade
// code as its data value and its colour as background.
class TReportModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces every row in one step.
    void SetRows(const TBadFreqInfos& rows);
    // The cells of every row in the order shown, for the export.
    const std::vector<TSpurListRow>& Rows() const { return Cells; }
    std::int32_t Shade(int row) const { return Shades.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::vector<TSpurListRow> Cells;
    std::vector<std::int32_t> Shades;
};

} // namespace tarnwick
