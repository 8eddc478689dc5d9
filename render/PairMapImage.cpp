/*
 * Rendering and saving a pair map share one frame and one layout function, which the templates of
 * PlotImage run on a new plot.
 */
#include "render/PairMapImage.h"

#include "render/TPairMapPlot.h"

#include <QImage>

namespace tarnwick {

namespace {

TPlotFrame FrameOf(const TPairMapImage& image) {
    // A null pointer and an empty grid both count as no values, so CheckPlotFrame throws before a
    // plot is made.
    return {image.Size, image.Title, "pair map", QStringLiteral("IF1, IF2 map"),
            image.Values && !image.Values->Empty()};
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
    return RenderNewPlot(FrameOf(image), image, ShowPairMap);
}

void SavePairMapImage(const QString& fileName, const TPairMapImage& image) {
    SaveNewPlot(fileName, FrameOf(image), image, ShowPairMap);
}

} // namespace tarnwick
