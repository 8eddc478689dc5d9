#pragma once

#include "engine/BandPlan.h"
#include "engine/MixerTable.h"
#include "engine/SecondStage.h"
#include "engine/SpurSearch.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarnwick {

// The scale and origin shared by every row of the chart, in kHz.
struct TChartValues {
    std::int32_t ChartSpan = 0;   // widest guarded range: the kHz the drawing area stands for
    std::int32_t ChartLeadIn = 0; // widest lower guard: kHz from the area's left edge to FMin

    bool operator==(const TChartValues&) const = default;
};

// Scale and origin over the selected, feasible bands; each is 0 when no band gives a positive
// value. Differences are formed in 64 bits and held at the 32-bit maximum.
TChartValues ChartValues(const TBands& bands);

// Indices of the bands that get a chart row (selected and feasible), in plan order.
std::vector<std::int32_t> ChartRows(const TBands& bands);

// Pixel rectangle, left and top inclusive, right and bottom exclusive.
struct TChartRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    bool operator==(const TChartRect&) const = default;
};

struct TChartPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

enum class TChartShapeKind { ckRectangle, ckLine };

// One element of a row's picture. A rectangle is filled without outline over
// Left..Right x Top..Bottom (right and bottom exclusive); a line is a solid vertical stroke of
// PenWidth pixels from (Left, Top) to (Left, Bottom), with Right equal to Left.
// Colour words are red + 256 * green + 65536 * blue.
struct TChartShape {
    TChartShapeKind Kind = TChartShapeKind::ckRectangle;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    std::int32_t Color = 0;
    std::int32_t PenWidth = 0; // lines only

    bool operator==(const TChartShape&) const = default;
};

using TChartShapes = std::vector<TChartShape>;

TChartShape ChartRectangle(std::int32_t left, std::int32_t top, std::int32_t right,
                           std::int32_t bottom, std::int32_t color);
TChartShape ChartLine(std::int32_t x, std::int32_t top, std::int32_t bottom, std::int32_t color,
                      std::int32_t penWidth);

// Chart colours of a receive or transmit entry by its order (1..50): a darker shade for low
// orders, one fixed light shade above 5.
std::int32_t RxOrderColor(std::int32_t order);
std::int32_t TxOrderColor(std::int32_t order);

// Chart colour of an entry by its level (dBc) when a mixer table is set, in four steps: -40 and
// above, -60 up to -40, -80 up to -60, below -80.
std::int32_t LevelColor(double levelDBc);

// The lower edges (dBc) of the level steps, strongest first; below the last is the fourth step.
inline constexpr double LevelStepEdges[] = {-40, -60, -80};

// Chart colour of a birdie of the second stage: the fifth step, apart from every level and order.
inline constexpr std::int32_t BirdieColor = 200 + 65536 * 200; // magenta

// Colours of the two bars behind the spurs.
inline constexpr std::int32_t GuardColor = 15132390;
inline constexpr std::int32_t BandColor = 16761715;

// The shapes of one row, in paint order: guard bar, band bar, per transmit range its receive
// bar (upper half) then its transmit bar (lower half), then the receive marks over everything.
// Without a mixer the spurs are coloured by order, with one by their level (LevelColor).
// row is the row's rectangle spanning all columns and column0Width the width of the "Band"
// column, both in pixels; the drawing area starts one pixel right of that column. Positions
// are nearest pixels (halves to even) on the common kHz scale; those beyond +-2^24 pixels are
// held there. No shapes for an index outside the plan, and none when the row has no scale
// (chartSpan <= 0 or a drawing area less than one pixel wide).
TChartShapes ChartRowShapes(const TChartRect& row, std::int32_t column0Width, std::int32_t index,
                            const TBands& bands, const TSpurs& spurs, std::int32_t chartSpan,
                            std::int32_t chartLeadIn, TSpurView view,
                            const TMixer* mixer = nullptr);

// The birdies of band `index` among `birdies` as thin marks across its row at their tuned
// frequencies, on the row's scale as ChartRowShapes places the spurs; none where that gives none.
TChartShapes ChartBirdieShapes(const TChartRect& row, std::int32_t column0Width, std::int32_t index,
                               const TBands& bands, std::span<const TBirdie> birdies,
                               std::int32_t chartSpan, std::int32_t chartLeadIn);

// The info tip for a pointer position (pixels, the same coordinates as row): a receive mark
// within 3 pixels names that spur alone; otherwise the frequency under the pointer (MHz,
// "#0.000") followed by the lowest-order range under it, receive ranges answering in the upper
// half and transmit ranges in the lower half. The proposed text comes back unchanged for an
// index outside the plan and for a row without a scale, where no frequency is defined. With a
// mixer the spur named is followed by its level, "   -62.5 dBc".
std::string ChartTipText(const TChartPoint& pointer, const TChartRect& row,
                         std::int32_t column0Width, std::int32_t index, const TBands& bands,
                         const TSpurs& spurs, std::int32_t chartSpan, std::int32_t chartLeadIn,
                         TSpurView view, const std::string& proposed, char separator = '.',
                         const TMixer* mixer = nullptr);

// The info tip for a pointer within 3 pixels of a birdie mark of band `index` (as
// ChartBirdieShapes draws it): the first such birdie among `birdies`, named by its tuned
// frequency (MHz, "#0.000"), its product of the two LOs and its order,
// "14.200   [birdie]  7*LO1-8*LO2   order 15". None elsewhere, for an index outside the plan
// and for a row without a scale.
std::optional<std::string> BirdieTipText(const TChartPoint& pointer, const TChartRect& row,
                                         std::int32_t column0Width, std::int32_t index,
                                         const TBands& bands, std::span<const TBirdie> birdies,
                                         std::int32_t chartSpan, std::int32_t chartLeadIn,
                                         char separator = '.');

} // namespace tarnwick
