/*
 * Feeds hand-made snapshots to the chart's arithmetic and compares the resulting numbers, without
 * any window or painting. MiniChartPoints picks and labels the snapshots to draw, and
 * ComputeMiniChart also gives the value axis, the grid and a mark for each point. Snapshots go in
 * newest first and points come out oldest first, so indices run in opposite directions on the two
 * sides. The date of today is passed in, which keeps the one-year limit independent of the real
 * clock.
 */
#include "panels/dashboard/MiniChartGeometry.h"

#include "analytics/Calendar.h"

#include "DashboardTestData.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace kinvarlet {

// Stands outside the unnamed namespace because GoogleTest looks for it in the namespace of
// ChartSegment itself.
void PrintTo(const ChartSegment& s, std::ostream* os) {
    *os << "(" << s.x1 << ", " << s.y1 << ") - (" << s.x2 << ", " << s.y2 << ")";
}

namespace {

// A chart window of 500 x 150 inside its edge: plot height 116, plot width 438.
constexpr int W = 500;
// Across, 52 px left of the axis and 10 right of the plot leave 438 of 500; down, 10 above and 24
// below leave 116 of 150.
constexpr int H = 150;
const int64_t Today = JulianDay(2024, 5, 15);

// The labels from the lowest grid line up. A label left out shows as (none), so it keeps its place
// in the comparison.
std::vector<std::u16string> GridLabels(const MiniChartGeometry& g) {
    std::vector<std::u16string> labels;
    for (const ChartGridLine& line : g.grid) {
        labels.push_back(line.label.value_or(u"(none)"));
    }
    return labels;
}

// Indices of the marks that have a date label, counted from the oldest.
std::vector<int> LabelledPoints(const MiniChartGeometry& g) {
    std::vector<int> indices;
    for (size_t i = 0; i < g.marks.size(); ++i) {
        if (g.marks[i].dateLabelRect) {
            indices.push_back(static_cast<int>(i));
        }
    }
    return indices;
}

TEST(MiniChart, NoSnapshotsShowOnlyTheAxes) {
    const MiniChartGeometry g = ComputeMiniChart({}, Today, W, H);
    EXPECT_EQ(g.verticalAxis, (ChartSegment{52, 10, 52, 126}));
    EXPECT_EQ(g.baseline, (ChartSegment{52, 126, 490, 126}));
    EXPECT_TRUE(g.points.empty());
    EXPECT_TRUE(g.grid.empty());
    EXPECT_TRUE(g.marks.empty());
    EXPECT_FALSE(g.HasLine());
}

TEST(MiniChart, TotalsBetweenTwoMillionAndTwoPointFifteen) {
    const std::vector<AssetRecord> assets = {Asset(2024, 1, 11, 2150000), Asset(2024, 1, 1, 2000000)};
    const MiniChartGeometry g = ComputeMiniChart(assets, Today, W, H);
    // The axis ends agree with counting whole 100,000s, one less below and two more above: 20 - 1
    // = 19 and 21 + 2 = 23.
    EXPECT_EQ(g.yMin, 1900000);
    EXPECT_EQ(g.yMax, 2300000);
    EXPECT_EQ(g.yRange, 400000);
    EXPECT_EQ(g.gridStep, 100000);
    EXPECT_EQ(GridLabels(g), (std::vector<std::u16string>{u"190万", u"200万", u"210万", u"220万", u"230万"}));
    // Grid lines at (1 - (v - yMin) / yRange) * 116 below the plot's top, labels beside them.
    const int gridY[] = {126, 97, 68, 39, 10};
    // Four steps share the 116 px, so the lines are 29 px apart; each label box is 14 px high with
    // its line in the middle.
    for (size_t i = 0; i < g.grid.size(); ++i) {
        EXPECT_EQ(g.grid[i].line, (ChartSegment{52, gridY[i], 490, gridY[i]})) << i;
        EXPECT_EQ(g.grid[i].labelRect, (Rect{0, gridY[i] - 7, 50, gridY[i] + 7})) << i;
    }
    // The oldest at the left edge, the newest at the right; 87 and 43.5 px down, truncated.
    ASSERT_EQ(g.marks.size(), 2u);
    EXPECT_EQ(g.points[0], (ChartPoint{JulianDay(2024, 1, 1), 2000000, u"1/1"}));
    EXPECT_EQ(g.points[1], (ChartPoint{JulianDay(2024, 1, 11), 2150000, u"1/11"}));
    EXPECT_EQ(g.firstJdn, JulianDay(2024, 1, 1));
    // In days, from 1 to 11 January.
    EXPECT_EQ(g.xspan, 10);
    EXPECT_EQ((std::pair{g.marks[0].x, g.marks[0].y}), (std::pair{52, 97}));
    EXPECT_EQ((std::pair{g.marks[1].x, g.marks[1].y}), (std::pair{490, 53}));
    // Nine pixels square, four on each side of the mark at (52, 97), as right and bottom are
    // exclusive.
    EXPECT_EQ(g.marks[0].dot, (Rect{48, 93, 57, 102}));
    // Forty pixels wide around x = 490, so the box of the newest point reaches 10 px beyond the
    // window's 500.
    EXPECT_EQ(g.marks[1].dateLabelRect, (Rect{470, 130, 510, 150}));
    EXPECT_TRUE(g.HasLine());
}

TEST(MiniChart, TotalsBetweenOneAndTenMillion) {
    const std::vector<AssetRecord> assets = {Asset(2024, 5, 1, 10000000), Asset(2024, 3, 1, 1000000)};
    const MiniChartGeometry g = ComputeMiniChart(assets, Today, W, H);
    EXPECT_EQ(g.yMin, 900000);
    EXPECT_EQ(g.yMax, 10200000);
    EXPECT_EQ(g.yRange, 9300000);
    // A third of the range, which makes four lines: 90, 400, 710 and 1020.
    EXPECT_EQ(g.gridStep, 3100000);
    EXPECT_EQ(GridLabels(g), (std::vector<std::u16string>{u"90万", u"400万", u"710万", u"1020万"}));
}

TEST(MiniChart, SingleSnapshotSitsAtTheLeftTwoThirdsDown) {
    const MiniChartGeometry g = ComputeMiniChart({Asset(2024, 5, 3, 5000000)}, Today, W, H);
    EXPECT_EQ(g.yMin, 4900000);
    EXPECT_EQ(g.yMax, 5200000);
    EXPECT_EQ(g.gridStep, 100000);
    // A single date spans no days; 1 keeps the span usable as a divisor.
    EXPECT_EQ(g.xspan, 1);
    ASSERT_EQ(g.marks.size(), 1u);
    EXPECT_EQ(g.marks[0].x, 52);
    // The total lies 100,000 above yMin in a range of 300,000, so two thirds of the height are
    // above it. Multiplying first matters in whole numbers: 232 / 3 = 77, plus 10 is 87, whereas 2
    // / 3 alone would be 0.
    EXPECT_EQ(g.marks[0].y, 116 * 2 / 3 + 10);
    EXPECT_FALSE(g.HasLine());
    EXPECT_EQ(g.points[0].label, u"5/3");
    EXPECT_EQ(g.marks[0].dateLabelRect, (Rect{32, 130, 72, 150}));
}

// n points, the expected interval k and the indices that get a label. In these cases k is n / 6
// rounded up: 6 gives 1, 7 gives 2, 13 gives 3.
struct IntervalCase {
    int n;
    int k;
    std::vector<int> labelled;
};

void PrintTo(const IntervalCase& c, std::ostream* os) {
    *os << c.n << " points";
}

class LabelInterval : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(LabelInterval, AtMostSixLabelsPlusTheLast) {
    const IntervalCase& c = GetParam();
    std::vector<AssetRecord> assets;
    for (int i = 0; i < c.n; ++i) {
        // One snapshot a day back from 15 May, so n may be at most 15 before the day drops below
        // 1.
        assets.push_back(Asset(2024, 5, 15 - i, 2000000 + 1000 * i)); // newest first
    }
    const MiniChartGeometry g = ComputeMiniChart(assets, Today, W, H);
    ASSERT_EQ(g.marks.size(), static_cast<size_t>(c.n));
    EXPECT_EQ(g.labelInterval, c.k);
    EXPECT_EQ(LabelledPoints(g), c.labelled);
}

INSTANTIATE_TEST_SUITE_P(MiniChart, LabelInterval,
                         ::testing::Values(IntervalCase{6, 1, {0, 1, 2, 3, 4, 5}},
                                           IntervalCase{7, 2, {0, 2, 4, 6}},
                                           // The last point is labelled even off the interval.
                                           IntervalCase{8, 2, {0, 2, 4, 6, 7}},
                                           IntervalCase{13, 3, {0, 3, 6, 9, 12}}));

TEST(MiniChart, ASnapshotExactlyAYearOldIsDrawnOneDayOlderIsNot) {
    // 2024 is a leap year: 365 days before 2024-05-15 is 2023-05-16.
    ASSERT_EQ(JulianDay(2023, 5, 16), Today - 365);
    // The third snapshot is 366 days old, one too many.
    const std::vector<AssetRecord> assets = {Asset(2024, 5, 1, 2100000), Asset(2023, 5, 16, 2000000),
                                             Asset(2023, 5, 15, 1900000)};
    const std::vector<ChartPoint> points = MiniChartPoints(assets, Today);
    EXPECT_EQ(points, (std::vector<ChartPoint>{{Today - 365, 2000000, u"5/16"},
                                               {JulianDay(2024, 5, 1), 2100000, u"5/1"}}));
}

TEST(MiniChart, OnlyOldSnapshotsShowTheNewestAloneAtTheLeftEdge) {
    const std::vector<AssetRecord> assets = {Asset(2022, 3, 4, 1234567), Asset(2021, 1, 1, 1000000)};
    const MiniChartGeometry g = ComputeMiniChart(assets, Today, W, H);
    // With nothing in the past year the first entry, the newest, is kept with its own date instead
    // of an empty chart.
    EXPECT_EQ(g.points, (std::vector<ChartPoint>{{JulianDay(2022, 3, 4), 1234567, u"3/4"}}));
    ASSERT_EQ(g.marks.size(), 1u);
    EXPECT_EQ(g.marks[0].x, 52);
    EXPECT_TRUE(g.marks[0].dateLabelRect.has_value());
}

TEST(MiniChart, TwoSnapshotsOfOneDayStandOneAboveTheOther) {
    const std::vector<AssetRecord> assets = {Asset(2024, 5, 1, 2100000), Asset(2024, 5, 1, 2000000),
                                             Asset(2024, 4, 1, 2050000)};
    const MiniChartGeometry g = ComputeMiniChart(assets, Today, W, H);
    ASSERT_EQ(g.marks.size(), 3u);
    // Only the date decides x, so both marks of 1 May share the right edge, and the line between
    // them is vertical.
    EXPECT_EQ(g.marks[1].x, 490);
    EXPECT_EQ(g.marks[2].x, 490);
    EXPECT_NE(g.marks[1].y, g.marks[2].y);
    EXPECT_TRUE(g.HasLine());
}

TEST(MiniChart, AFutureSnapshotWidensTheTimeAxis) {
    const std::vector<AssetRecord> assets = {Asset(2024, 6, 14, 2200000), Asset(2024, 5, 15, 2100000),
                                             Asset(2024, 4, 15, 2000000)};
    const MiniChartGeometry g = ComputeMiniChart(assets, Today, W, H);
    // From 15 April to 14 June; today is 30 days in, and 52 + 438 * 30 / 60 = 271.
    EXPECT_EQ(g.xspan, 60);
    ASSERT_EQ(g.marks.size(), 3u);
    EXPECT_EQ(g.marks[0].x, 52);
    EXPECT_EQ(g.marks[1].x, 271); // today, halfway
    EXPECT_EQ(g.marks[2].x, 490);
}

TEST(MiniChart, TotalsAtTheEndsOfTheRangeStillGiveASoundChart) {
    constexpr int64_t Max = std::numeric_limits<int64_t>::max();
    constexpr int64_t Min = std::numeric_limits<int64_t>::min();
    const std::vector<AssetRecord> assets = {Asset(2024, 5, 2, Max), Asset(2024, 5, 1, Min)};
    const MiniChartGeometry g = ComputeMiniChart(assets, Today, W, H);
    // The axis reaches beyond 64 bits on both sides, exactly as for any other totals.
    EXPECT_EQ(g.yMin, ChartValue(-92233720368548) * 100000);
    // The conversion comes before the multiplication, so the product is formed in ChartValue:
    // 9,223,372,036,854,900,000 is already more than an int64_t can hold.
    EXPECT_EQ(g.yMax, ChartValue(92233720368549) * 100000);
    ASSERT_FALSE(g.grid.empty());
    // Labels too long for the chart are left out, never cut; the others are whole.
    EXPECT_FALSE(g.grid.front().label.has_value());
    // The top value in 万 has 15 digits, 16 characters with the unit, just over the 15 allowed
    // below; the bottom one has a minus sign as well.
    EXPECT_FALSE(g.grid.back().label.has_value());
    for (const ChartGridLine& line : g.grid) {
        if (line.label) {
            EXPECT_LE(line.label->size(), 15u);
        }
        // Even with such totals every line and mark must stay within the plot, from 10 to 126.
        EXPECT_GE(line.line.y1, 10);
        EXPECT_LE(line.line.y1, 126);
    }
    ASSERT_EQ(g.marks.size(), 2u);
    for (const ChartMark& m : g.marks) {
        EXPECT_GE(m.y, 10);
        EXPECT_LE(m.y, 126);
    }
}

TEST(MiniChart, DateLabelTooLongForTheChartIsLeftOut) {
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    // Month and day would take 11 characters each, 23 with the slash. The point itself must
    // remain, only its label goes.
    const std::vector<ChartPoint> points = MiniChartPoints({Asset(2024, Min, Min, 1)}, Today);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].label, u"");
    // The longest label a real date can give, five characters, is still shown whole.
    EXPECT_EQ(MiniChartPoints({Asset(2024, 12, 31, 1)}, JulianDay(2024, 12, 31))[0].label, u"12/31");
}

} // namespace

} // namespace kinvarlet
