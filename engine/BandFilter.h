#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Error.h"

namespace tarnwick {

// Least and most poles of a Butterworth model.
inline constexpr std::int32_t MinFilterPoles = 1;
inline constexpr std::int32_t MaxFilterPoles = 20;
// Least and most points of a curve.
inline constexpr std::size_t MinCurvePoints = 2;
inline constexpr std::size_t MaxCurvePoints = 100000;

// A planned filter: a Butterworth band-pass of Poles poles with its 3 dB edges at LoKHz < HiKHz.
struct TButterworthModel {
    std::int32_t Poles = 0;
    double LoKHz = 0;
    double HiKHz = 0;

    bool operator==(const TButterworthModel&) const = default;
};

// A measured or simulated filter: its insertion loss (dB) at frequencies (kHz) strictly
// increasing, MinCurvePoints..MaxCurvePoints of them. Between points the loss is linear in dB
// over linear frequency; beyond the ends it is the nearest end's.
class TFilterCurve {
  public:
    // Fails (TError) for lists of unequal length, fewer or more points than allowed, frequencies
    // not strictly increasing, and a point that no filter data may hold (CurvePointProblem: a
    // frequency not finite or not above 0, a loss outside -1000..1000 dB).
    TFilterCurve(std::vector<double> kHz, std::vector<double> lossDB);

    const std::vector<double>& KHz() const { return Frequencies; }
    const std::vector<double>& LossDB() const { return Losses; }

    double LossAt(double kHz) const;
    // The least and the greatest loss on [loKHz, hiKHz]: at both ends and at every point between.
    double LeastLoss(double loKHz, double hiKHz) const;
    double GreatestLoss(double loKHz, double hiKHz) const;
    // Whether [loKHz, hiKHz] reaches beyond the first or last point.
    bool BeyondData(double loKHz, double hiKHz) const {
        return loKHz < Frequencies.front() || hiKHz > Frequencies.back();
    }

    bool operator==(const TFilterCurve& other) const {
        return Frequencies == other.Frequencies && Losses == other.Losses;
    }

  private:
    // The loss at kHz, given the index of the first point above it.
    double LossAt(double kHz, std::size_t above) const;
    // The least or greatest loss on [loKHz, hiKHz], as `Better` picks between two losses, with
    // the segment tree that holds what it picked between the points.
    template <typename TPick>
    double LossOver(double loKHz, double hiKHz, const std::vector<double>& tree,
                    TPick better) const;

    std::vector<double> Frequencies;
    std::vector<double> Losses;
    // Segment trees of the points' least and greatest losses.
    std::vector<double> LeastTree;
    std::vector<double> GreatestTree;
};

// The filter of a band, acting on its receive responses and transmit emissions alike. A curve is
// shared between copies of the plan, never changed.
struct TBandFilter {
    std::variant<TButterworthModel, std::shared_ptr<const TFilterCurve>> Shape;
    std::string Name; // the imported file's name; empty for a model

    const TButterworthModel* Model() const { return std::get_if<TButterworthModel>(&Shape); }
    const TFilterCurve* Curve() const;

    bool operator==(const TBandFilter& other) const;
};

// What a filter rejects over a range: its least rejection there (dB; negative where the filter
// passes better than somewhere on its band) and whether the range reaches beyond a curve's data.
struct TRangeRejection {
    double Rejection = 0;
    bool BeyondData = false;
};

// The least and the greatest loss (dB) of a band's filter over the band.
struct TPassbandLoss {
    double Least = 0;
    double Greatest = 0;

    bool operator==(const TPassbandLoss&) const = default;
};

// A band's filter prepared for its band's edges [bandLoKHz, bandHiKHz] (in either order): the
// rejection is the loss less the filter's greatest loss on the band. That pairs an interferer
// with the wanted signal where the band passes worst, so passband droop counts and no figure
// flatters (the exact figure, taken at each tuning, is never smaller).
class TFilterRejection {
  public:
    TFilterRejection(const TBandFilter& filter, double bandLoKHz, double bandHiKHz);

    // Insertion loss (dB) at a frequency (kHz).
    double LossAt(double kHz) const;
    double RejectionAt(double kHz) const { return LossAt(kHz) - Passband.Greatest; }
    // The least rejection over [loMHz, hiMHz].
    TRangeRejection OverRange(double loMHz, double hiMHz) const;
    const TPassbandLoss& PassbandLoss() const { return Passband; }

  private:
    // The least and the greatest loss on [loKHz, hiKHz].
    double LeastLoss(double loKHz, double hiKHz) const;
    double GreatestLoss(double loKHz, double hiKHz) const;

    const TBandFilter& Filter;
    TPassbandLoss Passband;
};

// Loss (dB) of a Butterworth model at a frequency (kHz).
double ModelLoss(const TButterworthModel& model, double kHz);

// Checks a model: poles within MinFilterPoles..MaxFilterPoles and 0 < LoKHz < HiKHz, both
// finite; fails with TError naming what is wrong.
void CheckModel(const TButterworthModel& model);

} // namespace tarnwick
