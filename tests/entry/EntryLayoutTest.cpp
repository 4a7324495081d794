// The geometry of both entry panels, with the numbers the panels must produce.
#include "panels/assets/AssetPanelLayout.h"

#include "support/EntryTestUtil.h"

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

// Rects are left, top, right, bottom. At width 860 the cards end at 860 - 24 = 836 and their
// contents at 836 - 16 = 820. At height 680 the history card ends at 318 + 338 = 656 and its list
// 16 above that, at 640.
TEST(AssetPanelLayout, FixedFormAtTheDefaultPanelSize) {
    const AssetPanelLayout l = LayoutAssetPanel(860, 680);
    EXPECT_EQ(l.title, (Rect{24, 16, 836, 46}));
    EXPECT_EQ(l.inputCard, (Rect{24, 54, 836, 306}));
    EXPECT_EQ(l.formHeader, (Rect{40, 70, 820, 98}));
    EXPECT_EQ(l.datePicker, (Rect{126, 98, 336, 124}));
    EXPECT_EQ(l.amountField, (Rect{126, 132, 336, 158}));
    EXPECT_EQ(l.yenLabel, (Rect{340, 132, 366, 158}));
    EXPECT_FALSE(l.categoryBox.has_value());
    EXPECT_EQ(l.memoField, (Rect{126, 176, 336, 226}));
    EXPECT_EQ(l.registerButton, (Rect{126, 236, 216, 264}));
    EXPECT_EQ(l.cancelButton, (Rect{224, 236, 308, 264}));
    EXPECT_EQ(l.historyCard, (Rect{24, 318, 836, 656}));
    EXPECT_EQ(l.historyHeader, (Rect{40, 334, 700, 362}));
    EXPECT_EQ(l.exportButton, (Rect{710, 336, 820, 360}));
    EXPECT_EQ(l.historyList, (Rect{40, 362, 820, 640}));
    EXPECT_FALSE(l.note.has_value());
    // Compared in order: each label shares its top and bottom with the date, amount or memo field
    // beside it.
    const std::vector<Rect> labels{{40, 98, 118, 124}, {40, 132, 118, 158}, {40, 176, 118, 226}};
    EXPECT_EQ(l.labels, labels);
}

struct HeightCase {
    int height;
    int cardBottom; // B
};

class AssetPanelHeight : public ::testing::TestWithParam<HeightCase> {};

// B = 318 + max(H - 342, 100): the card follows the bottom edge from H = 442 up, and never ends
// above 418 below that.
TEST_P(AssetPanelHeight, HistoryCardAndListFollowTheBottomEdge) {
    // The width stays at 700, so the right edges are constant at 676 and 660 and only the two
    // bottoms may vary with the height.
    const AssetPanelLayout l = LayoutAssetPanel(700, GetParam().height);
    EXPECT_EQ(l.historyCard, (Rect{24, 318, 676, GetParam().cardBottom}));
    EXPECT_EQ(l.historyList, (Rect{40, 362, 660, GetParam().cardBottom - 16}));
    EXPECT_EQ(l.exportButton, (Rect{550, 336, 660, 360}));
}

// The cases close in on the switch: 441 gives 99, raised to 100, and 442 gives exactly 100, so
// both end at 418; 443 gives 101 and ends at 419. Height 0 makes the difference negative and is
// held at the same minimum.
INSTANTIATE_TEST_SUITE_P(Heights, AssetPanelHeight,
                         ::testing::Values(HeightCase{0, 418}, HeightCase{300, 418}, HeightCase{441, 418},
                                           HeightCase{442, 418}, HeightCase{443, 419}, HeightCase{680, 656},
                                           HeightCase{1200, 1176}));

TEST(AssetPanelLayout, WidthMovesOnlyTheRightEdgesAndTheExportButton) {
    const AssetPanelLayout narrow = LayoutAssetPanel(400, 600);
    const AssetPanelLayout wide = LayoutAssetPanel(1400, 600);
    EXPECT_EQ(narrow.datePicker, wide.datePicker);
    EXPECT_EQ(narrow.registerButton, wide.registerButton);
    EXPECT_EQ(narrow.labels, wide.labels);
    // The button is 110 wide and ends 40 from the panel's right edge: 400 - 40 = 360 and 360 - 110
    // = 250.
    EXPECT_EQ(narrow.exportButton, (Rect{250, 336, 360, 360}));
    EXPECT_EQ(wide.exportButton, (Rect{1250, 336, 1360, 360}));
    // The heading stops 10 short of the export button, which starts at 1250, so the two never
    // overlap here.
    EXPECT_EQ(wide.historyHeader.right, 1240);
}

} // namespace

} // namespace kinvarlet
