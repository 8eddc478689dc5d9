#pragma once

#include "engine/SpurSearch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace tarnwick {

// A receive spur at a kHz cell.
struct TReceiveMark {
    std::int64_t Cell;
    std::int32_t Order;
};

// Start (+1, at the first cell) or end (-1, at the cell after the last) of a transmit range.
struct TRangeEdge {
    std::int64_t Cell;
    std::int32_t Order;
    std::int32_t Step;
};

// What a score is made of: receive kHz by their lowest order and transmit runs by their highest
// order, index = order (1..50).
struct TScoreBreakdown {
    std::array<std::int32_t, 2 * MaxHarmonic + 1> ReceiveKHz{};
    std::array<std::int32_t, 2 * MaxHarmonic + 1> TransmitRuns{};

    bool operator==(const TScoreBreakdown&) const = default;
};

// Count and weighted sum of the score. Every caller adds in the same order (receive kHz
// ascending, then runs ascending), so equal marks give bit-identical sums.
struct TScoreTally {
    std::int32_t Count = 0;
    double Sum = 0;

    void Add(std::int32_t order) {
        ++Count;
        Sum += 1.0 / order;
    }
};

// Collects the breakdown instead of the score.
struct TBreakdownTally {
    TScoreBreakdown Breakdown;
    bool Receive = true;

    void Add(std::int32_t order) {
        auto& counts = Receive ? Breakdown.ReceiveKHz : Breakdown.TransmitRuns;
        ++counts[static_cast<std::size_t>(order)];
    }
};

// Each occupied kHz once, with its lowest order, in ascending kHz order.
template <typename Tally> void TallyReceive(std::vector<TReceiveMark>& marks, Tally& tally) {
    std::ranges::sort(marks, [](const TReceiveMark& a, const TReceiveMark& b) {
        return a.Cell != b.Cell ? a.Cell < b.Cell : a.Order < b.Order;
    });
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (i == 0 || marks[i].Cell != marks[i - 1].Cell)
            tally.Add(marks[i].Order);
    }
}

// Sweeps the range edges in kHz order; between two edge cells every kHz holds the lowest order of
// the ranges covering it, and each maximal stretch of covered kHz is one run weighed by the
// highest of those lowest orders.
template <typename Tally> void TallyRuns(std::vector<TRangeEdge>& edges, Tally& tally) {
    std::ranges::sort(edges, {}, &TRangeEdge::Cell);
    std::array<std::int32_t, 2 * MaxHarmonic + 1> covering{};
    std::uint64_t coveredOrders = 0;
    std::int32_t runOrder = 0;
    for (std::size_t i = 0; i < edges.size();) {
        const std::int64_t cell = edges[i].Cell;
        for (; i < edges.size() && edges[i].Cell == cell; ++i) {
            const TRangeEdge& edge = edges[i];
            covering[static_cast<std::size_t>(edge.Order)] += edge.Step;
            const std::uint64_t bit = std::uint64_t{1} << edge.Order;
            coveredOrders = covering[static_cast<std::size_t>(edge.Order)] > 0
                                ? coveredOrders | bit
                                : coveredOrders & ~bit;
        }
        if (coveredOrders != 0) {
            runOrder = std::max(runOrder, std::countr_zero(coveredOrders));
        } else if (runOrder > 0) {
            tally.Add(runOrder);
            runOrder = 0;
        }
    }
}

} // namespace tarnwick
