#pragma once

#include <array>

// The graph panel's four tabs, each with its own period selector and chart.
enum GraphTab : int {
    AssetTrend = 0,    // total assets over time (line chart)
    MonthlyChange = 1, // monthly asset change (bars)
    IncomeTrend = 2,   // monthly income (bars)
    SpendingTrend = 3, // estimated monthly spending (bars)
};
constexpr int GraphTabCount = 4;

// The period choices, in the order of the selector's entries; a stored period is the entry's index.
enum GraphPeriod : int {
    PeriodSixMonths = 0,
    PeriodOneYear = 1,
    PeriodTwoYears = 2,
    PeriodThreeYears = 3,
    PeriodAll = 4,
};
constexpr int GraphPeriodCount = 5;

// Control ids: tab i has its button at GraphTabButtonId + i, its selector at GraphPeriodComboId + i
// and its chart at GraphChartId + i.
constexpr int GraphTabButtonId = 1080;
constexpr int GraphPeriodComboId = 1084;
constexpr int GraphChartId = 1088;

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
    int currentGraphTab = AssetTrend;
    std::array<int, GraphTabCount> graphPeriods{PeriodOneYear, PeriodOneYear, PeriodOneYear, PeriodOneYear};
};
