/*
 * Builds a band plan and calculation settings from one seed and can write them out as text. All
 * draws come from a single generator in a fixed order, so adding, removing or moving a draw
 * changes the later values of every seed. Each band is drawn after the ones before it, because its
 * edges may be taken from an earlier band.
 */
#include "RandomCase.h"

#include <sstream>

namespace tarnwick::reference {

namespace {

class Dice {
  public:
    explicit Dice(std::uint64_t seed) : Engine(seed) {}

    // Uniform in lo..hi inclusive; written out so the sequence is the same on every library.
    std::int64_t Between(std::int64_t lo, std::int64_t hi) {
        // The + 1 makes hi reachable: 1..6 has a span of 6. lo must not exceed hi, since hi = lo -
        // 1 would give a span of 0 and a division by zero.
        const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
        return lo + static_cast<std::int64_t>(Engine() % span);
    }
    bool Chance(int percent) { return Between(1, 100) <= percent; }

  private:
    std::mt19937_64 Engine;
};

std::int32_t Int(std::int64_t v) {
    return static_cast<std::int32_t>(v);
}

std::string RandomName(Dice& dice, std::size_t index) {
    // Draws 3, 4 and 5 share the default, so about half the names are plain numbers.
    switch (dice.Between(0, 5)) {
    case 0:
        return "";
    case 1:
        return "Band " + std::to_string(index + 1);
    case 2:
        return "\xc3\x84ther \xce\xbb"; // non-ASCII, UTF-8
    default:
        return std::to_string(dice.Between(2, 2200));
    }
}

void RandomEdges(Dice& dice, const TBands& earlier, TBand& band) {
    // Kinds 0 to 4 come up about once in twenty each. Kind 3 on the first band has nothing to
    // overlap and falls through to the ordinary band at the end.
    const std::int64_t kind = dice.Between(0, 19);
    if (kind == 0) { // touches or crosses zero
        // FMin is drawn first because it is the lower limit of the draw for FMax.
        band.FMin = Int(dice.Between(-3000, 0));
        band.FMax = Int(dice.Between(band.FMin, 3000));
    } else if (kind == 1) { // equal edges
        band.FMin = band.FMax = Int(dice.Between(100, 60000));
    } else if (kind == 2) { // inverted
        // Stopping at 59000 keeps FMax + 1 below 60000, so the next draw has a valid range.
        band.FMax = Int(dice.Between(100, 59000));
        band.FMin = Int(dice.Between(band.FMax + 1, 60000));
    } else if (kind == 3 && !earlier.empty()) { // overlaps an earlier band
        const TBand& other = earlier[static_cast<std::size_t>(
            dice.Between(0, static_cast<std::int64_t>(earlier.size()) - 1))];
        // The edges move independently, so a narrow band can come out inverted: 1000..1200 may
        // become 1400..800.
        band.FMin = Int(other.FMin + dice.Between(-500, 500));
        band.FMax = Int(other.FMax + dice.Between(-500, 500));
    } else if (kind == 4) { // wholly negative or zero
        band.FMax = Int(dice.Between(-5000, 0));
        band.FMin = Int(dice.Between(band.FMax - 5000, band.FMax));
    } else {
        band.FMin = Int(dice.Between(100, 60000));
        // Four times in five the band is at most 2000 kHz wide, otherwise up to 30000.
        band.FMax = Int(band.FMin + dice.Between(0, dice.Chance(80) ? 2000 : 30000));
    }
}

} // namespace

RandomCase MakeRandomCase(std::uint64_t seed) {
    Dice dice(seed);
    RandomCase c;
    c.Seed = seed;
    const std::int64_t bandCount = dice.Between(1, 12);
    for (std::int64_t i = 0; i < bandCount; ++i) {
        TBand band;
        band.Name = RandomName(dice, static_cast<std::size_t>(i));
        band.Selected = dice.Chance(80);
        RandomEdges(dice, c.Bands, band);
        // One draw in ten may also give 0 or 4, the schemes outside 1..3.
        band.Transform = Int(dice.Chance(90) ? dice.Between(1, 3) : dice.Between(0, 4));
        // Stale derived values: a gap mode outside 0..1 and a scheme outside 1..3 keep them.
        band.Feasible = dice.Chance(50);
        // A negative draw puts the stale guard edge up to 100 kHz inside the band.
        band.GuardMin = Int(band.FMin - dice.Between(-100, 1000));
        band.GuardMax = Int(band.FMax + dice.Between(-100, 1000));
        c.Bands.push_back(band);
    }

    const std::int64_t ifKind = dice.Between(0, 19);
    if (ifKind == 0) {
        c.IFKHz = Int(dice.Between(-60000, -1));
        c.IFMHz = c.IFKHz / 1000.0;
    } else if (ifKind <= 3) { // a fraction of a kHz, as the IF box allows
        c.IFKHz = Int(dice.Between(1, 60000));
        const double fraction = static_cast<double>(dice.Between(1, 999)) / 1000.0;
        // Only the MHz value gets the fraction: 8867 with 0.5 gives 8.8675 while IFKHz stays 8867.
        // About half of these cases sit exactly on the half kHz.
        c.IFMHz = (c.IFKHz + (dice.Chance(50) ? 0.5 : fraction)) / 1000.0;
    } else {
        c.IFKHz = Int(dice.Between(1, 60000));
        c.IFMHz = c.IFKHz / 1000.0;
    }

    const std::int64_t gapKind = dice.Between(0, 9);
    if (gapKind < 5) {
        c.GapMode = 0;
        c.Gap = Int(dice.Between(-10, 30));
    } else if (gapKind < 9) {
        c.GapMode = 1;
        c.Gap = Int(dice.Between(-500, 3000));
    } else {
        // -1 and 2 are neither the percent mode nor the kHz mode, so the guard edges drawn above
        // stay in force.
        c.GapMode = dice.Chance(50) ? -1 : 2;
        c.Gap = Int(dice.Between(-10, 30));
    }

    c.MaxOrderRX = Int(dice.Between(2, 50));
    c.MaxOrderTX = Int(dice.Between(2, 50));
    return c;
}

std::string RandomCase::Describe() const {
    std::ostringstream text;
    // 17 significant digits let the printed IF be read back as the same double.
    text.precision(17);
    text << "seed " << Seed << ": IF " << IFMHz << " MHz (limits at " << IFKHz << " kHz), gap "
         << Gap << " mode " << GapMode << ", orders RX " << MaxOrderRX << " TX " << MaxOrderTX
         << ", bands:";
    for (const TBand& b : Bands)
        text << " [" << b.Name << " " << b.FMin << ".." << b.FMax << " sch " << b.Transform
             << (b.Selected ? " sel" : "") << (b.Feasible ? " feas" : "") << " guard " << b.GuardMin
             << ".." << b.GuardMax << "]";
    return text.str();
}

} // namespace tarnwick::reference
