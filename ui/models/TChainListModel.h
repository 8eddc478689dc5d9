#pragma once

#include "TVirtualListModel.h"
#include "engine/SecondStage.h"

#include <memory>
#include <variant>
#include <vector>

namespace tarnwick {

// One row of the second stage's list: a chain entry or a birdie of one band.
using TChainRow = std::variant<const TChainEntry*, const TBirdie*>;

// The chain entries and birdies of one band as the "Second IF" page lists them: Kind, At IF1
// (MHz), RF range (MHz; a birdie's tuned frequency), Product (p*IF1+q*LO2; a birdie's
// a*LO1+b*LO2), Order, In band, Level, Required, Roofing poles. A level the table does not give
// reads "<= F" in grey. Sorted by any column, numbers by value; column -1 is the page's own
// order: what lies in band first (the entries in band, then the birdies, every birdie lying on a
// tuned frequency), then the rest, each by frequency. A new set of rows keeps the order chosen.
class TChainListModel : public TVirtualListModel {
    Q_OBJECT

  public:
    enum TColumn { Kind, AtIF1, Range, Product, Order, InBand, Level, Required, Poles };

    explicit TChainListModel(QObject* parent);

    // The entries and birdies of `band` (its index in the plan), numbers with the separator given.
    void SetRows(std::shared_ptr<const std::vector<TChainEntry>> chain,
                 std::shared_ptr<const std::vector<TBirdie>> birdies, std::int32_t band,
                 char separator);
    void Clear();
    // The rows in the order shown.
    const std::vector<TChainRow>& Rows() const { return Shown; }
    // The cells of a row as the list shows them.
    QStringList RowTexts(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

  protected:
    QString CellText(int row, int column) const override;

  private:
    void ApplySort();

    std::shared_ptr<const std::vector<TChainEntry>> Chain; // keep the rows alive
    std::shared_ptr<const std::vector<TBirdie>> Birdies;
    std::vector<TChainRow> Shown;
    char Separator = '.';
    int SortColumn = -1;
    Qt::SortOrder SortOrder = Qt::AscendingOrder;
};

} // namespace tarnwick
