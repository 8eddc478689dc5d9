#include "LandscapeImageOutput.h"

#include "OffscreenGui.h"
#include "render/LandscapeImage.h"

#include <memory>

namespace tarnwick {

void SaveLandscapeImageFile(const std::string& fileName, const TLandscape& landscape,
                            std::int32_t ifKHz, const TSweepJob& sweep,
                            const TLandscapeTitle& title) {
    TLandscapeImage image;
    image.Values = std::make_shared<const TLandscape>(landscape);
    image.Marks.CurrentIF = ifKHz;
    // Joined as the sweep joins for these settings, so the marks are scan's ranking.
    image.Marks.BestRanges = RangesOf(sweep.Rank(landscape).Entries());
    image.FirstIF = landscape.FirstIF;
    image.LastIF = landscape.LastIF();
    image.Title = title;
    const TOffscreenGui gui;
    SaveLandscapeImage(QString::fromStdString(fileName), image);
}

} // namespace tarnwick
