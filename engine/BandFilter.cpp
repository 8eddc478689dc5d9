/*
 * Gives the loss of a band's filter, computed from a Butterworth model or interpolated between
 * curve points, and derives from it how far the filter rejects other frequencies. A TFilterCurve
 * checks its points and builds two segment trees once, on construction, and is only read
 * afterwards. TFilterRejection first finds the greatest loss on the band, then subtracts it from
 * the loss elsewhere. Its private range functions choose between model and curve, so OverRange
 * treats both alike.
 */
#include "engine/BandFilter.h"
#include "engine/Error.h"

#include "engine/FilterBounds.h"
#include "engine/FilterPoles.h"
#include "engine/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnwick {

// An empty result means the point is acceptable. Infinity would pass the test against 0, hence the
// check for a finite number first; a NaN loss fails the negated <= and is reported with the losses
// out of range.
std::string CurvePointProblem(double kHz, double lossDB) {
    if (!std::isfinite(kHz))
        return "the frequency is no finite number of kHz";
    if (!(kHz > 0))
        return "frequency " + RoundTrip(kHz) + " kHz is not above 0";
    if (!(std::fabs(lossDB) <= MostReadLoss))
        return "loss " + RoundTrip(lossDB) + " dB is not in " + RoundTrip(-MostReadLoss) + ".." +
               RoundTrip(MostReadLoss);
    return {};
}

TFilterCurve::TFilterCurve(std::vector<double> kHz, std::vector<double> lossDB)
    : Frequencies(std::move(kHz)), Losses(std::move(lossDB)) {
    if (Frequencies.size() != Losses.size())
        throw TError("A filter curve needs a loss for every frequency");
    if (Frequencies.size() < MinCurvePoints || Frequencies.size() > MaxCurvePoints)
        throw TError("A filter curve holds " + std::to_string(MinCurvePoints) + ".." +
                     std::to_string(MaxCurvePoints) + " points, not " +
                     std::to_string(Frequencies.size()));
    for (std::size_t i = 0; i < Frequencies.size(); ++i) {
        // Every reader of filter data checks its points alike (FilterBounds.h).
        if (const std::string problem = CurvePointProblem(Frequencies[i], Losses[i]);
            !problem.empty())
            throw TError("A filter curve's point " + std::to_string(i + 1) + ": " + problem);
        // Equal frequencies are refused too, since LossAt divides by the difference of two
        // neighbours.
        if (i > 0 && !(Frequencies[i] > Frequencies[i - 1]))
            throw TError("A filter curve's frequencies must rise: " + RoundTrip(Frequencies[i]) +
                         " kHz follows " + RoundTrip(Frequencies[i - 1]) + " kHz");
    }
    const std::size_t n = Losses.size();
    for (std::vector<double>* tree : {&LeastTree, &GreatestTree}) {
        // Leaves sit at n..2n - 1 and node i covers nodes 2i and 2i + 1; element 0 stays unused.
        // The layout needs no power of two: for n = 3 the leaves are 3..5, node 2 covers 4 and 5,
        // and node 1 covers 2 and 3.
        tree->assign(2 * n, 0);
        std::copy(Losses.begin(), Losses.end(), tree->begin() + static_cast<std::ptrdiff_t>(n));
    }
    // Runs downwards because a node's children have higher indices and must be filled first.
    for (std::size_t i = n - 1; i > 0; --i) {
        LeastTree[i] = std::min(LeastTree[2 * i], LeastTree[2 * i + 1]);
        GreatestTree[i] = std::max(GreatestTree[2 * i], GreatestTree[2 * i + 1]);
    }
}

double TFilterCurve::LossAt(double kHz) const {
    return LossAt(kHz, static_cast<std::size_t>(
                           std::upper_bound(Frequencies.begin(), Frequencies.end(), kHz) -
                           Frequencies.begin()));
}

// With 1 dB at 7000 kHz and 3 dB at 7100 kHz, 7025 kHz gives 1 + 2 * 25 / 100 = 1.5 dB. An index
// at either end of the list has no pair to interpolate between and takes the end's loss.
double TFilterCurve::LossAt(double kHz, std::size_t above) const {
    if (above == 0)
        return Losses.front();
    if (above == Frequencies.size())
        return Losses.back();
    const double f0 = Frequencies[above - 1];
    const double f1 = Frequencies[above];
    return Losses[above - 1] + (Losses[above] - Losses[above - 1]) * (kHz - f0) / (f1 - f0);
}

// The loss is linear between points, so its extreme lies at an end of the range or at a point
// inside it. The tree must have been built with the same pick as better, and loKHz must not exceed
// hiKHz.
template <typename TPick>
double TFilterCurve::LossOver(double loKHz, double hiKHz, const std::vector<double>& tree,
                              TPick better) const {
    // The points strictly inside the range are first..last - 1.
    const auto first = std::upper_bound(Frequencies.begin(), Frequencies.end(), loKHz);
    const auto last = std::lower_bound(first, Frequencies.end(), hiKHz);
    const auto index = [this](auto at) {
        return static_cast<std::size_t>(at - Frequencies.begin());
    };
    // lower_bound stops on a point equal to hiKHz, while LossAt expects the first point strictly
    // above, so the index moves on by one.
    const std::size_t aboveHi =
        last != Frequencies.end() && *last == hiKHz ? index(last) + 1 : index(last);
    double picked = better(LossAt(loKHz, index(first)), LossAt(hiKHz, aboveHi));
    // The tree's leaves index(first)..index(last) - 1, walked up from both sides.
    const std::size_t n = Losses.size();
    // With n = 4 and points 1..3 inside, lo is 5 and hi is 8: leaf 5 is taken, then node 3 for
    // leaves 6 and 7, and the walk ends. This takes logarithmic time, and an empty inside skips
    // the loop.
    for (std::size_t lo = index(first) + n, hi = index(last) + n; lo < hi; lo /= 2, hi /= 2) {
        if (lo % 2 == 1)
            picked = better(picked, tree[lo++]);
        if (hi % 2 == 1)
            picked = better(picked, tree[--hi]);
    }
    return picked;
}

