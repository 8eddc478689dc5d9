#pragma once

#include "engine/MixerTable.h"

#include <optional>

namespace tarnwick::testing {

// A small mixer table laid out as makers publish one: dB below the wanted output for signal
// harmonics m = 0..3 (rows) and LO harmonics n = 0..3 (columns); R(0, 0) and R(0, 2) not given.
inline TMixerTable PublishedTable() {
    constexpr std::optional<double> none;
    const std::optional<double> cells[4][4] = {
        {none, 24, none, 45},
        {30, 0, 35, 40.5},
        {60, 62, 55, 67},
        {70, 72, 70, 75},
    };
    TMixerTable table(4, 4);
    for (std::int32_t m = 0; m < 4; ++m)
        for (std::int32_t n = 0; n < 4; ++n)
            table.SetRejection(m, n, cells[m][n]);
    return table;
}

inline TMixer PublishedMixer() {
    TMixer mixer;
    mixer.Table = PublishedTable();
    return mixer;
}

} // namespace tarnwick::testing
