/*
 * Pins down which texts the number and boolean converters accept, the exact message they throw for
 * the rest, and how text is quoted, counted, trimmed and lowered for display. Rejected input goes
 * through MessageOf, which turns the thrown TError into a string to compare. The larger case sets
 * are parameterized tests whose names come from the case itself.
 */
#include "engine/TextConvert.h"
#include "engine/Error.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// Returns an empty string when nothing is thrown, so a text that is wrongly accepted fails the
// comparison with the expected message. Exceptions other than TError pass through and fail the
// test.
std::string MessageOf(auto&& call) {
    try {
        call();
    } catch (const TError& e) {
        return e.what();
    }
    return "";
}

TEST(StrToInt, AcceptsSignedDecimalWithBlanks) {
    EXPECT_EQ(StrToInt("8867"), 8867);
    EXPECT_EQ(StrToInt(" -5 "), -5);
    EXPECT_EQ(StrToInt("+12"), 12);
    // A leading zero does not switch to octal.
    EXPECT_EQ(StrToInt("01800"), 1800);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
}

TEST(StrToInt, RejectsWithTheSystemsMessage) {
    // 2147483648 is one more than the largest 32-bit value accepted above, so overflow is reported
    // like any other malformed text instead of wrapping.
    for (const char* bad : {" ", "8867a", "88.67", "2147483648", "+-1", "--1", "0x10"}) {
        EXPECT_EQ(MessageOf([&] { StrToInt(bad); }),
                  "'" + std::string(bad) + "' is not a valid integer value");
    }
    EXPECT_EQ(MessageOf([] { StrToInt(""); }), "'' is not a valid integer value");
}

TEST(StrToFloat, DecimalWithCallersSeparator) {
    EXPECT_DOUBLE_EQ(StrToFloat("8867.5"), 8867.5);
    EXPECT_DOUBLE_EQ(StrToFloat("8867,5", ','), 8867.5);
    EXPECT_DOUBLE_EQ(StrToFloat("-1e3"), -1000);
    EXPECT_DOUBLE_EQ(StrToFloat(".5"), 0.5);
}

TEST(StrToFloat, RejectsWithTheSystemsMessage) {
    // 1e400 has valid syntax but exceeds the range of double; it is refused rather than turned
    // into infinity.
    for (const char* bad : {"abc", "1e400", "inf", "nan", "1.2.3", "- 1"}) {
        EXPECT_EQ(MessageOf([&] { StrToFloat(bad); }),
                  "'" + std::string(bad) + "' is not a valid floating point value");
    }
    // The caller's separator replaces the point, it is not an additional choice.
    EXPECT_EQ(MessageOf([] { StrToFloat("8867.5", ','); }),
              "'8867.5' is not a valid floating point value");
}

