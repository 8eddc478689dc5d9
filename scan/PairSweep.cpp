/*
 * Scores every pair of a grid of first and second IFs. ComputePairs checks the grid, builds one
 * read-only TPairPlan and lets threads draw runs of IF1s from an atomic counter, each thread with
 * its own TPairScorer. The scorer adds the plan's score, taken once per IF1, to a term per IF2,
 * and writes rows that no other thread touches. That term comes from the plan's stretches or, for
 * the poles weighting, from a call per pair. ScorePair works out one pair without the plan, so a
 * change to the scoring in either path has to be matched in the other.
 */
#include "scan/PairSweep.h"

#include "engine/PositiveLO.h"
#include "engine/RequirementRule.h"
#include "engine/ResponseSearch.h"
#include "engine/SpurSearch.h"
#include "engine/TextConvert.h"
#include "scan/IntegerDivision.h"
#include "scan/LandscapeBlock.h"
#include "scan/PlanFeasibility.h"
#include "scan/ThreadTeam.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <string>

// A pair's chain term is a count per order of the chain entries in band and the birdies. At one
// IF1 every condition on an entry (g > 0, its RF range above 0 and meeting the guard range, a
// birdie's tuning within the band, LO2 > 0) is linear in IF2 with integer coefficients, so each
// entry holds over one stretch of IF2 found exactly; the stretches are added up over the sorted
// IF2s, and no pair needs a search of its own.

namespace tarnwick {

namespace {

// The whole IF2s an entry holds at, ends included.
struct TIF2Stretch {
    // The fields are 64 bits wide so that Hi = Lo - 1 can mark an empty stretch even while Lo is
    // still the 32-bit minimum.
    std::int64_t Lo = std::numeric_limits<std::int32_t>::min();
    std::int64_t Hi = std::numeric_limits<std::int32_t>::max();

    bool Empty() const { return Lo > Hi; }

    // Keeps the IF2 at which a IF2 + b > 0 (strict) or >= 0.
    void Keep(std::int64_t a, std::int64_t b, bool strict) {
        // With no IF2 in the condition, b alone decides for all of them. A stretch once emptied
        // stays empty through later calls.
        if (a == 0) {
            if (strict ? b <= 0 : b < 0)
                Hi = Lo - 1;
        } else if (a > 0) {
            // An exact root counts only when not strict: 2 IF2 - 6 > 0 gives Lo = 4, but >= 0
            // gives 3. For 2 IF2 - 5 both forms give 3.
            Lo = std::max(Lo, strict ? FloorDiv(-b, a) + 1 : CeilDiv(-b, a));
        } else {
            // A negative a turns the inequality round, so Hi comes down: -2 IF2 + 6 > 0 gives 2,
            // and >= 0 gives 3.
            Hi = std::min(Hi, strict ? CeilDiv(b, -a) - 1 : FloorDiv(b, -a));
        }
    }
};

// Stands for P g = J IF2 - Q LO2, with P at least 1, Q of either sign or 0, and J -1 or 1. Order
// is P + |Q|.
struct TRoofingPair {
    std::int32_t P, Q, J, Order;
};

// Stands for A LO1 = K IF2 - B LO2, with Order A + |B|.
struct TBirdiePair {
    std::int32_t A, B, K, Order;
};

// A band that can take part, with what the chain reads of it.
struct TChainBand {
    TIFStretch TakesPart;
    std::int32_t Transform = 0;
    std::int64_t Lo = 0, Hi = 0, GuardMin = 0, GuardMax = 0;
    bool Inverted = false;
};

// An entry's stretch of IF2s as indices into the sorted IF2s, [First, Last).
struct TIndexStretch {
    std::size_t First = 0;
    std::size_t Last = 0;
    std::int32_t Order = 0;
};

// What every IF1 of one sweep shares.
class TPairPlan {
  public:
    // Settings and stage are kept by reference and must outlive the plan. The IF2s must come
    // sorted, since Stretches searches them by bisection.
    TPairPlan(const TBands& bands, const TScanSettings& settings, const TSecondStage& stage,
              std::vector<std::int32_t> if2s)
        : Settings(settings), Stage(stage), IF2s(std::move(if2s)),
          Mixer(SecondMixerOf(stage, settings.Mixer ? &*settings.Mixer : nullptr)),
          Form(LOForm(stage.Transform)), Working(WorkingIFs(bands)) {
        const std::int32_t order2 = stage.MaxOrderRX.value_or(settings.MaxOrderRX);
        // With a second mixer only the combinations its rule lists are kept; without one the rule
        // filters nothing.
        std::optional<TRequirementRule> rule;
        if (Mixer)
            rule.emplace(*Mixer, SecondTargetsOf(stage, settings.Targets));
        for (std::int32_t p = 1; p <= std::min(order2, MaxHarmonic); ++p) {
            // Keeps p + |q| within the order: with order2 = 3 and no lower MaxHarmonic, p = 1
            // tries q from -2 to 2 and p = 3 only q = 0.
            const std::int32_t topQ = std::min(order2 - p, MaxHarmonic);
            for (std::int32_t q = -topQ; q <= topQ; ++q)
                for (const std::int32_t j : {-1, 1})
                    if (!(p == 1 && IsWantedReception(stage.Transform, q, j)) &&
                        (!rule || rule->Receive(p, q).Listed))
                        Roofing.push_back({p, q, j, p + std::abs(q)});
        }
        // Birdies go by the settings' order even when the stage has its own, and the mixer's rule
        // does not filter them.
        const std::int32_t order1 = settings.MaxOrderRX;
        for (std::int32_t a = 1; a <= std::min(order1, MaxHarmonic); ++a) {
            const std::int32_t topB = std::min(order1 - a, MaxHarmonic);
            for (std::int32_t b = -topB; b <= topB; ++b)
                for (const std::int32_t k : {-1, 1})
                    Birdies.push_back({a, b, k, a + std::abs(b)});
        }
        for (const TBand& band : bands) {
            if (!band.Selected || !IsKnownScheme(band.Transform))
                continue;
            Bands.push_back({TakingPartIFs(band), band.Transform, std::min(band.FMin, band.FMax),
                             std::max(band.FMin, band.FMax), band.GuardMin, band.GuardMax,
                             band.FMin > band.FMax});
        }
    }

