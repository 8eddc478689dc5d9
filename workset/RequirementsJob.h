#pragma once

#include "engine/BandPlan.h"
#include "engine/Error.h"
#include "engine/FilterMask.h"
#include "engine/FilterRequirements.h"
#include "engine/MixerTable.h"
#include "workset/WorkSettings.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace tarnwick {

// The filter requirements of one state of the working set, with everything they are worked out
// from held by value: a window can run it on another thread while the plan changes.
struct TRequirementsJob {
    TBands Bands; // limited for the settings' IF and gap
    TWorkSettings Settings;
    TSpurView View = TSpurView::svBoth;
    std::optional<TMixer> Mixer;
    TTargets Targets;

    // FindFilterRequirements for this state; fails (TError) at an IF of 0 or below.
    TFilterRequirements operator()() const;
    // The same one band at a time (ForEachBandRequirements).
    void ForEachBand(const std::function<void(const TFilterRequirements&)>& visit) const;
    // Those of the band at `band` alone (BandRequirements).
    TFilterRequirements OneBand(std::size_t band) const;
    // The mask of band `band`'s receive (rx) or transmit side, worked out for that band alone.
    // Fails as CheckMaskBand does.
    TMask Mask(std::int64_t band, bool rx) const;

  private:
    TRequirementSettings RequirementSettings() const;
};

// The band numbered `band` as the Band column counts them, from 0. Fails (TError "Band <n> is
// not in the plan (bands 0..<last>)") outside the plan.
const TBand& BandNumbered(const TBands& bands, std::int64_t band);

// Fails (TError) for a band outside the plan and for one that is not selected or not feasible,
// which has no mask.
void CheckMaskBand(const TBands& bands, std::int64_t band);

// The rejection one side of band `band` (rx: receive) must give, frequency by frequency, from the
// requirements worked out for these bands (BandMask).
TMask RequiredMask(const TFilterRequirements& requirements, const TBands& bands, std::int32_t band,
                   bool rx);

// What that side's mask asks over the frequencies [lo, hi] (MHz) and the entries that set it
// (MaskSetting): what a tip over the mask names.
TMaskSetting RequiredMaskSetting(const TFilterRequirements& requirements, const TBands& bands,
                                 std::int32_t band, bool rx, double lo, double hi);

} // namespace tarnwick
