#include "panels/dashboard/MiniChartGeometry.h"

#include "analytics/AsciiText.h"
#include "analytics/AxisLabels.h"
#include "analytics/Calendar.h"
#include "ui/ChartDrawing.h"

#include <algorithm>
#include <limits>

namespace kinvarlet {

namespace {

// The plot's left edge and top edge; value labels live left of it, date labels under it.
constexpr int PlotLeft = 52;
constexpr int PlotTop = 10;

// The date labels come from a 16-unit buffer: 15 characters at most.
constexpr size_t DateLabelMaxUnits = 15;

std::u16string DateLabel(int32_t month, int32_t day) {
    std::u16string label = FormatAscii("%d/%d", month, day);
    // Only absurd dates are this long; their label is left out rather than cut.
    if (label.size() > DateLabelMaxUnits) {
        return {};
    }
    return label;
}

std::optional<std::u16string> ValueLabel(ChartValue v) {
    if (v < std::numeric_limits<int64_t>::min() || v > std::numeric_limits<int64_t>::max()) {
        return std::nullopt; // far beyond 15 characters anyway
    }
    return FormatMiniChartLabel(static_cast<int64_t>(v));
}

// A coordinate computed in doubles, truncated toward zero. Sound data stay well inside the window;
// a list out of date order (possible only with absurd dates) must still not overflow an int.
int ToPixel(double v) {
    constexpr double Limit = 1e8;
    if (!(v > -Limit)) {
        return v < 0 ? -static_cast<int>(Limit) : 0; // NaN lands on 0
    }
    return static_cast<int>(std::min(v, Limit));
}

// (1 - part / whole) * height.
int DownFromTop(ChartValue part, ChartValue whole, int height) {
    return ToPixel((1.0 - static_cast<double>(part) / static_cast<double>(whole)) * height);
}

} // namespace

std::vector<ChartPoint> MiniChartPoints(const std::vector<AssetRecord>& assets, int64_t todayJdn) {
    std::vector<ChartPoint> points;
    if (assets.empty()) {
        return points;
    }
    const int64_t from = todayJdn - MiniChartDays;
    // The list is newest first; walking it backwards yields the points oldest first. Snapshots of
    // one day all stay, and so do those dated after today.
    for (auto it = assets.rbegin(); it != assets.rend(); ++it) {
        const int64_t jdn = JulianDay(it->year, it->month, it->day);
        if (jdn >= from) {
            points.push_back({jdn, it->amount, DateLabel(it->month, it->day)});
        }
    }
    if (points.empty()) {
        const AssetRecord& newest = assets.front();
        points.push_back({JulianDay(newest.year, newest.month, newest.day), newest.amount,
                          DateLabel(newest.month, newest.day)});
    }
    return points;
}

MiniChartGeometry ComputeMiniChart(const std::vector<AssetRecord>& assets, int64_t todayJdn, int width,
                                   int height) {
    MiniChartGeometry g;
    g.width = width;
    g.height = height;
    const int w = width;
    const int h = height;
    g.verticalAxis = {PlotLeft, PlotTop, PlotLeft, h - 24};
    g.baseline = {PlotLeft, h - 24, w - 10, h - 24};

    g.points = MiniChartPoints(assets, todayJdn);
    if (g.points.empty()) {
        return g;
    }
    const int n = static_cast<int>(g.points.size());
    const int plotHeight = h - 34;
    const int plotWidth = w - 62;

    g.firstJdn = g.points.front().jdn;
    const int64_t lastJdn = g.points.back().jdn == g.firstJdn ? g.firstJdn + 1 : g.points.back().jdn;
    g.xspan = lastJdn - g.firstJdn;

    const auto [lo, hi] =
        std::minmax_element(g.points.begin(), g.points.end(),
                            [](const ChartPoint& a, const ChartPoint& b) { return a.amount < b.amount; });
    // A margin of at least 100,000 yen below and 200,000 above, on whole 100,000s.
    g.yMin = ChartValue(lo->amount / 100000) * 100000 - 100000;
    g.yMax = (ChartValue(hi->amount / 100000) + 2) * 100000;
    g.yRange = g.yMax - g.yMin;
    // A third of the range to the nearest 100,000: three or four intervals.
    g.gridStep = std::max<ChartValue>((g.yRange / 3 + 50000) / 100000 * 100000, 100000);

    for (ChartValue v = g.yMin; v <= g.yMax; v += g.gridStep) {
        const int gy = DownFromTop(v - g.yMin, g.yRange, plotHeight);
        g.grid.push_back(
            {v, {PlotLeft, gy + PlotTop, w - 10, gy + PlotTop}, {0, gy + 3, 50, gy + 17}, ValueLabel(v)});
    }

    g.labelInterval = n > 6 ? (n + 5) / 6 : 1;
    for (int i = 0; i < n; ++i) {
        const ChartPoint& p = g.points[static_cast<size_t>(i)];
        ChartMark mark;
        mark.x = ToPixel(static_cast<double>(p.jdn - g.firstJdn) / static_cast<double>(g.xspan) * plotWidth) +
                 PlotLeft;
        mark.y = DownFromTop(ChartValue(p.amount) - g.yMin, g.yRange, plotHeight) + PlotTop;
        mark.dot = SnapshotDotBox(QPoint(mark.x, mark.y));
        if (i % g.labelInterval == 0 || i == n - 1) {
            mark.dateLabelRect = Rect{mark.x - 20, h - 20, mark.x + 20, h};
        }
        g.marks.push_back(mark);
    }
    return g;
}

} // namespace kinvarlet
