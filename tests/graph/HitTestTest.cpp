// What lies under the pointer for the charts' tooltips, from the same geometry the charts paint.
#include "panels/graph/BarChartGeometry.h"
#include "ui/ChartDrawing.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace kinvarlet {

namespace {

struct SlotCase {
    int x;
    int y;
    std::optional<size_t> slot;
};

void PrintTo(const SlotCase& c, std::ostream* os) {
    *os << c.x << "," << c.y;
}

class BarSlotAtTest : public ::testing::TestWithParam<SlotCase> {};

// Three months in a 776 x 216 client area: slots of 236 px from x 56, the plot from y 14 to 190.
TEST_P(BarSlotAtTest, FindsTheMonthOfThePoint) {
    const std::vector<BarEntry> entries = {{2024, 1, 100, true}, {2024, 2, 0, false}, {2024, 3, -50, true}};
    const BarChartGeometry g = ComputeBarChart(entries, BarKind::Change, 776, 216);
    ASSERT_EQ(g.slot, 236);
    EXPECT_EQ(BarSlotAt(g, GetParam().x, GetParam().y), GetParam().slot);
}

INSTANTIATE_TEST_SUITE_P(Points, BarSlotAtTest,
                         ::testing::Values(SlotCase{55, 100, std::nullopt}, SlotCase{56, 100, 0},
                                           SlotCase{291, 100, 0}, SlotCase{292, 100, 1}, // a month without a bar
                                           SlotCase{763, 100, 2}, SlotCase{764, 100, std::nullopt},
                                           SlotCase{100, 13, std::nullopt}, SlotCase{100, 14, 0},
                                           SlotCase{100, 190, 0}, SlotCase{100, 191, std::nullopt}));

TEST(BarSlotAt, ChartWithoutValuesHasNoMonths) {
    const BarChartGeometry g = ComputeBarChart({{2024, 1, 0, false}}, BarKind::Spending, 776, 216);
    EXPECT_EQ(BarSlotAt(g, 300, 100), std::nullopt);
}

TEST(NearestChartPoint, WithinReachTheNearestAndOnATieTheNewer) {
    const std::vector<QPoint> points = {{10, 10}, {14, 10}, {40, 40}};
    EXPECT_EQ(NearestChartPoint(points, {12, 10}), 1u);
    EXPECT_EQ(NearestChartPoint(points, {11, 10}), 0u);
    EXPECT_EQ(NearestChartPoint(points, {10, 16}), 0u);
    EXPECT_EQ(NearestChartPoint(points, {10, 17}), std::nullopt);
    EXPECT_EQ(NearestChartPoint(points, {0, 0}), std::nullopt);
    EXPECT_EQ(NearestChartPoint({}, {0, 0}), std::nullopt);
}

} // namespace

} // namespace kinvarlet
