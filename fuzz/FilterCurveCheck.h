#pragma once

#include "engine/Error.h"
#include "storage/BandFilterKeys.h"
#include "storage/FilterCurveFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// Reads arbitrary bytes as a filter file. A curve that loads holds finite numbers only, survives
// the map's FilterCurve text unchanged, and gives a finite rejection over any range.
inline int CheckFilterCurve(const std::uint8_t* data, std::size_t size) {
    using namespace tarnwick;
    try {
        const TFilterCurve curve =
            ParseFilterCurve(std::string_view(reinterpret_cast<const char*>(data), size), "f");
        if (!(CurveOfText(CurveText(curve)) == curve))
            std::abort();
        const TBandFilter filter{std::make_shared<const TFilterCurve>(curve), "f"};
        const TFilterRejection rejection(filter, curve.KHz().front(), curve.KHz().back());
        const TRangeRejection over = rejection.OverRange(0, curve.KHz().back() / 500);
        if (!std::isfinite(over.Rejection))
            std::abort();
    } catch (const TError&) {
    }
    return 0;
}
