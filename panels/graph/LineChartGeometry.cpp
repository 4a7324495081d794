#include "panels/graph/LineChartGeometry.h"

#include "analytics/AsciiText.h"
#include "analytics/AxisLabels.h"
#include "analytics/Calendar.h"

#include <algorithm>
#include <utility>

using ChartMath::CeilDiv;
using ChartMath::FloorDiv;
using ChartMath::Saturate64;

namespace {

std::u16string MonthBoundaryText(int year, int month, int interval) {
    if (interval == 12 || month == 1) {
        return FormatAscii("%02d/%02d", year % 100, month);
    }
    return MonthLabelText(month);
}

std::u16string DateLabelText(int month, int day) {
    return FormatAscii("%d/%02d", month, day);
}

int64_t DayOf(const AssetRecord& r) {
    return JulianDay(r.year, r.month, r.day);
}

// Within one column the line only goes up and down. It covers the rows from the topmost point to
// the bottommost, one row more above where it turns back on the topmost row and one more below
// where it turns back on the bottommost (the round join's half disc), and around the first and
// last points what their joins with the neighbouring columns add, which depends only on which way
// the line leaves the first point and reaches the last. So the run keeps its first point, its
// first turn on either extreme row, the first turn on the other one after that, and its last
// point; where two of these fall on one row, the point just before the second stays between them
// so that the turn is still made. rows holds the run's rows in order, a repeated row once.
void AppendColumnRun(std::vector<QPoint>& path, int x, const std::vector<int>& rows) {
    const size_t last = rows.size() - 1;
    const auto [topmost, bottommost] = std::minmax_element(rows.begin(), rows.end());
    const int top = *topmost;
    const int bottom = *bottommost;
    path.emplace_back(x, rows[0]);
    // A point between the first and the last on an extreme row is a turn there.
    size_t turn = 1;
    while (turn < last && rows[turn] != top && rows[turn] != bottom) {
        ++turn;
    }
    if (turn < last) {
        if (rows[turn] == rows[0]) {
            path.emplace_back(x, rows[turn - 1]);
        }
        path.emplace_back(x, rows[turn]);
        const int other = rows[turn] == top ? bottom : top;
        size_t next = turn + 1;
        while (next < last && rows[next] != other) {
            ++next;
        }
        if (next < last) {
            path.emplace_back(x, rows[next]);
            turn = next;
        }
        if (rows[turn] == rows[last]) {
            path.emplace_back(x, rows[last - 1]);
        }
    }
    if (last > 0) {
        path.emplace_back(x, rows[last]);
    }
}

} // namespace

int PeriodWindowDays(int period) {
    switch (period) {
    case 0:
        return 183;
    case 1:
        return 365;
    case 2:
        return 730;
    case 3:
        return 1095;
    default:
        return 0;
    }
}

bool AssetDateLess(const AssetRecord& a, const AssetRecord& b) {
    return DayOf(a) < DayOf(b);
}

namespace {

// A snapshot of the period with its day number, worked out once for the sort and the chart.
struct DatedSnapshot {
    int64_t day = 0;
    const AssetRecord* record = nullptr;
};

std::vector<DatedSnapshot> PeriodSnapshots(const std::vector<AssetRecord>& assets, int period) {
    if (assets.empty()) {
        return {};
    }
    const int window = PeriodWindowDays(period);
    const int64_t cutoff = DayOf(assets.front()) - window;
    std::vector<DatedSnapshot> snapshots;
    snapshots.reserve(assets.size());
    for (const AssetRecord& r : assets) {
        const int64_t day = DayOf(r);
        if (window == 0 || day >= cutoff) {
            snapshots.push_back({day, &r});
        }
    }
    std::stable_sort(snapshots.begin(), snapshots.end(),
                     [](const DatedSnapshot& a, const DatedSnapshot& b) { return a.day < b.day; });
    return snapshots;
}

} // namespace

std::vector<AssetRecord> FilterAssetsByPeriod(const std::vector<AssetRecord>& assets, int period) {
    std::vector<AssetRecord> result;
    for (const DatedSnapshot& s : PeriodSnapshots(assets, period)) {
        result.push_back(*s.record);
    }
    return result;
}

ValueAxis LineChartAxis(int64_t min, int64_t max) {
    ValueAxis axis;
    if (max > min) {
        const __int128 raw = (static_cast<__int128>(max) - min) / 4;
        axis.step = raw <= 0 ? 10000 : NiceStep(static_cast<int64_t>(raw));
    } else {
        int64_t raw = min / 10;
        if (raw <= 0) {
            raw = 100000;
        }
        axis.step = NiceStep(raw);
    }
    __int128 lo = FloorDiv(min, axis.step) * axis.step;
    __int128 hi = lo + CeilDiv(static_cast<__int128>(max) - lo, axis.step) * axis.step;
    if (hi == lo) {
        hi = lo + axis.step;
        lo = lo - axis.step;
    }
    axis.lo = Saturate64(lo);
    axis.hi = Saturate64(hi);
    return axis;
}

