// Random band plans scored by the engine and by the plain reference: every quality score must be
// the very same double, and the ranking and the sweep must keep the same table.
#include "Comparison.h"
#include "RandomCase.h"
#include "ReferencePlan.h"
#include "ReferenceQuality.h"
#include "ReferenceRanking.h"
#include "ReferenceSweep.h"
#include "engine/Error.h"

#include "engine/BandPlan.h"
#include "engine/QualityScore.h"
#include "scan/ParallelScan.h"
#include "scan/Ranking.h"
#include "scan/ScanIFRange.h"
#include "scan/ScanSettings.h"
#include "storage/BuiltInPlan.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace tarnwick::reference {
namespace {

// Twelve blocks of 25 seeds cover seeds 0 to 299; block 3, for example, takes 75 to 99. Each block
// is a separate test, so a failure stops only its own block.
constexpr std::uint64_t SeedsPerBlock = 25;
constexpr std::uint64_t Blocks = 12;

std::string RankingText(std::span<const TRankEntry> entries) {
    std::ostringstream text;
    // Seventeen significant digits tell any two different finite doubles apart. SweepsAgree
    // compares shown tables through this text, so fewer digits could hide a small difference.
    text.precision(17);
    for (const TRankEntry& e : entries)
        text << e.FirstIF << ".." << e.LastIF << " q " << e.Quality << "; ";
    return text.str();
}

// Converts to the engine's entry type so that both rankings are written by the same code.
// Positions start at 1, because index 0 of the reference table is unused.
std::string RankingText(const ReferenceRanking& ranking) {
    std::vector<TRankEntry> entries;
    for (std::int32_t p = 1; p <= ranking.Count(); ++p)
        entries.push_back({ranking.At(p).FirstIF, ranking.At(p).LastIF, ranking.At(p).Quality});
    return RankingText(entries);
}

// Equal means the same count and, place by place, the same IF range and the same bits of the
// score; no tolerance is applied.
bool SameTable(const TRanking& engine, const ReferenceRanking& reference) {
    if (engine.RankCount() != reference.Count())
        return false;
    for (std::int32_t p = 1; p <= reference.Count(); ++p) {
        // Position p of the reference is element p - 1 of the engine's entries.
        const TRankEntry& e = engine.Entries()[static_cast<std::size_t>(p - 1)];
        const RankEntry& r = reference.At(p);
        if (e.FirstIF != r.FirstIF || e.LastIF != r.LastIF || !SameBits(e.Quality, r.Quality))
            return false;
    }
    return true;
}

// The case's IF, its neighbours and a few others, fractional and negative ones among them.
std::vector<double> CandidateIFs(const RandomCase& c, std::mt19937_64& dice) {
    // The bands stay limited for IFKHz while these other IFs are scored, so the scoring is also
    // compared where the limits were not computed for the IF. Each draw has its own statement,
    // which keeps the sequence fixed by the seed.
    std::vector<double> ifs{c.IFMHz, (c.IFKHz + 1) / 1000.0, (c.IFKHz - 1) / 1000.0};
    ifs.push_back(static_cast<double>(dice() % 60000 + 1) / 1000.0);
    // Always half a kHz off the grid, from 0.0005 to 59.9995 MHz.
    ifs.push_back((static_cast<double>(dice() % 60000) + 0.5) / 1000.0);
    // The minus applies after the conversion to double; on the unsigned draw it would wrap to a
    // huge positive number.
    ifs.push_back(-static_cast<double>(dice() % 30000 + 1) / 1000.0);
    return ifs;
}

class ScoreCrossCheck : public testing::TestWithParam<std::uint64_t> {};

// Each seed compares 6 IFs under 8 switch settings, 48 scores in all. The first difference ends
// the block and prints the case.
TEST_P(ScoreCrossCheck, QualityScoresAgree) {
    for (std::uint64_t seed = GetParam() * SeedsPerBlock; seed < (GetParam() + 1) * SeedsPerBlock;
         ++seed) {
        const RandomCase c = MakeRandomCase(seed);
        TBands bands = c.Bands;
        // The case arrives with stale derived fields, so the limits must be computed before
        // scoring. Both scorers then get the same bands, and a difference can only come from the
        // scoring.
        reference::UpdateBandLimits(bands, c.IFKHz, c.Gap, c.GapMode);
        std::mt19937_64 dice(seed);
        for (double ifMHz : CandidateIFs(c, dice)) {
            for (bool checkRX : {false, true}) {
                for (bool checkTX : {false, true}) {
                    for (bool weight : {false, true}) {
                        const double engine = tarnwick::EvaluateIF(
                            bands, c.MaxOrderRX, ifMHz, c.MaxOrderTX, checkRX, checkTX, weight);
                        // The variable may share the namespace's name, because a name before :: is
                        // looked up only among namespaces and types.
                        const double reference = reference::EvaluateIF(
                            bands, c.MaxOrderRX, ifMHz, c.MaxOrderTX, checkRX, checkTX, weight);
                        ASSERT_TRUE(SameBits(engine, reference))
                            << "engine " << engine << ", reference " << reference << " at IF "
                            << ifMHz << " MHz, rx " << checkRX << " tx " << checkTX << " weighted "
                            << weight << ", " << c.Describe();
                    }
                }
            }
        }
    }
}

// Score streams with many equal and nearly equal neighbours, fed to both rankings.
TEST_P(ScoreCrossCheck, RankingsAgree) {
    std::mt19937_64 dice(GetParam());
    // Zero gives exact repeats, 0.0001 and 0.00009999 give neighbours that barely differ, and 1/3
    // has no exact binary form.
    const std::array<double, 6> steps{0, 0.00005, 0.0001, 0.00009999, 1, 1.0 / 3};
    for (int stream = 0; stream < 200; ++stream) {
        TRanking engine;
        ReferenceRanking reference;
        const auto length = static_cast<std::int32_t>(dice() % 120 + 1);
        // The first IF lies between -1000 and 18999 kHz, so streams can start below zero; the IFs
        // that follow are consecutive.
        const auto firstIF = static_cast<std::int32_t>(dice() % 20000) - 1000;
        double quality = static_cast<double>(dice() % 8);
        for (std::int32_t i = 0; i < length; ++i) {
            const double step = steps[dice() % steps.size()];
            // About one score in three is a fresh whole number from 0 to 7; the others move one
            // step up or down from the previous score and may turn negative.
            quality = dice() % 3 == 0 ? static_cast<double>(dice() % 8)
                                      : quality + (dice() % 2 == 0 ? step : -step);
            const std::int32_t ifKHz = firstIF + i;
            // Both calls change their ranking. The macro evaluates each argument once, so each IF
            // is ranked once on either side while the returned flags are compared.
            ASSERT_EQ(engine.RankIF(ifKHz, quality), reference.RankIF(ifKHz, quality))
                << "stream " << stream << " at IF " << ifKHz;
            // Comparing after each IF, not just at the end, names the IF at which the tables first
            // part.
            ASSERT_TRUE(SameTable(engine, reference))
                << "stream " << stream << " at IF " << ifKHz
                << "\n  engine:    " << RankingText(engine.Entries())
                << "\n  reference: " << RankingText(reference);
        }
    }
}

TEST_P(ScoreCrossCheck, SweepsAgree) {
    // Two cases per block, so the blocks together sweep seeds 0 to 23.
    for (std::uint64_t seed = GetParam() * 2; seed < GetParam() * 2 + 2; ++seed) {
        const RandomCase c = MakeRandomCase(seed);
        TBands bands = c.Bands;
        reference::UpdateBandLimits(bands, c.IFKHz, c.Gap, c.GapMode);
        std::mt19937_64 dice(seed);
        TScanSettings settings;
        // The start lies 0 to 59 kHz below the case's IF and the stop 0 to 59 kHz above the start,
        // so a sweep covers 1 to 60 IFs and may end before reaching the case's IF.
        settings.StartIF = c.IFKHz - static_cast<std::int32_t>(dice() % 60);
        settings.StopIF = settings.StartIF + static_cast<std::int32_t>(dice() % 60);
        settings.MaxOrderRX = c.MaxOrderRX;
        settings.MaxOrderTX = c.MaxOrderTX;
        settings.CheckRX = dice() % 4 != 0;
        settings.CheckTX = dice() % 4 != 0;
        settings.WeightByOrder = dice() % 2 == 0;
        // About one sweep in three asks to stop 0 to 39 kHz after its start. That may lie beyond
        // StopIF, and then the sweep runs to its end. INT64_MAX can't equal a 32-bit IF, so it
        // means no stop.
        const std::int64_t stopAfter =
            dice() % 3 == 0 ? settings.StartIF + static_cast<std::int64_t>(dice() % 40) : INT64_MAX;
        const SweepRecord expected =
            Sweep(bands,
                  {settings.StartIF, settings.StopIF, settings.MaxOrderRX, settings.MaxOrderTX,
                   settings.CheckRX, settings.CheckTX, settings.WeightByOrder},
                  stopAfter);
        // When the reference rejects the range, the engine must throw; there are no tables to
        // compare.
        if (expected.Rejected) {
            EXPECT_THROW(ScanIFRange(bands, settings, {}), TError) << c.Describe();
            continue;
        }

        std::vector<std::int32_t> announced;
        std::vector<std::string> shown;
        std::int32_t current = 0;
        TScanHooks hooks;
        // Progress records the announced IF, and Yield then compares it with stopAfter to request
        // the stop at the same IF as the reference.
        hooks.Progress = [&](std::int32_t ifKHz) {
            announced.push_back(ifKHz);
            current = ifKHz;
        };
        hooks.RankingChanged = [&](const TRanking& r) {
            // Stored as text at once, because the hook receives a reference to the ranking and
            // each showing has to be kept as it was.
            shown.push_back(RankingText(r.Entries()));
        };
        hooks.Yield = [&] { return current == stopAfter; };
        const TRanking engine = ScanIFRange(bands, settings, hooks);

        const std::string context = "sweep " + std::to_string(settings.StartIF) + ".." +
                                    std::to_string(settings.StopIF) + ", " + c.Describe();
        EXPECT_EQ(announced, expected.Announced) << context;
        // The sizes must match before the loop uses one index for both lists.
        ASSERT_EQ(shown.size(), expected.Shown.size()) << context;
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], RankingText(expected.Shown[i]))
                << "showing " << i << ", " << context;
        // An accepted sweep records its final table last, so back() is the end result even after
        // an early stop.
        EXPECT_TRUE(SameTable(engine, expected.Shown.back())) << context;

