// The least program that does what `tarnwick-cli score` does on the built-in plan: the plan,
// limited for IF 8867 kHz and a 3 % gap, scored at orders 15 and 7 with both sides, the score
// printed. CliStartBench measures the command line's start against it.
#include "BenchPlans.h"
#include "engine/NumberFormat.h"
#include "engine/QualityScore.h"

#include <iostream>

int main() {
    const tarnwick::TBands bands = tarnwick::StartPlan();
    std::cout << tarnwick::RoundTrip(tarnwick::EvaluateIF(bands, 15, 8.867, 7, true, true, true))
              << '\n';
    return std::cout ? 0 : 1;
}
