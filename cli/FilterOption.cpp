#include "FilterOption.h"

#include "FilterCurveFile.h"
#include "FilterPoles.h"
#include "TextConvert.h"
#include "WorkingSetOptions.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace tarnwick {

namespace {

constexpr const char* ModelPrefix = "butterworth:";

[[noreturn]] void Malformed(const std::string& option, const std::string& problem) {
    throw TUsageError("--filter " + QuotedText(option) + ": " + problem);
}

std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t colon; (colon = text.find(':', start)) != std::string::npos; start = colon + 1)
        fields.push_back(text.substr(start, colon - start));
    fields.push_back(text.substr(start));
    return fields;
}

TBandFilter ModelOf(const std::string& option, const std::string& spec, const TBand& band) {
    const std::vector<std::string> fields = Fields(spec.substr(std::string(ModelPrefix).size()));
    if (fields.size() != 1 && fields.size() != 3)
        Malformed(option, "a model is butterworth:POLES or butterworth:POLES:F1:F2");
    TButterworthModel model;
    try {
        model.Poles = StrToInt(fields[0]);
        if (fields.size() == 3) {
            model.LoKHz = StrToFloat(fields[1], '.');
            model.HiKHz = StrToFloat(fields[2], '.');
        }
    } catch (const TError& e) {
        Malformed(option, e.what());
    }
    if (fields.size() == 1) {
        const std::optional<TPassband> passband = PassbandOf(band);
        if (!passband)
            throw TError("Band " + band.Name +
                         " has no passband for the model's edges; give them as POLES:F1:F2");
        model.LoKHz = static_cast<double>(passband->P1 * 1000);
        model.HiKHz = static_cast<double>(passband->P2 * 1000);
    }
    CheckModel(model);
    return {model, ""};
}

} // namespace

void ApplyFilterOption(TWorkingSet& work, const std::string& option) {
    const std::size_t equals = option.find('=');
    if (equals == std::string::npos || equals + 1 == option.size())
        Malformed(option, "give N=FILE or N=butterworth:POLES[:F1:F2]");
    std::int32_t index = 0;
    try {
        index = StrToInt(option.substr(0, equals));
    } catch (const TError& e) {
        Malformed(option, e.what());
    }
    if (index < 0 || static_cast<std::size_t>(index) >= work.Bands().size())
        Malformed(option, "band " + std::to_string(index) + " is not in the plan");
    const std::string spec = option.substr(equals + 1);
    const TBand& band = work.Bands()[static_cast<std::size_t>(index)];
    if (spec.starts_with(ModelPrefix)) {
        work.SetFilter(static_cast<std::size_t>(index), ModelOf(option, spec, band));
        return;
    }
    work.SetFilter(static_cast<std::size_t>(index),
                   TBandFilter{std::make_shared<const TFilterCurve>(ReadFilterCurve(spec)),
                               std::filesystem::path(spec).filename().string()});
}

} // namespace tarnwick
