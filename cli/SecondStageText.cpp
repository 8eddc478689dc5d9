/*
 * Turns second-stage entries into tab-separated lines or JSON objects. Roofing and chain entries
 * share their product and requirement parts through the helpers below, a chain entry carrying a
 * whole roofing entry inside it, while birdies are written on their own. The order of the calls
 * and fields is the output format, so a change in a helper shows in both roofing and chain output.
 * Lines carry no newline; WriteEntries adds it.
 */
#include "SecondStageText.h"

#include "JsonOutput.h"
#include "RequirementText.h"
#include "engine/NumberFormat.h"

namespace tarnwick {

namespace {

// HarmSig HarmLO Sign Order Kind: the fields a roofing entry and a chain entry share.
std::string ProductFields(const TRoofingEntry& r) {
    // With HarmSig 2, HarmLO 1, Sign -1 and Order 3 the fields read 2, 1, -1, 3 and then the
    // kind's text.
    return std::to_string(r.HarmSig) + '\t' + std::to_string(r.HarmLO) + '\t' +
           std::to_string(r.Sign) + '\t' + std::to_string(r.Order) + '\t' + SecondKindText(r.Kind);
}

// Level Required Poles.
std::string RequirementFields(const TRoofingEntry& r) {
    // The tabs are written whether or not a figure is there, so later columns keep their places.
    return OptionalNumberText(r.Level) + '\t' + OptionalNumberText(r.Required) + '\t' +
           PolesText(r.Poles, r.PolesInBand);
}

// An ordered_json keeps keys in the order they are first set, so these assignments fix the order
// in the output.
void AddProduct(nlohmann::ordered_json& object, const TRoofingEntry& r) {
    object["HarmSig"] = r.HarmSig;
    object["HarmLO"] = r.HarmLO;
    object["Sign"] = r.Sign;
    object["Order"] = r.Order;
    object["Kind"] = SecondKindText(r.Kind);
}

void AddRequirement(nlohmann::ordered_json& object, const TRoofingEntry& r) {
    object["Level"] = OrNull(r.Level);
    object["Required"] = OrNull(r.Required);
    object["Poles"] = OrNull(r.Poles);
    object["PolesInBand"] = r.PolesInBand;
}

} // namespace

std::string RoofingLine(const TRoofingEntry& r) {
    return RoundTrip(r.AtIF1) + '\t' + ProductFields(r) + '\t' + RequirementFields(r);
}

nlohmann::ordered_json RoofingJson(const TRoofingEntry& r) {
    // A braced list whose elements are all pairs led by a string becomes an object, even with a
    // single pair as here.
    nlohmann::ordered_json object{{"AtIF1", r.AtIF1}};
    AddProduct(object, r);
    AddRequirement(object, r);
    return object;
}

std::string ChainLine(const TChainEntry& c) {
    // Frequencies go through RoundTrip because std::to_string would cut a double to six decimals.
    return std::to_string(c.Band) + '\t' + RoundTrip(c.Roofing.AtIF1) + '\t' + RoundTrip(c.FreqLo) +
           '\t' + RoundTrip(c.FreqHi) + '\t' + ProductFields(c.Roofing) + '\t' +
           (c.InBand ? "1" : "0") + '\t' + RequirementFields(c.Roofing);
}

nlohmann::ordered_json ChainJson(const TChainEntry& c) {
    nlohmann::ordered_json object{
        {"Band", c.Band}, {"AtIF1", c.Roofing.AtIF1}, {"FreqLo", c.FreqLo}, {"FreqHi", c.FreqHi}};
    AddProduct(object, c.Roofing);
    // Set between the two helpers so that the key stands where InBand stands in ChainLine; here it
    // is a JSON boolean, there 1 or 0.
    object["InBand"] = c.InBand;
    AddRequirement(object, c.Roofing);
    return object;
}

std::string BirdieLine(const TBirdie& b) {
    return std::to_string(b.Band) + '\t' + RoundTrip(b.Tuned) + '\t' + std::to_string(b.HarmLO1) +
           '\t' + std::to_string(b.HarmLO2) + '\t' + std::to_string(b.Sign) + '\t' +
           std::to_string(b.Order);
}

nlohmann::ordered_json BirdieJson(const TBirdie& b) {
    return {{"Band", b.Band},       {"Tuned", b.Tuned}, {"HarmLO1", b.HarmLO1},
            {"HarmLO2", b.HarmLO2}, {"Sign", b.Sign},   {"Order", b.Order}};
}

} // namespace tarnwick
