/*
 * Converts a band's filter between its in-memory form and the Filter keys of an INI section. A
 * filter is either a measured curve, held as one line of text, or a model given by poles and two
 * edges; both may carry a name. Reading ties errors to the key at fault, and writing clears the
 * old keys first.
 */
#include "storage/BandFilterKeys.h"
#include "engine/Error.h"

#include "engine/NumberFormat.h"
#include "engine/TextConvert.h"
#include "storage/SectionError.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace tarnwick {

namespace {

// Has to list every key WriteBandFilter can write, because a key left out would survive a change
// of filter.
constexpr const char* FilterKeys[] = {"FilterPoles", "FilterLo", "FilterHi", "FilterCurve",
                                      "FilterName"};

double Number(std::string_view text) {
    return StrToFloat(Trim(text), '.');
}

// The key CheckModel finds fault with once the poles are in range: FilterLo when the lower edge
// is no positive number, else FilterHi, which has to lie above it.
const char* EdgeKey(const TButterworthModel& model) {
    return std::isfinite(model.LoKHz) && model.LoKHz > 0 ? "FilterHi" : "FilterLo";
}

} // namespace

// Joins the points as kHz:dB pairs with ';' between them and none at the end, the form CurveOfText
// splits again.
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
    // The <= lets an empty text, or one ending in ';', yield a last empty pair, which is refused
    // for its missing colon. For "1:2" the first pass ends at 3 and sets start to 4, past the
    // size, so the loop stops.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view pair = text.substr(start, end - start);
        const std::size_t colon = pair.find(':');
        if (colon == std::string_view::npos)
            throw TError(QuotedText(pair) + " is not kHz:dB");
        kHz.push_back(Number(pair.substr(0, colon)));
        loss.push_back(Number(pair.substr(colon + 1)));
        // Checked per point, so an overlong text is refused at the first point too many; exactly
        // MaxCurvePoints passes.
        if (kHz.size() > MaxCurvePoints)
            throw TError("more than " + std::to_string(MaxCurvePoints) + " points");
        start = end + 1;
    }
    return TFilterCurve(std::move(kHz), std::move(loss));
}

std::optional<TBandFilter> ReadBandFilter(const TIniFile& ini, const std::string& section) {
    const auto read = [&](const char* key) -> std::optional<std::string> {
        if (!ini.KeyExists(section, key))
            return std::nullopt;
        return ini.ReadString(section, key, "");
    };
    const std::optional<std::string> curve = read("FilterCurve");
    const std::optional<std::string> poles = read("FilterPoles");
    const std::string name = read("FilterName").value_or("");
    // A curve wins over a model: when FilterCurve exists, the poles and edges are neither parsed
    // nor checked.
    if (curve)
        return TBandFilter{
            CheckedInSection(
                section, "FilterCurve",
                [&] { return std::make_shared<const TFilterCurve>(CurveOfText(*curve)); }),
            name};
    // Without a curve, FilterPoles decides whether there is a filter at all; edges or a name alone
    // count as none.
    if (!poles)
        return std::nullopt;
    const auto edge = [&](const char* key) {
        const std::optional<std::string> text = read(key);
        if (!text)
            FailInSection(section, key,
                          "missing; a model needs FilterPoles, FilterLo and FilterHi");
        return CheckedInSection(section, key, [&] { return Number(*text); });
    };
    TButterworthModel model;
    model.Poles = CheckedInSection(section, "FilterPoles", [&] { return StrToInt(*poles); });
    model.LoKHz = edge("FilterLo");
    model.HiKHz = edge("FilterHi");
    // CheckModel looks at the poles first, so with them in range what it refuses is an edge.
    const bool polesInRange = MinFilterPoles <= model.Poles && model.Poles <= MaxFilterPoles;
    // With the poles in range, edges 500 and 400 are reported under FilterHi, and a lower edge of
    // 0 under FilterLo. The 0 returned is just a result for CheckedInSection to hand back.
    CheckedInSection(section, polesInRange ? EdgeKey(model) : "FilterPoles", [&] {
        CheckModel(model);
        return 0;
    });
    return TBandFilter{model, name};
}

void WriteBandFilter(TIniFile& ini, const std::string& section,
                     const std::optional<TBandFilter>& filter) {
    // Deleting comes first because a leftover FilterCurve would take precedence over a newly
    // written model on the next read. It also makes an empty filter remove the stored one.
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
    // An empty name gets no key, and ReadBandFilter turns the absent key back into an empty name.
    if (!filter->Name.empty())
        ini.WriteString(section, "FilterName", filter->Name);
}

} // namespace tarnwick
