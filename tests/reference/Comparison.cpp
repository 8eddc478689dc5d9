/*
 * Compares two lists entry by entry and describes the first mismatch as text. One template walks
 * both lists in step; the two public list functions hand it the equality test and the text writer
 * for their entry type. Equal lists give an empty string, so a test can compare the result with ""
 * and have the explanation in its failure message.
 */
#include "Comparison.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <sstream>

namespace tarnwick::reference {

namespace {

std::string Hex(double v) {
    char buffer[64];
    // %a shows every bit of the double, so two values that differ only in the last bit also print
    // differently; %.17g adds a decimal form that still round-trips.
    std::snprintf(buffer, sizeof buffer, "%a (%.17g)", v, v);
    return buffer;
}

std::string SpurText(const TSpur& s) {
    std::ostringstream text;
    text << "{band " << s.Band << ", lo " << Hex(s.FreqLo) << ", hi " << Hex(s.FreqHi) << ", m "
         << s.HarmSig << ", n " << s.HarmLO << ", order " << s.Order << ", scheme " << s.Transform
         << ", rx " << s.IsRX << ", tx " << s.IsTX << "}";
    return text.str();
}

std::string RowText(const TBadFreqInfo& r) {
    std::ostringstream text;
    text << "{band " << r.Band << " '" << r.BandName << "' | " << r.Mode << " | " << r.SpurFreq
         << " | " << r.LOFreq << " | " << r.OrderText << " | " << r.Product << " | " << r.Details
         << " | lo " << Hex(r.FreqLo) << " order " << r.Order << " shade " << r.Shade << " plus "
         << r.PlusAdded << "}";
    return text.str();
}

bool SameRow(const TBadFreqInfo& a, const TBadFreqInfo& b) {
    return a.Band == b.Band && a.BandName == b.BandName && a.Mode == b.Mode &&
           a.SpurFreq == b.SpurFreq && a.LOFreq == b.LOFreq && a.OrderText == b.OrderText &&
           a.Product == b.Product && a.Details == b.Details && SameBits(a.FreqLo, b.FreqLo) &&
           a.Order == b.Order && a.Shade == b.Shade && a.PlusAdded == b.PlusAdded;
}

template <typename List, typename Same, typename Text>
std::string FirstDifference(const List& engine, const List& reference, Same same, Text text) {
    std::ostringstream out;
    // Entries are compared over the shared length first, so a mismatch inside it is reported ahead
    // of a difference in size.
    const std::size_t common = std::min(engine.size(), reference.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (!same(engine[i], reference[i])) {
            out << "entry " << i << " differs\n  engine:    " << text(engine[i])
                << "\n  reference: " << text(reference[i]);
            return out.str();
        }
    }
    if (engine.size() != reference.size()) {
        out << "engine has " << engine.size() << " entries, reference " << reference.size();
        // The shared part has matched by now, so longer[common] exists and is the first entry
        // without a partner: sizes 3 and 5 give common = 3, and entry 3 of the longer list is
        // shown.
        const List& longer = engine.size() > reference.size() ? engine : reference;
        out << "; first extra: " << text(longer[common]);
    }
    return out.str();
}

} // namespace

bool SameBits(double a, double b) {
    // Two NaNs with identical bits count as equal here, while == would make a NaN differ even from
    // itself.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool SameSpur(const TSpur& a, const TSpur& b) {
    return a.Band == b.Band && SameBits(a.FreqLo, b.FreqLo) && SameBits(a.FreqHi, b.FreqHi) &&
           a.HarmSig == b.HarmSig && a.HarmLO == b.HarmLO && a.Order == b.Order &&
           a.Transform == b.Transform && a.IsRX == b.IsRX && a.IsTX == b.IsTX;
}

std::string SpurListDifference(const TSpurs& engine, const TSpurs& reference) {
    return FirstDifference(engine, reference, SameSpur, SpurText);
}

std::string ReportDifference(const TBadFreqInfos& engine, const TBadFreqInfos& reference) {
    return FirstDifference(engine, reference, SameRow, RowText);
}

} // namespace tarnwick::reference
