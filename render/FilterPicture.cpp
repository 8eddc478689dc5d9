/*
 * Gathers what one band's filter graph shows into a plain value, and turns masks, Butterworth
 * responses and band filters into lists of points to draw. FilterPictureOf fills the picture, and
 * PictureSpan derives the frequency range from the masks and ranges stored in it. The curve
 * functions take their range from the caller and keep nothing between calls. Graph frequencies are
 * in MHz while a band's own filter works in kHz, so the factor 1000 is applied here.
 */
#include "render/FilterPicture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tarnwick {

namespace {

// A band's filter figure of one side, as the graph draws it.
std::optional<std::int64_t> DrawnPoles(const TSidePoles& side) {
    if (side.InBand || !side.Poles || *side.Poles <= 0)
        return std::nullopt;
    return side.Poles;
}

// The graph spans a decade beyond what it shows on either side.
constexpr double SpanMargin = 10;

// `count` (>= 2) frequencies from lo to hi (0 < lo < hi) evenly spaced on a logarithmic scale.
std::vector<double> LogSpaced(double lo, double hi, int count) {
    std::vector<double> spaced;
    const double first = std::log(lo);
    // Dividing by count - 1 puts the last point on hi, so a count of 1 would divide by zero. From
    // 1 to 100 with a count of 3 the points are 1, 10 and 100, up to rounding.
    const double step = (std::log(hi) - first) / (count - 1);
    for (int i = 0; i < count; ++i)
        spaced.push_back(std::exp(first + step * i));
    return spaced;
}

} // namespace

TFilterPicture FilterPictureOf(const TFilterRequirements& requirements, const TBands& bands,
                               std::int32_t band, TMask rxMask, TMask txMask) {
    TFilterPicture picture;
    const TBand& shown = bands.at(static_cast<std::size_t>(band));
    const TPassband guard = GuardRangeOf(shown);
    if (guard.P1 > 0 && guard.P1 < guard.P2)
        picture.GuardRange = guard;
    picture.Passband = PassbandOf(shown);
    picture.RxMask = std::move(rxMask);
    picture.TxMask = std::move(txMask);
    for (const TBandFilterNeeds& needs : requirements.Bands) {
        // Poles are kept only along with a passband, because ButterworthCurve measures its
        // distances from the passband's edges.
        if (needs.Band == band && picture.Passband) {
            picture.RxPoles = DrawnPoles(needs.Rx);
            picture.TxPoles = DrawnPoles(needs.Tx);
        }
    }
    if (shown.Filter)
        picture.BandFilter = TPictureFilter{*shown.Filter, static_cast<double>(shown.FMin),
                                            static_cast<double>(shown.FMax)};
    for (const TResponse& entry : requirements.Entries) {
        // Required is read without a check of its own, so this relies on FailsTarget holding only
        // for entries that have one.
        if (entry.Band == band && FailsTarget(entry))
            picture.Shortfalls.push_back({entry.FreqLo, entry.FreqHi, *entry.Required});
    }
    return picture;
}

// Expects the stretches in ascending order. For 10 to 20 MHz at 40 dB followed by 20 to 30 MHz at
// 60 dB the points are (10, 0), (10, 40), (20, 40), (20, 60), (30, 60), (30, 0).
TCurvePoints MaskSteps(const TMask& mask) {
    TCurvePoints points;
    const auto add = [&](double mhz, double db) {
        points.MHz.push_back(std::max(mhz, LowestGraphMHz));
        points.Db.push_back(db);
    };
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const TMaskInterval& stretch = mask[i];
        // Neighbours are compared by their stored ends, before add raises them to the axis's
        // lowest frequency. Only an exact match counts as touching; any gap drops the curve to 0
        // dB.
        if (i == 0 || mask[i - 1].Hi != stretch.Lo)
            add(stretch.Lo, 0);
        add(stretch.Lo, stretch.Required);
        add(stretch.Hi, stretch.Required);
        if (i + 1 == mask.size() || mask[i + 1].Lo != stretch.Hi)
            add(stretch.Hi, 0);
    }
    return points;
}

TCurvePoints ButterworthCurve(const TPassband& passband, std::int64_t poles, double lo, double hi,
                              int count) {
    TCurvePoints points;
    points.MHz = LogSpaced(lo, hi, count);
    for (const double mhz : points.MHz)
        points.Db.push_back(ButterworthLoss(EdgeDistance(passband, mhz), poles));
    return points;
}

TCurvePoints RejectionCurve(const TPictureFilter& filter, double lo, double hi, int count) {
    const TFilterRejection rejection(filter.Filter, filter.BandLoKHz, filter.BandHiKHz);
    const auto at = [&](double mhz) { return rejection.RejectionAt(mhz * 1000); };
    TCurvePoints points;
    const TFilterCurve* curve = filter.Filter.Curve();
    if (!curve) {
        points.MHz = LogSpaced(lo, hi, count);
        for (const double mhz : points.MHz)
            points.Db.push_back(at(mhz));
        return points;
    }
    const std::vector<double>& kHz = curve->KHz();
    // Both searches leave out points equal to lo or hi, as the two ends are added separately and
    // would otherwise appear twice. With points at 1000, 2000 and 3000 kHz, a range of 1 to 3 MHz
    // gives 1, 2 and 3.
    const auto first = std::upper_bound(kHz.begin(), kHz.end(), lo * 1000);
    const auto last = std::lower_bound(first, kHz.end(), hi * 1000);
    points.MHz.reserve(static_cast<std::size_t>(last - first) + 2);
    points.MHz.push_back(lo);
    for (auto point = first; point != last; ++point)
        points.MHz.push_back(*point / 1000);
    points.MHz.push_back(hi);
    points.Db.reserve(points.MHz.size());
    for (const double mhz : points.MHz)
        points.Db.push_back(at(mhz));
    return points;
}

std::optional<std::pair<double, double>> PictureSpan(const TFilterPicture& picture) {
    // The limits start inverted, so lo stays above hi only if take is never called, which is how
    // an empty picture is recognised below.
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    const auto take = [&](double from, double to) {
        lo = std::min(lo, std::max(from, LowestGraphMHz));
        hi = std::max(hi, std::max(to, LowestGraphMHz));
    };
    for (const TMask* mask : {&picture.RxMask, &picture.TxMask}) {
        if (!mask->empty())
            take(mask->front().Lo, mask->back().Hi);
    }
    for (const auto& band : {picture.GuardRange, picture.Passband}) {
        if (band)
            take(static_cast<double>(band->P1), static_cast<double>(band->P2));
    }
    if (lo > hi)
        return std::nullopt;
    return std::pair{std::max(lo / SpanMargin, LowestGraphMHz), hi * SpanMargin};
}

bool SpansUnderAnOctave(const TFilterPicture& picture) {
    const auto span = PictureSpan(picture);
    return span && span->second < 2 * span->first;
}

} // namespace tarnwick
