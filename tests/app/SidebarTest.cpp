/*
 * Checks the sidebar through its rendered pixels, its recorded texts and its answers to simulated
 * mouse events. The fixture holds one sidebar of SidebarWidth by H, and positions near the bottom
 * follow from H. Images and recorded texts are snapshots, so the tests take new ones after
 * changing the hover, the selection or the size.
 */
#include "app/Navigation.h"
#include "app/Sidebar.h"
#include "support/WidgetTestUtil.h"
#include "tools/shot/TextRecorder.h"

#include <gtest/gtest.h>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

const QColor Background{51, 51, 51};
const QColor Separator{85, 85, 85};
// Shared by the selected and the hovered row, so only Bar tells the two apart.
const QColor RowFill{68, 68, 68};
const QColor Bar{170, 170, 170};
const QColor White{255, 255, 255};
const QColor Inactive{187, 187, 187};

class SidebarTest : public ::testing::Test {
protected:
    void SetUp() override { sidebar.resize(SidebarWidth, H); }

    // Keeps H in step with the widget, since TextOf's callers and the pixel checks compute
    // positions such as H - 44 from it.
    void Resize(int height) {
        H = height;
        sidebar.resize(SidebarWidth, H);
    }
    // Records the sidebar anew on each call, so the result shows the current hover and selection.
    // The text must occur exactly once; another count fails the test without stopping it, and no
    // match yields a default RecordedText, since front() needs a non-empty list.
    RecordedText TextOf(const QString& text) {
        const QList<RecordedText> found = FindTexts(RecordTexts(sidebar), text);
        EXPECT_EQ(found.size(), 1) << text.toStdString();
        return found.isEmpty() ? RecordedText{} : found.front();
    }

    int H = 680;
    // Must stay declared before sidebar: members are constructed in declaration order, and
    // sidebar's constructor receives fonts.
    Fonts fonts = CreateFonts();
    AssetSidebar sidebar{fonts, nullptr};
};

TEST_F(SidebarTest, PaintsTitleSeparatorsAndTheSelectedDashboard) {
    const QImage image = RenderWidget(sidebar);
    // Background wherever nothing else is.
    EXPECT_EQ(PixelAt(image, 150, 5), Background);
    EXPECT_EQ(PixelAt(image, 80, 300), Background);
    EXPECT_EQ(PixelAt(image, 150, 48), Background);
    // The two separators, full width, one pixel high.
    for (int x : {0, 80, SidebarWidth - 1}) {
        EXPECT_EQ(PixelAt(image, x, 49), Separator) << x;
        EXPECT_EQ(PixelAt(image, x, H - 45), Separator) << x;
    }
    // With H at 680 the lower separator is y 635, so plain pixels at 634 and 636 prove that it is
    // one pixel high.
    EXPECT_EQ(PixelAt(image, 80, H - 46), Background);
    EXPECT_EQ(PixelAt(image, 150, H - 44), Background);
    // The selected dashboard row: filled, with the 3-pixel bar at its left edge.
    for (int y : {50, 70, 93}) {
        // Items are 44 pixels high from y 50 on, so the first covers 50 to 93 and 94 already
        // belongs to the second.
        EXPECT_EQ(PixelAt(image, 0, y), Bar) << y;
        EXPECT_EQ(PixelAt(image, 2, y), Bar) << y;
        EXPECT_EQ(PixelAt(image, 3, y), RowFill) << y;
        EXPECT_EQ(PixelAt(image, SidebarWidth - 1, y), RowFill) << y;
    }
    // The next row is plain.
    EXPECT_EQ(PixelAt(image, 0, 94), Background);
    EXPECT_EQ(PixelAt(image, 150, 94), Background);
}

TEST_F(SidebarTest, PaintsTextsInTheirColoursAndRows) {
    struct Expected {
        QString text;
        QColor color;
        Rect box;
        int pixelSize;
        bool bold;
    };
    const Expected expected[] = {
        {u"Kinvarlet"_s, White, {12, 0, 156, 50}, 14, true},
        {u"ダッシュボード"_s, White, {16, 50, 156, 94}, 14, false},
        {u"資産入力"_s, Inactive, {16, 94, 156, 138}, 14, false},
        {u"収入入力"_s, Inactive, {16, 138, 156, 182}, 14, false},
        {u"グラフ表示"_s, Inactive, {16, 182, 156, 226}, 14, false},
        {u"⚙ 設定"_s, Inactive, {16, H - 44, 156, H}, 14, false},
    };
    const QList<RecordedText> texts = RecordTexts(sidebar);
    // A wrong count must stop the test, because the loop indexes texts by the table's positions.
    // The order counts too: text i is compared with entry i, from the title down to the settings.
    ASSERT_EQ(texts.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Expected& e = expected[i];
        const RecordedText& t = texts[static_cast<qsizetype>(i)];
        EXPECT_EQ(t.text, e.text);
        EXPECT_EQ(t.color, e.color) << e.text.toStdString();
        EXPECT_TRUE(t.Inside(ToQRect(e.box))) << e.text.toStdString();
        EXPECT_EQ(t.topLeft.x(), e.box.left) << e.text.toStdString();
        // Vertically centred in its row.
        EXPECT_NEAR(t.Bounds().center().y(), (e.box.top + e.box.bottom) / 2, 2) << e.text.toStdString();
        EXPECT_EQ(t.font.pixelSize(), e.pixelSize) << e.text.toStdString();
        EXPECT_EQ(t.font.bold(), e.bold) << e.text.toStdString();
    }
}

