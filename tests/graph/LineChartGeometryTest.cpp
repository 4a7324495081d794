/*
 * Checks the line chart's arithmetic as exact pixels, labels and dates, without painting. Most
 * tests build a ledger of asset records, pass its list with a period and the client size to
 * ComputeLineChart, and compare parts of the resulting geometry. Small helpers reduce grid lines,
 * boundaries and records to plain vectors, so one comparison covers both order and content. The
 * axis, the path thinning, the period filter and the label interval are also called directly with
 * boundary values.
 */
#include "panels/graph/LineChartGeometry.h"
#include "panels/graph/GraphTabs.h"

#include "GraphTestData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace kinvarlet {

namespace {

// The chart of an 860-px panel: 780 x 220 less its 2-px edge all round.
constexpr int W = 776;
constexpr int H = 216;
// Height of the plot: 16 px lie above it and 28 below, so it runs from y 16 to 188. Across, it
// starts at x 56 and is W - 68 = 708 px wide, ending at 764.
constexpr int Hp = H - 44;

// Grid lines come from the lowest value to the highest, and y grows downwards, so the result is
// expected to descend from 188 to 16.
std::vector<int> GridYs(const LineChartGeometry& g) {
    std::vector<int> ys;
    for (const GridLine& line : g.grid) {
        ys.push_back(line.y);
    }
    return ys;
}

std::vector<std::u16string> GridTexts(const LineChartGeometry& g) {
    std::vector<std::u16string> texts;
    for (const GridLine& line : g.grid) {
        texts.push_back(line.label.text);
    }
    return texts;
}

// Skips boundaries that have a line but no label, so an index into the result is not an index into
// g.boundaries.
std::vector<std::u16string> BoundaryLabels(const LineChartGeometry& g) {
    std::vector<std::u16string> texts;
    for (const MonthBoundary& b : g.boundaries) {
        if (b.labelled) {
            texts.push_back(b.label.text);
        }
    }
    return texts;
}

// Gives whole dates as year * 10000 + month * 100 + day, not days of the month: 2024-03-15 becomes
// 20240315. The sum is kept in an int, so years must stay within about 214,000 either side of
// zero.
std::vector<int> DaysOfMonth(const std::vector<AssetRecord>& records) {
    std::vector<int> days;
    for (const AssetRecord& r : records) {
        days.push_back(r.year * 10000 + r.month * 100 + r.day);
    }
    return days;
}

TEST(LineChart, WithoutSnapshotsOnlyTheMessage) {
    EXPECT_TRUE(FilterAssetsByPeriod({}, GraphPeriod::OneYear).empty());
    const LineChartGeometry g = ComputeLineChart({}, GraphPeriod::All, W, H);
    EXPECT_TRUE(g.empty);
    EXPECT_TRUE(g.grid.empty());
    EXPECT_TRUE(g.boundaries.empty());
    EXPECT_TRUE(g.points.empty());
    EXPECT_TRUE(g.dateLabels.empty());
}

TEST(LineChart, OneSnapshotLiesHalfwayWithThreeGridLines) {
    const Ledger ledger = LedgerOf({Asset(2024, 3, 15, 5000000)});
    const LineChartGeometry g = ComputeLineChart(ledger.AssetList, GraphPeriod::OneYear, W, H);
    ASSERT_FALSE(g.empty);
    // The order is step, lower bound, upper bound. With a single amount both bounds fall on
    // 5,000,000, so each moves one step of 500,000 outwards; the axis would otherwise have no
    // height to divide by.
    EXPECT_EQ(g.axis, (ValueAxis{500000, 4500000, 5500000}));
    // lo on the bottom edge (16 + 172), hi on the top edge.
    EXPECT_EQ(GridYs(g), (std::vector<int>{188, 102, 16}));
    EXPECT_EQ(GridTexts(g), (std::vector<std::u16string>{u"450万", u"500万", u"550万"}));
    // The label is 14 px high and centred on its grid line at 188, and it ends 3 px left of the
    // plot.
    EXPECT_EQ(g.grid[0].label.rect, (Rect{0, 181, 53, 195}));
    ASSERT_EQ(g.points.size(), 1u);
    // With one date there is no span to spread over, so the dot takes the left edge. Its amount is
    // halfway up the axis: 16 + 86 = 102, the middle grid line.
    EXPECT_EQ(g.points[0], QPoint(56, 16 + Hp / 2));
    EXPECT_TRUE(g.boundaries.empty());
    ASSERT_EQ(g.dateLabels.size(), 1u);
    EXPECT_EQ(g.dateLabels[0], (ChartText{Rect{34, 192, 78, 216}, u"3/15"}));
}

struct AxisCase {
    // Becomes the end of the test's name, so it must be unique in the suite and hold just letters,
    // digits and underscores.
    const char* name;
    int64_t min;
    int64_t max;
    ValueAxis expected;
};

// GoogleTest finds this by its argument's type and prints the case's name in messages instead of
// the struct's raw bytes.
void PrintTo(const AxisCase& c, std::ostream* os) {
    *os << c.name;
}

class LineChartAxisTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(LineChartAxisTest, StepAndBounds) {
    const AxisCase& c = GetParam();
    EXPECT_EQ(LineChartAxis(c.min, c.max), c.expected);
}

// Worked example for negative_min: the range 3,234,567 over 4 is about 808,642, which rounds up to
// a step of 1,000,000. The minimum goes down to -2,000,000, as dividing with truncation would stop
// at -1,000,000, above the data. The maximum is already a multiple and stays.
INSTANTIATE_TEST_SUITE_P(
    Ranges, LineChartAxisTest,
    ::testing::Values(AxisCase{"single_5000000", 5000000, 5000000, {500000, 4500000, 5500000}},
                      // raw 1,750,000: p = 1,000,000, step 2,000,000.
                      AxisCase{"from_3000000_to_10000000", 3000000, 10000000, {2000000, 2000000, 10000000}},
                      // A range under 4 yen: the step is exactly 10,000, not rounded by NiceStep.
                      AxisCase{"range_of_3_yen", 1000000, 1000003, {10000, 1000000, 1010000}},
                      AxisCase{"range_of_2_yen_off_the_grid", 1234561, 1234563, {10000, 1230000, 1240000}},
                      // Flat at zero or below: raw falls back to 100,000; the series stays in the middle.
                      AxisCase{"flat_zero", 0, 0, {100000, -100000, 100000}},
                      AxisCase{"flat_negative", -5000000, -5000000, {100000, -5100000, -4900000}},
                      // Flat but off the grid: the bounds already differ, nothing is widened.
                      AxisCase{"flat_off_the_grid", 5000001, 5000001, {500000, 5000000, 5500000}},
                      // A negative min that is not a multiple goes one step further down.
                      AxisCase{"negative_min", -1234567, 2000000, {1000000, -2000000, 2000000}}),
    [](const ::testing::TestParamInfo<AxisCase>& info) { return std::string(info.param.name); });

TEST(LineChart, ThreeAndTenMillionGiveFiveGridLines) {
    const Ledger ledger = LedgerOf({Asset(2024, 1, 10, 3000000), Asset(2024, 3, 10, 10000000)});
    const LineChartGeometry g = ComputeLineChart(ledger.AssetList, GraphPeriod::OneYear, W, H);
    EXPECT_EQ(GridTexts(g), (std::vector<std::u16string>{u"200万", u"400万", u"600万", u"800万", u"1000万"}));
    // The axis spans 8,000,000 in four steps, so the lines lie 172 / 4 = 43 px apart.
    EXPECT_EQ(GridYs(g), (std::vector<int>{188, 145, 102, 59, 16}));
    // The newest and largest at the top right, the oldest at the left.
    ASSERT_EQ(g.points.size(), 2u);
    EXPECT_EQ(g.points[0], QPoint(56, 166)); // trunc((1 - 1/8) * 172) + 16
    EXPECT_EQ(g.points[1], QPoint(56 + W - 68, 16));
}

// The difference between these amounts does not fit in int64_t, and rounding the bounds outwards
// to a step would leave its range. The axis must stop at the type's limits, and the dots must
// still land on the plot's bottom and top edges.
TEST(LineChart, AbsurdAmountsStayOnThePlot) {
    const Ledger ledger = LedgerOf({Asset(2024, 1, 10, INT64_MIN), Asset(2024, 3, 10, INT64_MAX)});
    const LineChartGeometry g = ComputeLineChart(ledger.AssetList, GraphPeriod::All, W, H);
    EXPECT_EQ(g.axis.lo, INT64_MIN);
    EXPECT_EQ(g.axis.hi, INT64_MAX);
    ASSERT_EQ(g.points.size(), 2u);
    EXPECT_EQ(g.points[0].y(), 16 + Hp);
    EXPECT_EQ(g.points[1].y(), 16);
}

struct PathCase {
    const char* name;
    std::vector<QPoint> points;
    std::vector<QPoint> path;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class LinePathTest : public ::testing::TestWithParam<PathCase> {};

// Points sharing an x form a run drawn as one vertical stroke, so its inner points can go as long
// as its extent and its two ends survive.
TEST_P(LinePathTest, CutsColumnRunsToTheirEdges) {
    EXPECT_EQ(LinePath(GetParam().points), GetParam().path);
}

// The smallest y is the topmost point. In run_in_one_column the ys 50, 10, 80, 30, 60 become 50,
// 10, 80, 60: the 30 lies inside the stroke from 10 to 80. In turn_on_the_last_row the 8 stays
// between the two 9s, as the path would otherwise lose its way back up.
INSTANTIATE_TEST_SUITE_P(
    Runs, LinePathTest,
    ::testing::Values(
        PathCase{"empty", {}, {}}, PathCase{"single", {{56, 100}}, {{56, 100}}},
        PathCase{"one_per_column", {{56, 100}, {57, 20}, {90, 40}}, {{56, 100}, {57, 20}, {90, 40}}},
        // First, topmost, bottommost and last of the run; the columns around it stay.
        PathCase{"run_in_one_column",
                 {{56, 100}, {60, 50}, {60, 10}, {60, 80}, {60, 30}, {60, 60}, {61, 5}},
                 {{56, 100}, {60, 50}, {60, 10}, {60, 80}, {60, 60}, {61, 5}}},
        // A run that starts on its top and ends on its bottom is not lengthened.
        PathCase{"run_from_top_to_bottom", {{60, 10}, {60, 40}, {60, 80}}, {{60, 10}, {60, 80}}},
        // Starting on the bottom row the line never turns there: no turn is added on it.
        PathCase{"run_from_bottom_turning_at_top",
                 {{10, 31}, {10, 19}, {10, 10}, {10, 24}, {10, 14}},
                 {{10, 31}, {10, 10}, {10, 14}}},
        // The top row is the first point's and a turn later on: the point between keeps the turn.
        PathCase{"turn_on_the_first_row",
                 {{60, 3}, {60, 7}, {60, 3}, {60, 9}, {60, 5}},
                 {{60, 3}, {60, 7}, {60, 3}, {60, 9}, {60, 5}}},
        PathCase{"turn_on_the_last_row",
                 {{60, 5}, {60, 9}, {60, 6}, {60, 8}, {60, 9}, {61, 0}},
                 {{60, 5}, {60, 9}, {60, 8}, {60, 9}, {61, 0}}},
        // Only the first turn on each extreme row counts.
        PathCase{"many_turns_on_the_extremes",
                 {{60, 50}, {60, 90}, {60, 10}, {60, 90}, {60, 10}, {60, 60}, {60, 70}},
                 {{60, 50}, {60, 90}, {60, 10}, {60, 70}}},
        // Two snapshots of one day and amount are one point.
        PathCase{"same_point_twice", {{56, 100}, {56, 100}, {70, 90}}, {{56, 100}, {70, 90}}}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

struct WindowCase {
    GraphPeriod period;
    int windowDays;
    AssetRecord firstIn;  // exactly the window back from 2024-03-15
    AssetRecord firstOut; // one day further back
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.windowDays << " days";
}

class PeriodWindowTest : public ::testing::TestWithParam<WindowCase> {};

// The window is measured from the newest record, not from today, so no clock is set here. The
// input is out of date order, and the result must come back oldest first.
TEST_P(PeriodWindowTest, CountsBackFromTheNewestSnapshot) {
    const WindowCase& c = GetParam();
    EXPECT_EQ(PeriodWindowDays(c.period), c.windowDays);
    const Ledger ledger = LedgerOf({Asset(2024, 3, 15, 300), c.firstIn, c.firstOut, Asset(2024, 1, 1, 200)});
    const std::vector<AssetRecord> kept = FilterAssetsByPeriod(ledger.AssetList, c.period);
    // The far edge is inclusive: for 183 days, 2023-09-14 is kept and 2023-09-13, 184 days back,
    // is dropped.
    EXPECT_EQ(DaysOfMonth(kept), (std::vector<int>{RecordYmd(c.firstIn), 20240101, 20240315}));
}

// Windows are plain day counts, not calendar years. 365 days back from 2024-03-15 is 2023-03-16,
// because 2024-02-29 lies between; the two longer windows cross the same leap day and also end on
// the 16th.
INSTANTIATE_TEST_SUITE_P(
    Periods, PeriodWindowTest,
    ::testing::Values(WindowCase{GraphPeriod::SixMonths, 183, Asset(2023, 9, 14, 1), Asset(2023, 9, 13, 2)},
                      WindowCase{GraphPeriod::OneYear, 365, Asset(2023, 3, 16, 1), Asset(2023, 3, 15, 2)},
                      WindowCase{GraphPeriod::TwoYears, 730, Asset(2022, 3, 16, 1), Asset(2022, 3, 15, 2)},
                      WindowCase{GraphPeriod::ThreeYears, 1095, Asset(2021, 3, 16, 1), Asset(2021, 3, 15, 2)}),
    [](const ::testing::TestParamInfo<WindowCase>& info) {
        // Names must differ within the suite, so two periods with the same number of days could
        // not both be listed.
        return "days" + std::to_string(info.param.windowDays);
    });

TEST(FilterAssetsByPeriod, WholeHistoryKeepsEverySnapshotOldestFirst) {
    // Two snapshots of one day are both kept: the chart does not merge them.
    const Ledger ledger = LedgerOf({Asset(1900, 2, 1, 1), Asset(2024, 3, 15, 2), Asset(2010, 5, 5, 3),
                                    Asset(2010, 5, 5, 4), Asset(-5000, 1, 1, 5)});
    // Zero stands for no limit rather than an empty window: all five records below are kept, even
    // the one in year -5000.
    EXPECT_EQ(PeriodWindowDays(GraphPeriod::All), 0);
    const std::vector<AssetRecord> kept = FilterAssetsByPeriod(ledger.AssetList, GraphPeriod::All);
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_EQ(DaysOfMonth(kept), (std::vector<int>{-50000000 + 101, 19000201, 20100505, 20100505, 20240315}));
    for (size_t i = 0; i + 1 < kept.size(); ++i) {
        // Asks that no record is earlier than the one before it, instead of strictly later,
        // because the two records of 2010-05-05 are neighbours.
        EXPECT_FALSE(AssetDateLess(kept[i + 1], kept[i])) << i;
    }
    EXPECT_TRUE(AssetDateLess(kept[0], kept[1]));
    // Neither of the same-day records is less than the other although their amounts are 3 and 4:
    // the comparison looks at the date alone.
    EXPECT_FALSE(AssetDateLess(kept[2], kept[3]));
    EXPECT_FALSE(AssetDateLess(kept[3], kept[2]));
}

TEST(LineChart, TwoSnapshotsOfOneDayShareTheirX) {
    const Ledger ledger =
        LedgerOf({Asset(2024, 1, 1, 1000000), Asset(2024, 3, 1, 2000000), Asset(2024, 3, 1, 1500000)});
    const LineChartGeometry g = ComputeLineChart(ledger.AssetList, GraphPeriod::OneYear, W, H);
    ASSERT_EQ(g.points.size(), 3u);
    EXPECT_EQ(g.points[1].x(), g.points[2].x());
    EXPECT_NE(g.points[1].y(), g.points[2].y());
    // The accessible items name the points by index: the filtered list and the points agree on the
    // order, same-day snapshots included.
    const std::vector<AssetRecord> kept = FilterAssetsByPeriod(ledger.AssetList, GraphPeriod::OneYear);
    ASSERT_EQ(kept.size(), 3u);
    // A larger amount has a smaller y. Comparing the two orders, rather than fixed values, holds
    // whichever same-day record comes first, but fails if the list and the points disagree.
    EXPECT_EQ(kept[1].amount > kept[2].amount, g.points[1].y() < g.points[2].y());
}

class DateLabelTest : public ::testing::TestWithParam<int> {};

// Date labels under the dots for 20 snapshots or fewer, none at all from 21.
TEST_P(DateLabelTest, OnlyForTwentyOrFewer) {
    const int n = GetParam();
    Ledger ledger;
    for (int day = 1; day <= n; ++day) {
        // Days start at the 6th, so 20 records end on 2024-01-25, which gives the labels checked
        // below.
        InsertAssetSorted(ledger, Asset(2024, 1, day + 5, 1000000 + day));
    }
    const LineChartGeometry g = ComputeLineChart(ledger.AssetList, GraphPeriod::All, W, H);
    ASSERT_EQ(g.points.size(), static_cast<size_t>(n));
    if (n > 20) {
        EXPECT_TRUE(g.dateLabels.empty());
        return;
    }
    ASSERT_EQ(g.dateLabels.size(), static_cast<size_t>(n));
    EXPECT_EQ(g.dateLabels.front().text, u"1/06");
    EXPECT_EQ(g.dateLabels.back().text, n == 20 ? u"1/25" : u"1/06");
    for (int i = 0; i < n; ++i) {
        const int x = g.points[static_cast<size_t>(i)].x();
        // Labels are centred on their dots and not pushed inwards at the edges: a dot at x 764
        // gets a label from 742 to 786, past W.
        EXPECT_EQ(g.dateLabels[static_cast<size_t>(i)].rect, (Rect{x - 22, Hp + 20, x + 22, H}));
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, DateLabelTest, ::testing::Values(1, 20, 21),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "snapshots" + std::to_string(info.param);
                         });

TEST(MonthBoundaries, FourMonthsAreEachLabelled) {
    const Ledger ledger = LedgerOf({Asset(2023, 11, 10, 1000000), Asset(2024, 3, 5, 1200000)});
    const LineChartGeometry g = ComputeLineChart(ledger.AssetList, GraphPeriod::OneYear, W, H);
    // Counts changes of calendar month, whatever the days: from November to March is 4, although
    // the 10th to the 5th is short of four full months.
    EXPECT_EQ(g.months, 4);
    EXPECT_EQ(g.labelInterval, 1);
    EXPECT_EQ(BoundaryLabels(g), (std::vector<std::u16string>{u"12月", u"24/01", u"2月", u"3月"}));
    // 12-01, 01-01, 02-01 and 03-01 on the day axis from 11-10 to 03-05 over 708 px.
    std::vector<int> xs;
    for (const MonthBoundary& b : g.boundaries) {
        xs.push_back(b.x);
    }
    // The span is 116 days. 12-01 is 21 days in: 56 + 21 * 708 / 116 = 184.2, cut to 184. 02-01 is
    // 83 days in: 562.6, cut to 562, so positions are truncated, not rounded.
    EXPECT_EQ(xs, (std::vector<int>{184, 373, 562, 739}));
    EXPECT_EQ(g.boundaries[0].label.rect, (Rect{168, 1, 200, 15}));
}

TEST(MonthBoundaries, TwentySixMonthsLabelEveryThird) {
    const Ledger ledger = LedgerOf({Asset(2022, 10, 5, 1000000), Asset(2024, 12, 20, 1200000)});
    const LineChartGeometry g = ComputeLineChart(ledger.AssetList, GraphPeriod::ThreeYears, W, H);
    EXPECT_EQ(g.months, 26);
    EXPECT_EQ(g.labelInterval, 3);
    ASSERT_EQ(g.boundaries.size(), 26u);
    EXPECT_EQ(g.boundaries.front().year * 100 + g.boundaries.front().month, 202211);
    EXPECT_EQ(g.boundaries.back().year * 100 + g.boundaries.back().month, 202412);
    // A label goes to counts divisible by the interval, starting at 0 for 2022-11. Counts 0, 3, 6
    // and so on up to 24 give nine labels.
    EXPECT_EQ(BoundaryLabels(g), (std::vector<std::u16string>{u"11月", u"2月", u"5月", u"8月", u"11月",
                                                              u"2月", u"5月", u"8月", u"11月"}));
    // The Januaries (counts 2 and 14) get their line but no label.
    for (const size_t january : {2u, 14u}) {
        EXPECT_EQ(g.boundaries[january].month, 1);
        EXPECT_EQ(g.boundaries[january].count, static_cast<int64_t>(january));
        EXPECT_FALSE(g.boundaries[january].labelled);
    }
}

TEST(MonthBoundaries, OverNinetySixMonthsEveryTwelfthInYearForm) {
    const Ledger ledger = LedgerOf({Asset(2015, 3, 10, 1000000), Asset(2024, 6, 10, 1200000)});
    const LineChartGeometry g = ComputeLineChart(ledger.AssetList, GraphPeriod::All, W, H);
    EXPECT_EQ(g.months, 111);
    EXPECT_EQ(g.labelInterval, 12);
    // At an interval of 12 the labels fall on the same month each year, here April, so the year
    // form is used although none is a January.
    EXPECT_EQ(BoundaryLabels(g),
              (std::vector<std::u16string>{u"15/04", u"16/04", u"17/04", u"18/04", u"19/04", u"20/04",
                                           u"21/04", u"22/04", u"23/04", u"24/04"}));
}

TEST(MonthBoundaries, NinetySixMonthsStillLabelEverySixthByMonth) {
    const Ledger ledger = LedgerOf({Asset(2016, 6, 10, 1000000), Asset(2024, 6, 10, 1200000)});
    const LineChartGeometry g = ComputeLineChart(ledger.AssetList, GraphPeriod::All, W, H);
    EXPECT_EQ(g.months, 96);
    EXPECT_EQ(g.labelInterval, 6);
    const std::vector<std::u16string> labels = BoundaryLabels(g);
    // 96 boundaries with every sixth labelled give 16. Count 0 is 2016-07, and count 6 is 2017-01,
    // which takes the year form as a January.
    ASSERT_EQ(labels.size(), 16u);
    EXPECT_EQ(labels[0], u"7月");
    EXPECT_EQ(labels[1], u"17/01");
}

TEST(MonthLabelInterval, StepsAtTwentyFourFortyEightAndNinetySix) {
    // Each limit is inclusive, so it is paired with the next value: 24 months still label every
    // month, 25 go to every third.
    const std::pair<int64_t, int> cases[] = {{0, 1},  {24, 1}, {25, 3},  {48, 3},
                                             {49, 6}, {96, 6}, {97, 12}, {1200, 12}};
    for (const auto& [months, interval] : cases) {
        EXPECT_EQ(MonthLabelInterval(months), interval) << months;
    }
}

TEST(MonthBoundaries, AbsurdSpansAreWalkedBoundedly) {
    // About 24 billion months lie between these dates, too many for 32 bits or for visiting one by
    // one, so the number of boundaries has to be capped.
    const Ledger ledger = LedgerOf({Asset(2024, 1, 1, 1), Asset(2000000000, 1, 1, 2)});
    const LineChartGeometry g = ComputeLineChart(ledger.AssetList, GraphPeriod::All, W, H);
    EXPECT_GT(g.months, MaxMonthBoundaries);
    EXPECT_LE(static_cast<int64_t>(g.boundaries.size()), MaxMonthBoundaries);
    for (const MonthBoundary& b : g.boundaries) {
        // Both limits are strict. One month of this span is far less than a pixel, so a boundary
        // at 2024-02-01 would be cut to x 56, on the plot's left edge, and must be left out.
        ASSERT_GT(b.x, 56);
        ASSERT_LT(b.x, 56 + W - 68);
    }
}

} // namespace

} // namespace kinvarlet
