#pragma once

#include "panels/graph/ChartCommon.h"
#include "panels/graph/GraphTabs.h"
#include "store/Ledger.h"
#include "ui/Rect.h"
#include "ui/Theme.h"

#include <QColor>

#include <cstdint>
#include <optional>
#include <vector>

namespace kinvarlet {

// What a monthly bar chart shows: the asset change, the income or the estimated spending.
enum class BarKind {
    Change,
    Income,
    Spending,
};

// The bar charts of tabs 1, 2 and 3 show the change, the income and the spending; any other tab
// counts as the change.
BarKind BarKindOf(GraphTab tab);

// Colours of the monthly bar charts; the bar colours are also the legend's swatches. The ground,
// the grid and the labels are the theme's chart colours.
namespace BarColors {
inline const QColor& ZeroLine = Theme::TextMuted;
inline const QColor& Axis = Theme::CardBorder;
inline const QColor& Label = Theme::TextMuted; // value and month labels, the message of missing data
inline const QColor& Increase = Theme::BarIncrease;
inline const QColor& Decrease = Theme::BarDecrease;
inline const QColor& Income = Theme::BarIncome;
inline const QColor& Spending = Theme::BarSpending;
} // namespace BarColors

// The chart's message when no month has a value.
inline constexpr const char16_t* BarChartEmptyText = u"データが不足しています";

// One month of a bar chart. A month without a value (valid false) keeps its slot and its label.
struct BarEntry {
    int32_t year = 0;
    int32_t month = 0; // 1..12
    int64_t value = 0; // yen
    bool valid = false;

    friend bool operator==(const BarEntry&, const BarEntry&) = default;
};

// Months a period covers: 6, 12, 24, 36, and 0 (every month) for the whole history.
int BarMonthCount(GraphPeriod period);

// The months of the period, oldest first, with the kind's value of each.
std::vector<BarEntry> BuildBarSeries(const Ledger& ledger, BarKind kind, GraphPeriod period);

// The value axis over the valid values, 0 always inside it: symmetric about 0 when a value is
// negative, 0 to 1 yen when every value is 0, else from 0 up.
struct BarAxis {
    ValueAxis axis;
    bool belowZero = false; // the axis extends below zero: positive labels carry a "+"

    friend bool operator==(const BarAxis&, const BarAxis&) = default;
};
BarAxis BarChartAxis(int64_t min, int64_t max);

struct BarShape {
    Rect rect; // filled exactly, no outline
    QColor color;
    size_t index = 0; // the entry it belongs to

    friend bool operator==(const BarShape&, const BarShape&) = default;
};

// The whole picture of a bar chart for a client area of width x height; painting only draws it.
struct BarChartGeometry {
    int width = 0;
    int height = 0;
    bool empty = true; // no month has a value: only the message is drawn

    // The plot spans x 56 to width - 10 and y 14 to height - 26.
    int plotLeft = 56;
    int plotRight = 0;
    int plotTop = 14;
    int plotHeight = 0;

    BarAxis axis;
    std::vector<int> gridY;
    std::vector<ChartText> gridLabels; // right-aligned and vertically centred, one per grid line
    int zeroY = 0;

    int barCount = 0; // months, with or without a value
    int slot = 0;
    int barWidth = 0;
    int half = 0;
    std::vector<int> centres;           // one per month
    std::vector<BarShape> bars;         // the months with a value
    std::vector<ChartText> monthLabels; // "%d月" under every slot, only for 36 months or fewer

    int YOfValue(int64_t v) const;
};

BarChartGeometry ComputeBarChart(const std::vector<BarEntry>& entries, BarKind kind, int width, int height);

// The month whose slot holds the point (client coordinates) inside the plot's height, with or
// without a bar, or nothing: outside the plot, or a chart without values.
std::optional<size_t> BarSlotAt(const BarChartGeometry& geometry, int x, int y);

} // namespace kinvarlet
