#pragma once

#include <array>
#include <cstddef>

namespace kinvarlet {

// The graph panel's four tabs, each with its own period selector and chart, in the buttons' order.
enum class GraphTab : int {
    AssetTrend,    // total assets over time (line chart)
    MonthlyChange, // monthly asset change (bars)
    IncomeTrend,   // monthly income (bars)
    SpendingTrend, // estimated monthly spending (bars)
};
constexpr int GraphTabCount = 4;
inline constexpr std::array<GraphTab, GraphTabCount> GraphTabs{
    GraphTab::AssetTrend, GraphTab::MonthlyChange, GraphTab::IncomeTrend, GraphTab::SpendingTrend};

// The tab's place in the row of buttons, which also indexes every per-tab array.
constexpr size_t TabIndex(GraphTab tab) {
    return static_cast<size_t>(tab);
}

// The period choices, in the order of the selector's entries.
enum class GraphPeriod : int {
    SixMonths,
    OneYear,
    TwoYears,
    ThreeYears,
    All,
};
constexpr int GraphPeriodCount = 5;

// The graph panel's controls: tab i has its button at IdGraphTabButton0 + i, its selector at
// IdGraphPeriodCombo0 + i and its chart at IdGraphChart0 + i (ControlIdOf).
enum GraphControlId : int {
    IdGraphTabButton0 = 1080,
    IdGraphPeriodCombo0 = 1084,
    IdGraphChart0 = 1088,
};
constexpr int ControlIdOf(int firstId, GraphTab tab) {
    return firstId + static_cast<int>(tab);
}

inline constexpr std::array<const char16_t*, GraphTabCount> GraphTabCaptions{
    u"資産推移",
    u"月別増減",
    u"収入推移",
    u"支出推移（概算）",
};

inline constexpr std::array<const char16_t*, GraphPeriodCount> GraphPeriodTexts{
    u"6ヶ月", u"1年", u"2年", u"3年", u"全期間",
};

// What the panel remembers while the program runs: the tab shown and each tab's own period. Every
// start shows the asset trend with one year on all four tabs.
struct GraphState {
    GraphTab currentGraphTab = GraphTab::AssetTrend;
    std::array<GraphPeriod, GraphTabCount> graphPeriods{GraphPeriod::OneYear, GraphPeriod::OneYear,
                                                        GraphPeriod::OneYear, GraphPeriod::OneYear};

    GraphPeriod PeriodOf(GraphTab tab) const { return graphPeriods[TabIndex(tab)]; }
};

} // namespace kinvarlet