    const TScanSettings& Settings;
    const TSecondStage& Stage;
    const std::vector<std::int32_t> IF2s;
    const std::optional<TMixer> Mixer;
    const TLOForm Form; // LO2 = IF1 * Form.RF + IF2 * Form.IF
    const TIFStretch Working;
    std::vector<TRoofingPair> Roofing;
    std::vector<TBirdiePair> Birdies;
    std::vector<TChainBand> Bands;

    // Whether LO2 > 0 at the pair.
    bool HasSecondLO(std::int64_t if1, std::int64_t if2) const {
        return if1 * Form.RF + if2 * Form.IF > 0;
    }

    // The stretches of the chain entries in band and the birdies at IF1.
    void Stretches(std::int64_t if1, std::vector<TIndexStretch>& into) const {
        into.clear();
        TIF2Stretch base;
        base.Keep(Form.IF, if1 * Form.RF, true); // LO2 > 0
        const auto add = [&](const TIF2Stretch& s, std::int32_t order) {
            if (s.Empty())
                return;
            // With IF2s 100, 200, 300 the stretch 150..300 becomes [1, 3). A stretch that falls
            // between two listed IF2s adds nothing.
            const auto first = std::lower_bound(IF2s.begin(), IF2s.end(), s.Lo);
            const auto last = std::upper_bound(first, IF2s.end(), s.Hi);
            if (first != last)
                into.push_back({static_cast<std::size_t>(first - IF2s.begin()),
                                static_cast<std::size_t>(last - IF2s.begin()), order});
        };
        for (const TChainBand& band : Bands) {
            if (!band.TakesPart.Contains(if1))
                continue;
            const std::int64_t sigma = band.Transform == trLOminusRF ? 1 : -1;
            // An RF range above 0 cannot meet a guard range that ends below 0, so the roofing
            // entries are skipped; the band's birdies may still count.
            if (band.GuardMax >= 0) {
                for (const TRoofingPair& r : Roofing) {
                    // G = alpha IF2 + beta = p g; the offset times p, D = sigma (p IF1 - G).
                    const std::int64_t alpha = r.J - std::int64_t{r.Q} * Form.IF;
                    const std::int64_t beta = -std::int64_t{r.Q} * Form.RF * if1;
                    const std::int64_t p = r.P;
                    const std::int64_t d0 = sigma * (p * if1 - beta); // D = -sigma alpha IF2 + d0
                    TIF2Stretch s = base;
                    s.Keep(alpha, beta, true);                      // g > 0
                    s.Keep(-sigma * alpha, d0 + p * band.Hi, true); // upper end above 0
                    // The band moved by D / p must overlap the guard range: Hi + D / p >= GuardMin
                    // here, Lo + D / p <= GuardMax next. Both are multiplied by p, which is
                    // positive, so nothing is rounded; touching ends count.
                    s.Keep(-sigma * alpha, d0 + p * band.Hi - p * band.GuardMin, false);
                    s.Keep(sigma * alpha, p * band.GuardMax - p * band.Lo - d0, false);
                    add(s, r.Order);
                }
            }
            if (band.Inverted)
                continue;
            // t a = tau N + c with N = a LO1 = k IF2 - b LO2.
            const std::int64_t tau = band.Transform == trRFplusLO ? -1 : 1;
            for (const TBirdiePair& bp : Birdies) {
                const std::int64_t a = bp.A;
                const std::int64_t alpha = bp.K - std::int64_t{bp.B} * Form.IF;
                const std::int64_t beta = -std::int64_t{bp.B} * Form.RF * if1;
                // The tuning t is LO1 - IF1 for trLOminusRF, IF1 - LO1 for trRFplusLO and LO1 +
                // IF1 otherwise; taking it times a keeps it whole.
                const std::int64_t c = band.Transform == trLOminusRF ? -a * if1 : a * if1;
                TIF2Stretch s = base;
                s.Keep(alpha, beta, true); // LO1 > 0
                // For trLOminusRF with a = 2, b = 0, k = 1, IF1 = 10000 and a band of 1000..2000,
                // 2 t = IF2 - 20000, so these two lines keep IF2 from 22000 to 24000.
                s.Keep(tau * alpha, tau * beta + c - a * band.Lo, false);
                s.Keep(-tau * alpha, a * band.Hi - tau * beta - c, false);
                add(s, bp.Order);
            }
        }
    }
};

// Scores IF1s [begin, end) of the grid into the pairs, on one thread.
class TPairScorer {
  public:
    // Use one scorer per thread: the stage copy, whose IF2 is overwritten, and the work buffers
    // are its own.
    TPairScorer(const TBands& bands, const TPairPlan& plan, TPairs& pairs)
        : Bands(bands), Plan(plan), Pairs(pairs), Stage(plan.Stage) {
        if (plan.Settings.WeightByPoles && plan.Mixer)
            Rule.emplace(*plan.Mixer, SecondTargetsOf(plan.Stage, plan.Settings.Targets));
    }

