/*
 * Checks the labels and step sizes of chart axes. Amounts are cut to units of 10,000 (U+4E07) and
 * 100,000,000 (U+5104), and the tables concentrate on what is dropped, where signs go and when a
 * unit disappears. NiceStep is tested on its own, including the top of the 64-bit range, where no
 * further round step fits.
 */
#include "analytics/AxisLabels.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace kinvarlet {

namespace {

// Labels hold only ASCII and the two unit characters; spell those out in failure messages.
std::string Readable(std::u16string_view text) {
    std::string out;
    for (const char16_t u : text) {
        // The narrowing cast loses nothing for ASCII; a new non-ASCII character in the labels
        // would need its own branch here.
        out += u == u'\u4E07' ? "<man>" : u == u'\u5104' ? "<oku>" : std::string(1, static_cast<char>(u));
    }
    return out;
}

struct LabelCase {
    int64_t v;
    std::u16string_view expected;
};

TEST(AxisLabels, FormatManLabel) {
    // Division truncates towards zero, so 9999 and -9999 both give 0, without a minus sign.
    const LabelCase cases[] = {
        {0, u"0\u4E07"},
        {120000000, u"12000\u4E07"},
        {-100000, u"-10\u4E07"},
        {1900000, u"190\u4E07"},
        {9999, u"0\u4E07"},
        {-9999, u"0\u4E07"},
        {INT64_MAX, u"922337203685477\u4E07"},
        {INT64_MIN, u"-922337203685477\u4E07"},
    };
    for (const LabelCase& c : cases) {
        EXPECT_EQ(Readable(FormatManLabel(c.v)), Readable(c.expected)) << c.v;
    }
}

TEST(AxisLabels, FormatOkuManLabel) {
    // A part that is zero is left out, and below 10,000 a bare "0" remains. 123450000 splits into
    // 1 and a remainder of 23450000, which gives 2345. Quotient and remainder of a negative amount
    // are both negative, so both parts show a minus.
    const LabelCase cases[] = {
        {150000000, u"1\u51045000\u4E07"},
        {200000000, u"2\u5104"},
        {90000, u"9\u4E07"},
        {5000, u"0"},
        {0, u"0"},
        {123450000, u"1\u51042345\u4E07"},
        {5000000, u"500\u4E07"},
        {-150000000, u"-1\u5104-5000\u4E07"},
        {INT64_MIN, u"-92233720368\u5104-5477\u4E07"},
    };
    for (const LabelCase& c : cases) {
        EXPECT_EQ(Readable(FormatOkuManLabel(c.v)), Readable(c.expected)) << c.v;
    }
}

TEST(AxisLabels, FormatSignedManLabel) {
    const struct {
        int64_t v;
        // Positive labels get a plus only when this is set; a value that truncates to zero is a
        // bare "0" either way.
        bool axisBelowZero;
        std::u16string_view expected;
    } cases[] = {
        {30000, true, u"+3\u4E07"}, {30000, false, u"3\u4E07"}, {-30000, true, u"-3\u4E07"},
        {9999, true, u"0"},         {-9999, true, u"0"},        {0, false, u"0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Readable(FormatSignedManLabel(c.v, c.axisBelowZero)), Readable(c.expected))
            << c.v << (c.axisBelowZero ? " below zero" : "");
    }
}

// The mini chart's 15-unit limit: every total below 10^18 fits, and negatives above -10^17.
TEST(AxisLabels, MiniChartLabelsBeyondFifteenUnitsAreLeftOut) {
    const struct {
        int64_t v;
        bool fits;
    } cases[] = {
        {999999999999999999, true},   // 99999999999999万: 15 units
        {1000000000000000000, false}, // 100000000000000万: 16
        {-99999999999999999, true},   // -9999999999999万: 15
        {-100000000000000000, false}, // -10000000000000万: 16
        {INT64_MAX, false},           {INT64_MIN, false}, {0, true},
    };
    for (const auto& c : cases) {
        const std::optional<std::u16string> label = FormatMiniChartLabel(c.v);
        // ASSERT leaves the test at the first wrong case, before the label is looked at.
        ASSERT_EQ(label.has_value(), c.fits) << c.v;
        if (label) {
            // A label that fits is the ordinary one in full, not a shortened form.
            EXPECT_EQ(*label, FormatManLabel(c.v));
            EXPECT_LE(label->size(), MiniChartLabelMaxUnits);
        }
    }
}

TEST(AxisLabels, NiceStep) {
    // Steps are 1, 2 or 5 times a power of ten, rounded up: 21 gives 50 and 51 gives 100. Zero and
    // negative input give 1, so a step is never zero. Above 5 * 10^18 the next step would be
    // 10^19, which int64_t cannot hold, so the result stays at INT64_MAX.
    const struct {
        int64_t raw, step;
    } cases[] = {
        {-5, 1},
        {0, 1},
        {1, 1},
        {2, 2},
        {3, 5},
        {6, 10},
        {9, 10},
        {10, 10},
        {11, 20},
        {20, 20},
        {21, 50},
        {51, 100},
        {99, 100},
        {100, 100},
        {33333, 50000},
        {250000, 500000},
        {1000000000000000000, 1000000000000000000},
        {5000000000000000000, 5000000000000000000},
        {5000000000000000001, INT64_MAX},
        {INT64_MAX, INT64_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NiceStep(c.raw), c.step) << c.raw;
    }
}

} // namespace

} // namespace kinvarlet
