#pragma once

#include "render/ChartHeader.h"
#include "render/ChartImage.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

class QPainter;

namespace tarnwick {

// The three targets as a header or a title names them: "rejection 70 dB, emission limit -60 dBc,
// wanted level -90 dBm", decimals with the separator given.
QString TargetsText(const TTargets& targets, char separator);

// The header's one line, e.g. "Map: default.ifm   IF: 8867 kHz   Orders: RX 15, TX 7   View:
// RX+TX   Gap: 3 %" (three blanks between the parts; "(built-in plan)" without a map name). A
// landscape's reads "IF: 8367 ... 9367 kHz" and has "Weight by: Order" (or Count, Level, Filter
// poles, Shortfall) after the view; a filter graph's has "Band: 40m" after the map and
// "Targets: " TargetsText after the view; a pairs map's reads "IF: 44500 ... 45500 kHz   IF2: 400
// ... 500 kHz   Orders: RX 15, TX 7, RX2 15" and has its weighting.
QString ChartHeaderText(const TChartHeader& header, TSpurView view);

// The header as it fits the width in the metrics' font. The map and the gap say which plan the
// rows show and how they were limited, so the weighting, the view, the orders and the IF give way
// first, in that order; then the map name is shortened in its middle, and only then is the rest
// cut at its end.
QString FittedChartHeaderText(const TChartHeader& header, TSpurView view,
                              const QFontMetrics& metrics, int width);

// The annotation's font: the windows' font at a size that fits the header on a usual chart.
QFont ChartAnnotationFont();

// Height in pixels of the header above the rows.
inline constexpr int ChartHeaderHeight = 24;

// Height in pixels of the scale and legend below the rows of an annotated picture, for an
// image of the given width (the legend wraps to fit it).
int ChartFooterHeight(const TChartPicture& picture, int width);

// Paints the header line from y = 0, ChartHeaderHeight high, fitted to the width.
void PaintChartHeader(QPainter& painter, const TChartHeader& header, TSpurView view, int width);

// Paints from y = top the kHz scale of the drawing area (kHz from each band's lower edge, as
// every row puts its FMin at the same x; no ticks when the chart has no scale), then the legend
// of the colours the picture shows.
void PaintChartFooter(QPainter& painter, const TChartPicture& picture, int top, int width);

} // namespace tarnwick
