#pragma once

#include "BandPlan.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace tarnwick {

// Whether the band's scheme gives a positive LO over the whole band at the IF (kHz, any 32-bit
// value): "IF = LO - RF" always, "IF = RF - LO" when FMin > IF, "IF = RF + LO" when FMax < IF.
// A band of another scheme takes part in nothing and is reported as working.
bool HasPositiveLO(const TBand& band, std::int32_t ifKHz);

// The plan works at the IF (kHz) when every selected band has a positive LO there. Unlike the
// bands' Feasible flags, which hold for the IF they were limited at, this is asked per IF.
bool PlanWorksAt(const TBands& bands, std::int32_t ifKHz);

// Indices (in plan order) of the selected bands that have no positive LO at the IF (kHz).
std::vector<std::int32_t> BandsWithoutLO(const TBands& bands, std::int32_t ifKHz);

// The IFs at which the plan works form one stretch: above every selected "RF + LO" band's FMax
// and below every selected "RF - LO" band's FMin. Bounds in kHz, exclusive; no such band leaves
// the bound beyond the 32-bit range.
struct TWorkingIFs {
    std::int64_t Above =
        std::numeric_limits<std::int64_t>::min(); // the plan works for IF > Above ...
    std::int64_t Below = std::numeric_limits<std::int64_t>::max(); // ... and IF < Below

    bool Contains(std::int64_t ifKHz) const { return Above < ifKHz && ifKHz < Below; }
};

TWorkingIFs WorkingIFs(const TBands& bands);

} // namespace tarnwick
