/*
 * Picks one band's entries out of a shared set of requirements and presents them as sortable table
 * rows. SetRows collects pointers to the matching entries in Shown, ApplySort arranges those
 * pointers, and CellText and data read a row's entry through them. The entries are neither copied
 * nor changed, so Requirements has to be held for as long as Shown points into it. New rows and a
 * newly chosen column both go through ApplySort, which works from the stored column and direction.
 */
#include "TResponseListModel.h"

#include "engine/NumberFormat.h"
#include "render/FilterStyle.h"

#include <QColor>

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

namespace tarnwick {

namespace {

// Below every finite number, so entries without a value come first ascending and last descending.
constexpr double Missing = -std::numeric_limits<double>::infinity();

// A level the table does not give: not measured, only bounded by the floor.
const QColor FloorLevelColor(128, 128, 128);
const char* const FloorLevelTip =
    "not in the mixer spur table: taken as the floor; requires nothing";
const char* const BeyondDataTip =
    "beyond the filter's data: its loss is held at the nearest end of its curve";

// Sorted by level, the entries at the floor come after every level the table gives, in either
// direction: their level is a bound, not a figure.
bool SortsLast(const TResponse& entry, int column) {
    return column == TResponseListModel::Level && entry.LevelIsFloor;
}

// The value a numeric column sorts by: an empty cell first, "in band" after every count.
double SortValue(const TResponse& entry, int column) {
    switch (column) {
    // Only the lower edge counts: 7.000 - 7.100 and 7.000 - 7.200 tie.
    case TResponseListModel::Range:
        return entry.FreqLo;
    case TResponseListModel::Order:
        return entry.Order;
    case TResponseListModel::Level:
        return entry.Level.value_or(Missing);
    case TResponseListModel::Required:
        return entry.Required.value_or(Missing);
    case TResponseListModel::Poles:
        // Tested before the count, as in CellText, so the order matches what the cell shows.
        if (entry.PolesInBand)
            return std::numeric_limits<double>::infinity();
        return entry.Poles ? static_cast<double>(*entry.Poles) : Missing;
    case TResponseListModel::Rejection:
        return entry.Rejection.value_or(Missing);
    case TResponseListModel::Margin:
        return entry.Margin.value_or(Missing);
    case TResponseListModel::InBand:
        return entry.InBand ? 1 : 0;
    default:
        return 0;
    }
}

// Gives both the cell's text and its sort key, so the text columns sort by exactly what they show.
QString SortText(const TResponse& entry, int column) {
    switch (column) {
    case TResponseListModel::Side:
        return entry.IsRX ? QStringLiteral("RX") : QStringLiteral("TX");
    case TResponseListModel::Kind:
        return QString::fromLatin1(KindText(entry.Kind));
    default:
        return QString::fromStdString(ResponseProduct(entry));
    }
}

// Has to name the same columns as SortText handles. A text column left out here would get 0 from
// SortValue for every entry and stay unsorted.
bool IsTextColumn(int column) {
    return column == TResponseListModel::Side || column == TResponseListModel::Kind ||
           column == TResponseListModel::Product;
}

} // namespace

// The columns stand in the order of TColumn, because a column's number is compared directly with
// those names. Moving one here means moving it there too.
TResponseListModel::TResponseListModel(QObject* parent)
    : TVirtualListModel({{QStringLiteral("Side"), 40},
                         {QStringLiteral("Kind"), 80},
                         {QStringLiteral("Product"), 130},
                         {QStringLiteral("Range, MHz"), 130},
                         {QStringLiteral("Order"), 45, Qt::AlignRight},
                         {QStringLiteral("Level, dBc"), 70, Qt::AlignRight},
                         {QStringLiteral("Required, dB"), 80, Qt::AlignRight},
                         {QStringLiteral("Poles"), 55, Qt::AlignRight},
                         {QStringLiteral("Rejection, dB"), 85, Qt::AlignRight},
                         {QStringLiteral("Margin, dB"), 75, Qt::AlignRight},
                         {QStringLiteral("In band"), FillColumnWidth}},
                        parent) {}

// The requirements must not be null. The old pointers in Shown dangle once the old set is
// released, so they are cleared before anything reads them. SortColumn and SortOrder are left
// alone, which is how the chosen order outlives a change of band.
void TResponseListModel::SetRows(std::shared_ptr<const TFilterRequirements> requirements,
                                 std::int32_t band, char separator) {
    beginResetModel();
    Requirements = std::move(requirements);
    Separator = separator;
    Shown.clear();
    for (const TResponse& entry : Requirements->Entries) {
        if (entry.Band == band)
            Shown.push_back(&entry);
    }
    ApplySort();
    endResetModel();
}

// The pointers go before the set they point into. The sort order stays for the next SetRows.
void TResponseListModel::Clear() {
    beginResetModel();
    Shown.clear();
    Requirements.reset();
    endResetModel();
}

int TResponseListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Shown.size());
}

