// CSV and TSV loss curves as band filters.
#include "FilterCurveCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return CheckFilterCurve(data, size);
}
