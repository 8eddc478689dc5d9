/*
 * Hands finished results to the storage writers. Rows, entries, bands and comments pass through as
 * given, while a landscape or a set of pairs is first split into its IFs, scores and feasibility
 * values. SaveImageBytes returns the writer's error code, so its caller has to look at the result.
 */
#include "workset/ResultFiles.h"

#include "storage/AtomicFile.h"
#include "storage/LandscapeDataFile.h"
#include "storage/PairsDataFile.h"
#include "storage/ResponseTableFile.h"

namespace tarnwick {

void SaveSpurListFile(const std::string& fileName, const std::vector<TSpurListRow>& rows) {
    SaveSpurList(fileName, rows);
}

// Only the first IF goes along with the scores, so the other IFs must follow from each score's
// position.
void SaveLandscapeDataFile(const std::string& fileName, const TLandscape& landscape) {
    SaveLandscapeData(fileName, landscape.FirstIF, landscape.Quality, landscape.Feasible);
}

void SavePairsDataFile(const std::string& fileName, const TPairs& pairs,
                       std::optional<std::span<const std::size_t>> indices) {
    SavePairsData(fileName, {pairs.FirstIF1, pairs.IF2s, pairs.Quality, pairs.Feasible}, indices);
}

void SaveResponseTableFile(const std::string& fileName, std::span<const TResponse* const> entries,
                           const TBands& bands, std::string_view comment) {
    SaveResponseTable(fileName, entries, bands, comment);
}

void SaveChainTableFile(const std::string& fileName, std::span<const TChainTableRow> rows,
                        const TBands& bands, std::string_view comment) {
    SaveChainTable(fileName, rows, bands, comment);
}

std::error_code SaveImageBytes(const std::string& fileName, std::string_view bytes) {
    return WriteFileAtomically(fileName, bytes);
}

} // namespace tarnwick
