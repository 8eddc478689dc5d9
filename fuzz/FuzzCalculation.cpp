// Loads arbitrary bytes as a band map and, when it loads, runs the calculation the command line
// runs on it (bands limited for the IF and gap, spur search, the mixer table's limit) into every
// writer: the spur list with its levels, the report and its export, the landscape's CSV text
// around the IF in every weighting. No output may hold a number that is not finite.
#include "BandMapFile.h"
#include "Landscape.h"
#include "LandscapeDataFile.h"
#include "NumberFormat.h"
#include "SpurLevel.h"
#include "SpurListFile.h"
#include "SpurReport.h"
#include "TextConvert.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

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

void WriteReports(const TSpurs& spurs, const TBands& bands, double ifMHz,
                  const std::optional<TMixer>& mixer) {
    const TMixer* table = mixer ? &*mixer : nullptr;
    for (const TReportSort sort :
         {TReportSort::rsFrequency, TReportSort::rsOrder, TReportSort::rsLevel}) {
        if (sort == TReportSort::rsLevel && !table)
            continue;
        std::vector<TSpurListRow> rows;
        for (const TBadFreqInfo& row : BuildReport(spurs, bands, ifMHz, false, sort, table))
            rows.push_back(ReportCells(row));
        CheckText(WithoutNames(rows));
        // The export writes the same rows with a decimal comma.
        rows.clear();
        for (const TBadFreqInfo& row : BuildReport(spurs, bands, ifMHz, true, sort, table, ','))
            rows.push_back(ReportCells(row));
        CheckText(WithoutNames(rows));
    }
}

void WriteLandscapes(const TBands& bands, std::int32_t ifKHz, std::int32_t maxOrderRX,
                     std::int32_t maxOrderTX, const std::optional<TMixer>& mixer) {
    for (const TWeighting weighting :
         {TWeighting::wtOrder, TWeighting::wtCount, TWeighting::wtLevel}) {
        if (weighting == TWeighting::wtLevel && !mixer)
            continue;
        TScanSettings settings;
        settings.StartIF = static_cast<std::int32_t>(std::max<std::int64_t>(1, ifKHz - 2LL));
        settings.StopIF = static_cast<std::int32_t>(std::max<std::int64_t>(1, ifKHz + 2LL));
        settings.MaxOrderRX = maxOrderRX;
        settings.MaxOrderTX = maxOrderTX;
        settings.WeightByOrder = weighting == TWeighting::wtOrder;
        settings.WeightByLevel = weighting == TWeighting::wtLevel;
        settings.Mixer = mixer;
        const TLandscape landscape = *ComputeLandscape(bands, settings);
        for (const double quality : landscape.Quality)
            CheckFinite(quality);
        CheckText(LandscapeDataText(landscape.FirstIF, landscape.Quality, landscape.Feasible));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBandMap map;
    std::int32_t ifKHz = 0;
    std::int32_t gap = 0;
    try {
        map = ReadBandsMap(
            TIniFile("fuzz.ifm", std::string_view(reinterpret_cast<const char*>(data), size)));
        ifKHz = StrToInt(map.Settings.IFFreq);
        gap = StrToInt(map.Settings.Gap);
    } catch (const TError&) {
        return 0;
    }
    // A few bands and moderate orders search the same arithmetic as a large plan, hundreds of
    // times faster; the IF stays where the landscape's range can lie on both sides of it.
    if (map.Bands.size() > 16 || ifKHz < 1 || ifKHz > 100'000'000)
        return 0;
    const std::int32_t maxOrderRX = std::clamp(map.Settings.MaxOrderRX, 2, 15);
    const std::int32_t maxOrderTX = std::clamp(map.Settings.MaxOrderTX, 2, 15);
    UpdateBandLimits(map.Bands, ifKHz, gap, map.Settings.GapMode);
    const double ifMHz = ifKHz / 1000.0;
    TSpurs spurs;
    SearchSpurs(map.Bands, spurs, ifMHz, maxOrderRX, maxOrderTX, TSpurView::svBoth);
    if (map.Mixer)
        DropBelowLimit(spurs, *map.Mixer);
    WriteSpurs(spurs, map.Mixer);
    WriteReports(spurs, map.Bands, ifMHz, map.Mixer);
    WriteLandscapes(map.Bands, ifKHz, maxOrderRX, maxOrderTX, map.Mixer);
    return 0;
}
