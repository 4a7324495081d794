/*
 * Checks the rectangles computed for the graph panel, its year page and its legend line, without
 * creating a widget. The expected values are written out as left, top, right and bottom edges and
 * compared with what the layout functions return for a width, a page size or a tab. The panel and
 * legend cases run as parameterised suites, while the year page loops over its cases inside one
 * test. GraphPanelTest.cpp repeats many of these coordinates on real widgets, so a changed margin
 * has to be carried over to both.
 */
#include "panels/graph/GraphLayout.h"

#include "GraphTestData.h"

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

// The cases below fill the layout by position, so their rectangles must follow the field order of
// GraphLayout: title, tabs, rule, selector, card, chart, legend.
struct LayoutCase {
    int width;
    GraphLayout expected;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// LayoutCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << "width " << c.width;
}

class LayoutGraphPanelTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutGraphPanelTest, TenRectanglesFromTheWidthAlone) {
    const LayoutCase& c = GetParam();
    const GraphLayout layout = LayoutGraphPanel(c.width);
    EXPECT_EQ(layout.title, c.expected.title);
    for (size_t i = 0; i < layout.tabButtons.size(); ++i) {
        EXPECT_EQ(layout.tabButtons[i], c.expected.tabButtons[i]) << "tab " << i;
    }
    EXPECT_EQ(layout.tabRule, c.expected.tabRule);
    EXPECT_EQ(layout.periodCombo, c.expected.periodCombo);
    EXPECT_EQ(layout.card, c.expected.card);
    EXPECT_EQ(layout.chart, c.expected.chart);
    EXPECT_EQ(layout.legend, c.expected.legend);
}

// The four chart tabs, then the year tab at 504-624.
constexpr std::array<Rect, 5> Tabs{
    {{24, 54, 144, 82}, {144, 54, 264, 82}, {264, 54, 384, 82}, {384, 54, 504, 82}, {504, 54, 624, 82}}};

// Only the right edges follow the width w: title, rule and card end at w - 24, chart and legend at
// w - 40. That gives 836 and 820 for 860, 46 and 30 for 70, 16 and 0 for 40.
INSTANTIATE_TEST_SUITE_P(Widths, LayoutGraphPanelTest,
                         ::testing::Values(
                             // The default window: 1020 wide minus the 160-px sidebar.
                             LayoutCase{860,
                                        {{24, 16, 836, 46},
                                         Tabs,
                                         {24, 80, 836, 82},
                                         {24, 90, 144, 114},
                                         {24, 122, 836, 400},
                                         {40, 138, 820, 358},
                                         {40, 364, 820, 384}}},
                             // Narrower than 80: chart and legend turn inverted; below 48 the title, rule and
                             // card too. Nothing is clamped and the tabs and selector stay where they are.
                             LayoutCase{70,
                                        {{24, 16, 46, 46},
                                         Tabs,
                                         {24, 80, 46, 82},
                                         {24, 90, 144, 114},
                                         {24, 122, 46, 400},
                                         {40, 138, 30, 358},
                                         {40, 364, 30, 384}}},
                             LayoutCase{40,
                                        {{24, 16, 16, 46},
                                         Tabs,
                                         {24, 80, 16, 82},
                                         {24, 90, 144, 114},
                                         {24, 122, 16, 400},
                                         {40, 138, 0, 358},
                                         {40, 364, 0, 384}}}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             // Becomes part of the test name, which has to be unique within the
                             // suite, so two cases can't share a width.
                             return "width" + std::to_string(info.param.width);
                         });

TEST(LayoutGraphPanel, TheHeightPlaysNoPartAndTheTabsTouch) {
    const GraphLayout layout = LayoutGraphPanel(860);
    // Stops one short of the end because each step reads the right-hand neighbour. Right edges are
    // exclusive, so tabs at 24-144 and 144-264 touch without sharing a pixel.
    for (size_t i = 0; i + 1 < layout.tabButtons.size(); ++i) {
        EXPECT_EQ(layout.tabButtons[i].right, layout.tabButtons[i + 1].left);
        EXPECT_EQ(layout.tabButtons[i].Width(), 120);
        EXPECT_EQ(layout.tabButtons[i].Height(), 28);
    }
    // Inset 16 px in the card; the legend 6 px under the chart and 16 px above the card's bottom.
    EXPECT_EQ(layout.chart.left - layout.card.left, 16);
    EXPECT_EQ(layout.card.right - layout.chart.right, 16);
    EXPECT_EQ(layout.chart.top - layout.card.top, 16);
    EXPECT_EQ(layout.legend.top - layout.chart.bottom, 6);
    EXPECT_EQ(layout.card.bottom - layout.legend.bottom, 16);
}

struct YearPageCase {
    int width;
    int height;
    int buttonWidth;
    YearPageLayout expected;
};

