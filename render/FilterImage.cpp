#include "render/FilterImage.h"

#include "render/TFilterPlot.h"

#include <QImage>

namespace tarnwick {

namespace {

TPlotFrame FrameOf(const TFilterImage& image) {
    return {image.Size, image.Title, "filter", image.SvgTitle};
}

// An unshown plot at its size in the image; the header names all the window's title does.
void ShowPicture(TFilterPlot& plot, const TFilterImage& image) {
    plot.resize(PlotSizeIn(image.Size, image.Title));
    plot.SetWords(image.Words);
    plot.SetLinearAxis(image.LinearAxis);
    plot.SetPicture(image.Picture);
}

} // namespace

QImage RenderFilterImage(const TFilterImage& image) {
    return RenderNewPlot(FrameOf(image), image, ShowPicture);
}

void SaveFilterImage(const QString& fileName, const TFilterImage& image) {
    SaveNewPlot(fileName, FrameOf(image), image, ShowPicture);
}

} // namespace tarnwick
