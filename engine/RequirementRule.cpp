/*
 * Turns mixer levels into the filter rejection a harmonic pair asks for; both lookups fill a cell
 * on its first request and from then on return a reference into the rule's own arrays.
 */
#include "engine/RequirementRule.h"

#include "engine/SpurLevel.h"

#include <algorithm>

namespace tarnwick {

TNeed TRequirementRule::Need(std::int32_t m, std::int32_t n, double level, double required) const {
    const bool given = Mixer.Table.Rejection(std::abs(m), std::abs(n)).has_value();
    return {level, RejectionOf(given ? std::max(0.0, required) : 0), !BelowLimit(Mixer, level),
            given};
}

const TNeed& TRequirementRule::Receive(std::int32_t m, std::int32_t n) const {
    const std::size_t cell = Cell(m, n);
    if (!ReceiveKnown[cell]) {
        const double level = LevelAtDrive(Mixer, m, n, Targets.WantedLevel);
        // The level is divided by m because the response falls m dB per dB of input: a target of
        // 70 and a level of -40 give 70 - 20 = 50 at m = 2.
        ReceiveNeeds[cell] = Need(m, n, level, Targets.Rejection + level / std::abs(m));
        ReceiveKnown[cell] = true;
    }
    return ReceiveNeeds[cell];
}

const TNeed& TRequirementRule::Transmit(std::int32_t m, std::int32_t n) const {
    const std::size_t cell = Cell(m, n);
    if (!TransmitKnown[cell]) {
        const double level = TransmitLevel(Mixer, m, n);
        TransmitNeeds[cell] = Need(m, n, level, level - Targets.EmissionLimit);
        TransmitKnown[cell] = true;
    }
    return TransmitNeeds[cell];
}

} // namespace tarnwick
