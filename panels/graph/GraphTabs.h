#pragma once

#include <array>
#include <cstddef>

namespace kinvarlet {

// The graph panel's tabs in the buttons' order: four charts, each with its own period selector,
// then the year list.
enum class GraphTab : int {
    AssetTrend,    // total assets over time (line chart)
    MonthlyChange, // monthly asset change (bars)
    IncomeTrend,   // monthly income (bars)
    SpendingTrend, // estimated monthly spending (bars)
    YearSummary,   // the figures year by year (a list) and the monthly CSV
};
constexpr int GraphTabCount = 5;
inline constexpr std::array<GraphTab, GraphTabCount> GraphTabs{GraphTab::AssetTrend, GraphTab::MonthlyChange,
                                                               GraphTab::IncomeTrend, GraphTab::SpendingTrend,
                                                               GraphTab::YearSummary};
// The tabs with a period selector and a chart: the first four.
constexpr int ChartTabCount = 4;
inline constexpr std::array<GraphTab, ChartTabCount> ChartTabs{GraphTab::AssetTrend, GraphTab::MonthlyChange,
                                                               GraphTab::IncomeTrend, GraphTab::SpendingTrend};
constexpr bool IsChartTab(GraphTab tab) {
    return tab != GraphTab::YearSummary;
}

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

// The graph panel's controls: chart tab i has its button at IdGraphTabButton0 + i, its selector
// at IdGraphPeriodCombo0 + i and its chart at IdGraphChart0 + i (ControlIdOf); the year tab's
// controls follow the charts' ids.
enum GraphControlId : int {
    IdGraphTabButton0 = 1080,
    IdGraphPeriodCombo0 = 1084,
    IdGraphChart0 = 1088,
    IdYearTabButton = 1092,
    IdYearList = 1093,
    IdMonthlyCsvButton = 1094,
};
constexpr int ControlIdOf(int firstId, GraphTab tab) {
    return firstId + static_cast<int>(tab);
}
constexpr int TabButtonId(GraphTab tab) {
    return IsChartTab(tab) ? ControlIdOf(IdGraphTabButton0, tab) : IdYearTabButton;
}

inline constexpr std::array<const char16_t*, GraphTabCount> GraphTabCaptions{
    u"資産推移",
    u"月別増減",
    u"収入推移",
    u"支出推移（概算）",
    u"年間集計",
};

inline constexpr std::array<const char16_t*, GraphPeriodCount> GraphPeriodTexts{
    u"6ヶ月", u"1年", u"2年", u"3年", u"全期間",
};

// What the panel remembers while the program runs: the tab shown and each chart tab's own period.
// Every start shows the asset trend with one year on all four chart tabs.
struct GraphState {
    GraphTab currentGraphTab = GraphTab::AssetTrend;
    // Indexed by the chart tabs; PeriodOf is asked only for them.
    std::array<GraphPeriod, ChartTabCount> graphPeriods{GraphPeriod::OneYear, GraphPeriod::OneYear,
                                                        GraphPeriod::OneYear, GraphPeriod::OneYear};

    GraphPeriod PeriodOf(GraphTab tab) const { return graphPeriods[TabIndex(tab)]; }
};

} // namespace kinvarlet
