#pragma once

#include "engine/BandPlan.h"
#include "engine/SecondStage.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

// The second conversion given on the command line, each setting overriding the map's; --if2
// alone makes one with the defaults of a second stage.
struct TSecondStageOptions {
    std::optional<std::int32_t> IF2KHz;
    // A command that sweeps its own IF2s makes a stage with this one where the map has none.
    std::optional<std::int32_t> SweptIF2KHz;
    std::optional<std::int32_t> Scheme;
    std::optional<std::int32_t> BandwidthKHz; // the roofing filter's B
    std::optional<std::int32_t> MaxOrderRX;
    std::string MixerFile;       // CSV or TSV table for the second mixer, replacing the map's
    bool MixerTranspose = false; // the table file lists the LO harmonics down its rows
    std::optional<double> RefLevel;
    std::optional<double> Floor;
    std::optional<std::optional<double>> Limit; // a number, or none for "off"
    std::optional<double> WantedLevel;          // dBm at the second mixer
};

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

    // The second conversion; each overrides the map's [Stage2] and [Mixer2].
    TSecondStageOptions Stage2;
};

// Whole numbers are read as the window reads its boxes: decimal only, so that "010" is ten and
// not an octal eight. The text is rewritten in plain decimal before the parser converts it.
CLI::Validator DecimalInteger();

// A finite decimal number with a point, as the files write them. As a transform it rewrites the
// text in the shortest form that reads back as the same double before the parser converts it.
CLI::Validator DecimalNumber();

// A drive level, floor or limit: a decimal number with a point in MinMixerLevel..MaxMixerLevel.
CLI::Validator MixerLevel();

// A whole number that the second stage takes as the value `set` puts in place, as the working
// set checks it (CheckSecondStage), without the map's key: "'4' is not in 1..3".
CLI::Validator SecondStageValue(void (*set)(TSecondStage& stage, std::int32_t value));

// Sets the stage's IF2 (kHz), for SecondStageValue.
void SetSecondIF(TSecondStage& stage, std::int32_t kHz);

// Whether a command takes the second IF as one number (--if2 KHZ) or sweeps a list of them itself.
enum class TSecondIFOption { Single, OwnList };

// Adds MAP, --if, --rx-order, --tx-order, --gap, --gap-unit, --view, the mixer table's
// --mixer, --mixer-transpose, --ref-level, --rx-level, --tx-level, --floor and --limit, and the
// second conversion's options (AddSecondStageOptions) to a command.
void AddCommonOptions(CLI::App& command, TCommonOptions& options,
                      TSecondIFOption secondIF = TSecondIFOption::Single);

// --if2 (unless the command has its own), --scheme2, --roofing, --rx-order2, --mixer2,
// --mixer2-transpose, --ref-level2, --floor2, --limit2 and --wanted-level2 (part of
// AddCommonOptions).
void AddSecondStageOptions(CLI::App& command, TSecondStageOptions& options,
                           TSecondIFOption secondIF);

// The mixer table's options alone (part of AddCommonOptions).
void AddMixerOptions(CLI::App& command, TCommonOptions& options);

// The required --band N: a band's number in the Band column, from 0.
void AddBandOption(CLI::App& command, std::int32_t& band);

// --target, --emission-limit and --wanted-level, the filter requirements' targets, and --filter.
void AddTargetOptions(CLI::App& command, TCommonOptions& options);

// The targets alone (part of AddTargetOptions).
void AddTargetLevelOptions(CLI::App& command, TCommonOptions& options);

// --filter, the bands' filters.
void AddFilterOption(CLI::App& command, TCommonOptions& options);

} // namespace tarnwick
