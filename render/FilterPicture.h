#pragma once

#include "engine/BandFilter.h"
#include "engine/BandPlan.h"
#include "engine/FilterMask.h"
#include "engine/FilterPoles.h"
#include "engine/FilterRequirements.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tarnwick {

// The lowest frequency (MHz) the graph's logarithmic axis shows: an entry that reaches down to
// 0 MHz is drawn from here.
inline constexpr double LowestGraphMHz = 0.001;

// A band's own filter as the graph draws it: its rejection against the band's edges (kHz).
struct TPictureFilter {
    TBandFilter Filter;
    double BandLoKHz = 0;
    double BandHiKHz = 0;

    bool operator==(const TPictureFilter&) const = default;
};

// What the filter graph of one band shows; frequencies in MHz, rejection in dB.
struct TFilterPicture {
    std::optional<TPassband> GuardRange; // shaded; none when the band has no 0 < P1 < P2
    std::optional<TPassband> Passband;   // of the Butterworth responses; none without one
    TMask RxMask;
    TMask TxMask;
    // The poles of each side's filter; none when it has no figure, is "in band" or needs none.
    std::optional<std::int64_t> RxPoles;
    std::optional<std::int64_t> TxPoles;
    // The band's filter, drawn over the masks; none when the band has none.
    std::optional<TPictureFilter> BandFilter;
    // The entries the band's filter falls short of (margin below 0): each range at its
    // requirement, in the requirements' order.
    std::vector<TMaskInterval> Shortfalls;

    bool operator==(const TFilterPicture&) const = default;
};

// The picture of band `band` (its index in the plan) of the requirements worked out for these
// bands, with the masks of its receive and transmit sides as given.
TFilterPicture FilterPictureOf(const TFilterRequirements& requirements, const TBands& bands,
                               std::int32_t band, TMask rxMask, TMask txMask);

// A mask as a step curve through (frequency MHz, dB) points, from 0 dB up and back to 0 dB at
// each stretch; touching stretches step straight from one level to the next, and a stretch of
// zero width is a spike. Frequencies are raised to LowestGraphMHz.
struct TCurvePoints {
    std::vector<double> MHz;
    std::vector<double> Db;
};
TCurvePoints MaskSteps(const TMask& mask);

// The loss (dB) of an N-pole Butterworth band-pass over [lo, hi] MHz (0 < lo < hi) at `count`
// (>= 2) frequencies evenly spaced on a logarithmic scale.
TCurvePoints ButterworthCurve(const TPassband& passband, std::int64_t poles, double lo, double hi,
                              int count);

// The rejection (dB) of a band's filter over [lo, hi] MHz (0 < lo < hi): a model at `count`
// (>= 2) frequencies evenly spaced on a logarithmic scale; a curve at both ends and at each of its
// points between, so that no point of a measured filter is lost at any zoom.
TCurvePoints RejectionCurve(const TPictureFilter& filter, double lo, double hi, int count);

// The frequencies (MHz) the picture spans: its masks and passband with a margin either side on a
// logarithmic scale; none for an empty picture.
std::optional<std::pair<double, double>> PictureSpan(const TFilterPicture& picture);

// Whether the picture's span (PictureSpan) is narrow enough for a linear frequency axis: its
// upper end below twice its lower end. A wider one reads better on a logarithmic axis.
bool SpansUnderAnOctave(const TFilterPicture& picture);

} // namespace tarnwick
