/*
 * Serves the band list from a plan it only refers to, keeping beside it the derived columns and
 * the filter texts by row number. Rebuild fixes the number of rows and empties those columns;
 * FillColumns and SetFilterTexts fill them afterwards, so a change in the number of bands needs
 * Rebuild first and then both. Names, edges and ticks are read from the plan when a cell is drawn,
 * with a check of its size, since it may have shrunk since Rebuild. A tick made by the user goes
 * the other way, through OnTick.
 */
#include "TBandListModel.h"

#include "engine/FMinAboveFMax.h"

#include <QBrush>

#include <algorithm>
#include <utility>

namespace tarnwick {

namespace {

// The band list's columns, and the derived ones by number.
enum TBandColumn {
    // The order carries meaning: it matches BandListColumns entry by entry, and CellText takes the
    // columns from bcScheme on as derived, with bcFilter as the exception.
    bcName,
    bcFMin,
    bcFMax,
    bcScheme,
    bcLOMin,
    bcLOMax,
    bcInverse,
    bcFilter,
    bcGuard,
};

TListColumns BandListColumns() {
    return {
        {QStringLiteral("Band"), 52, Qt::AlignLeft},
        {QStringLiteral("RF Min"), 58, Qt::AlignRight},
        {QStringLiteral("RF Max"), 59, Qt::AlignRight},
        {QStringLiteral("IF="), 56, Qt::AlignHCenter},
        {QStringLiteral("LO Min"), 60, Qt::AlignRight},
        {QStringLiteral("LO Max"), 63, Qt::AlignRight},
        {QStringLiteral("Inverse"), DefaultColumnWidth, Qt::AlignHCenter},
        {QStringLiteral("Filter"), 52, Qt::AlignRight},
        {QStringLiteral("Band Freq +/- Gap"), FillColumnWidth, Qt::AlignLeft},
    };
}

QString SchemeText(std::int32_t scheme) {
    switch (scheme) {
    case trLOminusRF:
        return QStringLiteral("LO - RF");
    case trRFminusLO:
        return QStringLiteral("RF - LO");
    case trRFplusLO:
        return QStringLiteral("RF + LO");
    default:
        return {};
    }
}

} // namespace

// The plan is held by reference, so it must outlive the model. There are no rows until the first
// Rebuild.
TBandListModel::TBandListModel(const TBands& bands, QObject* parent)
    : TVirtualListModel(BandListColumns(), parent), Bands(bands) {}

void TBandListModel::Rebuild() {
    beginResetModel();
    Rows = static_cast<int>(Bands.size());
    Derived.assign(Bands.size(), TDerived{});
    FilterTexts.clear();
    endResetModel();
}

void TBandListModel::FillColumns(std::int32_t ifKHz) {
    // The plan may have grown or shrunk since Rebuild, so only rows that both sides have are
    // filled.
    const std::size_t rows = std::min(Derived.size(), Bands.size());
    // Only what changed is repainted: a keystroke that moves no LO or guard edge repaints none.
    const std::vector<TDerived> before(Derived.begin(),
                                       Derived.begin() + static_cast<std::ptrdiff_t>(rows));
    for (std::size_t i = 0; i < rows; ++i) {
        const TBand& band = Bands[i];
        TDerived& row = Derived[i];
        const std::int64_t atFMin = LOFrequency(band.Transform, std::int64_t{band.FMin}, ifKHz);
        const std::int64_t atFMax = LOFrequency(band.Transform, std::int64_t{band.FMax}, ifKHz);
        // Cleared first, so a band with an unknown scheme shows neither an LO range nor an inverse
        // mark, although its LO edges are still stored below.
        row.HasLORange = false;
        row.Inverse = false;
        switch (band.Transform) {
        case trLOminusRF: // its LO range shows whatever Feasible says
            row.HasLORange = true;
            row.Inverse = true;
            break;
        case trRFminusLO:
        case trRFplusLO:
            row.HasLORange = band.Feasible;
            break;
        default: // an unknown scheme keeps whatever "IF=" shows
            break;
        }
        if (IsKnownScheme(band.Transform))
            row.Scheme = band.Transform;
        // The LO edges in the order of the band edges they come from: IF - RF turns them round.
        const bool turned = band.Transform == trRFplusLO;
        // With an IF of 1000 and a band from 300 to 400, IF - RF gives 700 at FMin and 600 at
        // FMax, so LOMin takes 600 from FMax.
        row.LOMin = turned ? atFMax : atFMin;
        row.LOMax = turned ? atFMin : atFMax;
        row.HasGuard = true;
        row.GuardMin = band.GuardMin;
        row.GuardMax = band.GuardMax;
    }
    // One differing row is enough to announce the whole block from bcScheme to bcGuard. Without
    // rows the last index would be row -1, hence the first test.
    if (rows > 0 && !std::equal(before.begin(), before.end(), Derived.begin()))
        emit dataChanged(index(0, bcScheme), index(static_cast<int>(rows) - 1, bcGuard),
                         {Qt::DisplayRole});
}

void TBandListModel::SetFilterTexts(std::vector<QString> texts) {
    if (texts == FilterTexts)
        return;
    FilterTexts = std::move(texts);
    if (Rows > 0)
        emit dataChanged(index(0, bcFilter), index(Rows - 1, bcFilter), {Qt::DisplayRole});
}

int TBandListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Rows;
}

