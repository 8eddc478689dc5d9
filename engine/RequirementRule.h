#pragma once

#include "engine/FilterPoles.h"
#include "engine/FilterTargets.h"
#include "engine/MixerTable.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace tarnwick {

// What a response or emission of the pair (m, n) asks of a band's filter.
struct TNeed {
    double Level = 0;     // dBc, by the table's rule
    TRejection Rejection; // dB of filter rejection; 0 for a cell the table does not give
    bool Listed = true;   // false: below the table's limit, left out
    bool Given = true;    // false: the table does not give the cell, Level is its floor

    double Required() const { return Rejection.Required; }
    // Only such an entry can raise a weighting or fall short of its filter.
    bool AsksRejection() const { return Listed && Required() > 0; }
};

// The levels and required rejections of the harmonic pairs for a table and targets, each worked
// out when first asked for (one rule serves one thread). A receive response of the m-th signal
// harmonic is taken with the interfering and the wanted signal both at the wanted level:
// L = -R(m, n) + (m - 1)(Pw - Pref), and an input A dB weaker moves it m * A dB, so it needs
// A = max(0, T + L / m). A transmit emission has the spur list's level L and needs
// A = max(0, L - E). A cell the table does not give stands at the floor and needs nothing.
class TRequirementRule {
  public:
    TRequirementRule(const TMixer& mixer, const TTargets& targets)
        : Mixer(mixer), Targets(targets) {}

    // m >= 1; signs of n are ignored.
    const TNeed& Receive(std::int32_t m, std::int32_t n) const;
    // Signs of m and n are ignored.
    const TNeed& Transmit(std::int32_t m, std::int32_t n) const;

  private:
    static std::size_t Cell(std::int32_t m, std::int32_t n) {
        return static_cast<std::size_t>(std::abs(m) * MaxTableSize + std::abs(n));
    }
    TNeed Need(std::int32_t m, std::int32_t n, double level, double required) const;

    const TMixer& Mixer;
    TTargets Targets;
    mutable std::array<TNeed, MaxTableSize * MaxTableSize> ReceiveNeeds{};
    mutable std::array<TNeed, MaxTableSize * MaxTableSize> TransmitNeeds{};
    mutable std::array<bool, MaxTableSize * MaxTableSize> ReceiveKnown{};
    mutable std::array<bool, MaxTableSize * MaxTableSize> TransmitKnown{};
};

} // namespace tarnwick
