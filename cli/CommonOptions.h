#pragma once

#include "BandPlan.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace tarnwick {

// Range of the window's max order up-downs.
inline constexpr std::int32_t MinOrder = 2;
inline constexpr std::int32_t MaxOrder = 50;

// The band map and the settings given on the command line, which override the map's.
struct TCommonOptions {
    std::string MapFile; // empty: the built-in plan with its settings
    std::optional<std::int32_t> IFKHz;
    std::optional<std::int32_t> MaxOrderRX;
    std::optional<std::int32_t> MaxOrderTX;
    std::optional<std::int32_t> Gap;     // kHz or percent, as the gap unit says
    std::optional<std::int32_t> GapMode; // a TGapMode value
    TSpurView View = TSpurView::svBoth;
};

// Whole numbers are read as the window reads its boxes: decimal only, so that "010" is ten and
// not an octal eight. The text is rewritten in plain decimal before the parser converts it.
CLI::Validator DecimalInteger();

// Adds MAP, --if, --rx-order, --tx-order, --gap, --gap-unit and --view to a command.
void AddCommonOptions(CLI::App& command, TCommonOptions& options);

} // namespace tarnwick
