#pragma once

#include "engine/BandFilter.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace tarnwick {

// Edges of a Butterworth model in kHz, lower first.
using TModelEdges = std::pair<double, double>;

// Where a model starts from for a band with the edges typed (kHz, as typed: either may be the
// lower); none leaves the model's edge boxes as they are.
using TModelEdgesRule = std::function<std::optional<TModelEdges>(std::int32_t, std::int32_t)>;

// What the band dialog shows and, on OK, gives back: the band's name, its edges in kHz as
// typed, and its filter.
struct TBandFields {
    QString Name;
    QString FMin;
    QString FMax;
    std::optional<TBandFilter> Filter{};
    // Where a model starts from; none: the band's edges as typed in the dialog.
    TModelEdgesRule ModelEdges{};
};

} // namespace tarnwick
