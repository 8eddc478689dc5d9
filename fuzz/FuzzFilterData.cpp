// Reads arbitrary bytes as filter data every way a user gives it: as a file named to --filter or
// to a script's set_filter (SetDescribedFilter, the one path both take) and as a band map's
// FilterCurve. Whatever loads holds points within the read bounds, gives finite figures wherever
// a filter shows, and survives a map unchanged; whatever is refused leaves the band's filter.
#include "FuzzFolder.h"
#include "engine/Error.h"
#include "engine/FilterBounds.h"
#include "storage/BandFilterKeys.h"
#include "storage/BandMapFile.h"
#include "workset/FilterDescription.h"
#include "workset/TWorkingSet.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using namespace tarnwick;

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// The built-in plan with a small table, so that every band's entries need rejection.
TWorkingSet WorkWithTable() {
    TWorkingSet work;
    work.UseBuiltInPlan();
    TMixerTable table(3, 3);
    for (std::int32_t m = 0; m < 3; ++m)
        for (std::int32_t n = 0; n < 3; ++n)
            table.SetRejection(m, n, 10.0 * (m + n));
    TMixer mixer;
    mixer.Table = table;
    work.SetMixer(mixer);
    return work;
}

constexpr std::size_t Band = 1;

void CheckFilter(const TWorkingSet& work) {
    const TBandFilter& filter = *work.Bands()[Band].Filter;
    if (const TFilterCurve* curve = filter.Curve())
        for (std::size_t i = 0; i < curve->KHz().size(); ++i)
            Check(CurvePointProblem(curve->KHz()[i], curve->LossDB()[i]).empty());
    const auto requirements = work.Requirements(TSpurView::svBoth);
    for (const TResponse& r : requirements->Entries)
        for (const std::optional<double>& value : {r.Rejection, r.Margin})
            Check(!value || std::isfinite(*value));
    for (const TBandFilterNeeds& b : requirements->Bands) {
        if (b.PassbandLoss)
            Check(std::isfinite(b.PassbandLoss->Least) && std::isfinite(b.PassbandLoss->Greatest));
        if (b.Verdict && b.Verdict->WorstMargin)
            Check(std::isfinite(*b.Verdict->WorstMargin));
    }
    const TBand& band = work.Bands()[Band];
    const TFilterRejection rejection(filter, band.FMin, band.FMax);
    for (const double kHz : {1e-3, 1.0, 3600.0, 1e9})
        Check(std::isfinite(rejection.RejectionAt(kHz)));
    // A map keeps the filter as it is.
    TIniFile ini("fuzz.ifm", "");
    WriteBandsMap(ini, work.Map());
    Check(ReadBandsMap(TIniFile("fuzz.ifm", ini.Text())).Bands[Band].Filter == band.Filter);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TWorkingSet base = WorkWithTable();
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const std::string path = (FuzzFolder() / "filter.s2p").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    TWorkingSet work = base;
    try {
        SetDescribedFilter(work, Band, path);
    } catch (const TError&) {
        Check(work.Bands()[Band].Filter == base.Bands()[Band].Filter);
    }
    if (work.Bands()[Band].Filter)
        CheckFilter(work);

    // The same bytes as a map's curve, on one line as the map holds it.
    std::string curve = bytes;
    for (char& c : curve)
        if (c == '\r' || c == '\n')
            c = ' ';
    try {
        const std::optional<TBandFilter> filter =
            ReadBandFilter(TIniFile("fuzz.ifm", "[Band_2]\nFilterCurve=" + curve + "\n"), "Band_2");
        TWorkingSet mapped = base;
        mapped.SetFilter(Band, filter);
        if (filter)
            CheckFilter(mapped);
    } catch (const TError&) {
    }
    return 0;
}
