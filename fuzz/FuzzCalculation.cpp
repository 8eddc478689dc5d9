// Loads arbitrary bytes as a band map into a working set and, when it loads, runs its calculation
// (bands limited for the IF and gap, spur search, the mixer table's limit) into every writer: the
// spur list with its levels, the report and its export, the landscape's CSV text around the IF in
// every weighting, the filter requirements with their masks, and the second stage's entries,
// birdies and a few pairs, each pair as scored on its own. No output may hold a number that is not
// finite.
#include "engine/Error.h"
#include "engine/NumberFormat.h"
#include "engine/SpurLevel.h"
#include "engine/SpurReport.h"
#include "scan/Landscape.h"
#include "storage/BandMapFile.h"
#include "storage/LandscapeDataFile.h"
#include "storage/SpurListFile.h"
#include "workset/TWorkingSet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace {

using namespace tarnwick;

void CheckFinite(double value) {
    if (!std::isfinite(value))
        std::abort();
}

// "nan" and "inf" are what the number formats write for a number that is not finite.
void CheckText(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos)
        std::abort();
}

// The band names are the map's own text, which may hold anything; only numbers are checked.
std::string WithoutNames(std::vector<TSpurListRow> rows) {
    for (TSpurListRow& row : rows)
        row.front().clear();
    return SpurListText(rows);
}

void WriteSpurs(const TSpurs& spurs, const std::optional<TMixer>& mixer) {
    for (const TSpur& s : spurs) {
        CheckFinite(s.FreqLo);
        CheckFinite(s.FreqHi);
        CheckText(RoundTrip(s.FreqLo) + RoundTrip(s.FreqHi));
        if (mixer)
            CheckText(RoundTrip(SpurLevel(*mixer, s)));
    }
}

void WriteReports(const TWorkingSet& work) {
    for (const TReportSort sort :
         {TReportSort::rsFrequency, TReportSort::rsOrder, TReportSort::rsLevel}) {
        if (sort == TReportSort::rsLevel && !work.Mixer())
            continue;
        // The list as shown, and as the export writes it with a decimal comma.
        for (const auto& [showAll, separator] : {std::pair{false, '.'}, std::pair{true, ','}}) {
            std::vector<TSpurListRow> rows;
            for (const TBadFreqInfo& row :
                 work.Report(TSpurView::svBoth, {sort, showAll, separator}))
                rows.push_back(ReportCells(row, separator));
            CheckText(WithoutNames(rows));
        }
    }
}

void WriteLandscapes(const TWorkingSet& work) {
    for (const TWeighting weighting :
         {TWeighting::wtOrder, TWeighting::wtCount, TWeighting::wtLevel, TWeighting::wtPoles,
          TWeighting::wtShortfall}) {
        if (weighting != TWeighting::wtOrder && weighting != TWeighting::wtCount && !work.Mixer())
            continue;
        TScanSettings settings = work.ScoreSettings(weighting, work.Scope(TSpurView::svBoth));
        const std::int64_t ifKHz = work.Settings().IFKHz;
        settings.StartIF = static_cast<std::int32_t>(std::max<std::int64_t>(1, ifKHz - 2));
        settings.StopIF = static_cast<std::int32_t>(std::max<std::int64_t>(1, ifKHz + 2));
        const TLandscape landscape = *ComputeLandscape(work.Bands(), settings);
        for (const double quality : landscape.Quality)
            CheckFinite(quality);
        CheckText(LandscapeDataText(landscape.FirstIF, landscape.Quality, landscape.Feasible));
    }
}

void WriteRequirements(const TWorkingSet& work) {
    const auto requirements = work.Requirements(TSpurView::svBoth);
    for (const TResponse& r : requirements->Entries) {
        CheckFinite(r.FreqLo);
        CheckFinite(r.FreqHi);
        for (const std::optional<double>& value : {r.Level, r.Required, r.Rejection, r.Margin})
            if (value)
                CheckFinite(*value);
        if (r.Poles && *r.Poles < 0)
            std::abort();
    }
    for (const TBandFilterNeeds& band : requirements->Bands) {
        for (const bool rx : {true, false}) {
            for (const TMaskInterval& m : work.Mask(band.Band, rx, TSpurView::svBoth)) {
                CheckFinite(m.Lo);
                CheckFinite(m.Hi);
                CheckFinite(m.Required);
                if (m.Lo > m.Hi || !(m.Required > 0))
                    std::abort();
            }
        }
    }
}

// Where LO2 <= 0 or the roofing filter does not fit, the chain refuses with a message.
template <typename Query> void Refusing(Query query) {
    try {
        query();
    } catch (const TError&) {
    }
}

void WriteSecondStage(const TWorkingSet& work) {
    Refusing([&] {
        for (const TBirdie& b : work.Birdies())
            CheckFinite(b.Tuned);
    });
    if (!work.SecondStage())
        return;
    Refusing([&] {
        for (const TRoofingEntry& r : work.Roofing()) {
            CheckFinite(r.AtIF1);
            for (const std::optional<double>& value : {r.Level, r.Required})
                if (value)
                    CheckFinite(*value);
        }
    });
    Refusing([&] {
        for (const TChainEntry& c : work.Chain())
            if (!std::isfinite(c.FreqLo) || !std::isfinite(c.FreqHi) || c.FreqLo > c.FreqHi)
                std::abort();
    });
    const std::int32_t ifKHz = work.Settings().IFKHz;
    const std::int32_t if2 = work.SecondStage()->IF2;
    const TPairsJob job =
        work.Pairs({std::max(1, ifKHz - 1), ifKHz + 1, {if2, if2 == MaxIF2 ? 1 : if2 + 1}},
                   TWeighting::wtOrder, TSpurView::svBoth);
    const TPairs pairs = *job.Run();
    for (std::size_t i = 0; i < pairs.Quality.size(); ++i) {
        const TPairScore one = job.Score(pairs.IF1At(i), pairs.IF2At(i));
        if (one.Quality != pairs.Quality[i] || one.Feasible != (pairs.Feasible[i] == 1))
            std::abort();
        CheckFinite(one.Quality);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TWorkingSet work;
    try {
        work.Load(ReadBandsMap(TIniFile(
                      "fuzz.ifm", std::string_view(reinterpret_cast<const char*>(data), size))),
                  "fuzz.ifm");
    } catch (const TError&) {
        return 0;
    }
    // A few bands and moderate orders search the same arithmetic as a large plan, hundreds of
    // times faster; the IF stays where the landscape's range can lie on both sides of it.
    const std::int32_t ifKHz = work.Settings().IFKHz;
    if (work.Bands().size() > 16 || ifKHz < 1 || ifKHz > 100'000'000)
        return 0;
    work.SetMaxOrderRX(std::min(work.Settings().MaxOrderRX, 15));
    work.SetMaxOrderTX(std::min(work.Settings().MaxOrderTX, 15));
    if (work.SecondStage() && work.SecondStage()->MaxOrderRX.value_or(0) > 15) {
        TSecondStage stage = *work.SecondStage();
        stage.MaxOrderRX = 15;
        work.SetSecondStage(stage);
    }
    WriteSpurs(work.Calculation(TSpurView::svBoth)->Spurs, work.Mixer());
    WriteReports(work);
    WriteLandscapes(work);
    WriteRequirements(work);
    WriteSecondStage(work);
    return 0;
}
