/*
 * Splits one --filter text into a band number and a filter description, checks the band, then has
 * SetDescribedFilter put the filter in place.
 */
#include "FilterOption.h"
#include "engine/Error.h"

#include "WorkingSetOptions.h"
#include "engine/TextConvert.h"
#include "workset/FilterDescription.h"

namespace tarnwick {

namespace {

[[noreturn]] void Malformed(const std::string& option, const std::string& problem) {
    throw TUsageError("--filter " + QuotedText(option) + ": " + problem);
}

} // namespace

void ApplyFilterOption(TWorkingSet& work, const std::string& option) {
    const std::size_t equals = option.find('=');
    // The first '=' splits, so "1=a=b.s2p" names the file "a=b.s2p"; "1=" has nothing to apply and
    // is refused.
    if (equals == std::string::npos || equals + 1 == option.size())
        Malformed(option, "give N=FILE or N=butterworth:POLES[:F1:F2]");
    std::int32_t index = 0;
    try {
        index = StrToInt(option.substr(0, equals));
    } catch (const TError& e) {
        Malformed(option, e.what());
    }
    try {
        work.BandNumbered(index);
    } catch (const TError& e) {
        // A number that parses but names no band: the plan refuses it, as mask --band does.
        throw TError("--filter " + QuotedText(option) + ": " + e.what());
    }
    // Cast after the band check, since a negative number would turn into a huge index.
    const auto band = static_cast<std::size_t>(index);
    try {
        SetDescribedFilter(work, band, option.substr(equals + 1));
    } catch (const TFilterDescriptionError& e) {
        // Other errors, such as a file's, pass through unchanged and so stay failures instead of
        // bad usage.
        Malformed(option, e.what());
    }
}

} // namespace tarnwick
