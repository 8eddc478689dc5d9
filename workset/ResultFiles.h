#pragma once

#include "engine/BandPlan.h"
#include "engine/Error.h"
#include "engine/FilterRequirements.h"
#include "scan/Landscape.h"
#include "scan/PairSweep.h"
#include "storage/ChainTableFile.h"
#include "storage/SpurListFile.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tarnwick {

// The files a front end saves its results in. Each replaces any old file in one step; on failure
// (TError "Cannot create file \"<name>\". <the system's reason>") the old file stays as it was.
// An image's bytes are written the same way, the caller naming the failure.

// The report's rows, as the spur list file holds them.
void SaveSpurListFile(const std::string& fileName, const std::vector<TSpurListRow>& rows);

// The landscape's values, one IF a line (IF_kHz,Quality,Feasible).
void SaveLandscapeDataFile(const std::string& fileName, const TLandscape& landscape);

// The pairs' scores, one pair a line (IF1_kHz,IF2_kHz,Quality,Feasible): those of `indices` in
// that order, or without them every pair, IF1 then IF2 ascending.
void SavePairsDataFile(const std::string& fileName, const TPairs& pairs,
                       std::optional<std::span<const std::size_t>> indices = std::nullopt);

// The response entries with the bands they belong to, under the comment line.
void SaveResponseTableFile(const std::string& fileName, std::span<const TResponse* const> entries,
                           const TBands& bands, std::string_view comment = {});

// The second stage's chain entries and birdies with the bands they belong to, under the comment
// line (ChainTableText).
void SaveChainTableFile(const std::string& fileName, std::span<const TChainTableRow> rows,
                        const TBands& bands, std::string_view comment = {});

// An encoded image (PNG or SVG) under a file name in the system's encoding. Returns the system's
// reason when it could not be written, the old file kept; no error when it was.
std::error_code SaveImageBytes(const std::string& fileName, std::string_view bytes);

} // namespace tarnwick
