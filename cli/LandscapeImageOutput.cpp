#include "LandscapeImageOutput.h"

#include "LandscapeImage.h"
#include "OffscreenGui.h"

#include <cmath>
#include <memory>

namespace tarnwick {

void SaveLandscapeImageFile(const std::string& fileName, const TLandscape& landscape,
                            const TCalculation& calculation, const TScanSettings&) {
    auto values = std::make_shared<TLandscapeValues>();
    values->FromIF = landscape.FirstIF;
    values->Quality = landscape.Quality;
    values->Feasible = landscape.Feasible;
    for (const TZone& zone : LandscapeZones(landscape))
        values->Zones.push_back({zone.FirstIF, zone.LastIF});
    TLandscapeImage image;
    image.Values = values;
    // The IF was checked to be whole kHz, so this gives it back exactly.
    image.Marks.CurrentIF = static_cast<std::int32_t>(std::llround(calculation.IFMHz * 1000));
    for (const TRankEntry& entry : RankLandscape(landscape).Entries())
        image.Marks.BestRanges.push_back({entry.FirstIF, entry.LastIF});
    image.FirstIF = landscape.FirstIF;
    image.LastIF = landscape.LastIF();
    const TOffscreenGui gui;
    SaveLandscapeImage(QString::fromStdString(fileName), image);
}

} // namespace tarnwick
