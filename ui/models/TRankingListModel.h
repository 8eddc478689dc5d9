#pragma once

#include "TVirtualListModel.h"

#include <QColor>

#include <vector>

namespace tarnwick {

// One row of the Scan IF window's ranking as it is shown.
struct TRankingRow {
    QString Quality;
    QString Freq;
    int MiddleIF = 0; // kHz, the row's data value
    QString Tip;      // why the plan fails at the IF, empty where it works
};

// The ranking list's rows, best first: "Quality" and "Freq" (MHz, said by the header's tip), the
// middle IF as the data value.
// A row with a tip is drawn greyed, every cell showing the tip.
class TRankingListModel : public TVirtualListModel {
    Q_OBJECT

  public:
    explicit TRankingListModel(QObject* parent);

    // Replaces every row in one step; greyed is the text colour of the rows with a tip.
    void SetRows(std::vector<TRankingRow> rows, const QColor& greyed);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  protected:
    QString CellText(int row, int column) const override;
    int RowData(int row) const override;

  private:
    std::vector<TRankingRow> Rows;
    QColor Greyed;
};

} // namespace tarnwick
