// Touchstone files (version 1 and 2) as band filters.
#include "FilterCurveCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return CheckFilterCurve(data, size);
}
