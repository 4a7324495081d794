// The income panel's geometry, with the numbers the panel must produce.
#include "panels/incomes/IncomePanelLayout.h"

#include "support/EntryTestUtil.h"

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

// Pins the rectangles LayoutIncomePanel returns for given panel sizes, with no widget involved.
// Each Rect is left, top, right, bottom, so a width is the difference of two numbers: the date
// picker is 336 − 126 = 210 wide. The first test fixes the whole form at one size, the second
// varies only the height.
TEST(IncomePanelLayout, FormWithItsCategoryRowAtTheDefaultPanelSize) {
    const IncomePanelLayout l = LayoutIncomePanel(860, 680);
    EXPECT_EQ(l.title, (Rect{24, 16, 836, 46}));
    EXPECT_EQ(l.inputCard, (Rect{24, 54, 836, 350}));
    EXPECT_EQ(l.formHeader, (Rect{40, 70, 820, 98}));
    EXPECT_EQ(l.datePicker, (Rect{126, 98, 336, 124}));
    EXPECT_EQ(l.amountField, (Rect{126, 132, 336, 158}));
    EXPECT_EQ(l.yenLabel, (Rect{340, 132, 366, 158}));
    EXPECT_EQ(l.categoryBox, (Rect{126, 176, 336, 202}));
    EXPECT_EQ(l.memoField, (Rect{126, 220, 336, 270}));
    EXPECT_EQ(l.registerButton, (Rect{126, 280, 216, 308}));
    EXPECT_EQ(l.cancelButton, (Rect{224, 280, 308, 308}));
    EXPECT_EQ(l.historyCard, (Rect{24, 362, 836, 656}));
    EXPECT_EQ(l.historyHeader, (Rect{40, 378, 700, 406}));
    EXPECT_EQ(l.exportButton, (Rect{710, 380, 820, 404}));
    EXPECT_EQ(l.historyList, (Rect{40, 406, 820, 618}));
    EXPECT_EQ(l.note, (Rect{40, 622, 820, 640}));
    // Top to bottom, each label with the same vertical span as its field and ending 8 px left of
    // it, at 118 against 126.
    const std::vector<Rect> labels{
        {40, 98, 118, 124}, {40, 132, 118, 158}, {40, 176, 118, 202}, {40, 220, 118, 270}};
    EXPECT_EQ(l.labels, labels);
}

// A panel height and the edges expected to move with it; the other edges are fixed in the test
// itself.
struct HeightCase {
    int height;
    int cardBottom;
    int listBottom;
    int noteTop;
    int noteBottom;
};

class IncomePanelHeight : public ::testing::TestWithParam<HeightCase> {};

TEST_P(IncomePanelHeight, NoteAndListFollowTheBottomEdge) {
    const HeightCase& c = GetParam();
    // A width other than the first test's shows that right edges follow the panel: the card ends
    // at 700 − 24 = 676, the list at 700 − 40 = 660.
    const IncomePanelLayout l = LayoutIncomePanel(700, c.height);
    EXPECT_EQ(l.historyCard, (Rect{24, 362, 676, c.cardBottom}));
    EXPECT_EQ(l.historyList, (Rect{40, 406, 660, c.listBottom}));
    EXPECT_EQ(l.note, (Rect{40, c.noteTop, 660, c.noteBottom}));
    // The button hangs from the top of the card, so no height moves it, and it keeps its width of
    // 110.
    EXPECT_EQ(l.exportButton, (Rect{550, 380, 660, 404}));
}

// Below H = 506 the card stops at 482 (note at 448-466, list ending at 444); from there on the
// note sits 40 to 58 px above the bottom edge and the list ends 62 px above it.
INSTANTIATE_TEST_SUITE_P(
    Heights, IncomePanelHeight,
    ::testing::Values(HeightCase{0, 482, 444, 448, 466}, HeightCase{400, 482, 444, 448, 466},
                      HeightCase{505, 482, 444, 448, 466}, HeightCase{506, 482, 444, 448, 466},
                      HeightCase{507, 483, 445, 449, 467}, HeightCase{680, 656, 618, 622, 640},
                      HeightCase{1000, 976, 938, 942, 960}));

} // namespace

} // namespace kinvarlet
