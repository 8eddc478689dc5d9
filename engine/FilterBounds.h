#pragma once

#include <string>

namespace tarnwick {

// The bound of a loss read from a file, a map or a script (dB): far beyond any filter's, and
// near enough that sums and differences of losses stay finite. A model's loss is worked out, not
// read, and may exceed it.
inline constexpr double MostReadLoss = 1000;

// What is wrong with one point of a curve: a frequency that is no finite number above 0 kHz or a
// loss outside -MostReadLoss..MostReadLoss dB; empty when nothing is. The one check every reader
// of filter data (band maps, Touchstone and CSV files, scripts) makes.
std::string CurvePointProblem(double kHz, double lossDB);

} // namespace tarnwick
