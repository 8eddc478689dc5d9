/*
 * Works out filter requirements from a job's own bands, settings, mixer table and targets: for the
 * whole plan, band by band or for one band. All three routes build their engine settings through
 * RequirementSettings, so they answer for the same state. Mask checks the band number first, then
 * computes that band alone.
 */
#include "workset/RequirementsJob.h"

#include "engine/PositiveLO.h"

#include <string>

namespace tarnwick {

// Passes the address of the job's own table, or null without one, so the job must stay alive and
// keep its table while the result is in use.
TRequirementSettings TRequirementsJob::RequirementSettings() const {
    return {Settings.IFMHz(),
            Settings.MaxOrderRX,
            Settings.MaxOrderTX,
            ViewShowsRX(View),
            ViewShowsTX(View),
            Mixer ? &*Mixer : nullptr,
            Targets};
}

TFilterRequirements TRequirementsJob::operator()() const {
    return FindFilterRequirements(Bands, RequirementSettings());
}

void TRequirementsJob::ForEachBand(
    const std::function<void(const TFilterRequirements&)>& visit) const {
    ForEachBandRequirements(Bands, RequirementSettings(), visit);
}

TFilterRequirements TRequirementsJob::OneBand(std::size_t band) const {
    return BandRequirements(Bands, RequirementSettings(), band);
}

TMask TRequirementsJob::Mask(std::int64_t band, bool rx) const {
    // This must come before the casts, which would turn a band of -1 into a huge index.
    CheckMaskBand(Bands, band);
    return RequiredMask(OneBand(static_cast<std::size_t>(band)), Bands,
                        static_cast<std::int32_t>(band), rx);
}

const TBand& BandNumbered(const TBands& bands, std::int64_t band) {
    // An empty plan refuses every number; its last band prints as -1, because the size is made
    // signed before 1 is taken off.
    if (band < 0 || static_cast<std::uint64_t>(band) >= bands.size())
        throw TError("Band " + std::to_string(band) + " is not in the plan (bands 0.." +
                     std::to_string(static_cast<std::int64_t>(bands.size()) - 1) + ")");
    return bands[static_cast<std::size_t>(band)];
}

void CheckMaskBand(const TBands& bands, std::int64_t band) {
    const TBand& chosen = BandNumbered(bands, band);
    // A band that is not selected is reported as such even if it is infeasible too.
    if (!TakesPart(chosen))
        throw TError("Band " + std::to_string(band) + " is not " +
                     (chosen.Selected ? "feasible at this IF" : "selected"));
}

TMask RequiredMask(const TFilterRequirements& requirements, const TBands& bands, std::int32_t band,
                   bool rx) {
    return BandMask(requirements, bands, band, rx);
}

TMaskSetting RequiredMaskSetting(const TFilterRequirements& requirements, const TBands& bands,
                                 std::int32_t band, bool rx, double lo, double hi) {
    return MaskSetting(requirements, bands, band, rx, lo, hi);
}

} // namespace tarnwick
