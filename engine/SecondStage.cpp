#include "engine/SecondStage.h"

#include "engine/NumberFormat.h"
#include "engine/TextConvert.h"

namespace tarnwick {

namespace {

[[noreturn]] void Fail(const char* key, const std::string& problem) {
    throw TError(std::string(key) + ": " + problem);
}

void CheckWhole(const char* key, std::int64_t value, std::int64_t lo, std::int64_t hi) {
    if (value < lo || value > hi)
        Fail(key, QuotedText(std::to_string(value)) + " is not in " + std::to_string(lo) + ".." +
                      std::to_string(hi));
}

void CheckLevel(const char* key, const std::optional<double>& level) {
    if (!level)
        return;
    try {
        CheckedMixerLevel(*level, RoundTrip(*level));
    } catch (const TError& e) {
        Fail(key, e.what());
    }
}

const char* SchemeCaption(std::int32_t transform) {
    switch (transform) {
    case trLOminusRF:
        return "IF = LO - RF";
    case trRFminusLO:
        return "IF = RF - LO";
    default:
        return "IF = RF + LO";
    }
}

[[noreturn]] void NotYet(const char* what) {
    throw TError(std::string(what) + " is not worked out yet");
}

} // namespace

void CheckSecondStage(const TSecondStage& stage) {
    CheckWhole("IF_Freq", stage.IF2, 1, MaxIF2);
    CheckWhole("Transform", stage.Transform, trLOminusRF, trRFplusLO);
    CheckWhole("Bandwidth", stage.Bandwidth, 1, MaxIF2);
    if (stage.MaxOrderRX)
        CheckWhole("MaxOrderRX", *stage.MaxOrderRX, 2, 50);
    CheckLevel("WantedLevel", stage.WantedLevel);
    CheckLevel("RefLevel", stage.Mixer.RefLevel);
    CheckLevel("Floor", stage.Mixer.Floor);
    if (stage.Mixer.Limit)
        CheckLevel("Limit", *stage.Mixer.Limit);
}

std::int64_t SecondLO(const TSecondStage& stage, std::int64_t if1KHz) {
    return SchemeLO<std::int64_t>(stage.Transform, if1KHz, stage.IF2);
}

std::optional<TMixer> SecondMixerOf(const TSecondStage& stage, const TMixer* first) {
    const TSecondMixer& own = stage.Mixer;
    if (!own.Table && !first)
        return std::nullopt;
    const TMixer base = first ? *first : TMixer{};
    TMixer mixer;
    mixer.Table = own.Table ? *own.Table : base.Table;
    mixer.RefLevel = own.RefLevel.value_or(base.RefLevel);
    mixer.Floor = own.Floor.value_or(base.Floor);
    mixer.Limit = own.Limit ? *own.Limit : base.Limit;
    return mixer;
}

const char* SecondKindText(TResponseKind kind) {
    switch (kind) {
    case TResponseKind::rkImage:
        return "second image";
    case TResponseKind::rkHalfIF:
        return "half-IF2";
    case TResponseKind::rkIF:
        return "IF2";
    case TResponseKind::rkLOHarmonic:
        return "LO2 harmonic";
    default:
        return "";
    }
}

std::string NoSecondLOText(const TSecondStage& stage, std::int32_t if1KHz) {
    return "The second LO is not above 0 kHz at IF1 " + std::to_string(if1KHz) + " kHz, IF2 " +
           std::to_string(stage.IF2) + " kHz, scheme " + std::to_string(stage.Transform) + " \"" +
           SchemeCaption(stage.Transform) + "\"";
}

std::vector<TRoofingEntry> FindRoofingEntries(const TSecondStage&, const TChainSettings&) {
    NotYet("The roofing entries");
}

std::vector<TChainEntry> FindChainEntries(const TBands&, const TSecondStage&,
                                          const TChainSettings&) {
    NotYet("The chain entries");
}

std::vector<TBirdie> FindBirdies(const TBands&, const std::optional<TSecondStage>&,
                                 const TChainSettings&) {
    NotYet("The birdies");
}

TOrderCounts ChainOrderCounts(const TBands&, const TSecondStage&, const TChainSettings&) {
    NotYet("The chain's score");
}

double ChainTerm(const TOrderCounts& counts, bool byOrder) {
    double sum = 0;
    for (std::size_t order = 1; order < counts.size(); ++order)
        if (counts[order] != 0)
            sum += byOrder ? static_cast<double>(counts[order]) / static_cast<double>(order)
                           : static_cast<double>(counts[order]);
    return sum;
}

double RoofingPolesTerm(const TSecondStage&, const TChainSettings&) {
    NotYet("The roofing filter's poles");
}

} // namespace tarnwick
