#pragma once

#include "TVirtualListModel.h"
#include "engine/BandPlan.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tarnwick {

// The band list's rows: row i shows band i of the plan with its tick, edges, the columns
// derived from the last settings pass and the verdict on its filter. Texts are made when a row is
// drawn, so a plan of any size costs a few bytes per row. A tick shows the band's own Selected;
// ticking a row asks OnTick to change the plan.
class TBandListModel : public TVirtualListModel {
    Q_OBJECT

  public:
    TBandListModel(const TBands& bands, QObject* parent);

    // Ticking or unticking row `row` by the user; the plan it shows is changed there.
    std::function<void(int row, bool ticked)> OnTick;

    // One row per band, its derived columns empty.
    void Rebuild();
    // The derived columns of every row for the IF (kHz) and the guard ranges and feasibility
    // of the plan: scheme, LO range, inverse mark, guarded range.
    void FillColumns(std::int32_t ifKHz);
    // The "Filter" column's texts by band; rows beyond them show none.
    void SetFilterTexts(std::vector<QString> texts);

    int rowCount(const QModelIndex& parent = {}) const override;
    // A band whose FMin is above FMax is drawn in red, with a tip that says what that means.
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  protected:
    QString CellText(int row, int column) const override;
    bool HasCheckBoxes() const override { return true; }
    bool Ticked(int row) const override;

  private:
    // What the derived columns of a row show; all empty until the first pass.
    struct TDerived {
        std::int32_t Scheme = 0; // the "IF=" text's scheme, 0 for none
        bool HasLORange = false;
        bool Inverse = false;
        bool HasGuard = false;
        std::int64_t LOMin = 0;
        std::int64_t LOMax = 0;
        std::int32_t GuardMin = 0;
        std::int32_t GuardMax = 0;

        bool operator==(const TDerived&) const = default;
    };

    QString DerivedText(const TDerived& derived, int column) const;

    const TBands& Bands;
    int Rows = 0;
    std::vector<TDerived> Derived;
    std::vector<QString> FilterTexts;
};

} // namespace tarnwick
