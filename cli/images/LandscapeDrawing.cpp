/*
 * Fills a landscape image from a request, with the plan's IF and the ranking's ranges as marks and
 * a title from the map and settings, and saves it.
 */
#include "ImageDrawing.h"
#include "render/LandscapeImage.h"

#include <QFile>

namespace tarnwick {

void DrawImage(const std::string& fileName, const TLandscapeImageRequest& request) {
    const TWorkSettings& plan = request.Source.Settings;
    TLandscapeImage image;
    image.Values = request.Values;
    image.Marks.CurrentIF = plan.IFKHz;
    image.Marks.BestRanges = RangesOf(request.Ranking);
    // The image spans exactly the scored range; Values is dereferenced here and must not be null.
    image.FirstIF = request.Values->FirstIF;
    image.LastIF = request.Values->LastIF();
    image.Title =
        LandscapeTitle(QFile::decodeName(QByteArray::fromStdString(request.Source.MapFile)),
                       request.Scored, plan.IFKHz, plan.Gap, plan.GapMode);
    SaveLandscapeImage(QString::fromStdString(fileName), image);
}

} // namespace tarnwick
