#pragma once

#include <array>
#include <cstdint>

namespace tarnwick::reference {

struct RankEntry {
    std::int32_t FirstIF = 0; // kHz
    std::int32_t LastIF = 0;  // kHz
    double Quality = 0;
    bool Works = true; // every selected band has a positive LO there
};

// The 32-place ranking of one sweep: the IFs at which every selected band has a positive LO first,
// then the others, each group lowest score first; positions 1..Count.
class ReferenceRanking {
  public:
    static constexpr std::int32_t Places = 32;

    // Adds one scored IF; true when the table must be shown again.
    bool RankIF(std::int32_t ifKHz, double quality, bool works = true);

    std::int32_t Count() const { return Filled; }
    const RankEntry& At(std::int32_t position) const {
        return Table[static_cast<std::size_t>(position)];
    }

  private:
    RankEntry& Place(std::int32_t position) { return Table[static_cast<std::size_t>(position)]; }

    std::array<RankEntry, Places + 1> Table{}; // index 0 unused
    std::int32_t Filled = 0;
};

} // namespace tarnwick::reference
