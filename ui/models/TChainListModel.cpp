/*
 * Lists the chain entries and birdies of one band as rows that can be sorted by any column.
 * SetRows shares ownership of both vectors and gathers in Shown pointers to the elements of the
 * chosen band, so Shown is valid only while Chain and Birdies hold those vectors. ApplySort puts
 * Shown in a base order and then in that of the column last chosen, and cell texts are made from
 * Shown on request. A row is either an entry or a birdie, and the code tells them apart by which
 * of EntryOf and BirdieOf is not null.
 */
#include "TChainListModel.h"

#include "engine/NumberFormat.h"
#include "engine/SpurReport.h"

#include <QColor>

#include <algorithm>
#include <limits>
#include <tuple>

namespace tarnwick {

namespace {

// Sorts below every number, so rows without a value come first in ascending order and last in
// descending order.
constexpr double Missing = -std::numeric_limits<double>::infinity();
const QColor FloorLevelColor(128, 128, 128);
const char* const FloorLevelTip =
    "not in the mixer spur table: taken as the floor; requires nothing";

const TChainEntry* EntryOf(const TChainRow& row) {
    // The variant holds a pointer, so get_if yields a pointer to that pointer, or null when the
    // row is of the other kind.
    const auto* entry = std::get_if<const TChainEntry*>(&row);
    return entry ? *entry : nullptr;
}

const TBirdie* BirdieOf(const TChainRow& row) {
    const auto* birdie = std::get_if<const TBirdie*>(&row);
    return birdie ? *birdie : nullptr;
}

double FrequencyOf(const TChainRow& row) {
    const TChainEntry* entry = EntryOf(row);
    // An entry counts by its lower edge. A row that is no entry must be a birdie, so BirdieOf is
    // not null here.
    return entry ? entry->FreqLo : BirdieOf(row)->Tuned;
}

// 0: an entry in band, 1: a birdie, 2: an entry out of band.
int Group(const TChainRow& row) {
    const TChainEntry* entry = EntryOf(row);
    return entry ? (entry->InBand ? 0 : 2) : 1;
}

// Compares values rather than cell texts, since as text "10" would come before "9". Text columns
// do not come here; ApplySort sorts them by their cells.
double SortValue(const TChainRow& row, int column) {
    const TChainEntry* entry = EntryOf(row);
    const TBirdie* birdie = BirdieOf(row);
    switch (column) {
    case TChainListModel::AtIF1:
        return entry ? entry->Roofing.AtIF1 : Missing;
    case TChainListModel::Range:
        return FrequencyOf(row);
    case TChainListModel::Order:
        return entry ? entry->Roofing.Order : birdie->Order;
    case TChainListModel::InBand:
        // Birdies count as in band, just as their cell says "yes".
        return Group(row) == 2 ? 0 : 1;
    case TChainListModel::Level:
        return entry ? entry->Roofing.Level.value_or(Missing) : Missing;
    case TChainListModel::Required:
        return entry ? entry->Roofing.Required.value_or(Missing) : Missing;
    case TChainListModel::Poles:
        if (!entry)
            return Missing;
        // Roofing poles in ascending order thus run: no value, then numbers such as 3 and 7, then
        // "in band".
        if (entry->Roofing.PolesInBand)
            return std::numeric_limits<double>::infinity();
        return entry->Roofing.Poles ? static_cast<double>(*entry->Roofing.Poles) : Missing;
    default:
        return 0;
    }
}

bool IsTextColumn(int column) {
    return column == TChainListModel::Kind || column == TChainListModel::Product;
}

} // namespace

TChainListModel::TChainListModel(QObject* parent)
    : TVirtualListModel({{QStringLiteral("Kind"), 90},
                         {QStringLiteral("At IF1, MHz"), 80, Qt::AlignRight},
                         {QStringLiteral("RF range, MHz"), 130},
                         {QStringLiteral("Product"), 110},
                         {QStringLiteral("Order"), 45, Qt::AlignRight},
                         {QStringLiteral("In band"), 55},
                         {QStringLiteral("Level, dBc"), 70, Qt::AlignRight},
                         {QStringLiteral("Required, dB"), 80, Qt::AlignRight},
                         {QStringLiteral("Roofing poles"), FillColumnWidth}},
                        parent) {}

void TChainListModel::SetRows(std::shared_ptr<const std::vector<TChainEntry>> chain,
                              std::shared_ptr<const std::vector<TBirdie>> birdies,
                              std::int32_t band, char separator) {
    beginResetModel();
    Chain = std::move(chain);
    Birdies = std::move(birdies);
    Separator = separator;
    // The old rows point into the vectors just replaced, so they are dropped before anything can
    // read them.
    Shown.clear();
    // Either vector may be null and then adds no rows. The loops run by reference, so the
    // addresses kept are those of the shared elements and not of copies.
    if (Chain) {
        for (const TChainEntry& entry : *Chain) {
            if (entry.Band == band)
                Shown.emplace_back(&entry);
        }
    }
    if (Birdies) {
        for (const TBirdie& birdie : *Birdies) {
            if (birdie.Band == band)
                Shown.emplace_back(&birdie);
        }
    }
    // The column and direction last chosen stay in force for the new rows.
    ApplySort();
    endResetModel();
}

// Sort column, direction and separator are kept, so the next SetRows comes up sorted as before.
void TChainListModel::Clear() {
    beginResetModel();
    Shown.clear();
    Chain.reset();
    Birdies.reset();
    endResetModel();
}

int TChainListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Shown.size());
}

