#pragma once

#include "TVirtualListModel.h"
#include "engine/FilterRequirements.h"

#include <memory>
#include <vector>

namespace tarnwick {

// The Range cell of an entry: "7.000 - 7.200" (MHz, three decimals), one frequency alone.
QString ResponseRangeText(const TResponse& entry, char separator);

// The responses and emissions of one band as the Filters page lists them: Side, Kind, Product,
// Range (MHz), Order, Level, Required, Poles, the band filter's Rejection and Margin, and In band;
// the margin of an entry the filter falls short of (it needs rejection, margin below 0) in red.
// A level the table does not give reads "<= F" (F the floor) in grey, with a tip saying so; a
// rejection taken beyond a filter curve's data is marked " *", with a tip saying so.
// Sorted by any column, numbers by value, the levels at the floor after all others; column -1 is
// the requirements' own order (receive before transmit, then by frequency). A new set of rows
// keeps the order chosen.
class TResponseListModel : public TVirtualListModel {
    Q_OBJECT

  public:
    enum TColumn {
        Side,
        Kind,
        Product,
        Range,
        Order,
        Level,
        Required,
        Poles,
        Rejection,
        Margin,
        InBand
    };

    explicit TResponseListModel(QObject* parent);

    // The entries of `band` (its index in the plan), shown with the decimal separator given.
    void SetRows(std::shared_ptr<const TFilterRequirements> requirements, std::int32_t band,
                 char separator);
    void Clear();
    // The entries in the order shown.
    const std::vector<const TResponse*>& Entries() const { return Shown; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

  protected:
    QString CellText(int row, int column) const override;

  private:
    void ApplySort();

    std::shared_ptr<const TFilterRequirements> Requirements; // keeps the entries alive
    std::vector<const TResponse*> Shown;
    char Separator = '.';
    int SortColumn = -1;
    Qt::SortOrder SortOrder = Qt::AscendingOrder;
};

} // namespace tarnwick
