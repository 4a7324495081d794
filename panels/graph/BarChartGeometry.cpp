/*
 * Turns a ledger into the finished pixel layout of a monthly bar chart. BuildBarSeries picks one
 * value per month, ComputeBarChart fits an axis to the valid ones and derives grid, bars and
 * labels from it, and BarSlotAt maps a point back to a month using the same slot width. The axis
 * and the plot height must be set before YOfValue is called, because it reads both.
 */
#include "panels/graph/BarChartGeometry.h"

#include "analytics/AxisLabels.h"
#include "analytics/MonthSummary.h"

#include <algorithm>

namespace kinvarlet {

using ChartMath::CeilDiv;
using ChartMath::Saturate64;

namespace {

QColor BarColor(BarKind kind, int64_t value) {
    switch (kind) {
    case BarKind::Income:
        return BarColors::Income;
    case BarKind::Spending:
        return BarColors::Spending;
    // Only a change is coloured by its sign, and 0 counts as an increase.
    default:
        return value >= 0 ? BarColors::Increase : BarColors::Decrease;
    }
}

} // namespace

BarKind BarKindOf(GraphTab tab) {
    switch (tab) {
    case GraphTab::IncomeTrend:
        return BarKind::Income;
    case GraphTab::SpendingTrend:
        return BarKind::Spending;
    default:
        return BarKind::Change;
    }
}

int BarMonthCount(GraphPeriod period) {
    switch (period) {
    case GraphPeriod::SixMonths:
        return 6;
    case GraphPeriod::OneYear:
        return 12;
    case GraphPeriod::TwoYears:
        return 24;
    case GraphPeriod::ThreeYears:
        return 36;
    default:
        return 0;
    }
}

std::vector<BarEntry> BuildBarSeries(const Ledger& ledger, BarKind kind, GraphPeriod period) {
    const std::vector<MonthSummary> summaries = BuildMonthSeries(ledger, BarMonthCount(period));
    std::vector<BarEntry> entries;
    entries.reserve(summaries.size());
    for (const MonthSummary& s : summaries) {
        BarEntry entry{s.year, s.month, 0, false};
        // Income is valid in every month, while spending and change depend on isComputable. The
        // value is copied either way, so readers must test valid first.
        switch (kind) {
        case BarKind::Income:
            entry.value = s.incomeTotal;
            entry.valid = true;
            break;
        case BarKind::Spending:
            entry.value = s.spending;
            entry.valid = s.isComputable;
            break;
        default:
            entry.value = s.assetChange;
            entry.valid = s.isComputable;
            break;
        }
        entries.push_back(entry);
    }
    return entries;
}

// Expects min <= 0 <= max, which ComputeBarChart ensures by starting both at 0.
BarAxis BarChartAxis(int64_t min, int64_t max) {
    BarAxis result;
    ValueAxis& axis = result.axis;
    if (min < 0) {
        // -min of the most negative 64-bit value does not fit 64 bits: the magnitude is taken wide.
        const __int128 m = std::max<__int128>(max, -static_cast<__int128>(min));
        // Aims at about three steps on each side of 0. A magnitude of 1 or 2 would give 0 here, so
        // it is used whole. With min -500 and max 1200, m is 1200 and raw 400; were the step 500,
        // the axis would run from -1500 to 1500.
        const __int128 raw = m / 3 == 0 ? m : m / 3;
        axis.step = NiceStep(Saturate64(raw));
        const __int128 hi = CeilDiv(m, axis.step) * axis.step;
        axis.hi = Saturate64(hi);
        axis.lo = Saturate64(-hi);
        result.belowZero = true;
    } else if (max == 0) {
        // A range of 0 to 0 would make ValueToY divide by zero.
        axis = ValueAxis{1, 0, 1};
    } else {
        const int64_t raw = max / 4 == 0 ? max : max / 4;
        axis.step = NiceStep(raw);
        axis.lo = 0;
        axis.hi = Saturate64(CeilDiv(max, axis.step) * axis.step);
    }
    return result;
}

int BarChartGeometry::YOfValue(int64_t v) const {
    return ChartMath::ValueToY(v, axis.axis, plotHeight, plotTop);
}

std::optional<size_t> BarSlotAt(const BarChartGeometry& g, int x, int y) {
    // Points left of the plot must be refused before the division, which truncates toward zero and
    // would put them in slot 0.
    if (g.empty || g.slot < 1 || x < g.plotLeft || y < g.plotTop || y > g.plotTop + g.plotHeight) {
        return std::nullopt;
    }
    const int slot = (x - g.plotLeft) / g.slot;
    if (slot >= g.barCount) {
        return std::nullopt;
    }
    return static_cast<size_t>(slot);
}

BarChartGeometry ComputeBarChart(const std::vector<BarEntry>& entries, BarKind kind, int width, int height) {
    BarChartGeometry g;
    g.width = width;
    g.height = height;
    g.plotRight = width - 10;
    g.plotHeight = height - 40;
    g.barCount = static_cast<int>(std::min<size_t>(entries.size(), static_cast<size_t>(INT32_MAX)));

    int64_t min = 0;
    int64_t max = 0;
    bool anyValid = false;
    for (const BarEntry& e : entries) {
        if (e.valid) {
            anyValid = true;
            min = std::min(min, e.value);
            max = std::max(max, e.value);
        }
    }
    // Leaving here also covers an empty list, so the division by n below has at least one month.
    if (!anyValid) {
        return g;
    }
    g.empty = false;

    g.axis = BarChartAxis(min, max);
    const ValueAxis& axis = g.axis.axis;
    // The counter is wider than 64 bits because the step past hi may not fit when hi is near the
    // limit.
    for (__int128 v = axis.lo; v <= axis.hi; v += axis.step) {
        const int64_t value = static_cast<int64_t>(v);
        const int y = g.YOfValue(value);
        g.gridY.push_back(y);
        g.gridLabels.push_back(
            ChartText{Rect{0, y - 7, 54, y + 7}, FormatSignedManLabel(value, g.axis.belowZero)});
    }
    g.zeroY = g.YOfValue(0);

    const int n = g.barCount;
    // 66 is the left margin of 56 plus the right one of 10. At width 666 with 12 months the slot
    // is 50, the bar width 27 and the first centre 56 + 25 = 81.
    g.slot = (width - 66) / n;
    // The slot never falls below 1, so centres still advance and BarSlotAt can divide by it.
    if (g.slot < 1) {
        g.slot = 1;
        g.barWidth = 4;
    } else {
        g.barWidth = std::clamp(g.slot * 55 / 100, 4, 40);
    }
    g.half = g.barWidth / 2;

    g.centres.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const BarEntry& e = entries[static_cast<size_t>(i)];
        const int cx = g.plotLeft + g.slot / 2 + i * g.slot;
        g.centres.push_back(cx);
        if (e.valid) {
            const int yv = g.YOfValue(e.value);
            // The rectangle keeps its top above its bottom for either sign. The extra 1 gives a
            // month of exactly 0 a height of one pixel.
            const Rect rect = e.value >= 0 ? Rect{cx - g.half, yv, cx + g.half, g.zeroY + 1}
                                           : Rect{cx - g.half, g.zeroY, cx + g.half, yv + 1};
            // Months without a value add no bar, so the index is what ties a bar to its month;
            // PaintBarChart relies on the indices ascending.
            g.bars.push_back(BarShape{rect, BarColor(kind, e.value), static_cast<size_t>(i)});
        }
        if (n <= 36) {
            g.monthLabels.push_back(
                ChartText{Rect{cx - 20, g.plotHeight + 18, cx + 20, height}, MonthLabelText(e.month)});
        }
    }
    return g;
}

} // namespace kinvarlet
