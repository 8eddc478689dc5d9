#include "scan/LandscapeBlock.h"

#include "engine/Extended.h"
#include "engine/PositiveLO.h"
#include "engine/ScoreTally.h"
#include "engine/SpurSearch.h"
#include "scan/IFScorer.h"
#include "scan/IntegerDivision.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

// Neighbouring IFs share almost all of their work: a receive candidate is a fixed fraction of the
// IF and a transmit product's ends move by a fixed number of kHz per kHz of IF. So the pairs that
// can land in a band are found once per block of IFs, each with the stretch of IFs at which it
// does, and every IF of the block only visits the pairs active there.
//
// In kHz every candidate and product end is an exact rational (receive) or integer (transmit), and
// the score's double arithmetic stays far closer to it than any rounding or comparison step cares
// about, except where the exact value sits on a tie: a candidate on a band edge or halfway
// between two kHz, a product end on a guard limit or on 0. Those IFs are scored with the very
// double arithmetic of EvaluateIF; all others by integers, which give the same cells.

namespace tarnwick {

namespace {

// One harmonic pair of a scheme: its receive candidate is Num * IF / Div (Div > 0).
struct TReceivePair {
    double Ratio;
    std::int32_t Num;
    std::int32_t Div;
    std::int32_t HarmSig;
    std::int32_t HarmLO;
    std::int32_t Order;
};

using TPairTable = std::vector<TReceivePair>;

TPairTable BuildPairTable(std::int32_t scheme) {
    TPairTable table;
    for (std::int32_t m = -MaxHarmonic; m <= MaxHarmonic; ++m) {
        for (std::int32_t n = -MaxHarmonic; n <= MaxHarmonic; ++n) {
            if (m == 0 && n == 0)
                continue;
            double ratio = 0;
            if (!ReceiveCandidate(scheme, m, n, 1.0, ratio))
                continue;
            const TReceiveFraction fraction = ReceiveFraction(scheme, m, n);
            std::int32_t num = fraction.Numerator;
            std::int32_t div = fraction.Divisor;
            if (div < 0) {
                num = -num;
                div = -div;
            }
            table.push_back(
                {static_cast<double>(num) / div, num, div, m, n, std::abs(m) + std::abs(n)});
        }
    }
    std::ranges::sort(table, {}, &TReceivePair::Ratio);
    return table;
}

// Pairs sorted by ratio, so that those that can reach a band are found by a binary search.
const TPairTable& PairTable(std::int32_t scheme) {
    static const std::array<TPairTable, 3> tables = {
        BuildPairTable(trLOminusRF), BuildPairTable(trRFminusLO), BuildPairTable(trRFplusLO)};
    return tables[static_cast<std::size_t>(scheme - trLOminusRF)];
}

// A receive pair and a band it can land in, during the IFs First..Last.
struct TReceiveItem {
    std::int64_t First;
    std::int64_t Last;
    const TReceivePair* Pair;
    const TBand* Band;
    std::int64_t LowEdge;  // FMin * Div
    std::int64_t HighEdge; // FMax * Div
};

// A transmit pair and a band, during the IFs First..Last: the product's ends in kHz are
// Slope * IF + Low and Slope * IF + High.
struct TTransmitItem {
    std::int64_t First;
    std::int64_t Last;
    const TBand* Band;
    std::int64_t Slope;
    std::int64_t Low;
    std::int64_t High;
    std::int32_t HarmSig;
    std::int32_t HarmLO;
    std::int32_t Order;
};

class TBlockScorer {
  public:
    TBlockScorer(const TBands& bands, const TScanSettings& settings, std::int64_t firstIF,
                 std::int64_t lastIF)
        : Bands(bands), Settings(settings), First(firstIF), Last(lastIF) {}

    void Score(std::span<double> quality);

