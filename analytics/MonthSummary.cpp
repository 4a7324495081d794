#include "analytics/MonthSummary.h"

#include "analytics/AssetPoints.h"
#include "analytics/Calendar.h"
#include "analytics/IncomeIndex.h"
#include "analytics/Wrapping.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace kinvarlet {

namespace {

using namespace Wrapping;

// The packed dates that frame one month for a given cut-off. Packed dates are 32-bit and wrap
// for absurd years, as the stored column does.
struct MonthFrame {
    int32_t startYmd = 0;  // day 1
    int32_t lastYmd = 0;   // the month's last day
    int32_t nextYmd = 0;   // day 1 of the next month
    int32_t effective = 0; // where the asset change ends: the cut-off, or nextYmd
    int32_t endYmd = 0;    // last day whose incomes count
    bool isCutOff = false;
};

MonthFrame FrameMonth(int32_t year, int32_t month, int32_t cutoffYmd) {
    MonthFrame f;
    f.startYmd = PackYmd(year, month, 1);
    f.lastYmd = PackYmd(year, month, DaysInMonth(year, month));
    f.nextYmd = month == 12 ? PackYmd(Add32(year, 1), 1, 1) : PackYmd(year, month, 101);
    f.effective = cutoffYmd > 0 && cutoffYmd < f.nextYmd ? cutoffYmd : f.nextYmd;
    f.isCutOff = f.effective < f.nextYmd;
    f.endYmd = f.isCutOff ? f.effective : f.lastYmd;
    return f;
}

} // namespace

MonthDays MonthDaysOf(int32_t year, int32_t month, int32_t cutoffYmd) {
    const MonthFrame f = FrameMonth(year, month, cutoffYmd);
    return MonthDays{f.startYmd, f.lastYmd, f.endYmd};
}

int32_t MonthChangeEndYmd(int32_t year, int32_t month, int32_t cutoffYmd) {
    const MonthFrame f = FrameMonth(year, month, cutoffYmd);
    return f.effective < f.startYmd ? f.nextYmd : f.effective;
}

namespace {

// The one definition of a month's figures, shared by the single month and the series. They differ
// only in how they look things up: sumIncomes(from, last, end) gives the IncomeSums,
// countSnapshots(year, month) the number of snapshots of that year and month, and points are the
// knots of the asset list.
template <typename SumIncomes, typename CountSnapshots>
MonthSummary Summarize(int32_t year, int32_t month, int32_t cutoffYmd, const std::vector<AssetPoint>& points,
                       const SumIncomes& sumIncomes, const CountSnapshots& countSnapshots) {
    MonthSummary s;
    s.year = year;
    s.month = month;
    const MonthFrame f = FrameMonth(year, month, cutoffYmd);
    s.startYmd = f.startYmd;
    s.endYmd = f.endYmd;
    s.isCutOff = f.isCutOff;
    const IncomeSums sums = sumIncomes(f.startYmd, f.lastYmd, f.endYmd);
    s.incomeTotal = sums.toLast;
    s.incomeToEnd = f.endYmd >= f.startYmd ? sums.toEnd : 0;
    s.snapshotCount = countSnapshots(year, month);
    if (f.effective < f.startYmd) {
        return s; // the cut-off lies before this month
    }
    bool startFound = false;
    bool endFound = false;
    const int64_t start = InterpolateAtDay(points, JulianDay(year, month, 1), &startFound);
    int32_t endYear = 0;
    int32_t endMonth = 0;
    int32_t endDay = 0;
    UnpackYmd(f.effective, endYear, endMonth, endDay);
    const int64_t end = InterpolateAtDay(points, JulianDay(endYear, endMonth, endDay), &endFound);
    if (startFound && endFound) {
        s.isComputable = true;
        s.assetsAtStart = start;
        s.assetsAtEnd = end;
        s.assetChange = Sub64(end, start);
        s.spending = Sub64(s.incomeToEnd, s.assetChange);
    }
    return s;
}

// Snapshot counts by (year, month) fields, whatever the day and even for months outside 1..12.
class SnapshotCounts {
public:
    explicit SnapshotCounts(const std::vector<AssetRecord>& assets) {
        keys_.reserve(assets.size());
        for (const AssetRecord& r : assets) {
            keys_.push_back(Key(r.year, r.month));
        }
        if (std::is_sorted(keys_.rbegin(), keys_.rend())) {
            std::reverse(keys_.begin(), keys_.end());
        } else {
            std::sort(keys_.begin(), keys_.end());
        }
    }

