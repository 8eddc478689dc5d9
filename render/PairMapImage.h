#pragma once

#include "engine/Error.h"
#include "render/PairMapPicture.h"
#include "render/PlotImage.h"

#include <QSize>
#include <QString>

#include <memory>
#include <optional>

class QImage;

namespace tarnwick {

class TPairMapPlot;

// A picture of the (IF1, IF2) map: the values, the pair marked and the pairs shown (kHz).
struct TPairMapImage {
    std::shared_ptr<const TPairMapValues> Values;
    TPairMark Mark;
    std::int32_t FirstIF1 = 0;
    std::int32_t LastIF1 = 0;
    std::int32_t FirstIF2 = 0;
    std::int32_t LastIF2 = 0;
    QString ScoreLabel = QStringLiteral("Score (sum of 1/order)"); // the colour scale's
    QSize Size{1000, 500};                                         // of the whole image
    // When set, a line above the plot, which takes the height below it.
    std::optional<TPlotTitle> Title;
};

// Lays an unshown plot out at its size in the image and shows the image's values, mark and pairs.
void ShowPairMap(TPairMapPlot& plot, const TPairMapImage& image);

// The map drawn as the window's page draws it, numbers with a point. Fails with TError as
// SavePairMapImage does. Needs a QApplication.
QImage RenderPairMap(const TPairMapImage& image);

// Writes the map as PNG or SVG, chosen by the file name's ending (either case); the file is
// replaced in one step, and a failed save leaves any previous file whole. Fails with TError on a
// side outside 1..MaxPlotImageSide (or no room for the plot below the header), no values, another
// ending, or "Unable to write to <name>. <reason>" (SavePlotImage). Needs a QApplication.
void SavePairMapImage(const QString& fileName, const TPairMapImage& image);

} // namespace tarnwick