  private:
    struct TIFSpan {
        std::int64_t First;
        std::int64_t Last; // below First when empty
    };
    TIFSpan TakingPart(const TBand& band) const;
    void FindReceiveItems();
    void AddReceiveItem(const TReceivePair& pair, const TBand& band, TIFSpan ifs);
    void FindTransmitItems();
    void AddTransmitItem(const TBand& band, std::int32_t m, std::int32_t n, TIFSpan ifs);
    void MarkReceive(const TReceiveItem& item, std::int64_t ifKHz);
    void MarkTransmit(const TTransmitItem& item, std::int64_t ifKHz);

    const TBands& Bands;
    const TScanSettings& Settings;
    std::int64_t First;
    std::int64_t Last;
    std::vector<TReceiveItem> ReceiveItems;
    std::vector<TTransmitItem> TransmitItems;
    std::vector<TReceiveMark> Marks;
    std::vector<TRangeEdge> Edges;
};

// The IFs of the block at which the band takes part (TakingPartIFs): each IF is scored with the
// bands as UpdateBandLimits leaves them for that IF.
TBlockScorer::TIFSpan TBlockScorer::TakingPart(const TBand& band) const {
    const TIFStretch ifs = TakingPartIFs(band);
    return {std::max(First, ifs.Above + 1), std::min(Last, ifs.Below - 1)};
}

void TBlockScorer::FindReceiveItems() {
    constexpr double margin = 1e-9;
    for (std::int32_t scheme : {trLOminusRF, trRFminusLO, trRFplusLO}) {
        const TPairTable& table = PairTable(scheme);
        for (const TBand& band : Bands) {
            const TIFSpan ifs = TakingPart(band);
            if (band.Transform != scheme || ifs.First > ifs.Last || band.FMin > band.FMax)
                continue;
            auto first = table.begin();
            auto last = table.end();
            if (ifs.First > 0 || ifs.Last < 0) {
                // Ratios that put the candidate into the band somewhere in those IFs.
                const auto firstIF = static_cast<double>(ifs.First);
                const auto lastIF = static_cast<double>(ifs.Last);
                const std::array<double, 4> bounds = {band.FMin / firstIF, band.FMin / lastIF,
                                                      band.FMax / firstIF, band.FMax / lastIF};
                const auto [low, high] = std::ranges::minmax(bounds);
                const double slack = margin * (std::fabs(low) + std::fabs(high)) + 1e-300;
                first = std::ranges::lower_bound(table, low - slack, {}, &TReceivePair::Ratio);
                last = std::ranges::upper_bound(table, high + slack, {}, &TReceivePair::Ratio);
            }
            for (auto pair = first; pair < last; ++pair) {
                if (pair->Order <= Settings.MaxOrderRX)
                    AddReceiveItem(*pair, band, ifs);
            }
        }
    }
}

void TBlockScorer::AddReceiveItem(const TReceivePair& pair, const TBand& band, TIFSpan ifs) {
    const std::int64_t lowEdge = std::int64_t{band.FMin} * pair.Div;
    const std::int64_t highEdge = std::int64_t{band.FMax} * pair.Div;
    std::int64_t first = ifs.First;
    std::int64_t last = ifs.Last;
    // lowEdge <= Num * IF <= highEdge
    if (pair.Num > 0) {
        first = std::max(first, CeilDiv(lowEdge, pair.Num));
        last = std::min(last, FloorDiv(highEdge, pair.Num));
    } else if (pair.Num < 0) {
        first = std::max(first, CeilDiv(-highEdge, -pair.Num));
        last = std::min(last, FloorDiv(-lowEdge, -pair.Num));
    } else if (lowEdge > 0 || highEdge < 0) {
        return;
    }
    if (first <= last)
        ReceiveItems.push_back({first, last, &pair, &band, lowEdge, highEdge});
}

// IFs at which slope * IF + constant lies at or above (sign > 0) or at or below (sign < 0) the
// bound narrow first..last.
void Restrict(std::int64_t slope, std::int64_t constant, std::int64_t bound, int sign,
              std::int64_t& first, std::int64_t& last) {
    // sign * (slope * IF + constant - bound) >= 0
    const std::int64_t a = sign * slope;
    const std::int64_t b = sign * (constant - bound);
    if (a > 0)
        first = std::max(first, CeilDiv(-b, a));
    else if (a < 0)
        last = std::min(last, FloorDiv(b, -a));
    else if (b < 0)
        last = first - 1;
}

void TBlockScorer::FindTransmitItems() {
    const std::int32_t maxOrder = Settings.MaxOrderTX;
    const bool fundamentalOnly = !Settings.CheckTX;
    for (const TBand& band : Bands) {
        const TIFSpan ifs = TakingPart(band);
        if (ifs.First > ifs.Last || band.GuardMax < 0)
            continue;
        for (std::int32_t m = -MaxHarmonic; m <= MaxHarmonic; ++m) {
            if (fundamentalOnly && std::abs(m) != 1)
                continue;
            const std::int32_t reach = std::min(maxOrder - std::abs(m), MaxHarmonic);
            for (std::int32_t n = -reach; n <= reach; ++n) {
                if (m != 0 || n != 0)
                    AddTransmitItem(band, m, n, ifs);
            }
        }
    }
}

void TBlockScorer::AddTransmitItem(const TBand& band, std::int32_t m, std::int32_t n, TIFSpan ifs) {
    if (IsWantedEmission(band.Transform, m, n))
        return;
    // m*IF + n*LO at the band edge E, the LO folded in as E * lo.RF + IF * lo.IF (SchemeLO).
    const TLOForm lo = LOForm(band.Transform);
    const std::int64_t slope = m + n * lo.IF;
    const std::int64_t edgeFactor = n * lo.RF;
    const std::int64_t atMin = edgeFactor * band.FMin;
    const std::int64_t atMax = edgeFactor * band.FMax;
    const std::int64_t low = std::min(atMin, atMax);
    const std::int64_t high = std::max(atMin, atMax);
    std::int64_t first = ifs.First;
    std::int64_t last = ifs.Last;
    // The product reaches above 0 and the guard range, ties included.
    Restrict(slope, high, 0, +1, first, last);
    Restrict(slope, high, band.GuardMin, +1, first, last);
    Restrict(slope, low, band.GuardMax, -1, first, last);
    if (first <= last)
        TransmitItems.push_back(
            {first, last, &band, slope, low, high, m, n, std::abs(m) + std::abs(n)});
}

void TBlockScorer::MarkReceive(const TReceiveItem& item, std::int64_t ifKHz) {
    const TReceivePair& pair = *item.Pair;
    const std::int64_t numerator = pair.Num * ifKHz;
    if (numerator > item.LowEdge && numerator < item.HighEdge) {
        std::int64_t cell = FloorDiv(numerator, pair.Div);
        const std::int64_t twice = 2 * (numerator - cell * pair.Div);
        if (twice != pair.Div) {
            Marks.push_back({twice < pair.Div ? cell : cell + 1, pair.Order});
            return;
        }
    } else if (numerator < item.LowEdge || numerator > item.HighEdge) {
        return;
    }
    // On a band edge or halfway between two kHz: as EvaluateIF decides it.
    double rf = 0;
    ReceiveCandidate(item.Band->Transform, pair.HarmSig, pair.HarmLO,
                     static_cast<std::int32_t>(ifKHz) / 1000.0, rf);
    const double x = StoreDouble(Ext(rf) * 1000);
    if (item.Band->FMin <= x && x <= item.Band->FMax)
        Marks.push_back({RoundHalfEven(Ext(rf) * 1000), pair.Order});
}

void TBlockScorer::MarkTransmit(const TTransmitItem& item, std::int64_t ifKHz) {
    const TBand& band = *item.Band;
    const std::int64_t low = std::max<std::int64_t>(item.Slope * ifKHz + item.Low, 0);
    const std::int64_t high = item.Slope * ifKHz + item.High;
    if (high != 0 && low != band.GuardMax && high != band.GuardMin) {
        if (high < 0 || low > band.GuardMax || high < band.GuardMin)
            return;
        const std::int64_t first = std::max<std::int64_t>(low, band.GuardMin);
        const std::int64_t last = std::min<std::int64_t>(high, band.GuardMax);
        if (first <= last) {
            Edges.push_back({first, item.Order, +1});
            Edges.push_back({last + 1, item.Order, -1});
        }
        return;
    }
    // A product end on 0 or on a guard limit: as EvaluateIF decides it.
    double lo = 0;
    double hi = 0;
    if (!TransmitRange(band, item.HarmSig, item.HarmLO, static_cast<std::int32_t>(ifKHz) / 1000.0,
                       lo, hi) ||
        !std::isfinite(lo) || !std::isfinite(hi))
        return;
    const std::int64_t first = RoundHalfEven(Ext(lo) * 1000);
    const std::int64_t last = RoundHalfEven(Ext(hi) * 1000);
    if (first <= last) {
        Edges.push_back({first, item.Order, +1});
        Edges.push_back({last + 1, item.Order, -1});
    }
}

template <typename Item> void ByFirstIF(std::vector<Item>& items) {
    std::ranges::sort(items, {}, &Item::First);
}

// The items active at each IF in turn.
template <typename Item> class TActiveItems {
  public:
    explicit TActiveItems(const std::vector<Item>& items) : Items(items) {}

    // Items active at ifKHz, which must grow by one from call to call.
    const std::vector<const Item*>& At(std::int64_t ifKHz) {
        std::erase_if(Active, [ifKHz](const Item* item) { return item->Last < ifKHz; });
        for (; Next < Items.size() && Items[Next].First <= ifKHz; ++Next)
            Active.push_back(&Items[Next]);
        return Active;
    }

  private:
    const std::vector<Item>& Items;
    std::size_t Next = 0;
    std::vector<const Item*> Active;
};

void TBlockScorer::Score(std::span<double> quality) {
    const bool checkRX = Settings.CheckRX;
    const bool anyTransmit = Settings.CheckRX || Settings.CheckTX;
    if (checkRX)
        FindReceiveItems();
    if (anyTransmit)
        FindTransmitItems();
    ByFirstIF(ReceiveItems);
    ByFirstIF(TransmitItems);
    TActiveItems<TReceiveItem> receive(ReceiveItems);
    TActiveItems<TTransmitItem> transmit(TransmitItems);
    for (std::int64_t ifKHz = First; ifKHz <= Last; ++ifKHz) {
        TScoreTally tally;
        Marks.clear();
        for (const TReceiveItem* item : receive.At(ifKHz))
            MarkReceive(*item, ifKHz);
        TallyReceive(Marks, tally);
        Edges.clear();
        for (const TTransmitItem* item : transmit.At(ifKHz))
            MarkTransmit(*item, ifKHz);
        TallyRuns(Edges, tally);
        quality[static_cast<std::size_t>(ifKHz - First)] =
            Settings.WeightByOrder ? tally.Sum : static_cast<double>(tally.Count);
    }
}

} // namespace

void ScoreLandscapeBlock(const TBands& bands, const TScanSettings& settings, std::int32_t firstIF,
                         std::span<double> quality) {
    if (quality.empty())
        return;
    // Levels, poles and limits are scored IF by IF; only the plain scores take the shared pass. A
    // table without a limit leaves the order and count scores as they are.
    if (settings.WeightByLevel || settings.WeightByPoles || settings.WeightByShortfall ||
        (settings.Mixer && settings.Mixer->Limit)) {
        TIFScorer scorer(bands, settings);
        for (std::size_t i = 0; i < quality.size(); ++i)
            quality[i] =
                scorer.ScoreAt(static_cast<std::int32_t>(firstIF + static_cast<std::int64_t>(i)));
        return;
    }
    TBlockScorer scorer(bands, settings, firstIF,
                        firstIF + static_cast<std::int64_t>(quality.size()) - 1);
    scorer.Score(quality);
}

} // namespace tarnwick
