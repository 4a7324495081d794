#include "panels/graph/GraphLayout.h"

#include "panels/graph/BarChartGeometry.h"

namespace kinvarlet {

GraphLayout LayoutGraphPanel(int width) {
    GraphLayout layout;
    layout.title = Rect{24, 16, width - 24, 46};
    for (int i = 0; i < GraphTabCount; ++i) {
        layout.tabButtons[static_cast<size_t>(i)] = Rect{24 + 120 * i, 54, 144 + 120 * i, 82};
    }
    layout.tabRule = Rect{24, 80, width - 24, 82};
    layout.periodCombo = Rect{24, 90, 144, 114};
    layout.card = Rect{24, 122, width - 24, 400};
    layout.chart = Rect{40, 138, width - 40, 358};
    layout.legend = Rect{40, 364, width - 40, 384};
    return layout;
}

LegendItemRects PlaceLegendItem(const Rect& legend, int& cursorX, int labelWidth) {
    const int swatchTop = (legend.top + legend.bottom) / 2 - 5;
    LegendItemRects rects;
    rects.swatch = Rect{cursorX, swatchTop, cursorX + 10, swatchTop + 10};
    rects.label = Rect{cursorX + 13, legend.top, cursorX + 13 + labelWidth, legend.bottom};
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
    result.textRect = Rect{cursorX, legend.top, legend.right, legend.bottom};
    result.text = LegendNoteOf(tab);
    return result;
}

} // namespace kinvarlet
