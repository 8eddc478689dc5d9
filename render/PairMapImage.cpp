#include "render/PairMapImage.h"

#include "render/TPairMapPlot.h"

#include <QImage>

namespace tarnwick {

namespace {

TPlotFrame FrameOf(const TPairMapImage& image) {
    return {image.Size, image.Title, "pair map", QStringLiteral("IF1, IF2 map")};
}

void CheckImage(const TPairMapImage& image) {
    CheckPlotFrame(FrameOf(image));
    if (!image.Values || image.Values->Empty())
        throw TError("The pair map has no values to draw");
}

} // namespace

void ShowPairMap(TPairMapPlot& plot, const TPairMapImage& image) {
    plot.resize(PlotSizeIn(image.Size, image.Title));
    plot.SetValues(image.Values);
    plot.SetMark(image.Mark);
    plot.SetScoreLabel(image.ScoreLabel);
    plot.ShowRange(image.FirstIF1, image.LastIF1, image.FirstIF2, image.LastIF2);
}

QImage RenderPairMap(const TPairMapImage& image) {
    CheckImage(image);
    TPairMapPlot plot;
    ShowPairMap(plot, image);
    return RenderPlotImage(plot, FrameOf(image));
}

void SavePairMapImage(const QString& fileName, const TPairMapImage& image) {
    CheckImage(image);
    TPairMapPlot plot;
    ShowPairMap(plot, image);
    SavePlotImage(fileName, plot, FrameOf(image));
}

} // namespace tarnwick
