#pragma once

#include "engine/BandPlan.h"

#include <cstdint>
#include <map>
#include <vector>

namespace tarnwick {

// FindBand for many frequencies over one plan: built once in O(n log n) from the plan's
// selected, feasible bands, each look-up then takes O(log n) instead of a walk over the plan.
// The plan's stored and derived fields must not change while the finder is used.
class TBandFinder {
  public:
    explicit TBandFinder(const TBands& bands);

    // What FindBand(bands, transform, freqMHz) gives: the index of the first selected, feasible
    // band of the scheme whose edges (inclusive) hold the frequency (MHz), or -1.
    std::int32_t Find(std::int32_t transform, double freqMHz) const;

  private:
    // The frequency axis of one scheme cut at every band edge: slot 2k is edge k itself, slot
    // 2k + 1 the open stretch up to edge k + 1. Owner holds, per slot, the lowest index of the
    // bands covering it, or -1.
    struct TSchemeIndex {
        std::vector<std::int32_t> Edges; // kHz, ascending, distinct
        std::vector<std::int32_t> Owner;
    };

    static TSchemeIndex Build(const TBands& bands, std::int32_t transform);

    // Every scheme value that a selected, feasible band has, known or not.
    std::map<std::int32_t, TSchemeIndex> Schemes;
};

} // namespace tarnwick
