#include "app/Navigation.h"

#include <gtest/gtest.h>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

struct HitCase {
    int y;
    int height;
    int item;
};

void PrintTo(const HitCase& c, std::ostream* os) {
    *os << "y " << c.y << " in a sidebar " << c.height << " high";
}

class HitTestSidebarTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTestSidebarTest, FindsTheItemUnderY) {
    const HitCase& c = GetParam();
    EXPECT_EQ(HitTestSidebar(c.y, c.height), c.item);
}

constexpr int H = 680;

INSTANTIATE_TEST_SUITE_P(
    Rows, HitTestSidebarTest,
    ::testing::Values(
        // The title band and its separator are no item.
        HitCase{-1, H, -1}, HitCase{0, H, -1}, HitCase{49, H, -1},
        // Upper rows: 44 high, the lower bound inclusive and the upper exclusive.
        HitCase{50, H, 0}, HitCase{93, H, 0}, HitCase{94, H, 1}, HitCase{137, H, 1}, HitCase{138, H, 2},
        HitCase{181, H, 2}, HitCase{182, H, 3}, HitCase{225, H, 3},
        // Between the graph item and the settings row, separator included.
        HitCase{226, H, -1}, HitCase{400, H, -1}, HitCase{H - 45, H, -1},
        // The settings row: the last 44 pixels, wherever the bottom is.
        HitCase{H - 44, H, 4}, HitCase{H - 1, H, 4}, HitCase{555, 600, -1}, HitCase{556, 600, 4}));

INSTANTIATE_TEST_SUITE_P(
    VeryLowWindows, HitTestSidebarTest,
    ::testing::Values(
        // The upper rows are tested first: where they overlap the settings row they win.
        HitCase{160, 200, 2}, HitCase{200, 240, 3}, HitCase{225, 240, 3}, HitCase{226, 240, 4},
        HitCase{60, 100, 0}, HitCase{99, 100, 1},
        // Below 50 the settings row reaches into the title band.
        HitCase{10, 40, 4}, HitCase{49, 90, 4}, HitCase{45, 90, -1}));

struct RowCase {
    int item;
    Rect row;
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << "item " << c.item;
}

class SidebarRowRectTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(SidebarRowRectTest, PlacesEachRow) {
    EXPECT_EQ(SidebarRowRect(GetParam().item, 160, 680), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(Items, SidebarRowRectTest,
                         ::testing::Values(RowCase{0, {0, 50, 160, 94}}, RowCase{1, {0, 94, 160, 138}},
                                           RowCase{2, {0, 138, 160, 182}}, RowCase{3, {0, 182, 160, 226}},
                                           RowCase{4, {0, 636, 160, 680}}));

TEST(SidebarItems, ShowTheirPanelsWithTheirCaptions) {
    const QString texts[] = {u"ダッシュボード"_s, u"資産入力"_s, u"収入入力"_s, u"グラフ表示"_s, u"⚙ 設定"_s};
    const int panels[] = {PanelDashboard, PanelAssetInput, PanelIncomeInput, PanelGraphs, PanelSettings};
    for (int item = 0; item < 5; ++item) {
        EXPECT_EQ(SidebarItemText(item), texts[item]) << "item " << item;
        EXPECT_EQ(SidebarItemPanel(item), panels[item]) << "item " << item;
    }
}

} // namespace

} // namespace kinvarlet
