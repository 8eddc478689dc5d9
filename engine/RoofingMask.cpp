/*
 * Condenses the roofing entries into what the filter must do. One function builds the whole mask
 * and the pole count, another answers for a chosen frequency window. Both put entries through the
 * same test, so an entry without a requirement, or with one of zero or less, affects neither.
 */
#include "engine/RoofingMask.h"

#include <algorithm>

namespace tarnwick {

namespace {

bool NeedsRejection(const TRoofingEntry& entry) {
    return entry.Required && *entry.Required > 0;
}

} // namespace

TPassband RoofingPassband(const TSecondStage& stage, std::int32_t if1KHz) {
    // A bandwidth of 15 kHz around 45000 kHz gives 44.9925 to 45.0075 MHz.
    const long double half = stage.Bandwidth / 2.0L;
    return {(if1KHz - half) / 1000.0L, (if1KHz + half) / 1000.0L};
}

TRoofingNeeds RoofingNeedsOf(std::span<const TRoofingEntry> entries) {
    TRoofingNeeds needs;
    for (const TRoofingEntry& entry : entries) {
        if (!NeedsRejection(entry))
            continue;
        needs.Mask.push_back({entry.AtIF1, entry.AtIF1, *entry.Required});
        needs.InBand = needs.InBand || entry.PolesInBand;
        if (entry.Poles)
            needs.Poles = std::max(needs.Poles.value_or(0), *entry.Poles);
    }
    // This waits for the end of the loop because a later entry could otherwise set the pole count
    // again.
    if (needs.InBand)
        needs.Poles.reset();
    // The join below compares only with the last spike kept, so equal frequencies have to be
    // adjacent.
    std::stable_sort(needs.Mask.begin(), needs.Mask.end(),
                     [](const TMaskInterval& a, const TMaskInterval& b) { return a.Lo < b.Lo; });
    // One spike per frequency, at the largest requirement there.
    TMask joined;
    for (const TMaskInterval& spike : needs.Mask) {
        if (!joined.empty() && joined.back().Lo == spike.Lo)
            joined.back().Required = std::max(joined.back().Required, spike.Required);
        else
            joined.push_back(spike);
    }
    needs.Mask = std::move(joined);
    return needs;
}

TMaskSetting RoofingMaskSetting(std::span<const TRoofingEntry> entries, double lo, double hi) {
    TMaskSetting setting;
    for (const TRoofingEntry& entry : entries) {
        if (NeedsRejection(entry) && entry.AtIF1 >= lo && entry.AtIF1 <= hi)
            setting.Required = std::max(setting.Required, *entry.Required);
    }
    // A second pass is needed because the largest requirement is known only after the first; the
    // indices count the entries passed over too.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TRoofingEntry& entry = entries[i];
        if (NeedsRejection(entry) && entry.AtIF1 >= lo && entry.AtIF1 <= hi &&
            *entry.Required == setting.Required)
            setting.Entries.push_back(i);
    }
    return setting;
}

} // namespace tarnwick
