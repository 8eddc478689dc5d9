/*
 * Draws a landscape plot into an image or a file. RenderLandscape and SaveLandscapeImage pass the
 * same frame and the same ShowLandscape step to the shared plot image functions, so both outputs
 * are set up alike. LandscapeTitle prepares the optional line above the plot.
 */
#include "render/LandscapeImage.h"

#include "render/TLandscapePlot.h"

#include <QFileInfo>
#include <QImage>

namespace tarnwick {

namespace {

TPlotFrame FrameOf(const TLandscapeImage& image) {
    return {image.Size, image.Title, "landscape", QStringLiteral("IF Landscape"),
            image.Values && !image.Values->Quality.empty()};
}

} // namespace

TLandscapeTitle LandscapeTitle(const QString& mapFile, const TScanSettings& scored,
                               std::int32_t ifKHz, std::int32_t gap, std::int32_t gapMode) {
    TLandscapeTitle title;
    title.Header = {QFileInfo(mapFile).fileName(),
                    QString::number(ifKHz),
                    scored.MaxOrderRX,
                    scored.MaxOrderTX,
                    QString::number(gap),
                    gapMode};
    title.Header.IFRange = std::pair{scored.StartIF, scored.StopIF};
    title.Header.Weighting = scored.Weighting();
    // With both sides checked the view keeps its default; with neither checked the first test wins
    // and the view is receive.
    if (!scored.CheckTX)
        title.View = TSpurView::svRX;
    else if (!scored.CheckRX)
        title.View = TSpurView::svTX;
    return title;
}

void ShowLandscape(TLandscapePlot& plot, const TLandscapeImage& image) {
    plot.resize(PlotSizeIn(image.Size, image.Title));
    plot.SetValues(image.Values);
    plot.SetMarks(image.Marks);
    // Without a title that names a weighting, the plot keeps the one it already has.
    if (image.Title && image.Title->Header.Weighting)
        plot.SetWeighting(*image.Title->Header.Weighting);
    plot.ShowRange(image.FirstIF, image.LastIF);
}

QImage RenderLandscape(const TLandscapeImage& image) {
    return RenderNewPlot(FrameOf(image), image, ShowLandscape);
}

void SaveLandscapeImage(const QString& fileName, const TLandscapeImage& image) {
    SaveNewPlot(fileName, FrameOf(image), image, ShowLandscape);
}

} // namespace tarnwick
