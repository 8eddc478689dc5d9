#pragma once

#include "BandFilter.h"

#include <QString>

#include <optional>
#include <utility>

namespace tarnwick {

// Edges of a Butterworth model in kHz, lower first.
using TModelEdges = std::pair<double, double>;

// What the band dialog shows and, on OK, gives back: the band's name, its edges in kHz as
// typed, and its filter.
struct TBandFields {
    QString Name;
    QString FMin;
    QString FMax;
    std::optional<TBandFilter> Filter{};
    // The edges a model starts from; none: the band's edges as typed in the dialog.
    std::optional<TModelEdges> ModelEdges{};
};

} // namespace tarnwick