    void Score(std::int64_t begin, std::int64_t end) {
        const std::size_t n = Plan.IF2s.size();
        // This part of the score does not depend on IF2, so one value per IF1 serves the whole
        // row.
        std::vector<double> first(static_cast<std::size_t>(end - begin));
        ScoreLandscapeBlock(Bands, Plan.Settings, static_cast<std::int32_t>(Pairs.FirstIF1 + begin),
                            first);
        for (std::int64_t i = begin; i < end; ++i) {
            const std::int64_t if1 = Pairs.FirstIF1 + i;
            const bool works = Plan.Working.Contains(if1);
            const std::size_t row = static_cast<std::size_t>(i) * n;
            const std::vector<double> second = SecondTerms(if1);
            for (std::size_t j = 0; j < n; ++j) {
                Pairs.Quality[row + j] = first[static_cast<std::size_t>(i - begin)] + second[j];
                Pairs.Feasible[row + j] = works && Plan.HasSecondLO(if1, Plan.IF2s[j]) ? 1 : 0;
            }
        }
    }

  private:
    std::vector<double> SecondTerms(std::int64_t if1) {
        const std::size_t n = Plan.IF2s.size();
        std::vector<double> terms(n, 0.0);
        if (!Plan.Settings.CheckRX)
            return terms;
        if (Plan.Settings.WeightByPoles) {
            // Without a second mixer there is no rule, and the poles term stays 0 for every IF2.
            if (!Rule)
                return terms;
            const TChainSettings chain{static_cast<std::int32_t>(if1), Plan.Settings.MaxOrderRX,
                                       nullptr, Plan.Settings.Targets};
            for (std::size_t j = 0; j < n; ++j) {
                Stage.IF2 = Plan.IF2s[j];
                terms[j] = RoofingPolesTerm(Stage, chain, *Rule);
            }
            return terms;
        }
        Plan.Stretches(if1, Stretches);
        // Counts by order over tiles of IF2s, each order's changes at the tile's indices.
        const std::size_t tile = std::min<std::size_t>(n, 4096);
        // Tiles keep this buffer small however long the IF2 list is. The extra slot per order
        // takes the -1 of a stretch that reaches the tile's end.
        Changes.assign(TOrderCounts{}.size() * (tile + 1), 0);
        for (std::size_t start = 0; start < n; start += tile) {
            const std::size_t stop = std::min(n, start + tile);
            std::fill(Changes.begin(), Changes.end(), 0);
            for (const TIndexStretch& s : Stretches) {
                if (s.Last <= start || s.First >= stop)
                    continue;
                const std::size_t base = static_cast<std::size_t>(s.Order) * (tile + 1);
                // Only the ends are marked, clipped to the tile. With tiles of 4096, [4000, 5000)
                // puts +1 at 4000 and -1 at 4096 in the first, then +1 at 0 and -1 at 904 in the
                // second, so each tile can start its counts from 0.
                ++Changes[base + std::max(s.First, start) - start];
                --Changes[base + std::min(s.Last, stop) - start];
            }
            TOrderCounts counts{};
            for (std::size_t j = start; j < stop; ++j) {
                // Running sums: after this loop counts[order] is the number of stretches of that
                // order covering IF2s[j].
                for (std::size_t order = 1; order < counts.size(); ++order)
                    counts[order] += Changes[order * (tile + 1) + (j - start)];
                terms[j] = ChainTerm(counts, Plan.Settings.WeightByOrder);
            }
        }
        return terms;
    }

