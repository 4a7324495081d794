/*
 * Turns the asset snapshots of a period into the pixel positions and label texts of the line
 * chart. ComputeLineChart leads: it picks and sorts the snapshots, sets the value axis, then the
 * first day and the day span, and only after that calls YOfValue and XOfDay, which read those
 * fields. Grid lines, month boundaries, dots and date labels are then placed with these two
 * methods, so all of them share one scale. Moving a placement step above the fields it reads would
 * place it on the default scale.
 */
#include "panels/graph/LineChartGeometry.h"

#include "analytics/AsciiText.h"
#include "analytics/AxisLabels.h"
#include "analytics/Calendar.h"

#include <algorithm>
#include <utility>

namespace kinvarlet {

using ChartMath::CeilDiv;
using ChartMath::FloorDiv;
using ChartMath::Saturate64;

namespace {

// The year is written where the month alone would not tell it: March 2024 reads "24/03" at
// interval 12, but gets the plain month label at interval 3.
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

} // namespace

int PeriodWindowDays(GraphPeriod period) {
    switch (period) {
    case GraphPeriod::SixMonths:
        return 183;
    case GraphPeriod::OneYear:
        return 365;
    case GraphPeriod::TwoYears:
        return 730;
    case GraphPeriod::ThreeYears:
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

// The period's snapshots in list order (newest first), each with its day number.
std::vector<DatedSnapshot> SnapshotsInPeriod(const std::vector<AssetRecord>& assets, GraphPeriod period) {
    if (assets.empty()) {
        return {};
    }
    const int window = PeriodWindowDays(period);
    // The cutoff day itself belongs to the period: with the newest snapshot on day 1000 and a
    // window of 183, day 817 is kept and day 816 dropped.
    const int64_t cutoff = DayOf(assets.front()) - window;
    std::vector<DatedSnapshot> snapshots;
    snapshots.reserve(assets.size());
    for (const AssetRecord& r : assets) {
        const int64_t day = DayOf(r);
        if (window == 0 || day >= cutoff) {
            // The pointer leads into the caller's vector, so a DatedSnapshot is valid only while
            // that vector stays unchanged.
            snapshots.push_back({day, &r});
        }
    }
    return snapshots;
}

// The order of AssetDateLess, with each day number worked out once instead of at every comparison:
// the paint path sorts thousands of snapshots at every repaint.
std::vector<DatedSnapshot> PeriodSnapshots(const std::vector<AssetRecord>& assets, GraphPeriod period) {
    std::vector<DatedSnapshot> snapshots = SnapshotsInPeriod(assets, period);
    // The sort must be stable: snapshots of one day keep their list order, as in
    // FilterAssetsByPeriod, and the line runs through them in that order.
    std::stable_sort(snapshots.begin(), snapshots.end(),
                     [](const DatedSnapshot& a, const DatedSnapshot& b) { return a.day < b.day; });
    return snapshots;
}

} // namespace

std::vector<AssetRecord> FilterAssetsByPeriod(const std::vector<AssetRecord>& assets, GraphPeriod period) {
    const std::vector<DatedSnapshot> inPeriod = SnapshotsInPeriod(assets, period);
    std::vector<AssetRecord> result;
    result.reserve(inPeriod.size());
    for (const DatedSnapshot& s : inPeriod) {
        result.push_back(*s.record);
    }
    std::stable_sort(result.begin(), result.end(), AssetDateLess);
    return result;
}

ValueAxis LineChartAxis(int64_t min, int64_t max) {
    ValueAxis axis;
    if (max > min) {
        // The subtraction is done in 128 bits because max - min can exceed int64_t; a quarter of
        // it fits again. A range of 1 to 3 divides to 0 and takes the fixed step.
        const __int128 raw = (static_cast<__int128>(max) - min) / 4;
        axis.step = raw <= 0 ? 10000 : NiceStep(static_cast<int64_t>(raw));
    } else {
        int64_t raw = min / 10;
        // A flat series below 10, zero and negative amounts included, gives no positive tenth, so
        // a fixed value takes its place.
        if (raw <= 0) {
            raw = 100000;
        }
        axis.step = NiceStep(raw);
    }
    __int128 lo = FloorDiv(min, axis.step) * axis.step;
    // Counted from lo, which is already a multiple of the step, so hi is one too. With min 120,
    // max 370 and a step of 100, lo is 100 and hi is 100 + 3 * 100 = 400.
    __int128 hi = lo + CeilDiv(static_cast<__int128>(max) - lo, axis.step) * axis.step;
    // Happens for a flat series lying exactly on a multiple. With 500000 and a step of 50000 both
    // bounds are 500000 and become 450000 and 550000; without this the axis would have no height.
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
    // The oldest day gives ratio 0 and the newest 1. With a span of 100 days and a plot 500 px
    // wide, day 25 lies 125 px into the plot.
    const double ratio = static_cast<double>(day - firstDay) / static_cast<double>(daySpan);
    return ChartMath::TruncToPixel(ratio * plotWidth, plotLeft);
}

int LineChartGeometry::YOfValue(int64_t v) const {
    return ChartMath::ValueToY(v, axis, plotHeight, plotTop);
}

LineChartGeometry ComputeLineChart(const std::vector<AssetRecord>& assets, GraphPeriod period, int width,
                                   int height) {
    LineChartGeometry g;
    g.width = width;
    g.height = height;
    // The margins are 56 + 12 px across and 16 + 28 px down; they must agree with plotLeft and
    // plotTop.
    g.plotWidth = width - 68;
    g.plotHeight = height - 44;

    const std::vector<DatedSnapshot> snapshots = PeriodSnapshots(assets, period);
    // The code below takes front(), back() and the extremes, which need at least one snapshot.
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
    // At least 1 so that XOfDay never divides by zero; when all snapshots share one day, their
    // dots stand at the left edge.
    g.daySpan = std::max<int64_t>(snapshots.back().day - g.firstDay, 1);

    const int plotRight = g.plotLeft + g.plotWidth;
    // The 128-bit counter can step past an upper bound near the int64_t maximum without
    // overflowing, so the loop ends.
    for (__int128 v = g.axis.lo; v <= g.axis.hi; v += g.axis.step) {
        const int64_t value = static_cast<int64_t>(v);
        const int y = g.YOfValue(value);
        g.grid.push_back(GridLine{y, ChartText{Rect{0, y - 7, 53, y + 7}, FormatOkuManLabel(value)}});
    }

    const int64_t oldestMonth = MonthIndex(oldest.year, oldest.month);
    const int64_t newestMonth = MonthIndex(newest.year, newest.month);
    g.months = newestMonth - oldestMonth;
    g.labelInterval = MonthLabelInterval(g.months);
    // The oldest snapshot's own month is left out: its first day is never after that snapshot, so
    // it could not fall inside the plot.
    const int64_t firstWalked = oldestMonth + 1;
    const int64_t start = std::max(firstWalked, newestMonth - MaxMonthBoundaries + 1);
    for (int64_t index = start; index <= newestMonth; ++index) {
        const auto [year, month] = MonthOfIndex(index);
        const int x = g.XOfDay(JulianDay(year, month, 1));
        // A boundary on an edge is dropped as well, for instance when the newest snapshot is dated
        // the first of a month.
        if (x <= g.plotLeft || x >= plotRight) {
            continue;
        }
        MonthBoundary boundary;
        boundary.x = x;
        // Counted from the month index and not from the boundaries stored, so skipped ones do not
        // shift the labels. With the oldest snapshot in January and interval 3, February (0), May
        // (3) and August (6) are labelled.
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
            // points and snapshots run in the same order, so index i means the same snapshot in
            // both. The label is 44 px wide, centred on the dot, and starts 4 px below the plot.
            const int x = g.points[i].x();
            const AssetRecord& r = *snapshots[i].record;
            g.dateLabels.push_back(
                ChartText{Rect{x - 22, g.plotHeight + 20, x + 22, height}, DateLabelText(r.month, r.day)});
        }
    }
    return g;
}

} // namespace kinvarlet
