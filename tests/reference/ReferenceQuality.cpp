/*
 * Scores an IF by marking unwanted frequencies in an array with one byte per kHz. Receive spurs
 * are marked, counted cell by cell and wiped; transmit products then use the same array and are
 * counted as runs. Both passes add to one count and one sum of 1/order, and the last flag picks
 * which is returned. Feasible and the guard edges must be up to date before the call.
 */
#include "ReferenceQuality.h"

#include "ReferencePlan.h"
#include "ReferenceSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace tarnwick::reference {

namespace {

// Largest |m| and |n| tried, so an order is at most 50 and fits a byte cell.
constexpr std::int32_t Harmonic = 25;
// The transmit scan closes a run only at an empty cell, so spare cells above the highest guard
// edge let a run that ends there be counted.
constexpr std::int64_t Headroom = 32;

// kHz cell of a MHz value: the product by 1000 is exact at extended precision, and the
// default rounding mode sends a half to the even neighbour.
std::int64_t Cell(double mhz) {
    return static_cast<std::int64_t>(std::nearbyint(static_cast<long double>(mhz) * 1000));
}

// Cells first..last with a shifted index, so receive marks outside 0..L+31 have a place.
class OccupancyMap {
  public:
    OccupancyMap(std::int64_t first, std::int64_t last)
        : First(first), Values(static_cast<std::size_t>(last - first + 1), 0) {}

    std::uint8_t& operator[](std::int64_t cell) {
        // Nothing checks the range: with First = -100, cell -100 is index 0 and cell 0 is index
        // 100.
        return Values[static_cast<std::size_t>(cell - First)];
    }
    void Mark(std::int64_t cell, std::int32_t order) {
        std::uint8_t& value = (*this)[cell];
        // 0 means empty and the lowest order wins: marking 5, then 3, then 7 leaves 3.
        if (value == 0 || value > order)
            value = static_cast<std::uint8_t>(order);
    }
    void Clear() { std::fill(Values.begin(), Values.end(), 0); }
    const std::vector<std::uint8_t>& Cells() const { return Values; }

  private:
    std::int64_t First;
    std::vector<std::uint8_t> Values;
};

} // namespace

double EvaluateIF(const TBands& bands, std::int32_t maxOrderRX, double ifMHz,
                  std::int32_t maxOrderTX, bool checkRX, bool checkTX, bool weightByOrder) {
    std::int64_t highestGuard = 0;
    std::int64_t first = 0;
    std::int64_t last = 0;
    for (const TBand& band : bands) {
        if (!band.Selected || !band.Feasible)
            continue;
        highestGuard = std::max<std::int64_t>(highestGuard, band.GuardMax);
        first = std::min<std::int64_t>(first, band.FMin);
        last = std::max<std::int64_t>(last, band.FMax);
    }
    // A receive hit lies inside some band's edges, and a negative gap can leave FMax beyond the
    // guard edge plus headroom, so the larger bound sizes the map.
    last = std::max(last, highestGuard + Headroom - 1);
    OccupancyMap map(first, last);

    std::int32_t count = 0;
    double sum = 0;

    if (checkRX) {
        for (std::int32_t m = -Harmonic; m <= Harmonic; ++m) {
            for (std::int32_t n = -Harmonic; n <= Harmonic; ++n) {
                if (std::abs(m) + std::abs(n) > maxOrderRX || (m == 0 && n == 0))
                    continue;
                for (std::int32_t scheme = 1; scheme <= 3; ++scheme) {
                    double rf = 0;
                    if (!reference::ReceiveCandidate(scheme, m, n, ifMHz, rf))
                        continue;
                    // Only the existence of a band matters, since a mark carries no band: hits in
                    // the same kHz from two schemes count once.
                    if (reference::FindBand(bands, scheme, rf) < 0)
                        continue;
                    map.Mark(Cell(rf), std::abs(m) + std::abs(n));
                }
            }
        }
        for (std::uint8_t value : map.Cells()) {
            if (value == 0)
                continue;
            count += 1;
            sum += 1.0 / value;
        }
        // Without the wipe, receive marks would join the transmit runs and be counted again.
        map.Clear();
    }

    for (std::int32_t m = -Harmonic; m <= Harmonic; ++m) {
        for (std::int32_t n = -Harmonic; n <= Harmonic; ++n) {
            if (std::abs(m) + std::abs(n) > maxOrderTX || (m == 0 && n == 0))
                continue;
            for (const TBand& band : bands) {
                if (!band.Selected || !band.Feasible)
                    continue;
                double lo = 0;
                double hi = 0;
                if (!reference::TransmitRange(band, m, n, ifMHz, lo, hi))
                    continue;
                // With transmit checking off, receive checking still lets products with |m| = 1
                // through. With both off nothing is marked and the score is 0.
                if (!checkTX && !(checkRX && std::abs(m) == 1))
                    continue;
                const std::int64_t a = Cell(lo);
                const std::int64_t b = Cell(hi);
                // An inverted range, with a above b, marks nothing.
                for (std::int64_t cell = a; cell <= b; ++cell)
                    map.Mark(cell, std::abs(m) + std::abs(n));
            }
        }
    }

    std::int32_t running = 0;
    for (std::uint8_t value : map.Cells()) {
        // running rises to the highest value of the run, so cells 5, 3, 7, 0 count as one run with
        // a weight of 1/7.
        if (value > running) {
            running = value;
        } else if (running > 0 && value == 0) {
            count += 1;
            sum += 1.0 / running;
            running = 0;
        }
    }

    return weightByOrder ? sum : static_cast<double>(count);
}

} // namespace tarnwick::reference
