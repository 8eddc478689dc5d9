#pragma once

#include "engine/BandFilter.h"
#include "engine/BandPlan.h"
#include "engine/Error.h"
#include "workset/TWorkingSet.h"

#include <string>

namespace tarnwick {

// A filter named in words whose form is wrong (a model with a word for its poles, a wrong
// number of fields, poles or edges outside their range), as against a file that is no filter.
class TFilterDescriptionError : public TError {
  public:
    using TError::TError;
};

// The filter a script or command line names for a band: "butterworth:POLES[:F1:F2]" (kHz; the
// edges default to the band's passband as the requirements use it) or the name of a Touchstone
// or CSV file (FilterCurveFile.h), which becomes the filter's name. Fails with
// TFilterDescriptionError for a malformed model (CheckModel's words for poles or edges out of
// range), TError for a band without a passband, and the file reader's errors.
TBandFilter FilterDescribedBy(const std::string& description, const TBand& band);

// Gives band `index` (within the plan) the filter a description names, or takes its filter away
// (none): the one path by which the command line and scripts set a filter, so that both read and
// check filter data alike. Fails as FilterDescribedBy, the band keeping its filter.
void SetDescribedFilter(TWorkingSet& work, std::size_t index,
                        const std::optional<std::string>& description);

} // namespace tarnwick