// The card's bottom is the height less 24, but at least 400: 680 gives 656, while 300 would give
// 276 and so stays at 400. The button ends 40 px from the panel's right edge and starts its own
// width before that, 820 - 128 = 692, and the note stops 12 px short of it, at 680.
TEST(LayoutYearPage, OneCardWithTheListAndTheButtonUnderIt) {
    const YearPageCase cases[] = {
        // The default panel: the card from under the tabs to 24 px above the bottom.
        {860, 680, 128, {{24, 90, 836, 656}, {40, 106, 820, 608}, {692, 616, 820, 640}, {40, 616, 680, 640}}},
        // A short panel keeps the chart card's bottom; a wider caption moves the note's end.
        {1000, 300, 150, {{24, 90, 976, 400}, {40, 106, 960, 352}, {810, 360, 960, 384}, {40, 360, 798, 384}}},
    };
    for (const YearPageCase& c : cases) {
        const YearPageLayout l = LayoutYearPage(c.width, c.height, c.buttonWidth);
        EXPECT_EQ(l.card, c.expected.card) << c.width;
        EXPECT_EQ(l.list, c.expected.list) << c.width;
        EXPECT_EQ(l.csvButton, c.expected.csvButton) << c.width;
        EXPECT_EQ(l.note, c.expected.note) << c.width;
    }
}

// The swatch is 10 px square and the label starts 3 px after it; with 10 px of space behind the
// label this makes the 23 px added to each label width. An entry at 40 with a 34-px label thus
// puts the next one at 97.
struct LegendItemCase {
    Rect swatch;
    Rect label;
    QColor color;
    std::u16string text;
};

// An empty item list stands for a legend of text alone, whose rectangle is then the whole legend
// line.
struct LegendCase {
    GraphTab tab;
    std::vector<LegendItemCase> items;
    Rect textRect;
    std::u16string text;
};

void PrintTo(const LegendCase& c, std::ostream* os) {
    *os << "tab " << TabIndex(c.tab);
}

class LayoutLegendTest : public ::testing::TestWithParam<LegendCase> {};

TEST_P(LayoutLegendTest, SwatchesWithFixedLabelWidthsThenTheNote) {
    const LegendCase& c = GetParam();
    // The legend line of an 860-px panel.
    const GraphLegend legend = LayoutLegend(c.tab, Rect{40, 364, 820, 384});
    // Has to stop the test on a mismatch, since the loop indexes both lists by the expected count.
    ASSERT_EQ(legend.items.size(), c.items.size());
    for (size_t i = 0; i < c.items.size(); ++i) {
        EXPECT_EQ(legend.items[i].rects.swatch, c.items[i].swatch) << "entry " << i;
        EXPECT_EQ(legend.items[i].rects.label, c.items[i].label) << "entry " << i;
        EXPECT_EQ(legend.items[i].entry.color, c.items[i].color) << "entry " << i;
        EXPECT_EQ(legend.items[i].entry.label, c.items[i].text) << "entry " << i;
    }
    EXPECT_EQ(legend.textRect, c.textRect);
    EXPECT_EQ(legend.text, c.text);
}

// The swatch top is (364 + 384) / 2 - 5 = 369; each entry moves the cursor by its width + 23.
INSTANTIATE_TEST_SUITE_P(
    Tabs, LayoutLegendTest,
    ::testing::Values(
        LegendCase{GraphTab::AssetTrend, {}, {40, 364, 820, 384}, u"● 実際の入力点　― 補間線　│ 月境界"},
        // The note starts 114 px right of the legend's left edge: (34 + 23) twice.
        LegendCase{GraphTab::MonthlyChange,
                   {{{40, 369, 50, 379}, {53, 364, 87, 384}, QColor(106, 170, 106), u"増加"},
                    {{97, 369, 107, 379}, {110, 364, 144, 384}, QColor(192, 96, 96), u"減少"}},
                   {154, 364, 820, 384},
                   u"※ 月初→月末の補間値ベース。最新月は最終資産入力日まで。"},
        LegendCase{GraphTab::IncomeTrend,
                   {{{40, 369, 50, 379}, {53, 364, 115, 384}, QColor(74, 122, 181), u"収入合計"}},
                   {125, 364, 820, 384},
                   u"※ 収入入力画面のデータを月単位で集計"},
        LegendCase{GraphTab::SpendingTrend,
                   {{{40, 369, 50, 379}, {53, 364, 137, 384}, QColor(181, 138, 74), u"支出（概算）"}},
                   {147, 364, 820, 384},
                   u"※ 収入合計−資産増減額で自動算出。実額とは誤差あり"}),
    [](const ::testing::TestParamInfo<LegendCase>& info) { return "tab" + std::to_string(TabIndex(info.param.tab)); });

} // namespace

} // namespace kinvarlet
