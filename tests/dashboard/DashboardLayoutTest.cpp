#include "panels/dashboard/DashboardLayout.h"

#include "DashboardTestData.h"

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

TEST(LayoutDashboard, EveryRectangleAtWidth884) {
    const DashboardLayout l = LayoutDashboard(884, 680);
    EXPECT_EQ(l.W, 884);
    EXPECT_EQ(l.H, 680);
    EXPECT_EQ(l.header, (Rect{24, 16, 860, 46}));
    // q = 203: the total-assets card is two quarters wide, the other two one quarter each.
    EXPECT_EQ(l.cards[0], (Rect{24, 54, 430, 138}));
    EXPECT_EQ(l.cards[1], (Rect{442, 54, 645, 138}));
    EXPECT_EQ(l.cards[2], (Rect{657, 54, 860, 138}));
    EXPECT_EQ(l.spendingCard, (Rect{24, 150, 860, 268}));
    // s = 260, tiles 12 px apart.
    EXPECT_EQ(l.tiles[0], (Rect{40, 194, 300, 240}));
    EXPECT_EQ(l.tiles[1], (Rect{312, 194, 572, 240}));
    EXPECT_EQ(l.tiles[2], (Rect{584, 194, 844, 240}));
    EXPECT_EQ(l.note, (Rect{40, 242, 844, 258}));
    EXPECT_EQ(l.chartSection, (Rect{24, 280, 860, 510}));
    EXPECT_EQ(l.miniChart, (Rect{40, 324, 844, 474}));
    EXPECT_EQ(l.historySection, (Rect{24, 522, 860, 656}));
    EXPECT_EQ(l.recentList, (Rect{40, 566, 844, 640}));
}

TEST(LayoutDashboard, TheLastCardAndTileTakeWhatTheDivisionLeaves) {
    // 887 - 72 = 815 = 4 * 203 + 3 and 887 - 104 = 783 = 3 * 261: the income card is 3 px wider
    // than the 前回比 card, while the tiles divide evenly.
    const DashboardLayout l = LayoutDashboard(887, 680);
    EXPECT_EQ(l.cards[1], (Rect{442, 54, 645, 138}));
    EXPECT_EQ(l.cards[2], (Rect{657, 54, 863, 138}));
    EXPECT_EQ(l.cards[2].Width(), l.cards[1].Width() + 3);
    EXPECT_EQ(l.tiles[2], (Rect{586, 194, 847, 240}));
    EXPECT_EQ(l.tiles[2].Width(), l.tiles[1].Width());
}

struct HeightCase {
    int H;
    int historyBottom;
    int listBottom;
};

void PrintTo(const HeightCase& c, std::ostream* os) {
    *os << "H " << c.H;
}

class DashboardHeight : public ::testing::TestWithParam<HeightCase> {};

TEST_P(DashboardHeight, OnlyTheHistoryAndItsListFollowTheHeight) {
    const HeightCase c = GetParam();
    const DashboardLayout l = LayoutDashboard(884, c.H);
    EXPECT_EQ(l.historySection, (Rect{24, 522, 860, c.historyBottom}));
    EXPECT_EQ(l.recentList, (Rect{40, 566, 844, c.listBottom}));

    // Everything else is where it is at any other height.
    DashboardLayout other = LayoutDashboard(884, 2000);
    other.H = l.H;
    other.historySection = l.historySection;
    other.recentList = l.recentList;
    EXPECT_EQ(l, other);
}

INSTANTIATE_TEST_SUITE_P(LayoutDashboard, DashboardHeight,
                         ::testing::Values(HeightCase{680, 656, 640}, HeightCase{1000, 976, 960},
                                           // From 646 down the minimum bottoms hold.
                                           HeightCase{646, 622, 606}, HeightCase{645, 622, 606},
                                           HeightCase{300, 622, 606}, HeightCase{1, 622, 606}));

} // namespace

} // namespace kinvarlet
