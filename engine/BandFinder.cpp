#include "engine/BandFinder.h"

#include "engine/Extended.h"
#include "engine/PositiveLO.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

namespace tarnwick {

namespace {

struct TCover {
    std::size_t First; // slots, inclusive
    std::size_t Last;
    std::int32_t Band;
};

} // namespace

TBandFinder::TBandFinder(const TBands& bands) {
    for (const TBand& band : bands) {
        if (TakesPart(band) && !Schemes.contains(band.Transform))
            Schemes.emplace(band.Transform, Build(bands, band.Transform));
    }
}

TBandFinder::TSchemeIndex TBandFinder::Build(const TBands& bands, std::int32_t transform) {
    TSchemeIndex index;
    std::vector<std::size_t> listed; // bands that can hold a frequency, in plan order
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const TBand& b = bands[i];
        if (TakesPart(b) && b.Transform == transform && b.FMin <= b.FMax) {
            listed.push_back(i);
            index.Edges.push_back(b.FMin);
            index.Edges.push_back(b.FMax);
        }
    }
    std::sort(index.Edges.begin(), index.Edges.end());
    index.Edges.erase(std::unique(index.Edges.begin(), index.Edges.end()), index.Edges.end());
    if (index.Edges.empty())
        return index;

    const auto slotOf = [&index](std::int32_t edge) {
        return 2 * static_cast<std::size_t>(
                       std::lower_bound(index.Edges.begin(), index.Edges.end(), edge) -
                       index.Edges.begin());
    };
    std::vector<TCover> covers;
    covers.reserve(listed.size());
    for (const std::size_t i : listed)
        covers.push_back(
            {slotOf(bands[i].FMin), slotOf(bands[i].FMax), static_cast<std::int32_t>(i)});
    std::stable_sort(covers.begin(), covers.end(),
                     [](const TCover& a, const TCover& b) { return a.First < b.First; });

    // Sweep the slots upwards keeping the covers begun so far, lowest band first; one that ends
    // below the slot can be dropped for good, as the slots only grow.
    using TOpen = std::pair<std::int32_t, std::size_t>; // band, last slot
    std::priority_queue<TOpen, std::vector<TOpen>, std::greater<>> open;
    index.Owner.assign(2 * index.Edges.size() - 1, -1);
    auto next = covers.begin();
    for (std::size_t slot = 0; slot < index.Owner.size(); ++slot) {
        for (; next != covers.end() && next->First == slot; ++next)
            open.emplace(next->Band, next->Last);
        while (!open.empty() && open.top().second < slot)
            open.pop();
        if (!open.empty())
            index.Owner[slot] = open.top().first;
    }
    return index;
}

std::int32_t TBandFinder::Find(std::int32_t transform, double freqMHz) const {
    const auto scheme = Schemes.find(transform);
    if (scheme == Schemes.end())
        return -1;
    const TSchemeIndex& index = scheme->second;
    const double x = StoreDouble(Ext(freqMHz) * 1000);
    if (index.Edges.empty() || !(x >= index.Edges.front() && x <= index.Edges.back()))
        return -1; // outside every band, or not a number
    // The last edge at or below x; x is an edge itself or lies in the stretch above it.
    const auto above = std::upper_bound(index.Edges.begin(), index.Edges.end(), x);
    const auto k = static_cast<std::size_t>(above - index.Edges.begin()) - 1;
    const std::size_t slot = 2 * k + (index.Edges[k] == x ? 0 : 1);
    return index.Owner[slot];
}

} // namespace tarnwick
