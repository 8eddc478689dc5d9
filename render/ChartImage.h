#pragma once

#include "engine/BandChart.h"
#include "engine/Error.h"
#include "engine/SecondStage.h"
#include "render/ChartHeader.h"
#include "render/ChartStyle.h"
#include "render/ChartWidths.h"

#include <QFont>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace tarnwick {

// What a chart shows: its rows top to bottom (band indices), their common scale and the view;
// with a mixer the spurs are coloured by level.
struct TChartPicture {
    std::vector<std::int32_t> Rows;
    TChartValues Values;
    TSpurView View = TSpurView::svBoth;
    std::optional<TMixer> Mixer;
    // When set, the image names the map and settings above the rows and has a kHz scale and a
    // colour legend below them; the rows themselves are the same.
    std::optional<TChartHeader> Header;
    // The second stage's birdies, marked over the spurs and named in the legend; empty without
    // a second stage.
    std::vector<TBirdie> Birdies = {};
};

// The picture a calculation on the chart page leaves: one row per selected, feasible band.
TChartPicture ChartPictureOf(const TBands& bands, TSpurView view);

// The most pixels a chart image may hold: it is drawn whole in memory, four bytes a pixel
// (256 MB), before it is written. A 100,000-band plan at the usual width is far beyond it.
inline constexpr std::int64_t MaxChartImagePixels = std::int64_t{1} << 26;

// Image size in pixels: the given width, one row height per row, and with a header the
// heights of the annotation above and below the rows.
QSize ChartImageSize(const TChartPicture& picture, int width);

// Paints the rows from y = 0 as the chart list shows them, without its header and border: on
// white, the band name in the "Band" column and the row's shapes over the full width, then the
// list's grid over them. An annotated picture has its header first, the rows below it, then
// the scale and the legend.
void PaintChart(QPainter& painter, const TChartPicture& picture, const TBands& bands,
                const TSpurs& spurs, int width, const QFont& font = ChartFont());

// Writes the chart as PNG or SVG, chosen by the file name's ending (either case); the file is
// replaced in one step. Fails with TError, before drawing, on an image of more than
// MaxChartImagePixels (naming the limit and the rows that fit), a width outside
// MinChartImageWidth..MaxChartImageWidth, a chart
// without rows, another ending, or "Unable to write to <name>. <reason>" (WriteImageFile).
void SaveChartImage(const QString& fileName, const TChartPicture& picture, const TBands& bands,
                    const TSpurs& spurs, int width, const QFont& font = ChartFont());

} // namespace tarnwick
