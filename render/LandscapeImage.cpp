#include "render/LandscapeImage.h"

#include "engine/Error.h"
#include "render/TLandscapePlot.h"

#include <QFileInfo>
#include <QImage>

namespace tarnwick {

namespace {

TPlotFrame FrameOf(const TLandscapeImage& image) {
    return {image.Size, image.Title, "landscape", QStringLiteral("IF Landscape")};
}

void CheckImage(const TLandscapeImage& image) {
    CheckPlotFrame(FrameOf(image));
    if (!image.Values || image.Values->Quality.empty())
        throw TError("The landscape has no values to draw");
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
    if (image.Title && image.Title->Header.Weighting)
        plot.SetWeighting(*image.Title->Header.Weighting);
    plot.ShowRange(image.FirstIF, image.LastIF);
}

QImage RenderLandscape(const TLandscapeImage& image) {
    CheckImage(image);
    TLandscapePlot plot;
    ShowLandscape(plot, image);
    return RenderPlotImage(plot, FrameOf(image));
}

void SaveLandscapeImage(const QString& fileName, const TLandscapeImage& image) {
    CheckImage(image);
    TLandscapePlot plot;
    ShowLandscape(plot, image);
    SavePlotImage(fileName, plot, FrameOf(image));
}

} // namespace tarnwick
