#pragma once

#include "CommonOptions.h"
#include "engine/Error.h"
#include "workset/TWorkingSet.h"

namespace tarnwick {

// A command line that cannot be used with the map it names (exit status 2).
class TUsageError : public TError {
  public:
    using TError::TError;
};

// What a command or option that needs a second stage says without one (bad usage): "<who>
// needs a second IF: --if2 or a map with [Stage2]".
std::string NeedsSecondIFText(const std::string& who);

// Fails (TUsageError NeedsSecondIFText) when the working set has no second stage.
void RequireSecondStage(const TWorkingSet& work, const std::string& command);

// Fails (TUsageError RoofingBandwidthFault) when --roofing gives a bandwidth that does not fit
// at the IF; a map's own bandwidth is left to the computation, which fails as bad data.
void RequireRoofingOptionFits(const TWorkingSet& work, const TSecondStageOptions& options);

// The working set a command computes with: the map (or the built-in plan and its settings) with
// the options applied over its settings and table. Throws TError for a map that does not load,
// for an IF or gap that is not a whole number, with the system's messages, and for a mixer table
// file that does not load. A level option without any table and --mixer-transpose without
// --mixer are bad usage (TUsageError); so are a second-stage option without --if2 or a [Stage2]
// section, a second mixer's level option without any table and --mixer2-transpose without
// --mixer2.
TWorkingSet WorkingSetOf(const TCommonOptions& options);

} // namespace tarnwick