    int32_t operator()(int32_t year, int32_t month) const {
        const auto [from, to] = std::equal_range(keys_.begin(), keys_.end(), Key(year, month));
        return static_cast<int32_t>(to - from);
    }

private:
    static uint64_t Key(int32_t year, int32_t month) {
        return static_cast<uint64_t>(static_cast<uint32_t>(year)) << 32 | static_cast<uint32_t>(month);
    }

    std::vector<uint64_t> keys_;
};

} // namespace

int32_t LatestAssetYmd(const std::vector<AssetRecord>& assets) {
    if (assets.empty()) {
        return 0;
    }
    int32_t latest = RecordYmd(assets.front());
    for (const AssetRecord& r : assets) {
        latest = std::max(latest, RecordYmd(r));
    }
    return latest;
}

MonthSummary SummarizeMonth(const std::vector<AssetRecord>& assets, const std::vector<IncomeRecord>& incomes,
                            int32_t year, int32_t month, int32_t cutoffYmd) {
    // One month needs each income once: a single plain scan is cheaper than sorting them.
    const auto sumIncomes = [&incomes](int32_t from, int32_t last, int32_t end) {
        IncomeSums sums;
        for (const IncomeRecord& r : incomes) {
            const int32_t ymd = RecordYmd(r);
            if (ymd < from) {
                continue;
            }
            if (ymd <= last) {
                sums.toLast = Add64(sums.toLast, r.amount);
            }
            if (ymd <= end) {
                sums.toEnd = Add64(sums.toEnd, r.amount);
            }
        }
        return sums;
    };
    const auto countSnapshots = [&assets](int32_t y, int32_t m) {
        int32_t count = 0;
        for (const AssetRecord& r : assets) {
            if (r.year == y && r.month == m) {
                ++count;
            }
        }
        return count;
    };
    return Summarize(year, month, cutoffYmd, BuildAssetPoints(assets), sumIncomes, countSnapshots);
}

std::optional<MonthRange> RecordMonthSpan(const std::vector<AssetRecord>& assets,
                                         const std::vector<IncomeRecord>& incomes) {
    std::optional<MonthRange> span;
    const auto see = [&span](int32_t year, int32_t month) {
        const int64_t index = MonthIndex(year, month);
        if (!span) {
            span = MonthRange{index, index};
        } else {
            span->first = std::min(span->first, index);
            span->last = std::max(span->last, index);
        }
    };
    for (const AssetRecord& r : assets) {
        see(r.year, r.month);
    }
    for (const IncomeRecord& r : incomes) {
        see(r.year, r.month);
    }
    return span;
}

namespace {

// Every month of the span with the incomes summed by sumIncomes(i, from, last, end) for month
// span.first + i.
template <typename SumIncomes>
std::vector<MonthSummary> SummarizeSpan(const std::vector<AssetRecord>& assets, MonthRange span,
                                        const SumIncomes& sumIncomes) {
    std::vector<MonthSummary> series;
    if (span.last < span.first) {
        return series;
    }
    const int32_t cutoff = LatestAssetYmd(assets);
    const std::vector<AssetPoint> points = BuildAssetPoints(assets);
    const SnapshotCounts countSnapshots(assets);
    series.reserve(static_cast<size_t>(span.last - span.first + 1));
    for (int64_t i = span.first; i <= span.last; ++i) {
        const YearMonth m = MonthOfIndex(i);
        const auto sums = [&sumIncomes, offset = static_cast<size_t>(i - span.first)](
                              int32_t from, int32_t last, int32_t end) { return sumIncomes(offset, from, last, end); };
        series.push_back(Summarize(m.year, m.month, cutoff, points, sums, countSnapshots));
    }
    return series;
}

} // namespace

std::vector<MonthSummary> SummarizeMonthsWithIncomes(const std::vector<AssetRecord>& assets, MonthRange span,
                                                     const std::function<IncomeSums(size_t)>& incomes) {
    return SummarizeSpan(assets, span,
                         [&incomes](size_t i, int32_t, int32_t, int32_t) { return incomes(i); });
}

std::vector<MonthSummary> BuildMonthSeries(const std::vector<AssetRecord>& assets,
                                           const std::vector<IncomeRecord>& incomes, int32_t lastMonths) {
    std::optional<MonthRange> span = RecordMonthSpan(assets, incomes);
    if (!span) {
        return {};
    }
    if (lastMonths > 0 && span->last - span->first + 1 > lastMonths) {
        span->first = span->last - lastMonths + 1;
    }
    if (span->last - span->first + 1 > MaxSeriesMonths) {
        span->first = span->last - MaxSeriesMonths + 1;
    }
    const IncomeIndex index(incomes);
    return SummarizeSpan(assets, *span, [&index](size_t, int32_t from, int32_t last, int32_t end) {
        return index(from, last, end);
    });
}

} // namespace kinvarlet
