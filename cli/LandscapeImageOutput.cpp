#include "LandscapeImageOutput.h"

#include "LandscapeImage.h"
#include "OffscreenGui.h"

#include <cmath>
#include <memory>

namespace tarnwick {

void SaveLandscapeImageFile(const std::string& fileName, const TLandscape& landscape,
                            const TCalculation& calculation, const TScanSettings& settings) {
    TLandscapeImage image;
    image.Values = std::make_shared<const TLandscape>(landscape);
    // The IF was checked to be whole kHz, so this gives it back exactly.
    image.Marks.CurrentIF = static_cast<std::int32_t>(std::llround(calculation.IFMHz * 1000));
    // Joined as the sweep joins for these settings, so the marks are scan's ranking.
    image.Marks.BestRanges = RangesOf(RankLandscape(landscape, SameQualityFor(settings)).Entries());
    image.FirstIF = landscape.FirstIF;
    image.LastIF = landscape.LastIF();
    const TOffscreenGui gui;
    SaveLandscapeImage(QString::fromStdString(fileName), image);
}

} // namespace tarnwick