double TFilterCurve::LeastLoss(double loKHz, double hiKHz) const {
    return LossOver(loKHz, hiKHz, LeastTree, [](double a, double b) { return std::min(a, b); });
}

double TFilterCurve::GreatestLoss(double loKHz, double hiKHz) const {
    return LossOver(loKHz, hiKHz, GreatestTree, [](double a, double b) { return std::max(a, b); });
}

// Null when the filter is a model. The pointer does not share ownership, so it is valid only while
// a shared_ptr holds the curve.
const TFilterCurve* TBandFilter::Curve() const {
    const auto* curve = std::get_if<std::shared_ptr<const TFilterCurve>>(&Shape);
    return curve ? curve->get() : nullptr;
}

// Comparing the pointers first spares copies that share a curve a comparison of all its points. A
// model never equals a curve.
bool TBandFilter::operator==(const TBandFilter& other) const {
    if (Name != other.Name)
        return false;
    if (Model() || other.Model())
        return Model() && other.Model() && *Model() == *other.Model();
    return Curve() == other.Curve() || (Curve() && other.Curve() && *Curve() == *other.Curve());
}

double ModelLoss(const TButterworthModel& model, double kHz) {
    const TPassband passband{model.LoKHz, model.HiKHz};
    return kHz > 0 ? ButterworthLoss(EdgeDistance(passband, kHz), model.Poles)
                   : std::numeric_limits<double>::infinity();
}

void CheckModel(const TButterworthModel& model) {
    if (model.Poles < MinFilterPoles || model.Poles > MaxFilterPoles)
        throw TError("A Butterworth model has " + std::to_string(MinFilterPoles) + ".." +
                     std::to_string(MaxFilterPoles) + " poles, not " + std::to_string(model.Poles));
    // The finite checks are needed because an infinite HiKHz would pass the ordering tests.
    if (!(std::isfinite(model.LoKHz) && std::isfinite(model.HiKHz) && 0 < model.LoKHz &&
          model.LoKHz < model.HiKHz))
        throw TError("A Butterworth model's edges must be 0 < F1 < F2 kHz, not " +
                     RoundTrip(model.LoKHz) + " and " + RoundTrip(model.HiKHz));
}

// Keeps a reference, so the filter must outlive this object. It must hold a model or a non-null
// curve, as the loss functions dereference Curve() when there is no model.
TFilterRejection::TFilterRejection(const TBandFilter& filter, double bandLoKHz, double bandHiKHz)
    : Filter(filter) {
    // Band edges are whole kHz, and what lies at or below 0 kHz is no signal a filter passes (a
    // model's loss there is infinite), so a band is taken from 1 kHz at the lowest.
    constexpr double lowestKHz = 1;
    const double lo = std::max(std::min(bandLoKHz, bandHiKHz), lowestKHz);
    const double hi = std::max(std::max(bandLoKHz, bandHiKHz), lowestKHz);
    Passband = {LeastLoss(lo, hi), GreatestLoss(lo, hi)};
}

double TFilterRejection::LossAt(double kHz) const {
    if (const TButterworthModel* model = Filter.Model())
        return ModelLoss(*model, kHz);
    return Filter.Curve()->LossAt(kHz);
}

double TFilterRejection::LeastLoss(double loKHz, double hiKHz) const {
    if (const TButterworthModel* model = Filter.Model()) {
        // The loss falls towards the centre from either side.
        const double centre = std::sqrt(model->LoKHz * model->HiKHz);
        // The centre is the geometric mean: edges 4000 and 9000 kHz give 6000. A range 5000..7000
        // contains it and loses 0 dB, 7000..8000 is judged at 7000, and 4500..5500 at 5500.
        if (loKHz <= centre && centre <= hiKHz)
            return 0;
        return ModelLoss(*model, hiKHz < centre ? hiKHz : loKHz);
    }
    return Filter.Curve()->LeastLoss(loKHz, hiKHz);
}

double TFilterRejection::GreatestLoss(double loKHz, double hiKHz) const {
    // A model's loss rises away from its centre on either side, so an end holds the most.
    if (const TButterworthModel* model = Filter.Model())
        return std::max(ModelLoss(*model, loKHz), ModelLoss(*model, hiKHz));
    return Filter.Curve()->GreatestLoss(loKHz, hiKHz);
}

// Takes MHz where the rest works in kHz. A least loss of 42 dB on the range against a greatest of
// 1.5 dB on the band gives 40.5 dB. A model has no data to leave, so its BeyondData is false.
TRangeRejection TFilterRejection::OverRange(double loMHz, double hiMHz) const {
    const double loKHz = loMHz * 1000;
    const double hiKHz = hiMHz * 1000;
    const TFilterCurve* curve = Filter.Curve();
    return {LeastLoss(loKHz, hiKHz) - Passband.Greatest, curve && curve->BeyondData(loKHz, hiKHz)};
}

} // namespace tarnwick
