#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tarnwick {

// Places in the ranking table.
inline constexpr std::int32_t RankSize = 32;

// One entry of the ranking: a single IF or a stretch of consecutive IFs (kHz) of equal score.
struct TRankEntry {
    std::int32_t FirstIF = 0;
    std::int32_t LastIF = 0; // FirstIF for a single IF
    double Quality = 0;      // score of FirstIF
    bool PlanWorks = true;   // every selected band has a positive LO at these IFs

    bool operator==(const TRankEntry&) const = default;
};

// How close two scores must be for an IF to join its neighbour's entry: within 0.0001 (order
// weighting and counts), or within 0.0001 of their size (level weighting: power sums that span
// many decades, where an absolute step would join everything below -40 dBc).
enum class TSameQuality { sqAbsolute, sqRelative };

// The 32 best IFs of one sweep: those at which the plan works first, since fewer bands would
// otherwise look cleaner, and within each group lowest quality first. Fed the IFs in ascending
// order, an IF joins the previous IF's entry when that entry is the first one it does not go
// below, of its group, and the two scores differ by less than 0.0001.
class TRanking {
  public:
    explicit TRanking(TSameQuality same = TSameQuality::sqAbsolute) : Same(same) {}

    // Adds one scored IF; true when the table must be shown again. Joining an entry is not
    // reported, and neither is an IF dropped because it scores above a full table's last entry.
    bool RankIF(std::int32_t ifKHz, double quality, bool planWorks = true);

    std::int32_t RankCount() const { return Count; }

    // Positions 1 to RankCount, best first.
    std::span<const TRankEntry> Entries() const {
        return {Table.data(), static_cast<std::size_t>(Count)};
    }

  private:
    bool SameQuality(double a, double b) const;

    std::array<TRankEntry, RankSize> Table{};
    std::int32_t Count = 0;
    TSameQuality Same;
};

} // namespace tarnwick
