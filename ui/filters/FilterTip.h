#pragma once

#include "engine/BandPlan.h"
#include "engine/FilterRequirements.h"

#include <QString>

#include <cstdint>

namespace tarnwick {

// The tip for the pointer resting on the filter graph of band `band` over the frequencies
// [lo, hi] (MHz) of its pixel column: the band filter's rejection there when the band has one;
// for each side whose mask is above 0 dB there, the rejection it asks and every entry that sets
// it (the entries the mask takes whose requirement is the largest there), with its margin where
// it has one. Empty where no mask and no filter is. Numbers with the separator given.
QString FilterTipText(const TFilterRequirements& requirements, const TBands& bands,
                      std::int32_t band, double lo, double hi, char separator);

} // namespace tarnwick
