/*
 * Reduces the difference between two plans to one contiguous run of bands, and writes such a run
 * into a plan. MakePlanChange trims the equal bands off both ends and copies what lies between.
 * ReplaceBands accepts runs of different lengths, so a change can be applied in either direction
 * by exchanging its two runs.
 */
#include "workset/PlanChange.h"

#include <algorithm>

namespace tarnwick {

namespace {

bool SameStoredFields(const TBand& a, const TBand& b) {
    return a.Selected == b.Selected && a.Name == b.Name && a.FMin == b.FMin && a.FMax == b.FMax &&
           a.Transform == b.Transform && a.Filter == b.Filter;
}

} // namespace

TPlanChange MakePlanChange(const TBands& before, const TBands& after,
                           const TPlanState& settingsBefore, const TPlanState& settingsAfter) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && SameStoredFields(before[head], after[head]))
        ++head;
    std::size_t tail = 0;
    // Stopping at shorter - head keeps the tail off the head: from A A to A A A the head is 2, the
    // tail 0, and After holds the one added A.
    while (tail < shorter - head &&
           SameStoredFields(before[before.size() - 1 - tail], after[after.size() - 1 - tail]))
        ++tail;
    using TOffset = TBands::difference_type;
    TPlanChange change{settingsBefore, settingsAfter, head, {}, {}};
    change.Before.assign(before.begin() + static_cast<TOffset>(head),
                         before.end() - static_cast<TOffset>(tail));
    change.After.assign(after.begin() + static_cast<TOffset>(head),
                        after.end() - static_cast<TOffset>(tail));
    return change;
}

void ReplaceBands(TBands& bands, std::size_t first, std::size_t count, const TBands& with) {
    // Overwritten in place as far as both runs go, so a change of one band moves no other.
    using TOffset = TBands::difference_type;
    const std::size_t common = std::min(count, with.size());
    const auto at = bands.begin() + static_cast<TOffset>(first);
    std::copy(with.begin(), with.begin() + static_cast<TOffset>(common), at);
    const auto rest = at + static_cast<TOffset>(common);
    // The copy left the size unchanged, so rest is still valid; with equal lengths the insert adds
    // an empty range.
    if (count > common)
        bands.erase(rest, rest + static_cast<TOffset>(count - common));
    else
        bands.insert(rest, with.begin() + static_cast<TOffset>(common), with.end());
}

} // namespace tarnwick
