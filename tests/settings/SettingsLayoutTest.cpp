/*
 * Checks the panel's layout arithmetic on bare rectangles, without a window. The first test
 * compares each rectangle at several sizes, with the card's inner parts computed from the finished
 * panel layout; the second states the buttons' common size and offset.
 */
#include "panels/settings/SettingsLayout.h"
#include "support/RectPrinting.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

struct SizeCase {
    int width;
    int height;
};

class SettingsLayoutTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SettingsLayoutTest, OnlyTitleCardAndRuleFollowTheWidth) {
    const int w = GetParam().width;
    const SettingsLayout layout = LayoutSettingsPanel(w, GetParam().height);
    EXPECT_EQ(layout.width, w);
    EXPECT_EQ(layout.height, GetParam().height);
    // Rectangles are left, top, right, bottom. The right edge is w - 24 without a lower limit: 860
    // gives 836, and a width of 1 gives -23.
    EXPECT_EQ(layout.title, (Rect{24, 16, w - 24, 46}));
    EXPECT_EQ(layout.card, (Rect{24, 54, w - 24, 254}));
    // Rows are 36 apart, and each label below runs from its row's top to the next: 102 to 138.
    EXPECT_EQ(layout.rowTops, (std::array<int, 4>{102, 138, 174, 210}));
    EXPECT_EQ(layout.valueLeft, 186);
    EXPECT_EQ(layout.changeButton, (Rect{414, 107, 574, 133}));
    EXPECT_EQ(layout.backupButton, (Rect{186, 143, 346, 169}));
    EXPECT_EQ(layout.resetButton, (Rect{186, 179, 346, 205}));
    EXPECT_EQ(layout.restoreButton, (Rect{186, 215, 346, 241}));

    const SettingsCardParts parts = LayoutSettingsCard(layout);
    EXPECT_EQ(parts.groupHeading, (Rect{40, 70, w - 40, 92}));
    EXPECT_EQ(parts.ruleY, 94);
    EXPECT_EQ(parts.ruleLeft, 40);
    EXPECT_EQ(parts.ruleRight, w - 40);
    EXPECT_EQ(parts.rowLabels, (std::array<Rect, 4>{Rect{40, 102, 170, 138}, Rect{40, 138, 170, 174},
                                                    Rect{40, 174, 170, 210}, Rect{40, 210, 170, 246}}));
    // Fixed at every width: it starts at the value column and ends 8 before the change button at
    // 414.
    EXPECT_EQ(parts.databasePath, (Rect{186, 102, 406, 138}));
}

// The panel at the window's opening and minimum sizes, a wide window, and a degenerate one.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsLayoutTest,
                         ::testing::Values(SizeCase{860, 680}, SizeCase{740, 600}, SizeCase{1760, 1000},
                                           SizeCase{1, 1}));

TEST(SettingsLayout, EveryButtonIs160By26FiveBelowItsRowTop) {
    const SettingsLayout layout = LayoutSettingsPanel(860, 680);
    const Rect buttons[] = {layout.changeButton, layout.backupButton, layout.resetButton,
                            layout.restoreButton};
    // The array above follows the order of the rows, so one index fits both.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(buttons[i].Width(), 160);
        EXPECT_EQ(buttons[i].Height(), 26);
        EXPECT_EQ(buttons[i].top, layout.rowTops[i] + 5);
    }
}

} // namespace

} // namespace kinvarlet
