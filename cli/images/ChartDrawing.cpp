/*
 * Draws a chart request to an image file: the bands and view give the picture, the mixer and an
 * optional header are added, and the renderer saves it with the spurs at the requested width.
 */
#include "ImageDrawing.h"
#include "render/ChartImage.h"

#include <QFile>
#include <QFileInfo>

namespace tarnwick {

namespace {

// The map's file name without its folder ("" for the built-in plan) and the settings used.
TChartHeader HeaderOf(const TImageSource& source) {
    const TWorkSettings& settings = source.Settings;
    // The map's name is in the file system's encoding, hence decodeName and not
    // QString::fromStdString, which expects UTF-8.
    return {QFileInfo(QFile::decodeName(QByteArray::fromStdString(source.MapFile))).fileName(),
            QString::number(settings.IFKHz),
            settings.MaxOrderRX,
            settings.MaxOrderTX,
            QString::number(settings.Gap),
            settings.GapMode};
}

} // namespace

void DrawImage(const std::string& fileName, const TChartImageRequest& request) {
    TChartPicture picture = ChartPictureOf(request.Bands, request.View);
    picture.Mixer = request.Mixer;
    if (request.Header)
        picture.Header = HeaderOf(*request.Header);
    SaveChartImage(QString::fromStdString(fileName), picture, request.Bands, request.Spurs,
                   request.Width);
}

} // namespace tarnwick
