#include "BandFilterKeys.h"

#include "NumberFormat.h"
#include "SectionError.h"
#include "TextConvert.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace tarnwick {

namespace {

constexpr const char* FilterKeys[] = {"FilterPoles", "FilterLo", "FilterHi", "FilterCurve",
                                      "FilterName"};

// Stands for a key that is absent: no value can hold a line break.
constexpr const char* Absent = "\n";

double Number(std::string_view text) {
    return StrToFloat(Trim(text), '.');
}

} // namespace

std::string CurveText(const TFilterCurve& curve) {
    std::string text;
    for (std::size_t i = 0; i < curve.KHz().size(); ++i) {
        if (i > 0)
            text += ';';
        text += RoundTrip(curve.KHz()[i]) + ':' + RoundTrip(curve.LossDB()[i]);
    }
    return text;
}

TFilterCurve CurveOfText(std::string_view text) {
    std::vector<double> kHz;
    std::vector<double> loss;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view pair = text.substr(start, end - start);
        const std::size_t colon = pair.find(':');
        if (colon == std::string_view::npos)
            throw TError(QuotedText(pair) + " is not kHz:dB");
        kHz.push_back(Number(pair.substr(0, colon)));
        loss.push_back(Number(pair.substr(colon + 1)));
        if (kHz.size() > MaxCurvePoints)
            throw TError("more than " + std::to_string(MaxCurvePoints) + " points");
        start = end + 1;
    }
    return TFilterCurve(std::move(kHz), std::move(loss));
}

std::optional<TBandFilter> ReadBandFilter(const TIniFile& ini, const std::string& section) {
    const auto read = [&](const char* key) { return ini.ReadString(section, key, Absent); };
    const std::string curve = read("FilterCurve");
    const std::string poles = read("FilterPoles");
    std::string name = read("FilterName");
    if (name == Absent)
        name.clear();
    if (curve != Absent)
        return TBandFilter{
            CheckedInSection(
                section, "FilterCurve",
                [&] { return std::make_shared<const TFilterCurve>(CurveOfText(curve)); }),
            name};
    if (poles == Absent)
        return std::nullopt;
    const auto edge = [&](const char* key) {
        const std::string text = read(key);
        if (text == Absent)
            FailInSection(section, key,
                          "missing; a model needs FilterPoles, FilterLo and FilterHi");
        return CheckedInSection(section, key, [&] { return Number(text); });
    };
    TButterworthModel model;
    model.Poles = CheckedInSection(section, "FilterPoles", [&] { return StrToInt(poles); });
    model.LoKHz = edge("FilterLo");
    model.HiKHz = edge("FilterHi");
    CheckedInSection(section, "FilterPoles", [&] {
        CheckModel(model);
        return 0;
    });
    return TBandFilter{model, name};
}

void WriteBandFilter(TIniFile& ini, const std::string& section,
                     const std::optional<TBandFilter>& filter) {
    for (const char* key : FilterKeys)
        ini.DeleteKey(section, key);
    if (!filter)
        return;
    if (const TButterworthModel* model = filter->Model()) {
        ini.WriteString(section, "FilterPoles", std::to_string(model->Poles));
        ini.WriteString(section, "FilterLo", RoundTrip(model->LoKHz));
        ini.WriteString(section, "FilterHi", RoundTrip(model->HiKHz));
    } else {
        ini.WriteString(section, "FilterCurve", CurveText(*filter->Curve()));
    }
    if (!filter->Name.empty())
        ini.WriteString(section, "FilterName", filter->Name);
}

} // namespace tarnwick