// Text is a std::string because some cases contain NUL bytes, at which a C string would end.
struct TQuotedCase {
    const char* Name;
    std::string Text;
    std::string Shown;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in place of
// the raw bytes.
void PrintTo(const TQuotedCase& c, std::ostream* out) {
    *out << c.Name;
}

class Quoted : public ::testing::TestWithParam<TQuotedCase> {};

TEST_P(Quoted, ShowsTheTextReadably) {
    EXPECT_EQ(QuotedText(GetParam().Text), GetParam().Shown);
}

// Valid UTF-8 passes unchanged, while control characters and bytes that do not form valid UTF-8
// are escaped one by one. The limit is 60 characters, not bytes: 59 x's and a three-byte euro sign
// fit, and the "yz" after them becomes "...". Literals are split after an escape so that a
// following digit is not read as part of it.
INSTANTIATE_TEST_SUITE_P(
    Texts, Quoted,
    ::testing::Values(TQuotedCase{"Plain", "8867 kHz", "'8867 kHz'"},
                      TQuotedCase{"Empty", "", "''"},
                      TQuotedCase{"Utf8", "B\xC3\xA4nd \xE2\x82\xAC \xF0\x9F\x93\xBB",
                                  "'B\xC3\xA4nd \xE2\x82\xAC \xF0\x9F\x93\xBB'"},
                      TQuotedCase{"Nul",
                                  std::string("1\0"
                                              "2",
                                              3),
                                  "'1\\x002'"},
                      TQuotedCase{"LineBreaksAndTab", "a\tb\r\nc", "'a\\tb\\r\\nc'"},
                      TQuotedCase{"EscapeAndDelete", "\x1B[0m\x7F", "'\\x1B[0m\\x7F'"},
                      TQuotedCase{"Latin1Byte", "caf\xE9", "'caf\\xE9'"},
                      TQuotedCase{"Utf16Half",
                                  "\xFF\xFE"
                                  "1",
                                  "'\\xFF\\xFE1'"},
                      TQuotedCase{"Overlong", "\xC0\xAF", "'\\xC0\\xAF'"},
                      TQuotedCase{"Surrogate", "\xED\xA0\x80", "'\\xED\\xA0\\x80'"},
                      TQuotedCase{"CutSequence", "\xE2\x82", "'\\xE2\\x82'"},
                      TQuotedCase{"SixtyCharacters", std::string(60, 'x'),
                                  "'" + std::string(60, 'x') + "'"},
                      TQuotedCase{"LongerCutAtSixty", std::string(59, 'x') + "\xE2\x82\xACyz",
                                  "'" + std::string(59, 'x') + "\xE2\x82\xAC...'"},
                      TQuotedCase{"EscapesCountAsOne", std::string(61, '\0'),
                                  "'" +
                                      [] {
                                          std::string shown;
                                          // Sixty escapes for 61 NUL bytes: each counts as one
                                          // character of the limit although it prints as four.
                                          for (int i = 0; i < 60; ++i)
                                              shown += "\\x00";
                                          return shown;
                                      }() +
                                      "...'"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CountText, OneIsSingular) {
    EXPECT_EQ(CountText(1, "cell"), "1 cell");
    // Zero takes the plural.
    EXPECT_EQ(CountText(0, "cell"), "0 cells");
    EXPECT_EQ(CountText(26, "cell"), "26 cells");
}

TEST(StrToBool, NumbersAndWords) {
    EXPECT_TRUE(StrToBool("-1"));
    EXPECT_TRUE(StrToBool("1"));
    EXPECT_FALSE(StrToBool("0"));
    EXPECT_TRUE(StrToBool("tRuE"));
    EXPECT_FALSE(StrToBool("FALSE"));
    EXPECT_EQ(MessageOf([] { StrToBool("yes"); }), "'yes' is not a valid boolean value");
}

struct BoolCase {
    const char* name;
    const char* text;
    bool value;
};

class StrToBoolNumber : public ::testing::TestWithParam<BoolCase> {};

// Any decimal number counts, not only 32-bit integers.
TEST_P(StrToBoolNumber, IsTrueWhenNotZero) {
    EXPECT_EQ(StrToBool(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrToBoolNumber,
    ::testing::Values(
        BoolCase{"Decimal", "1.5", true}, BoolCase{"Exponent", "1e3", true},
        BoolCase{"Beyond32Bits", "4294967296", true}, BoolCase{"NegativeZero", "-0.0", false},
        BoolCase{"ZeroWithExponent", "0e5", false}, BoolCase{"LeadingPointAndBlanks", " .5 ", true},
        BoolCase{"PlusSign", "+2", true}, BoolCase{"BeyondDouble", "1e999", true},
        BoolCase{"BelowDouble", "1e-999", true}, BoolCase{"ZeroDecimals", "0.000", false}),
    [](const ::testing::TestParamInfo<BoolCase>& info) { return std::string(info.param.name); });

TEST(StrToBool, TextThatOnlyLooksLikeANumberFails) {
    // Boolean parsing is no looser about syntax than number parsing: a lone point, an exponent
    // without digits and inner blanks all fail, with the boolean message.
    for (const char* bad : {"1.2.3", "0x1", "inf", "nan", ".", "1e", "- 1", "1 2"})
        EXPECT_EQ(MessageOf([&] { StrToBool(bad); }),
                  "'" + std::string(bad) + "' is not a valid boolean value");
}

TEST(Trim, BlanksAndControlCharacters) {
    EXPECT_EQ(Trim("  \t40\r\n"), "40");
    EXPECT_EQ(Trim("   "), "");
    // Blanks inside the text stay.
    EXPECT_EQ(Trim("a b"), "a b");
}

TEST(AsciiLower, OnlyAsciiLettersChange) {
    EXPECT_EQ(AsciiLower("Two-Port DATA Order 12_21"), "two-port data order 12_21");
    EXPECT_EQ(AsciiLower("\xC3\x84\xD0\x96"), "\xC3\x84\xD0\x96"); // non-ASCII bytes stay
}

} // namespace
} // namespace tarnwick
