// The Filters page's heading: each side's poles, then what the band's own filter leaves.
#include "FilterSummary.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// Name becomes the last part of the test's name, so it has to be unique and made of letters,
// digits or underscores. The defaults let a case without a passband loss or data limit leave those
// fields out.
struct TSummaryCase {
    const char* Name;
    std::optional<TFilterVerdict> Verdict;
    const char* Text;
    std::optional<TPassbandLoss> PassbandLoss = std::nullopt;
    bool BeyondData = false; // of the entry that sets the worst margin
};

class FilterSummaryTest : public ::testing::TestWithParam<TSummaryCase> {};

// The entries and poles stay the same in every case, so the start of the text does too; the
// verdict, the loss and the BeyondData flag change what follows.
TEST_P(FilterSummaryTest, NamesTheWorstMarginAndTheEntryThatSetsIt) {
    TResponse image;
    image.HarmSig = 1;
    image.HarmLO = -1;
    image.Sign = -1;
    TResponse lo;
    lo.IsRX = false;
    lo.HarmSig = 0;
    lo.HarmLO = 1;
    // The flag is set on entry 1 alone, so a case that uses it has to name 1 as the worst entry
    // for the text to mention it.
    lo.BeyondData = GetParam().BeyondData;
    const std::vector<TResponse> entries{image, lo};
    TBandFilterNeeds needs;
    needs.Rx = TSidePoles{5, false, 0};
    // No pole count together with the in-band flag reads "in band". The last number is an index
    // into entries: 0 gives "(RF-LO=-IF)" on the RX side, 1 gives "(LO)" here.
    needs.Tx = TSidePoles{std::nullopt, true, 1};
    needs.Verdict = GetParam().Verdict;
    needs.PassbandLoss = GetParam().PassbandLoss;
    // The comma is passed in, so the result does not depend on the machine's locale: -12.36 has to
    // come out as "-12,4" and 2.04 as "2,0".
    EXPECT_EQ(FilterSummaryText(needs, entries, ',').toStdString(), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, FilterSummaryTest,
    ::testing::Values(TSummaryCase{"NoFilter", std::nullopt,
                                   "RX filter: 5 poles (RF-LO=-IF)    TX filter: in band (LO)"},
                      TSummaryCase{"NothingNeedsRejection",
                                   TFilterVerdict{true, std::nullopt, std::nullopt},
                                   "RX filter: 5 poles (RF-LO=-IF)    TX filter: in band (LO)    "
                                   "Band filter: met"},
                      TSummaryCase{"Met", TFilterVerdict{true, 2.04, 1},
                                   "RX filter: 5 poles (RF-LO=-IF)    TX filter: in band (LO)    "
                                   "Band filter: met, worst margin 2,0 dB (LO)"},
                      TSummaryCase{"Short", TFilterVerdict{false, -12.36, 0},
                                   "RX filter: 5 poles (RF-LO=-IF)    TX filter: in band (LO)    "
                                   "Band filter: worst margin -12,4 dB (RF-LO=-IF)"},
                      TSummaryCase{"MissesBand", TFilterVerdict{false, -2.31, 1, true},
                                   "RX filter: 5 poles (RF-LO=-IF)    TX filter: in band (LO)    "
                                   "Band filter: misses band, worst margin -2,3 dB (LO)    "
                                   "Passband loss 63,4..68,4 dB",
                                   TPassbandLoss{63.4, 68.4}},
                      TSummaryCase{"WorstBeyondData", TFilterVerdict{false, -30, 1},
                                   "RX filter: 5 poles (RF-LO=-IF)    TX filter: in band (LO)    "
                                   "Band filter: worst margin -30,0 dB (LO, beyond the filter's "
                                   "data)    Passband loss 0,4..3,0 dB",
                                   TPassbandLoss{0.4, 3.0}, true},
                      TSummaryCase{"PassbandWithoutTable", std::nullopt,
                                   "RX filter: 5 poles (RF-LO=-IF)    TX filter: in band (LO)    "
                                   "Passband loss 1,0..1,5 dB",
                                   TPassbandLoss{1.0, 1.5}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace tarnwick
