/*
 * Tests the bar chart from ledger to pixels. BuildBarSeries turns a ledger into one entry per
 * month, and ComputeBarChart lays those entries out as an axis, grid lines, slots, bars and labels
 * for a given width and height. Some tests run both steps, while others pass handmade entries or
 * call BarChartAxis directly to isolate one rule. The expected pixels are written out as exact
 * numbers, so a change to a margin, a rounding or a colour shows up here.
 */
#include "panels/graph/BarChartGeometry.h"
#include "panels/graph/GraphTabs.h"

#include "GraphTestData.h"

#include <gtest/gtest.h>

#include <vector>

namespace kinvarlet {

namespace {

// The chart of an 860-px panel: 780 x 220 less its 2-px edge all round.
constexpr int W = 776;
// At this size the plot runs from y = 14 down to y = 190, which is 176 pixels. Across, 56 pixels
// on the left and 10 on the right are kept free, so the slots share 776 - 66 = 710 pixels.
constexpr int H = 216;

std::vector<std::u16string> GridTexts(const BarChartGeometry& g) {
    return TextsOf(g.gridLabels);
}

TEST(BarKindOf, TheBarTabsGiveTheirKinds) {
    // AssetTrend gives the same kind as MonthlyChange, so a kind cannot be turned back into its
    // tab.
    const std::pair<GraphTab, BarKind> cases[] = {{GraphTab::MonthlyChange, BarKind::Change},
                                                  {GraphTab::IncomeTrend, BarKind::Income},
                                                  {GraphTab::SpendingTrend, BarKind::Spending},
                                                  {GraphTab::AssetTrend, BarKind::Change}};
    for (const auto& [tab, kind] : cases) {
        EXPECT_EQ(BarKindOf(tab), kind) << TabIndex(tab);
    }
}

TEST(BarMonthCount, PeriodsInMonths) {
    using enum GraphPeriod;
    // The 0 for All is not a length but means no cut: the forty-month test below gets its whole
    // history back with it.
    const std::pair<GraphPeriod, int> cases[] = {{SixMonths, 6}, {OneYear, 12}, {TwoYears, 24}, {ThreeYears, 36},
                                                 {All, 0}};
    for (const auto& [period, months] : cases) {
        EXPECT_EQ(BarMonthCount(period), months) << static_cast<int>(period);
    }
}

// Incomes of 300,000 in January and 450,000 in March 2024, nothing else.
class IncomeOnlyQuarter : public ::testing::Test {
protected:
    Ledger ledger = LedgerOf({}, {Income(2024, 1, 25, 300000), Income(2024, 3, 25, 450000)});
};

TEST_F(IncomeOnlyQuarter, IncomeBarsFromZeroUp) {
    const std::vector<BarEntry> entries = BuildBarSeries(ledger, BarKind::Income, GraphPeriod::OneYear);
    // February has no income, yet it is a valid 0 and not a gap: for incomes, a month without
    // records is a known value.
    EXPECT_EQ(entries,
              (std::vector<BarEntry>{{2024, 1, 300000, true}, {2024, 2, 0, true}, {2024, 3, 450000, true}}));

    const BarChartGeometry g = ComputeBarChart(entries, BarKind::Income, W, H);
    ASSERT_FALSE(g.empty);
    // raw 112,500 gives a step of 200,000 and a top of 600,000.
    EXPECT_EQ(g.axis, (BarAxis{{200000, 0, 600000}, false}));
    EXPECT_EQ(GridTexts(g), (std::vector<std::u16string>{u"0", u"20万", u"40万", u"60万"}));
    // Fractions of a pixel are cut off, not rounded: 200,000 of 600,000 lies at 14 + 176 * 2/3 =
    // 131.3, so 131, and 400,000 at 72.7, so 72.
    EXPECT_EQ(g.gridY, (std::vector<int>{190, 131, 72, 14}));
    // The label box reaches 7 pixels above and below its grid line at 131 and ends 2 pixels short
    // of the plot's left edge at 56.
    EXPECT_EQ(g.gridLabels[1].rect, (Rect{0, 124, 54, 138}));
    // The zero line is the bottom of the plot.
    EXPECT_EQ(g.zeroY, 190);
    // Each slot is 710 / 3 = 236 wide, so the first centre is 56 + 118 = 174 and the others follow
    // at steps of 236.
    EXPECT_EQ(g.centres, (std::vector<int>{174, 410, 646}));
    // February's bar is one pixel on the zero line.
    EXPECT_EQ(g.bars, (std::vector<BarShape>{{{154, 102, 194, 191}, QColor(74, 122, 181), 0},
                                             {{390, 190, 430, 191}, QColor(74, 122, 181), 1},
                                             {{626, 58, 666, 191}, QColor(74, 122, 181), 2}}));
    EXPECT_EQ(g.monthLabels, (std::vector<ChartText>{{{154, 194, 194, 216}, u"1月"},
                                                     {{390, 194, 430, 216}, u"2月"},
                                                     {{626, 194, 666, 216}, u"3月"}}));
}

// The same ledger has incomes but no assets. Change and spending still get an entry for each of
// the three months, but none is valid, and a chart without a valid entry is empty.
TEST_F(IncomeOnlyQuarter, WithoutSnapshotsChangeAndSpendingHaveNoData) {
    for (const BarKind kind : {BarKind::Change, BarKind::Spending}) {
        const std::vector<BarEntry> entries = BuildBarSeries(ledger, kind, GraphPeriod::OneYear);
        ASSERT_EQ(entries.size(), 3u) << static_cast<int>(kind);
        for (const BarEntry& e : entries) {
            EXPECT_FALSE(e.valid) << static_cast<int>(kind);
        }
        const BarChartGeometry g = ComputeBarChart(entries, kind, W, H);
        EXPECT_TRUE(g.empty) << static_cast<int>(kind);
        EXPECT_TRUE(g.bars.empty()) << static_cast<int>(kind);
    }
    EXPECT_FALSE(
        ComputeBarChart(BuildBarSeries(ledger, BarKind::Income, GraphPeriod::OneYear), BarKind::Income, W, H).empty);
    // No entries at all must also be handled, as there is then no month to divide the width by.
    EXPECT_TRUE(ComputeBarChart({}, BarKind::Income, W, H).empty);
}

TEST(BarChart, ARiseAndAFallGiveASymmetricAxis) {
    const std::vector<BarEntry> entries{{2024, 1, 120000, true}, {2024, 2, -380000, true}};
    const BarChartGeometry g = ComputeBarChart(entries, BarKind::Change, W, H);
    // m = 380,000, raw = 126,666, step = 200,000.
    EXPECT_EQ(g.axis, (BarAxis{{200000, -400000, 400000}, true}));
    EXPECT_EQ(GridTexts(g), (std::vector<std::u16string>{u"-40万", u"-20万", u"0", u"+20万", u"+40万"}));
    // The zero line in the middle; green above it, red below it.
    EXPECT_EQ(g.zeroY, 14 + 176 / 2);
    // Both bars include the zero line's own row, 102, and their bottom edge is exclusive. The rise
    // starts at 14 + 176 * 280,000 / 800,000 = 75.6, so 75, and ends at 103; the fall runs from
    // 102 to its value's row 185, so its bottom is 186.
    EXPECT_EQ(g.bars, (std::vector<BarShape>{{{213, 75, 253, 103}, QColor(106, 170, 106), 0},
                                             {{568, 102, 608, 186}, QColor(192, 96, 96), 1}}));
}

// The same entries as in the test above, so only the kind can account for the single colour.
TEST(BarChart, SpendingBarsAreOchreWhateverTheirSign) {
    const std::vector<BarEntry> entries{{2024, 1, 120000, true}, {2024, 2, -380000, true}};
    const BarChartGeometry g = ComputeBarChart(entries, BarKind::Spending, W, H);
    ASSERT_EQ(g.bars.size(), 2u);
    EXPECT_EQ(g.bars[0].color, QColor(181, 138, 74));
    EXPECT_EQ(g.bars[1].color, QColor(181, 138, 74));
}

TEST(BarChart, EveryValueZeroGivesAnAxisOfOneYen) {
    const std::vector<BarEntry> entries{{2024, 1, 0, true}, {2024, 2, 0, false}, {2024, 3, 0, true}};
    const BarChartGeometry g = ComputeBarChart(entries, BarKind::Change, W, H);
    EXPECT_EQ(g.axis, (BarAxis{{1, 0, 1}, false}));
    // The labels count in units of 10,000 yen, so the grid line at 1 yen also reads 0.
    EXPECT_EQ(GridTexts(g), (std::vector<std::u16string>{u"0", u"0"}));
    EXPECT_EQ(g.zeroY, 190);
    // Valid zeros are one-pixel green bars; the month without a value keeps its slot and label.
    ASSERT_EQ(g.bars.size(), 2u);
    EXPECT_EQ(g.bars[0].rect.Height(), 1);
    EXPECT_EQ(g.bars[0].color, QColor(106, 170, 106));
    // The index points into the entries, not into the bars. The invalid February has no bar, so
    // the second bar belongs to entry 2; code that goes from a bar back to its month must use this
    // index.
    EXPECT_EQ(g.bars[1].index, 2u);
    EXPECT_EQ(g.monthLabels.size(), 3u);
}

struct AxisCase {
    const char* name;
    int64_t min;
    int64_t max;
    BarAxis expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// failure messages instead of its raw bytes.
void PrintTo(const AxisCase& c, std::ostream* os) {
    *os << c.name;
}

class BarChartAxisTest : public ::testing::TestWithParam<AxisCase> {};

// A negative minimum gives the symmetric scale, with raw = m / 3 for the larger magnitude m;
// otherwise the scale starts at zero with raw = max / 4, and all zeros give 0 to 1. Raw is rounded
// up to 1, 2 or 5 times a power of ten, and the limit up to a multiple of that step. For example,
// 950,000 / 3 = 316,666 gives a step of 500,000 and limits of 1,000,000 either way.
TEST_P(BarChartAxisTest, ThreeScaleRules) {
    const AxisCase& c = GetParam();
    EXPECT_EQ(BarChartAxis(c.min, c.max), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, BarChartAxisTest,
    ::testing::Values(
        AxisCase{"symmetric", -380000, 120000, {{200000, -400000, 400000}, true}},
        AxisCase{"symmetric_by_the_larger_side", -10000, 950000, {{500000, -1000000, 1000000}, true}},
        // m under 3: raw is m itself.
        AxisCase{"symmetric_tiny", -2, 0, {{2, -2, 2}, true}}, AxisCase{"all_zero", 0, 0, {{1, 0, 1}, false}},
        AxisCase{"positive", 0, 450000, {{200000, 0, 600000}, false}},
        // max under 4: raw is max itself, rounded up to a step of 5.
        AxisCase{"positive_tiny", 0, 3, {{5, 0, 5}, false}},
        AxisCase{"positive_on_the_grid", 0, 400000, {{100000, 0, 400000}, false}},
        // The top beyond 64 bits is held at the limits.
        AxisCase{"most_negative", INT64_MIN, 0, {{5000000000000000000, INT64_MIN, INT64_MAX}, true}}),
    [](const ::testing::TestParamInfo<AxisCase>& info) { return std::string(info.param.name); });

// The slot is (width - 66) / months, at least 1. The bar is 55 % of the slot, held between 4 and
// 40, and half is that width halved, rounding down.
struct SlotCase {
    int width;
    int months;
    int slot;
    int barWidth;
    int half;
};

void PrintTo(const SlotCase& c, std::ostream* os) {
    *os << "width " << c.width << ", " << c.months << " months";
}

class SlotTest : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotTest, SlotsAndBarWidths) {
    const SlotCase& c = GetParam();
    std::vector<BarEntry> entries;
    for (int i = 0; i < c.months; ++i) {
        // Every entry is valid, so bar i and centre i belong to the same month and the loop below
        // can use one index for both.
        entries.push_back(BarEntry{2024 + i / 12, i % 12 + 1, 100000, true});
    }
    const BarChartGeometry g = ComputeBarChart(entries, BarKind::Income, c.width, H);
    EXPECT_EQ(g.slot, c.slot);
    EXPECT_EQ(g.barWidth, c.barWidth);
    EXPECT_EQ(g.half, c.half);
    ASSERT_EQ(g.bars.size(), static_cast<size_t>(c.months));
    for (int i = 0; i < c.months; ++i) {
        // The slot is halved with integer division: for 59 pixels the first centre is 56 + 29 =
        // 85.
        const int cx = 56 + c.slot / 2 + i * c.slot;
        EXPECT_EQ(g.centres[static_cast<size_t>(i)], cx);
        EXPECT_EQ(g.bars[static_cast<size_t>(i)].rect.left, cx - c.half);
        // Both edges are measured from the centre by half, so an odd width loses a pixel: 29 gives
        // 14 on each side.
        EXPECT_EQ(g.bars[static_cast<size_t>(i)].rect.right, cx + c.half);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, SlotTest,
                         ::testing::Values(SlotCase{776, 3, 236, 40, 20}, // lowered to 40
                                           SlotCase{776, 12, 59, 32, 16}, // 55 % of the slot
                                           SlotCase{120, 1, 54, 29, 14},  // odd: the bar is 28 wide
                                           SlotCase{776, 120, 5, 4, 2},   // raised to 4
                                           SlotCase{100, 12, 2, 4, 2},    // raised to 4
                                           SlotCase{67, 1, 1, 4, 2},      // a slot of one pixel
                                           SlotCase{66, 3, 1, 4, 2},      // narrower than 67: slot 1
                                           SlotCase{40, 3, 1, 4, 2}),     // even negative room
                         [](const ::testing::TestParamInfo<SlotCase>& info) {
                             // Test names must be unique within the suite, and 776 occurs with
                             // several month counts, so both numbers go into the name.
                             return "width" + std::to_string(info.param.width) + "_months" +
                                    std::to_string(info.param.months);
                         });

TEST(BarChart, MonthLabelsOnlyForThirtySixOrFewer) {
    for (const int months : {36, 37}) {
        std::vector<BarEntry> entries;
        for (int i = 0; i < months; ++i) {
            // Every second entry is invalid, which shows that barCount and the labels count
            // months, not drawn bars: 36 months give 36 labels though only 18 have a value.
            entries.push_back(BarEntry{2020 + i / 12, i % 12 + 1, 1000, i % 2 == 0});
        }
        const BarChartGeometry g = ComputeBarChart(entries, BarKind::Income, W, H);
        EXPECT_EQ(g.barCount, months);
        EXPECT_EQ(g.monthLabels.size(), months <= 36 ? static_cast<size_t>(months) : 0u) << months;
    }
}

TEST(BuildBarSeries, PeriodsCutTheMostRecentMonths) {
    // Two years of monthly snapshots on the first day and an income in every month.
    Ledger ledger;
    for (int i = 0; i < 24; ++i) {
        // Snapshots on the first day make each month's change the plain difference between two
        // neighbouring snapshots.
        InsertAssetSorted(ledger, Asset(2023 + i / 12, i % 12 + 1, 1, 1000000 + 10000 * i));
        InsertIncomeSorted(ledger, Income(2023 + i / 12, i % 12 + 1, 20, 300000));
    }
    const std::vector<BarEntry> six = BuildBarSeries(ledger, BarKind::Change, GraphPeriod::SixMonths);
    ASSERT_EQ(six.size(), 6u);
    EXPECT_EQ(six.front().year * 100 + six.front().month, 202407);
    EXPECT_EQ(six.back().year * 100 + six.back().month, 202412);
    // Every month but the last (cut off on its own first day) rises by 10,000.
    for (size_t i = 0; i + 1 < six.size(); ++i) {
        EXPECT_EQ(six[i], (BarEntry{2024, static_cast<int32_t>(7 + i), 10000, true}));
    }
    EXPECT_EQ(six.back(), (BarEntry{2024, 12, 0, true}));
    // Spending is income less the change in assets: 300,000 - 10,000 = 290,000.
    EXPECT_EQ(BuildBarSeries(ledger, BarKind::Spending, GraphPeriod::SixMonths).front(),
              (BarEntry{2024, 7, 290000, true}));
    // A period longer than the history is not padded: 36 months are asked for, but only the 24
    // that exist come back.
    EXPECT_EQ(BuildBarSeries(ledger, BarKind::Income, GraphPeriod::ThreeYears).size(), 24u);
    EXPECT_EQ(BuildBarSeries(ledger, BarKind::Income, GraphPeriod::TwoYears).size(), 24u);
    EXPECT_EQ(BuildBarSeries(ledger, BarKind::Income, GraphPeriod::OneYear).size(), 12u);
}

TEST(BuildBarSeries, TheOldestSnapshotsMonthHasABarOnlyFromItsFirstDay) {
    // A change needs the assets at the start of the month. A first snapshot on 1 January supplies
    // them; one on 2 January leaves January's start unknown, so its entry is invalid while
    // February's is valid in both cases.
    for (const int day : {1, 2}) {
        const Ledger ledger = LedgerOf({Asset(2024, 1, day, 1000000), Asset(2024, 3, 10, 1100000)});
        const std::vector<BarEntry> entries = BuildBarSeries(ledger, BarKind::Change, GraphPeriod::OneYear);
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(entries[0].valid, day == 1) << day;
        EXPECT_TRUE(entries[1].valid);
        // Its slot and label remain.
        EXPECT_EQ(ComputeBarChart(entries, BarKind::Change, W, H).monthLabels.size(), 3u);
    }
}

TEST(BuildBarSeries, WholeHistoryOfFortyMonthsHasNoMonthLabels) {
    // January 2021 to April 2024 is 3 * 12 + 4 = 40 months. Two snapshots are enough, since the
    // months between them get entries too.
    const Ledger ledger = LedgerOf({Asset(2021, 1, 1, 1000000), Asset(2024, 4, 1, 2000000)});
    const std::vector<BarEntry> entries = BuildBarSeries(ledger, BarKind::Change, GraphPeriod::All);
    ASSERT_EQ(entries.size(), 40u);
    const BarChartGeometry g = ComputeBarChart(entries, BarKind::Change, W, H);
    EXPECT_EQ(g.barCount, 40);
    EXPECT_EQ(g.centres.size(), 40u);
    EXPECT_TRUE(g.monthLabels.empty());
}

} // namespace

} // namespace kinvarlet