        // The parallel scan is called without hooks and so gets no stop request; it can be
        // compared only with a sweep that ran its full range. The table must not depend on the
        // number of jobs.
        if (stopAfter == INT64_MAX) {
            for (std::int32_t jobs : {1, 2}) {
                const TRanking parallel = ScanIFRangeParallel(bands, settings, jobs);
                EXPECT_TRUE(SameTable(parallel, expected.Shown.back()))
                    << jobs << " jobs: " << RankingText(parallel.Entries()) << ", " << context;
            }
        }
    }
}

struct SweepFixture {
    const char* Name;
    std::int32_t StartIF;
    std::int32_t StopIF;
    bool WeightByOrder;
};

class SweepFixtureCrossCheck : public testing::TestWithParam<SweepFixture> {};

// The built-in plan limited at 8867 kHz and 3 %, swept like the Scan IF window does.
TEST_P(SweepFixtureCrossCheck, TablesAgree) {
    const SweepFixture& f = GetParam();
    TBands bands = BuiltInPlan();
    reference::UpdateBandLimits(bands, 8867, 3, 0);
    // The orders and the two checks stay at their defaults, while the reference below gets 15, 7,
    // true and true spelled out; both sides sweep alike only while these agree.
    TScanSettings settings;
    settings.StartIF = f.StartIF;
    settings.StopIF = f.StopIF;
    settings.WeightByOrder = f.WeightByOrder;
    const SweepRecord expected =
        Sweep(bands, {f.StartIF, f.StopIF, 15, 7, true, true, f.WeightByOrder});
    const TRanking engine = ScanIFRange(bands, settings, {});
    EXPECT_TRUE(SameTable(engine, expected.Shown.back()))
        << "engine:    " << RankingText(engine.Entries())
        << "\nreference: " << RankingText(expected.Shown.back());
    const TRanking parallel = ScanIFRangeParallel(bands, settings, 2);
    EXPECT_TRUE(SameTable(parallel, expected.Shown.back()))
        << "2 jobs:    " << RankingText(parallel.Entries())
        << "\nreference: " << RankingText(expected.Shown.back());
}

// The first two sweeps cover 8867 kHz plus and minus 500, which is 1001 IFs, once weighted and
// once counted. The third crosses negative IFs and zero.
INSTANTIATE_TEST_SUITE_P(Sweeps, SweepFixtureCrossCheck,
                         testing::Values(SweepFixture{"DefaultRangeWeighted", 8367, 9367, true},
                                         SweepFixture{"DefaultRangeCounted", 8367, 9367, false},
                                         SweepFixture{"ThroughZero", -5, 5, true}),
                         [](const testing::TestParamInfo<SweepFixture>& info) {
                             return info.param.Name;
                         });

// The end of Range is exclusive, so the parameter runs from 0 to 11 and each TEST_P of this suite
// runs once for each value.
INSTANTIATE_TEST_SUITE_P(SeedBlocks, ScoreCrossCheck, testing::Range<std::uint64_t>(0, Blocks));

} // namespace
} // namespace tarnwick::reference
