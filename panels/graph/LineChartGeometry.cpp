#include "panels/graph/LineChartGeometry.h"

#include "analytics/AxisLabels.h"
#include "analytics/Calendar.h"

#include <algorithm>
#include <cstdio>
#include <utility>

using ChartMath::CeilDiv;
using ChartMath::FloorDiv;
using ChartMath::Saturate64;

namespace {

std::u16string Ascii16(const char* text) {
    std::u16string out;
    for (const char* c = text; *c != '\0'; ++c) {
        out.push_back(static_cast<char16_t>(static_cast<unsigned char>(*c)));
    }
    return out;
}

std::u16string MonthBoundaryText(int year, int month, int interval) {
    char buffer[32];
    if (interval == 12 || month == 1) {
        std::snprintf(buffer, sizeof buffer, "%02d/%02d", year % 100, month);
        return Ascii16(buffer);
    }
    std::snprintf(buffer, sizeof buffer, "%d", month);
    return Ascii16(buffer) + u"月";
}

std::u16string DateLabelText(int month, int day) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d/%02d", month, day);
    return Ascii16(buffer);
}

int64_t DayOf(const AssetRecord& r) {
    return JulianDay(r.year, r.month, r.day);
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

std::vector<AssetRecord> FilterAssetsByPeriod(const std::vector<AssetRecord>& assets, int period) {
    if (assets.empty()) {
        return {};
    }
    const int window = PeriodWindowDays(period);
    const int64_t cutoff = DayOf(assets.front()) - window;
    // The day number of each record is worked out once, not in every comparison of the sort.
    std::vector<std::pair<int64_t, size_t>> keys;
    keys.reserve(assets.size());
    for (size_t i = 0; i < assets.size(); ++i) {
        const int64_t day = DayOf(assets[i]);
        if (window == 0 || day >= cutoff) {
            keys.emplace_back(day, i);
        }
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<AssetRecord> result;
    result.reserve(keys.size());
    for (const auto& key : keys) {
        result.push_back(assets[key.second]);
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
    const auto append = [&path](const QPoint& p) {
        if (path.empty() || path.back() != p) {
            path.push_back(p);
        }
    };
    size_t i = 0;
    while (i < points.size()) {
        size_t last = i;
        int minY = points[i].y();
        int maxY = minY;
        while (last + 1 < points.size() && points[last + 1].x() == points[i].x()) {
            ++last;
            minY = std::min(minY, points[last].y());
            maxY = std::max(maxY, points[last].y());
        }
        append(points[i]);
        append(QPoint(points[i].x(), minY));
        append(QPoint(points[i].x(), maxY));
        append(points[last]);
        i = last + 1;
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

    const std::vector<AssetRecord> records = FilterAssetsByPeriod(assets, period);
    if (records.empty()) {
        return g;
    }
    g.empty = false;
    const size_t n = records.size();

    const auto [minIt, maxIt] =
        std::minmax_element(records.begin(), records.end(),
                            [](const AssetRecord& a, const AssetRecord& b) { return a.amount < b.amount; });
    g.axis = LineChartAxis(minIt->amount, maxIt->amount);

    const AssetRecord& oldest = records.front();
    const AssetRecord& newest = records.back();
    g.firstDay = DayOf(oldest);
    g.daySpan = std::max<int64_t>(DayOf(newest) - g.firstDay, 1);

    const int plotRight = g.plotLeft + g.plotWidth;
    for (__int128 v = g.axis.lo; v <= g.axis.hi; v += g.axis.step) {
        const int64_t value = static_cast<int64_t>(v);
        const int y = g.YOfValue(value);
        g.grid.push_back(GridLine{y, ChartText{Rect{0, y - 7, 53, y + 7}, FormatOkuManLabel(value)}});
    }

    // Month indices count year * 12 + (month - 1); 64-bit, as absurd years do not fit 32 bits.
    const int64_t oldestMonth = int64_t{oldest.year} * 12 + (oldest.month - 1);
    const int64_t newestMonth = int64_t{newest.year} * 12 + (newest.month - 1);
    g.months = newestMonth - oldestMonth;
    g.labelInterval = MonthLabelInterval(g.months);
    const int64_t firstWalked = oldestMonth + 1;
    const int64_t start = std::max(firstWalked, newestMonth - MaxMonthBoundaries + 1);
    for (int64_t index = start; index <= newestMonth; ++index) {
        const int year = static_cast<int>(FloorDiv(index, 12));
        const int month = static_cast<int>(index - int64_t{year} * 12) + 1;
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
    for (const AssetRecord& r : records) {
        g.points.emplace_back(g.XOfDay(DayOf(r)), g.YOfValue(r.amount));
    }
    if (n <= 20) {
        for (size_t i = 0; i < n; ++i) {
            const int x = g.points[i].x();
            g.dateLabels.push_back(ChartText{Rect{x - 22, g.plotHeight + 20, x + 22, height},
                                             DateLabelText(records[i].month, records[i].day)});
        }
    }
    return g;
}