QStringList TChainListModel::RowTexts(int row) const {
    QStringList cells;
    for (int column = 0; column < columnCount(); ++column)
        cells << CellText(row, column);
    return cells;
}

QVariant TChainListModel::data(const QModelIndex& index, int role) const {
    // Only the colour and the tip of a Level cell are decided here; everything else goes to the
    // base class.
    if ((role != Qt::ForegroundRole && role != Qt::ToolTipRole) || !index.isValid() ||
        index.row() >= rowCount() || index.column() != Level)
        return TVirtualListModel::data(index, role);
    const TChainEntry* entry = EntryOf(Shown[static_cast<std::size_t>(index.row())]);
    if (!entry || !entry->Roofing.LevelIsFloor)
        return {};
    return role == Qt::ForegroundRole ? QVariant(FloorLevelColor)
                                      : QVariant(QString::fromLatin1(FloorLevelTip));
}

void TChainListModel::sort(int column, Qt::SortOrder order) {
    emit layoutAboutToBeChanged();
    SortColumn = column;
    SortOrder = order;
    ApplySort();
    emit layoutChanged();
}

void TChainListModel::ApplySort() {
    // The base order is group, then frequency. The sorts below are stable, so rows with equal
    // values keep it: among rows of order 5, in-band entries come before birdies. Descending order
    // swaps the operands instead of reversing the result, so this holds both ways.
    std::stable_sort(Shown.begin(), Shown.end(), [](const TChainRow& a, const TChainRow& b) {
        return std::tuple(Group(a), FrequencyOf(a)) < std::tuple(Group(b), FrequencyOf(b));
    });
    // A column outside the list, such as -1, leaves the base order.
    if (SortColumn < 0 || SortColumn >= columnCount())
        return;
    const int column = SortColumn;
    const bool ascending = SortOrder == Qt::AscendingOrder;
    if (IsTextColumn(column)) {
        // CellText finds its row by position in Shown, which a sort in place would be shuffling.
        // The texts are therefore made first, once per row, and sorted together with their rows.
        std::vector<std::pair<QString, TChainRow>> keyed;
        keyed.reserve(Shown.size());
        for (std::size_t i = 0; i < Shown.size(); ++i)
            keyed.emplace_back(CellText(static_cast<int>(i), column), Shown[i]);
        std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
            return ascending ? a.first < b.first : b.first < a.first;
        });
        std::transform(keyed.begin(), keyed.end(), Shown.begin(),
                       [](const auto& key) { return key.second; });
        return;
    }
    std::stable_sort(Shown.begin(), Shown.end(), [&](const TChainRow& a, const TChainRow& b) {
        return ascending ? SortValue(a, column) < SortValue(b, column)
                         : SortValue(b, column) < SortValue(a, column);
    });
}

QString TChainListModel::CellText(int row, int column) const {
    const TChainRow& shown = Shown[static_cast<std::size_t>(row)];
    const TChainEntry* entry = EntryOf(shown);
    const TBirdie* birdie = BirdieOf(shown);
    const auto mhz = [this](double value) {
        return QString::fromStdString(FormatFixed(value, 3, Separator));
    };
    const auto fixed = [this](double value) {
        return QString::fromStdString(FormatFixed(value, 1, Separator));
    };
    switch (column) {
    case Kind:
        return entry ? QString::fromLatin1(SecondKindText(entry->Roofing.Kind))
                     : QStringLiteral("birdie");
    case AtIF1:
        return entry ? mhz(entry->Roofing.AtIF1) : QString();
    case Range:
        // Birdies leave here, so entry is not null in the lines below.
        if (birdie)
            return mhz(birdie->Tuned);
        // With "." as separator, equal edges of 14.2 read "14.200", and edges of 14.2 and 14.35
        // read "14.200 - 14.350".
        return entry->FreqLo == entry->FreqHi
                   ? mhz(entry->FreqLo)
                   : mhz(entry->FreqLo) + QStringLiteral(" - ") + mhz(entry->FreqHi);
    case Product:
        // An entry is a product of IF1 and LO2, a birdie one of the two LOs, so the labels differ.
        return entry ? QString::fromStdString(
                           ProductText(entry->Roofing.HarmSig, "IF1", entry->Roofing.HarmLO, "LO2"))
                     : QString::fromStdString(
                           ProductText(birdie->HarmLO1, "LO1", birdie->HarmLO2, "LO2"));
    case Order:
        return QString::number(entry ? entry->Roofing.Order : birdie->Order);
    case InBand:
        return Group(shown) == 2 ? QString() : QStringLiteral("yes");
    case Level:
        if (!entry || !entry->Roofing.Level)
            return {};
        // A level taken as the floor is shown as an upper bound; data greys it and explains it in
        // a tip.
        return (entry->Roofing.LevelIsFloor ? QStringLiteral("<= ") : QString()) +
               QString::fromStdString(LevelText(*entry->Roofing.Level, Separator));
    case Required:
        return entry && entry->Roofing.Required ? fixed(*entry->Roofing.Required) : QString();
    default:
        if (!entry)
            return {};
        // Tested before the number, as in SortValue, so that the cell and its place in the sorted
        // list agree.
        if (entry->Roofing.PolesInBand)
            return QStringLiteral("in band");
        return entry->Roofing.Poles ? QString::number(*entry->Roofing.Poles) : QString();
    }
}

} // namespace tarnwick