int MonthLabelInterval(int64_t months) {
    if (months <= 24) {
        return 1;
    }
    if (months <= 48) {
        return 3;
    }
    if (months <= 96) {
        return 6;
    }
    return 12;
}

int LineChartGeometry::XOfDay(int64_t day) const {
    const double ratio = static_cast<double>(day - firstDay) / static_cast<double>(daySpan);
    return ChartMath::TruncToPixel(ratio * plotWidth, plotLeft);
}

int LineChartGeometry::YOfValue(int64_t v) const {
    return ChartMath::ValueToY(v, axis, plotHeight, plotTop);
}

std::vector<QPoint> LinePath(const std::vector<QPoint>& points) {
    std::vector<QPoint> path;
    path.reserve(points.size());
    std::vector<int> run;
    size_t i = 0;
    while (i < points.size()) {
        const int x = points[i].x();
        run.clear();
        for (; i < points.size() && points[i].x() == x; ++i) {
            if (run.empty() || run.back() != points[i].y()) {
                run.push_back(points[i].y());
            }
        }
        AppendColumnRun(path, x, run);
    }
    return path;
}

LineChartGeometry ComputeLineChart(const std::vector<AssetRecord>& assets, int period, int width,
                                   int height) {
    LineChartGeometry g;
    g.width = width;
    g.height = height;
    g.plotWidth = width - 68;
    g.plotHeight = height - 44;

    const std::vector<DatedSnapshot> snapshots = PeriodSnapshots(assets, period);
    if (snapshots.empty()) {
        return g;
    }
    g.empty = false;
    const size_t n = snapshots.size();

    const auto [minIt, maxIt] = std::minmax_element(
        snapshots.begin(), snapshots.end(),
        [](const DatedSnapshot& a, const DatedSnapshot& b) { return a.record->amount < b.record->amount; });
    g.axis = LineChartAxis(minIt->record->amount, maxIt->record->amount);

    const AssetRecord& oldest = *snapshots.front().record;
    const AssetRecord& newest = *snapshots.back().record;
    g.firstDay = snapshots.front().day;
    g.daySpan = std::max<int64_t>(snapshots.back().day - g.firstDay, 1);

    const int plotRight = g.plotLeft + g.plotWidth;
    for (__int128 v = g.axis.lo; v <= g.axis.hi; v += g.axis.step) {
        const int64_t value = static_cast<int64_t>(v);
        const int y = g.YOfValue(value);
        g.grid.push_back(GridLine{y, ChartText{Rect{0, y - 7, 53, y + 7}, FormatOkuManLabel(value)}});
    }

    const int64_t oldestMonth = MonthIndex(oldest.year, oldest.month);
    const int64_t newestMonth = MonthIndex(newest.year, newest.month);
    g.months = newestMonth - oldestMonth;
    g.labelInterval = MonthLabelInterval(g.months);
    const int64_t firstWalked = oldestMonth + 1;
    const int64_t start = std::max(firstWalked, newestMonth - MaxMonthBoundaries + 1);
    for (int64_t index = start; index <= newestMonth; ++index) {
        const auto [year, month] = MonthOfIndex(index);
        const int x = g.XOfDay(JulianDay(year, month, 1));
        if (x <= g.plotLeft || x >= plotRight) {
            continue;
        }
        MonthBoundary boundary;
        boundary.x = x;
        boundary.count = index - firstWalked;
        boundary.year = year;
        boundary.month = month;
        boundary.labelled = boundary.count % g.labelInterval == 0;
        if (boundary.labelled) {
            boundary.label =
                ChartText{Rect{x - 16, 1, x + 16, 15}, MonthBoundaryText(year, month, g.labelInterval)};
        }
        g.boundaries.push_back(std::move(boundary));
    }

    g.points.reserve(n);
    for (const DatedSnapshot& s : snapshots) {
        g.points.emplace_back(g.XOfDay(s.day), g.YOfValue(s.record->amount));
    }
    g.path = LinePath(g.points);
    if (n <= 20) {
        for (size_t i = 0; i < n; ++i) {
            const int x = g.points[i].x();
            const AssetRecord& r = *snapshots[i].record;
            g.dateLabels.push_back(
                ChartText{Rect{x - 22, g.plotHeight + 20, x + 22, height}, DateLabelText(r.month, r.day)});
        }
    }
    return g;
}
