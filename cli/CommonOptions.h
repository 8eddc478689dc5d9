#pragma once

#include "engine/BandPlan.h"
#include "workset/WorkSettings.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

// The band map and the settings given on the command line, which override the map's.
struct TCommonOptions {
    std::string MapFile; // empty: the built-in plan with its settings
    std::optional<std::int32_t> IFKHz;
    std::optional<std::int32_t> MaxOrderRX;
    std::optional<std::int32_t> MaxOrderTX;
    std::optional<std::int32_t> Gap;     // kHz or percent, as the gap unit says
    std::optional<std::int32_t> GapMode; // a TGapMode value
    TSpurView View = TSpurView::svBoth;

    // The mixer spur table and its drive (dBm) and levels (dBc); each overrides the map's.
    std::string MixerFile;       // CSV or TSV table, replacing the map's table
    bool MixerTranspose = false; // the table file lists the LO harmonics down its rows
    std::optional<double> RefLevel;
    std::optional<double> RxLevel;
    std::optional<double> TxLevel;
    std::optional<double> Floor;
    std::optional<std::optional<double>> Limit; // a number, or none for "off"

    // What the filters must achieve; each overrides the map's.
    std::optional<double> Rejection;     // dB
    std::optional<double> EmissionLimit; // dBc
    std::optional<double> WantedLevel;   // dBm at the mixer
    // Band filters, "N=FILE" or "N=butterworth:POLES[:F1:F2]", each replacing the map's.
    std::vector<std::string> Filters;
};

// Whole numbers are read as the window reads its boxes: decimal only, so that "010" is ten and
// not an octal eight. The text is rewritten in plain decimal before the parser converts it.
CLI::Validator DecimalInteger();

// A finite decimal number with a point, as the files write them. As a transform it rewrites the
// text in the shortest form that reads back as the same double before the parser converts it.
CLI::Validator DecimalNumber();

// A drive level, floor or limit: a decimal number with a point in MinMixerLevel..MaxMixerLevel.
CLI::Validator MixerLevel();

// Adds MAP, --if, --rx-order, --tx-order, --gap, --gap-unit, --view and the mixer table's
// --mixer, --mixer-transpose, --ref-level, --rx-level, --tx-level, --floor and --limit to a
// command.
void AddCommonOptions(CLI::App& command, TCommonOptions& options);

// The mixer table's options alone (part of AddCommonOptions).
void AddMixerOptions(CLI::App& command, TCommonOptions& options);

// The required --band N: a band's number in the Band column, from 0.
void AddBandOption(CLI::App& command, std::int32_t& band);

// --target, --emission-limit and --wanted-level, the filter requirements' targets, and --filter.
void AddTargetOptions(CLI::App& command, TCommonOptions& options);

// --filter, the bands' filters.
void AddFilterOption(CLI::App& command, TCommonOptions& options);

} // namespace tarnwick
