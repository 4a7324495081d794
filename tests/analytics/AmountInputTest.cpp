/*
 * Checks reading a typed amount with ParseAmountText and reducing a field's text to digits with
 * AmountFieldDigits, one parameterised test per function. The two treat the same characters
 * differently: the parser rejects a text holding fullwidth digits or other signs, while the field
 * filter turns fullwidth digits into ASCII and drops the rest.
 */
#include "analytics/AmountText.h"

#include "store/Utf.h"

#include <gtest/gtest.h>

#include <optional>

namespace kinvarlet {

namespace {

struct AmountCase {
    // The views point at string literals, which outlive the copies of the cases that GoogleTest
    // keeps.
    std::u16string_view text;
    std::optional<int64_t> expected; // std::nullopt: rejected
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AmountCase.
void PrintTo(const AmountCase& c, std::ostream* os) {
    *os << '"' << Utf16ToUtf8(c.text) << '"';
}

class ParseAmountText : public ::testing::TestWithParam<AmountCase> {};

TEST_P(ParseAmountText, ReadsOrRejects) {
    // The qualification is needed: inside the test the bare name means the fixture class, not the
    // function.
    EXPECT_EQ(kinvarlet::ParseAmountText(GetParam().text), GetParam().expected);
}

// The 25-digit number fits within the units read, so it tests the cap rather than the cut. In the
// last two cases the "x" and the "5" lie beyond the cut: the first still reads as 1, the second is
// left with only zeros and is rejected.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseAmountText,
    ::testing::Values(
        // digits, with commas anywhere
        AmountCase{u"3250000", 3250000}, AmountCase{u"3,250,000", 3250000}, AmountCase{u"1,2,3", 123},
        AmountCase{u",5", 5}, AmountCase{u"5,", 5}, AmountCase{u"1", 1}, AmountCase{u"007", 7},
        // nothing, only commas, only zeros
        AmountCase{u"", std::nullopt}, AmountCase{u",", std::nullopt}, AmountCase{u",,,", std::nullopt},
        AmountCase{u"0", std::nullopt}, AmountCase{u"000", std::nullopt}, AmountCase{u"0,000", std::nullopt},
        // signs, spaces, periods, yen signs and fullwidth digits
        AmountCase{u"-5000", std::nullopt}, AmountCase{u"+5000", std::nullopt},
        AmountCase{u"\u22125000", std::nullopt}, AmountCase{u" 5000", std::nullopt},
        AmountCase{u"5000 ", std::nullopt}, AmountCase{u"5 000", std::nullopt},
        AmountCase{u"50.5", std::nullopt}, AmountCase{u"\uFFE55000", std::nullopt},
        AmountCase{u"\uFF15\uFF10\uFF10\uFF10", std::nullopt}, AmountCase{u"12a", std::nullopt},
        // the 64-bit edge: held at the largest value
        AmountCase{u"9223372036854775807", INT64_MAX}, AmountCase{u"9223372036854775808", INT64_MAX},
        AmountCase{u"9223372036854775806", INT64_MAX - 1},
        AmountCase{u"1234567890123456789012345", INT64_MAX},
        AmountCase{u"9,223,372,036,854,775,807", INT64_MAX},
        // only the first 31 units of the field are read
        AmountCase{u"0000000000000000000000000000001x", 1},
        AmountCase{u"00000000000000000000000000000000000005", std::nullopt}));

} // namespace

namespace {

struct DigitsCase {
    std::u16string_view text;
    // Empty when no digit is left; unlike the parser, the filter has no rejected result.
    std::u16string_view expected;
};

void PrintTo(const DigitsCase& c, std::ostream* os) {
    *os << '"' << Utf16ToUtf8(c.text) << '"';
}

class AmountFieldDigits : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(AmountFieldDigits, KeepsDigitsOnlyAsAscii) {
    EXPECT_EQ(kinvarlet::AmountFieldDigits(GetParam().text), GetParam().expected);
}

// A fullwidth digit maps by its distance from U+FF10: U+FF13 is 3 further on, so it becomes "3".
// The neighbour case would catch a range that is one too wide at either end.
INSTANTIATE_TEST_SUITE_P(
    Cases, AmountFieldDigits,
    ::testing::Values(DigitsCase{u"350", u"350"}, DigitsCase{u"\uFF13\uFF15\uFF10", u"350"},
                      DigitsCase{u"\uFF10\uFF19", u"09"}, DigitsCase{u"1\uFF12", u"12"},
                      DigitsCase{u"３，５００円", u"3500"}, DigitsCase{u"abc", u""}, DigitsCase{u"", u""},
                      // neighbours of the digit ranges: "/" ":" and U+FF0F U+FF1A
                      DigitsCase{u"/:\uFF0F\uFF1A", u""}));

} // namespace

} // namespace kinvarlet