QVariant TBandListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::ForegroundRole && role != Qt::ToolTipRole)
        return TVirtualListModel::data(index, role);
    const auto i = static_cast<std::size_t>(index.row());
    // An invalid index has row -1, which the cast above turns into a huge number, so validity is
    // tested before i is used. The column is not looked at: the colour and the tip hold for the
    // whole row.
    if (!index.isValid() || index.row() >= Rows || i >= Bands.size() || !FMinAboveFMax(Bands[i]))
        return {};
    if (role == Qt::ForegroundRole)
        return QBrush(Qt::red);
    return QStringLiteral("FMin is above FMax: no receive spur is found inside this band");
}

bool TBandListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || index.column() != bcName || index.row() >= Rows)
        return false;
    if (OnTick)
        OnTick(index.row(), value.toInt() == Qt::Checked);
    // Sent after OnTick, because views answer it by reading the tick again, and that comes from
    // the plan.
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

bool TBandListModel::Ticked(int row) const {
    // A negative row becomes a huge number here and fails the size test.
    const auto i = static_cast<std::size_t>(row);
    return i < Bands.size() && Bands[i].Selected;
}

QString TBandListModel::CellText(int row, int column) const {
    const auto i = static_cast<std::size_t>(row);
    // Tested before the derived columns, since bcFilter also lies above bcScheme but has its texts
    // elsewhere.
    if (column == bcFilter)
        return i < FilterTexts.size() ? FilterTexts[i] : QString();
    if (column >= bcScheme)
        return DerivedText(Derived[i], column);
    if (i >= Bands.size()) // a plan cut short since the rows were made
        return {};
    const TBand& band = Bands[i];
    switch (column) {
    case bcName:
        return QString::fromStdString(band.Name);
    case bcFMin:
        return QString::number(band.FMin);
    default:
        return QString::number(band.FMax);
    }
}

QString TBandListModel::DerivedText(const TDerived& derived, int column) const {
    switch (column) {
    case bcScheme:
        return SchemeText(derived.Scheme);
    case bcLOMin:
        return derived.HasLORange ? QString::number(derived.LOMin) : QString();
    case bcLOMax:
        return derived.HasLORange ? QString::number(derived.LOMax) : QString();
    case bcInverse:
        return derived.Inverse ? QStringLiteral("+") : QString();
    // This is bcGuard; bcFilter does not get here, as CellText has dealt with it.
    default:
        return derived.HasGuard ? QString::number(derived.GuardMin) + QStringLiteral(" ... ") +
                                      QString::number(derived.GuardMax)
                                : QString();
    }
}

} // namespace tarnwick
