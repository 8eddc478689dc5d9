/*
 * Draws the scores of pairs of first and second IFs as a map. The request's pairs are copied into
 * the value object the renderer takes, which also supplies the image's range; the plan's IF pair
 * is marked and the title extended with both ranges before saving.
 */
#include "ImageDrawing.h"
#include "render/LandscapeImage.h"
#include "render/PairMapImage.h"
#include "render/TLandscapePlot.h"

#include <QFile>

namespace tarnwick {

void DrawImage(const std::string& fileName, const TPairsImageRequest& request) {
    const TPairs& pairs = *request.Values;
    const TWorkSettings& plan = request.Source.Settings;
    auto values = std::make_shared<TPairMapValues>();
    values->FirstIF1 = pairs.FirstIF1;
    // Needs at least one second IF, since front() on an empty container is undefined.
    values->FirstIF2 = pairs.IF2s.front();
    values->IF1Count = static_cast<std::int32_t>(pairs.IF1Count());
    values->IF2Count = static_cast<std::int32_t>(pairs.IF2s.size());
    values->Quality = pairs.Quality;
    values->Feasible = pairs.Feasible;

    TPairMapImage image;
    // The four limits are read before values is moved into the image below; after the move the
    // pointer is null.
    image.FirstIF1 = values->FirstIF1;
    image.LastIF1 = values->LastIF1();
    image.FirstIF2 = values->FirstIF2;
    image.LastIF2 = values->LastIF2();
    image.Values = std::move(values);
    image.Mark = std::pair{plan.IFKHz, request.IF2KHz};
    image.ScoreLabel = LandscapeValueLabel(request.Scored.Weighting());
    image.Title =
        LandscapeTitle(QFile::decodeName(QByteArray::fromStdString(request.Source.MapFile)),
                       request.Scored, plan.IFKHz, plan.Gap, plan.GapMode);
    // Title was set just above, so it can be dereferenced.
    image.Title->Header.IFRange = std::pair{image.FirstIF1, image.LastIF1};
    image.Title->Header.SecondIFs =
        TSecondIFSpan{image.FirstIF2, image.LastIF2, static_cast<std::int64_t>(pairs.IF2s.size()),
                      request.MaxOrderRX2};
    SavePairMapImage(QString::fromStdString(fileName), image);
}

} // namespace tarnwick
