#include "RequirementsJob.h"

namespace tarnwick {

TFilterRequirements TRequirementsJob::operator()() const {
    const TRequirementSettings settings{Settings.IFMHz(),
                                        Settings.MaxOrderRX,
                                        Settings.MaxOrderTX,
                                        ViewShowsRX(View),
                                        ViewShowsTX(View),
                                        Mixer ? &*Mixer : nullptr,
                                        Targets};
    return FindFilterRequirements(Bands, settings);
}

} // namespace tarnwick
