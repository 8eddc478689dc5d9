/*
 * Turns a filter's description into a band's filter: a Butterworth model when it starts with the
 * prefix, otherwise a curve read from the file it names. SetDescribedFilter builds the filter
 * first and only then hands it to the working set, so a description that throws leaves the band's
 * filter as it was.
 */
#include "workset/FilterDescription.h"
#include "engine/Error.h"

#include "engine/FilterPoles.h"
#include "engine/TextConvert.h"
#include "storage/FilterCurveFile.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace tarnwick {

namespace {

constexpr const char* ModelPrefix = "butterworth:";

// Empty fields are kept, so there is at least one: "5:100:200" gives three, "5:" gives "5" and "",
// and an empty text gives one empty field.
std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t colon; (colon = text.find(':', start)) != std::string::npos; start = colon + 1)
        fields.push_back(text.substr(start, colon - start));
    fields.push_back(text.substr(start));
    return fields;
}

TBandFilter ModelOf(const std::string& description, const TBand& band) {
    const std::vector<std::string> fields =
        Fields(description.substr(std::string(ModelPrefix).size()));
    if (fields.size() != 1 && fields.size() != 3)
        throw TFilterDescriptionError("a model is butterworth:POLES or butterworth:POLES:F1:F2");
    TButterworthModel model;
    try {
        model.Poles = StrToInt(fields[0]);
        if (fields.size() == 3) {
            // The point is fixed as decimal separator, whatever the user's locale.
            model.LoKHz = StrToFloat(fields[1], '.');
            model.HiKHz = StrToFloat(fields[2], '.');
        }
    } catch (const TError& e) {
        throw TFilterDescriptionError(e.what());
    }
    if (fields.size() == 1) {
        const auto passband = PassbandKHzOf(band);
        // A plain TError, since the words are in order and it is the band that lacks the edges.
        if (!passband)
            throw TError("Band " + band.Name +
                         " has no passband for the model's edges; give them as POLES:F1:F2");
        model.LoKHz = passband->first;
        model.HiKHz = passband->second;
    }
    try {
        CheckModel(model);
    } catch (const TError& e) {
        // Poles or edges outside their range are a fault of the words, not of a file.
        throw TFilterDescriptionError(e.what());
    }
    return {model, ""};
}

} // namespace

TBandFilter FilterDescribedBy(const std::string& description, const TBand& band) {
    // The match is exact, capitals included: "Butterworth:5" is taken as a file name.
    if (description.starts_with(ModelPrefix))
        return ModelOf(description, band);
    return {std::make_shared<const TFilterCurve>(ReadFilterCurve(description)),
            std::filesystem::path(description).filename().string()};
}

void SetDescribedFilter(TWorkingSet& work, std::size_t index,
                        const std::optional<std::string>& description) {
    // Stays empty without a description, and SetFilter is then called with no filter.
    std::optional<TBandFilter> filter;
    if (description)
        filter = FilterDescribedBy(*description, work.Bands().at(index));
    work.SetFilter(index, std::move(filter));
}

} // namespace tarnwick
