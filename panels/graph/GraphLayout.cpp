/*
 * Works out the rectangles of the graph panel, the year page and the legend line from fixed
 * vertical positions and the size passed in. Nothing is stored, so GraphPanel can ask again when
 * it paints and get the places it gave its children. Right and bottom are the first pixels outside
 * a rectangle, so neighbours share an edge value.
 */
#include "panels/graph/GraphLayout.h"

#include "panels/graph/BarChartGeometry.h"
#include "ui/PanelMetrics.h"

#include <algorithm>

namespace kinvarlet {

namespace {

// The tab buttons side by side under the header, on a 2-px rule; the period selector under them.
constexpr int TabWidth = 120;
constexpr int TabBottom = 82;
// The rule shares the lowest 2 px of the tab buttons, 80 to 82.
constexpr int TabRuleTop = 80;
constexpr int PeriodComboTop = 90;
// Sets where the card starts; the selector itself is placed at its own height by GraphPanel.
constexpr int PeriodComboBottom = 114;
// The card holds the chart, then its legend; the layout does not follow the height.
constexpr int CardTop = PeriodComboBottom + 8; // 122
// Also the least bottom of the year page's card.
constexpr int CardBottom = 400;
constexpr int ChartTop = CardTop + CardPadding; // 138
constexpr int ChartBottom = 358;
// 6 px below the chart; the line is 20 px high and ends 16 px above the card's bottom.
constexpr int LegendTop = 364;
constexpr int LegendBottom = 384;
// The year page: its button row is as high as a history list's export button.
constexpr int YearButtonHeight = 24;
constexpr int YearButtonGap = 8;  // between the list and the button row
constexpr int YearNoteGap = 12;   // between the note and the button

} // namespace

GraphLayout LayoutGraphPanel(int width) {
    GraphLayout layout;
    layout.title = SectionHeaderRect(width);
    for (int i = 0; i < GraphTabCount; ++i) {
        const int left = PanelMargin + TabWidth * i;
        layout.tabButtons[static_cast<size_t>(i)] = Rect{left, FirstCardTop, left + TabWidth, TabBottom};
    }
    layout.tabRule = Rect{PanelMargin, TabRuleTop, width - PanelMargin, TabBottom};
    layout.periodCombo = Rect{PanelMargin, PeriodComboTop, PanelMargin + TabWidth, PeriodComboBottom};
    layout.card = Rect{PanelMargin, CardTop, width - PanelMargin, CardBottom};
    layout.chart = Rect{ContentInset, ChartTop, width - ContentInset, ChartBottom};
    layout.legend = Rect{ContentInset, LegendTop, width - ContentInset, LegendBottom};
    return layout;
}

YearPageLayout LayoutYearPage(int width, int height, int buttonWidth) {
    YearPageLayout l;
    // Starts at the selector's top, since the year tab has no selector.
    l.card = Rect{PanelMargin, PeriodComboTop, width - PanelMargin, std::max(height - PanelMargin, CardBottom)};
    // The page is laid out from the bottom up and the list gets what is left. With the card's
    // bottom at 400 the button spans 360 to 384 and the list ends at 352.
    const int buttonBottom = l.card.bottom - CardPadding;
    const int buttonTop = buttonBottom - YearButtonHeight;
    const int right = width - ContentInset;
    l.csvButton = Rect{right - buttonWidth, buttonTop, right, buttonBottom};
    l.list = Rect{ContentInset, l.card.top + CardPadding, right, buttonTop - YearButtonGap};
    l.note = Rect{ContentInset, buttonTop, l.csvButton.left - YearNoteGap, buttonBottom};
    return l;
}

LegendItemRects PlaceLegendItem(const Rect& legend, int& cursorX, int labelWidth) {
    // Centres the 10 px swatch: a legend from 364 to 384 has its middle at 374, so the swatch
    // spans 369 to 379.
    const int swatchTop = (legend.top + legend.bottom) / 2 - 5;
    LegendItemRects rects;
    rects.swatch = Rect{cursorX, swatchTop, cursorX + 10, swatchTop + 10};
    rects.label = Rect{cursorX + 13, legend.top, cursorX + 13 + labelWidth, legend.bottom};
    // The 23 is the swatch's 10, the 3 px before the label and 10 px before the next entry. A
    // label of 34 moves the cursor by 57.
    cursorX += labelWidth + 23;
    return rects;
}

std::vector<LegendEntry> LegendEntriesOf(GraphTab tab) {
    switch (tab) {
    case GraphTab::MonthlyChange:
        return {{BarColors::Increase, u"増加", 34}, {BarColors::Decrease, u"減少", 34}};
    case GraphTab::IncomeTrend:
        return {{BarColors::Income, u"収入合計", 62}};
    case GraphTab::SpendingTrend:
        return {{BarColors::Spending, u"支出（概算）", 84}};
    default:
        return {};
    }
}

namespace {

std::u16string LegendNoteOf(GraphTab tab) {
    switch (tab) {
    case GraphTab::MonthlyChange:
        return u"※ 月初→月末の補間値ベース。最新月は最終資産入力日まで。";
    case GraphTab::IncomeTrend:
        return u"※ 収入入力画面のデータを月単位で集計";
    case GraphTab::SpendingTrend:
        return u"※ 収入合計−資産増減額で自動算出。実額とは誤差あり";
    default:
        return u"● 実際の入力点　― 補間線　│ 月境界";
    }
}

} // namespace

GraphLegend LayoutLegend(GraphTab tab, const Rect& legend) {
    GraphLegend result;
    int cursorX = legend.left;
    for (const LegendEntry& entry : LegendEntriesOf(tab)) {
        result.items.push_back(LegendItem{entry, PlaceLegendItem(legend, cursorX, entry.labelWidth)});
    }
    // Read after the loop, because PlaceLegendItem advances cursorX by reference. The spending
    // tab's note starts 84 + 23 = 107 px from the legend's left; without entries the cursor has
    // not moved and the text gets the whole line.
    result.textRect = Rect{cursorX, legend.top, legend.right, legend.bottom};
    result.text = LegendNoteOf(tab);
    return result;
}

} // namespace kinvarlet