QString ResponseRangeText(const TResponse& entry, char separator) {
    const auto mhz = [separator](double value) {
        return QString::fromStdString(FormatFixed(value, 3, separator));
    };
    if (entry.FreqLo == entry.FreqHi)
        return mhz(entry.FreqLo);
    return mhz(entry.FreqLo) + QStringLiteral(" - ") + mhz(entry.FreqHi);
}

QVariant TResponseListModel::data(const QModelIndex& index, int role) const {
    // Other roles and rows out of range go to the base class, so the access to Shown below is
    // within bounds.
    if ((role != Qt::ForegroundRole && role != Qt::ToolTipRole) || !index.isValid() ||
        index.row() >= rowCount())
        return TVirtualListModel::data(index, role);
    const TResponse& entry = *Shown[static_cast<std::size_t>(index.row())];
    const bool colour = role == Qt::ForegroundRole;
    switch (index.column()) {
    case Level:
        if (entry.LevelIsFloor)
            return colour ? QVariant(FloorLevelColor)
                          : QVariant(QString::fromLatin1(FloorLevelTip));
        break;
    case Rejection:
        // The same two conditions put the " *" into the cell's text, so mark and tip appear
        // together.
        if (entry.Rejection && entry.BeyondData && !colour)
            return QString::fromLatin1(BeyondDataTip);
        break;
    case Margin:
        if (colour && FailsTarget(entry))
            return FilterShortColor;
        break;
    default:
        break;
    }
    return {};
}

// The column and direction are stored first because ApplySort reads them, and the two signals tell
// attached views that rows are about to move and have moved.
void TResponseListModel::sort(int column, Qt::SortOrder order) {
    emit layoutAboutToBeChanged();
    SortColumn = column;
    SortOrder = order;
    ApplySort();
    emit layoutChanged();
}

// Entries that tie keep the requirements' own order.
void TResponseListModel::ApplySort() {
    // All pointers lead into one vector, so their addresses follow the order of its elements.
    // Restoring that order first keeps ties from depending on the column sorted before.
    const auto natural = [](const TResponse* a, const TResponse* b) { return a < b; };
    std::sort(Shown.begin(), Shown.end(), natural);
    if (SortColumn < 0 || SortColumn >= columnCount())
        return;
    const int column = SortColumn;
    const bool ascending = SortOrder == Qt::AscendingOrder;
    if (IsTextColumn(column)) {
        // Each entry's text made once, not at every comparison.
        std::vector<std::pair<QString, const TResponse*>> keyed;
        keyed.reserve(Shown.size());
        for (const TResponse* entry : Shown)
            keyed.emplace_back(SortText(*entry, column), entry);
        // Descending swaps the operands instead of negating the result: equal texts still compare
        // as not less, and the stable sort leaves them in natural order.
        std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
            return ascending ? a.first < b.first : b.first < a.first;
        });
        std::transform(keyed.begin(), keyed.end(), Shown.begin(),
                       [](const auto& key) { return key.second; });
        return;
    }
    std::stable_sort(Shown.begin(), Shown.end(), [&](const TResponse* a, const TResponse* b) {
        // Decided before the direction is applied. With levels -60 and -75 and a floor entry at
        // -90, ascending gives -75, -60, -90 and descending gives -60, -75, -90.
        if (SortsLast(*a, column) != SortsLast(*b, column))
            return SortsLast(*b, column);
        // Swaps only the comparison's own copies of the pointers. Equal values still compare as
        // not less, as a strict ordering needs.
        if (!ascending)
            std::swap(a, b);
        return SortValue(*a, column) < SortValue(*b, column);
    });
}

// The row must exist in Shown. An optional value that is absent gives an empty cell, which keeps
// it distinct from a real 0.
QString TResponseListModel::CellText(int row, int column) const {
    const TResponse& entry = *Shown[static_cast<std::size_t>(row)];
    const auto fixed = [this](double value, int decimals) {
        return QString::fromStdString(FormatFixed(value, decimals, Separator));
    };
    switch (column) {
    case Side:
    case Kind:
    case Product:
        return SortText(entry, column);
    case Range:
        return ResponseRangeText(entry, Separator);
    case Order:
        return QString::number(entry.Order);
    case Level:
        if (!entry.Level)
            return {};
        return (entry.LevelIsFloor ? QStringLiteral("<= ") : QString()) +
               QString::fromStdString(LevelText(*entry.Level, Separator));
    case Required:
        return entry.Required ? fixed(*entry.Required, 1) : QString();
    case Poles:
        if (entry.PolesInBand)
            return QStringLiteral("in band");
        return entry.Poles ? QString::number(*entry.Poles) : QString();
    case Rejection:
        if (!entry.Rejection)
            return {};
        // Marked as the command line's BeyondData column marks it; the tip says what it means.
        return fixed(*entry.Rejection, 1) + (entry.BeyondData ? QStringLiteral(" *") : QString());
    case Margin:
        return entry.Margin ? fixed(*entry.Margin, 1) : QString();
    // Stands for the In band column, the one not named above.
    default:
        return entry.InBand ? QStringLiteral("yes") : QString();
    }
}

} // namespace tarnwick
