#pragma once

#include "engine/BandPlan.h"
#include "engine/Error.h"
#include "engine/QualityScore.h"
#include "engine/SpurReport.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// The word the command line and Python take for one choice.
template <typename TValue> struct TOptionWord {
    const char* Word;
    TValue Value;
};

// What a score weighs, by its word; the first is the default.
inline constexpr std::array<TOptionWord<TWeighting>, 5> WeightingWords{{
    {"order", TWeighting::wtOrder},
    {"count", TWeighting::wtCount},
    {"level", TWeighting::wtLevel},
    {"poles", TWeighting::wtPoles},
    {"shortfall", TWeighting::wtShortfall},
}};

// What the results show: receive and transmit, receive or transmit; the first is the default.
inline constexpr std::array<TOptionWord<TSpurView>, 3> ViewWords{{
    {"both", TSpurView::svBoth},
    {"rx", TSpurView::svRX},
    {"tx", TSpurView::svTX},
}};

// How the report's rows are ordered; the first is the default.
inline constexpr std::array<TOptionWord<TReportSort>, 3> SortWords{{
    {"frequency", TReportSort::rsFrequency},
    {"order", TReportSort::rsOrder},
    {"level", TReportSort::rsLevel},
}};

// The word of a choice.
template <typename TValue, std::size_t Count>
const char* WordOf(const std::array<TOptionWord<TValue>, Count>& words, TValue value) {
    for (const TOptionWord<TValue>& word : words) {
        if (word.Value == value)
            return word.Word;
    }
    return words.front().Word;
}

// The words of a choice, in their order.
template <typename TValue, std::size_t Count>
std::vector<std::string> WordsOf(const std::array<TOptionWord<TValue>, Count>& words) {
    std::vector<std::string> texts;
    for (const TOptionWord<TValue>& word : words)
        texts.emplace_back(word.Word);
    return texts;
}

// The choice a word names; none for a word that names none.
template <typename TValue, std::size_t Count>
std::optional<TValue> ValueOfWord(const std::array<TOptionWord<TValue>, Count>& words,
                                  std::string_view text) {
    for (const TOptionWord<TValue>& word : words) {
        if (text == word.Word)
            return word.Value;
    }
    return std::nullopt;
}

// The weightings that weigh by the mixer spur table (level, poles, shortfall), and the sort by
// level: each is refused without a table.
bool NeedsMixerTable(TWeighting weighting);
bool NeedsMixerTable(TReportSort sort);

// A choice that needs a mixer spur table, asked for without one. Each front end says it in its
// own words from the choice's word.
class TNeedsMixerTable : public TError {
  public:
    explicit TNeedsMixerTable(std::string word)
        : TError("'" + word + "' needs a mixer spur table"), ChoiceWord(std::move(word)) {}

    const std::string& Word() const { return ChoiceWord; }

  private:
    std::string ChoiceWord;
};

// Fails (TNeedsMixerTable) when the choice needs a table and there is none.
void CheckTableFor(TWeighting weighting, bool hasTable);
void CheckTableFor(TReportSort sort, bool hasTable);

} // namespace tarnwick
