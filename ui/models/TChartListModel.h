#pragma once

#include "TVirtualListModel.h"
#include "engine/BandPlan.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick {

// The chart list's rows: per row a band's name as its caption, the band's index as its data
// value, and an empty "Spurs" cell that the chart paints.
class TChartListModel : public TVirtualListModel {
    Q_OBJECT

  public:
    explicit TChartListModel(QObject* parent);

    // Replaces every row in one step: one per band index, captioned with the band's name now.
    void SetRows(const TBands& bands, const std::vector<std::int32_t>& indices);

    int rowCount(const QModelIndex& parent = {}) const override;

  protected:
    QString CellText(int row, int column) const override;
    int RowData(int row) const override;

  private:
    std::vector<std::int32_t> Indices;
    std::vector<std::string> Names; // as they were when the rows were made
};

} // namespace tarnwick
