#include "RequirementRule.h"

#include "SpurLevel.h"

#include <algorithm>

namespace tarnwick {

TRequirementRule::TRequirementRule(const TMixer& mixer, const TTargets& targets) {
    for (std::int32_t m = 0; m < MaxTableSize; ++m) {
        for (std::int32_t n = 0; n < MaxTableSize; ++n) {
            const bool given = mixer.Table.Rejection(m, n).has_value();
            if (m > 0) {
                const double level = LevelAtDrive(mixer, m, n, targets.WantedLevel);
                const double required = given ? std::max(0.0, targets.Rejection + level / m) : 0;
                ReceiveNeeds[Cell(m, n)] = {level, required, !BelowLimit(mixer, level)};
            }
            const double level = TransmitLevel(mixer, m, n);
            const double required = given ? std::max(0.0, level - targets.EmissionLimit) : 0;
            TransmitNeeds[Cell(m, n)] = {level, required, !BelowLimit(mixer, level)};
        }
    }
}

} // namespace tarnwick