    const TBands& Bands;
    const TPairPlan& Plan;
    TPairs& Pairs;
    TSecondStage Stage; // with the IF2 of the pair being scored
    std::optional<TRequirementRule> Rule;
    std::vector<TIndexStretch> Stretches;
    std::vector<std::int64_t> Changes;
};

// IF1s per hand-out to a thread: about this many pairs, so that progress moves and a cancel
// lands soon whatever the shape of the grid.
constexpr std::int64_t PairsPerHandOut = 16384;

} // namespace

void CheckPairGrid(const TPairGrid& grid) {
    TScanSettings range;
    range.StartIF = grid.FirstIF1;
    range.StopIF = grid.LastIF1;
    CheckIFRange(range);
    if (grid.IF2s.empty())
        throw TError("No IF2 to pair with");
    for (const std::int32_t if2 : grid.IF2s)
        if (if2 < 1)
            throw TError("IF2 " + QuotedText(std::to_string(if2)) + " is not in 1.." +
                         std::to_string(MaxIF2));
    // Repeated IF2s count here, as they are dropped only later: 1001 IF1s with 10000 entries make
    // 10010000 pairs and are refused.
    const std::int64_t pairs = grid.IF1Count() * static_cast<std::int64_t>(grid.IF2s.size());
    if (pairs > MaxPairs)
        throw TError("The IF ranges hold " + std::to_string(pairs) + " pairs; at most " +
                     std::to_string(MaxPairs) + " can be computed");
}

void CheckPairWeighting(TWeighting weighting) {
    if (weighting == TWeighting::wtLevel || weighting == TWeighting::wtShortfall)
        throw TError("Pairs are weighted by order, count or poles");
}

TPairScore ScorePair(const TBands& bands, const TScanSettings& settings, const TSecondStage& stage,
                     std::int32_t if1KHz, std::int32_t if2KHz) {
    CheckPairWeighting(settings.Weighting());
    TSecondStage atPair = stage;
    atPair.IF2 = if2KHz;
    TBands limited = bands;
    LimitAtIF(limited, if1KHz);
    const double first = ScoreIF(limited, settings, if1KHz / 1000.0);
    // Without a positive LO2 the second term stays 0 and the pair is not feasible, so Quality must
    // be read together with Feasible.
    const bool hasLO2 = SecondLO(atPair, if1KHz) > 0;
    double second = 0;
    if (settings.CheckRX && hasLO2) {
        const TChainSettings chain{if1KHz, settings.MaxOrderRX,
                                   settings.Mixer ? &*settings.Mixer : nullptr, settings.Targets};
        second = settings.WeightByPoles
                     ? RoofingPolesTerm(atPair, chain)
                     : ChainTerm(ChainOrderCounts(limited, atPair, chain), settings.WeightByOrder);
    }
    return {first + second, PlanWorksAt(bands, if1KHz) && hasLO2};
}

std::vector<std::int32_t> DistinctIF2s(std::vector<std::int32_t> if2s) {
    // unique drops only adjacent repeats, so the sort comes first: 5000, 3000, 5000 becomes 3000,
    // 5000.
    std::sort(if2s.begin(), if2s.end());
    if2s.erase(std::unique(if2s.begin(), if2s.end()), if2s.end());
    return if2s;
}

std::optional<TPairs> ComputePairs(const TBands& bands, const TScanSettings& settings,
                                   const TSecondStage& stage, const TPairGrid& grid,
                                   const TLandscapeRun& run) {
    // The checks come first because the code below relies on them: at least one IF2, so the
    // division by n is valid, and a bounded size for the arrays.
    CheckPairGrid(grid);
    CheckPairWeighting(settings.Weighting());
    std::vector<std::int32_t> if2s = DistinctIF2s(grid.IF2s);
    const TPairPlan plan(bands, settings, stage, if2s);
    TPairs pairs;
    pairs.FirstIF1 = grid.FirstIF1;
    pairs.IF2s = std::move(if2s);
    const std::size_t n = pairs.IF2s.size();
    const std::int64_t if1Count = grid.IF1Count();
    const std::int64_t total = if1Count * static_cast<std::int64_t>(n);
    pairs.Quality.assign(static_cast<std::size_t>(total), 0.0);
    // Both arrays have their full size before the threads start, so rows are written without a
    // lock. Bytes are used because neighbouring vector<bool> elements cannot be written from two
    // threads at once.
    pairs.Feasible.assign(static_cast<std::size_t>(total), 0);

    // 100 IF2s give runs of 163 IF1s, 10 are held to 256, and 20000 would give 0, raised to 1 so
    // that the counter advances.
    const std::int64_t handOut =
        std::clamp<std::int64_t>(PairsPerHandOut / static_cast<std::int64_t>(n), 1, 256);
    const std::int64_t handOuts = (if1Count + handOut - 1) / handOut;
    std::atomic<std::int64_t> next{0};
    std::atomic<std::int64_t> done{0};
    std::atomic<bool> failed{false};
    const auto stopped = [&] {
        return failed.load() || (run.Cancel != nullptr && run.Cancel->load());
    };
    RunOnThreads(
        std::min<std::int64_t>(std::max(run.Jobs, 1), handOuts), failed, [&](bool reports) {
            TPairScorer scorer(bands, plan, pairs);
            // fetch_add hands each start out once, so no IF1 is scored twice. Stopping is tested
            // between runs only; a run already begun is finished.
            for (std::int64_t begin = next.fetch_add(handOut); begin < if1Count && !stopped();
                 begin = next.fetch_add(handOut)) {
                const std::int64_t end = std::min(if1Count, begin + handOut);
                scorer.Score(begin, end);
                // The sum covers all threads. Reaching total is not reported here but after the
                // threads have ended, so it is reported once, and not after a cancel.
                const std::int64_t now = done += (end - begin) * static_cast<std::int64_t>(n);
                if (reports && run.Progress && now < total)
                    run.Progress(now, total);
            }
        });
    if (run.Cancel != nullptr && run.Cancel->load())
        return std::nullopt;
    if (run.Progress)
        run.Progress(total, total);
    return pairs;
}

std::vector<std::size_t> BestPairs(const TPairs& pairs, std::size_t count) {
    std::vector<std::size_t> order(pairs.Quality.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Element order is IF1 then IF2 ascending, so the index breaks ties as asked.
    const auto better = [&pairs](std::size_t a, std::size_t b) {
        // A pair that works with Quality 9 ranks ahead of one that does not with Quality 2.
        if (pairs.Feasible[a] != pairs.Feasible[b])
            return pairs.Feasible[a] > pairs.Feasible[b];
        if (pairs.Quality[a] != pairs.Quality[b])
            return pairs.Quality[a] < pairs.Quality[b];
        return a < b;
    };
    const std::size_t kept = std::min(count, order.size());
    // Only the first kept places are put in order; the rest are left unordered and cut off by the
    // resize.
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(kept), order.end(),
                      better);
    order.resize(kept);
    return order;
}

} // namespace tarnwick
