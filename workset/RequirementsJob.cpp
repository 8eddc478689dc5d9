#include "workset/RequirementsJob.h"

namespace tarnwick {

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

TMask RequiredMask(const TFilterRequirements& requirements, const TBands& bands, std::int32_t band,
                   bool rx) {
    return BandMask(requirements, bands, band, rx);
}

TMaskSetting RequiredMaskSetting(const TFilterRequirements& requirements, const TBands& bands,
                                 std::int32_t band, bool rx, double lo, double hi) {
    return MaskSetting(requirements, bands, band, rx, lo, hi);
}

} // namespace tarnwick
