/*
 * Pins down the exact wording of amounts, changes and percentages, and the tone each is shown in.
 * Most tests walk a table of inputs and expected texts, comparing both sides as UTF-8 through
 * EXPECT_TEXT so that a failure is readable. The tables differ in details that are easy to mix up:
 * ASCII or fullwidth plus, hyphen or U+2212, and what an unchanged amount shows. The ends of the
 * 64-bit range appear wherever a sign or difference could overflow.
 */
#include "analytics/AmountText.h"

#include "support/TonePrinting.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace kinvarlet {

namespace {

// UTF-16 texts print as their UTF-8 bytes in failure messages.
std::string Utf8(std::u16string_view text) {
    // Encodes unit by unit with at most three bytes, which is enough because the texts here hold
    // no surrogate pairs. U+FFE5 becomes EF BF A5.
    std::string out;
    for (const char16_t u : text) {
        const uint32_t c = u;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// A macro rather than a function, so failures report the caller's line and the caller can still
// append a message with <<.
#define EXPECT_TEXT(actual, expected) EXPECT_EQ(Utf8(actual), Utf8(expected))

struct YenCase {
    int64_t amount;
    std::u16string_view expected;
};

TEST(AmountText, FormatYen) {
    // FormatYen shows the magnitude alone, so -5000 reads like 5000. The magnitude of INT64_MIN is
    // one more than INT64_MAX and does not fit int64_t, so negating in that type would overflow.
    const YenCase cases[] = {
        {0, u"\uFFE50"},
        {999, u"\uFFE5999"},
        {1000, u"\uFFE51,000"},
        {1234567, u"\uFFE51,234,567"},
        {-5000, u"\uFFE55,000"},
        {100, u"\uFFE5100"},
        {100000, u"\uFFE5100,000"},
        {-1, u"\uFFE51"},
        {INT64_MAX, u"\uFFE59,223,372,036,854,775,807"},
        {INT64_MIN, u"\uFFE59,223,372,036,854,775,808"},
    };
    for (const YenCase& c : cases) {
        EXPECT_TEXT(FormatYen(c.amount), c.expected) << c.amount;
    }
}

TEST(AmountText, FormatYenSigned) {
    // Here the sign is kept, as an ASCII hyphen between the yen sign and the digits; positive
    // amounts get no plus.
    const YenCase cases[] = {
        {1234567, u"\uFFE51,234,567"},
        {0, u"\uFFE50"},
        {-123456, u"\uFFE5-123,456"},
        {-1, u"\uFFE5-1"},
        {-1000, u"\uFFE5-1,000"},
        {85000, u"\uFFE585,000"},
        {INT64_MIN, u"\uFFE5-9,223,372,036,854,775,808"},
    };
    for (const YenCase& c : cases) {
        EXPECT_TEXT(FormatYenSigned(c.amount), c.expected) << c.amount;
    }
}

struct ChangeCase {
    ChangeTextKind kind;
    int64_t newer;
    // Empty when there is no earlier amount to compare with, which is not the same as an earlier
    // amount of 0.
    std::optional<int64_t> older;
    std::u16string_view expected;
};

// ▲ U+25B2, ▼ U+25BC, ＋ U+FF0B, − U+2212, ± U+00B1, ― U+2015, ￥ U+FFE5.
TEST(AmountText, ChangeTexts) {
    using enum ChangeTextKind;
    // Each kind treats "no change" in its own way: DashboardValue shows a rise of 0, RecentList a
    // bar and AssetHistory ±0. For percentages, 1500000 against 1700000 is -200000 / 1700000, or
    // 11.8% after rounding. When the older amount is 0 or negative the figure is 0.0%, yet the
    // sign still follows the direction of change. INT64_MAX against INT64_MIN differs by 2^64 - 1,
    // which needs an unsigned 64-bit magnitude.
    const ChangeCase cases[] = {
        // The 前回比 card's value line.
        {DashboardValue, 1012345, 1000000, u"\u25B2 \uFF0B\uFFE512,345"},
        {DashboardValue, 1500000, 1700000, u"\u25BC \u2212\uFFE5200,000"},
        {DashboardValue, 5000, 5000, u"\u25B2 \uFF0B\uFFE50"},
        {DashboardValue, 5000, std::nullopt, u"\u2015"},
        // Its percentage line: the magnitude with one decimal, printed as "%.1f" prints it.
        {DashboardPercent, 1500000, 1700000, u"\u2212 11.8%"},
        {DashboardPercent, 150000, 200000, u"\u2212 25.0%"},
        {DashboardPercent, 5000, 5000, u"\uFF0B 0.0%"},
        {DashboardPercent, 3000, 0, u"\uFF0B 0.0%"},
        {DashboardPercent, -3000, 0, u"\u2212 0.0%"},
        {DashboardPercent, 3000, -2000, u"\uFF0B 0.0%"},
        {DashboardPercent, 401, 400, u"\uFF0B 0.2%"},     // 0.25 exactly: half to even
        {DashboardPercent, 17, 16, u"\uFF0B 6.2%"},       // 6.25 exactly: half to even
        {DashboardPercent, 2007, 2000, u"\uFF0B 0.4%"},   // 0.35000000000000003
        {DashboardPercent, 20007, 20000, u"\uFF0B 0.0%"}, // 0.034999999999999996
        {DashboardPercent, 300, 100, u"\uFF0B 200.0%"},
        {DashboardPercent, 5000, std::nullopt, u"\u2015"},
        // The dashboard's history list.
        {RecentList, 1012345, 1000000, u"\u25B2 \uFF0B\uFFE512,345"},
        {RecentList, 1000000, 1012345, u"\u25BC \u2212\uFFE512,345"},
        {RecentList, 5000, 5000, u"\u2015"},
        {RecentList, 5000, std::nullopt, u"\u2015"},
        // The asset history list: ASCII plus, ±0, and the first snapshot.
        {AssetHistory, 185000, 100000, u"\u25B2 +\uFFE585,000"},
        {AssetHistory, 100000, 185000, u"\u25BC \u2212\uFFE585,000"},
        {AssetHistory, 5000, 5000, u"\u00B10"},
        {AssetHistory, 5000, std::nullopt, u"\u2212\uFF08\u521D\u56DE\uFF09"},
        // A change whose size exceeds 64 bits is still told exactly, with the right arrow.
        {RecentList, INT64_MAX, INT64_MIN, u"\u25B2 \uFF0B\uFFE518,446,744,073,709,551,615"},
        {AssetHistory, INT64_MIN, INT64_MAX, u"\u25BC \u2212\uFFE518,446,744,073,709,551,615"},
        {DashboardPercent, INT64_MAX, 1, u"\uFF0B 922337203685477580800.0%"},
    };
    for (const ChangeCase& c : cases) {
        // The kind is cast because a scoped enum has no stream output of its own; the number is
        // its position in the enum.
        EXPECT_TEXT(FormatChangeText(c.kind, c.newer, c.older), c.expected)
            << static_cast<int>(c.kind) << ": " << c.newer << " against "
            << (c.older ? std::to_string(*c.older) : "none");
    }
}

TEST(AmountText, ChangePercent) {
    // Computed values are compared with a tolerance of a few units in the last place, while the
    // 0.0 for a base of zero or less must be exact. Dividing by -100 would otherwise give -400 for
    // 300.
    EXPECT_DOUBLE_EQ(ChangePercent(150000, 200000), -25.0);
    EXPECT_DOUBLE_EQ(ChangePercent(300, 100), 200.0);
    EXPECT_EQ(ChangePercent(300, 0), 0.0);
    EXPECT_EQ(ChangePercent(300, -100), 0.0);
}

TEST(AmountText, SpendingCardAmounts) {
    // Changes carry a fullwidth plus or U+2212 before the yen sign, and zero has neither sign nor
    // currency.
    const YenCase changes[] = {
        {82800, u"\uFF0B\uFFE582,800"},
        {-7200, u"\u2212\uFFE57,200"},
        {0, u"\u00B10"},
        {INT64_MIN, u"\u2212\uFFE59,223,372,036,854,775,808"},
    };
    for (const YenCase& c : changes) {
        EXPECT_TEXT(FormatAssetChange(c.amount), c.expected) << c.amount;
    }
    // Spending gets a sign only below zero, and its zero keeps the yen sign, unlike a change of
    // zero.
    const YenCase spendings[] = {
        {217200, u"\uFFE5217,200"},
        {0, u"\uFFE50"},
        {-42800, u"\u2212\uFFE542,800"},
    };
    for (const YenCase& c : spendings) {
        EXPECT_TEXT(FormatSpending(c.amount), c.expected) << c.amount;
    }
}

TEST(AmountText, Tones) {
    // By the first character of the text only.
    const struct {
        std::u16string_view text;
        // Empty means the text calls for no tone. That holds for the U+2212 that opens the
        // first-snapshot text, and for an arrow preceded by a space.
        std::optional<Tone> colour;
    } texts[] = {
        {u"\u25B2 \uFF0B\uFFE50", Tone::Rise},
        {u"\u25B2 +\uFFE585,000", Tone::Rise},
        {u"\u25BC \u2212\uFFE585,000", Tone::Fall},
        {u"\u00B10", std::nullopt},
        {u"\u2015", std::nullopt},
        {u"\u2212\uFF08\u521D\u56DE\uFF09", std::nullopt},
        {u"", std::nullopt},
        {u" \u25B2", std::nullopt},
    };
    for (const auto& t : texts) {
        EXPECT_EQ(ChangeTextTone(t.text), t.colour) << Utf8(t.text);
    }

    EXPECT_EQ(AssetChangeTone(1), Tone::Rise);
    EXPECT_EQ(AssetChangeTone(-1), Tone::Fall);
    EXPECT_EQ(AssetChangeTone(0), Tone::Primary);
    // The direction is reversed for spending: below zero counts as a rise, while a positive amount
    // stays Primary rather than becoming a fall.
    EXPECT_EQ(SpendingTone(-1), Tone::Rise);
    EXPECT_EQ(SpendingTone(0), Tone::Primary);
    EXPECT_EQ(SpendingTone(1), Tone::Primary);
}

} // namespace

} // namespace kinvarlet