TEST_F(SidebarTest, HoverLooksLikeSelectionWithoutTheBar) {
    SendMouseMove(sidebar, QPoint(80, 100));
    EXPECT_EQ(sidebar.HoverItem(), 1);
    const QImage image = RenderWidget(sidebar);
    for (int x : {0, 2, 3, SidebarWidth - 1}) {
        // A selected row would show Bar at x 0 and 2, so RowFill there proves that hovering adds
        // no bar.
        EXPECT_EQ(PixelAt(image, x, 94), RowFill) << x;
        EXPECT_EQ(PixelAt(image, x, 137), RowFill) << x;
    }
    EXPECT_EQ(PixelAt(image, 0, 138), Background);
    EXPECT_EQ(TextOf(u"資産入力"_s).color, White);
    // The selected row keeps its bar.
    EXPECT_EQ(PixelAt(image, 0, 60), Bar);
}

TEST_F(SidebarTest, HoverFollowsTheMouseAndClearsOutsideTheItems) {
    SendMouseMove(sidebar, QPoint(10, H - 10));
    // The settings row is item 4, directly after the graph item's 3, despite the gap between them.
    EXPECT_EQ(sidebar.HoverItem(), 4);
    EXPECT_EQ(PixelAt(RenderWidget(sidebar), 0, H - 10), RowFill);
    EXPECT_EQ(TextOf(u"⚙ 設定"_s).color, White);
    SendMouseMove(sidebar, QPoint(10, 300)); // between the graph item and the settings row
    EXPECT_EQ(sidebar.HoverItem(), -1);
    EXPECT_EQ(PixelAt(RenderWidget(sidebar), 0, H - 10), Background);
    SendMouseMove(sidebar, QPoint(10, 200));
    EXPECT_EQ(sidebar.HoverItem(), 3);
    // The last move was over the graph item, so the leave event itself has to clear the hover.
    SendLeave(sidebar);
    EXPECT_EQ(sidebar.HoverItem(), -1);
    EXPECT_EQ(PixelAt(RenderWidget(sidebar), 10, 200), Background);
    EXPECT_EQ(TextOf(u"グラフ表示"_s).color, Inactive);
}

TEST_F(SidebarTest, SelectedSettingsRowIsGluedToTheBottom) {
    Resize(600);
    sidebar.SetCurrentPanel(PanelSettings);
    const QImage image = RenderWidget(sidebar);
    // At height 600 the separator is at 600 - 45 = 555 and the settings row covers 556 to 599.
    EXPECT_EQ(PixelAt(image, 80, 555), Separator);
    EXPECT_EQ(PixelAt(image, 0, 556), Bar);
    EXPECT_EQ(PixelAt(image, 2, 599), Bar);
    EXPECT_EQ(PixelAt(image, 3, 556), RowFill);
    EXPECT_EQ(PixelAt(image, 0, 70), Background); // the dashboard is no longer selected
    EXPECT_EQ(TextOf(u"⚙ 設定"_s).color, White);
    EXPECT_EQ(TextOf(u"ダッシュボード"_s).color, Inactive);
    EXPECT_TRUE(TextOf(u"⚙ 設定"_s).Inside(QRect(16, 556, 140, 44)));
}

TEST_F(SidebarTest, LeftClicksReportTheItemsPanel) {
    struct Click {
        int y;
        Qt::MouseButton button;
        int panel; // -1: nothing reported
    };
    // Neighbouring values probe the edges: 93 and 94 part the first two items, 225 and 226 the
    // last upper item from the gap, H - 45 and H - 44 the separator from the settings row. The
    // right click at 100 hits an item, yet must report nothing.
    const Click clicks[] = {
        {93, Qt::LeftButton, PanelDashboard}, {94, Qt::LeftButton, PanelAssetInput},
        {150, Qt::LeftButton, PanelIncomeInput}, {225, Qt::LeftButton, PanelGraphs},
        {226, Qt::LeftButton, -1}, {H - 45, Qt::LeftButton, -1}, {H - 44, Qt::LeftButton, PanelSettings},
        {20, Qt::LeftButton, -1}, {100, Qt::RightButton, -1},
    };
    std::vector<int> reported;
    QObject::connect(&sidebar, &AssetSidebar::PanelClicked, [&reported](int panel) { reported.push_back(panel); });
    for (const Click& click : clicks) {
        // One connection serves all the clicks, so earlier reports are dropped first; comparing
        // the whole vector then also catches a panel reported twice.
        reported.clear();
        SendMousePress(sidebar, QPoint(40, click.y), click.button);
        if (click.panel < 0) {
            EXPECT_TRUE(reported.empty()) << "y " << click.y;
        } else {
            EXPECT_EQ(reported, std::vector<int>{click.panel}) << "y " << click.y;
        }
    }
}

TEST_F(SidebarTest, ClickLeavesTheHoverAsItWas) {
    SendMouseMove(sidebar, QPoint(40, 150));
    SendMousePress(sidebar, QPoint(40, 150));
    // Both events are at y 150, inside item 2, which covers 138 to 181.
    EXPECT_EQ(sidebar.HoverItem(), 2);
}

} // namespace

} // namespace kinvarlet
