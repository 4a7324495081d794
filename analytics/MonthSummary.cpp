#include "analytics/MonthSummary.h"

#include "analytics/AssetPoints.h"
#include "analytics/Calendar.h"
#include "analytics/Wrapping.h"

#include <algorithm>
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

int32_t MonthChangeEndYmd(int32_t year, int32_t month, int32_t cutoffYmd) {
    const MonthFrame f = FrameMonth(year, month, cutoffYmd);
    return f.effective < f.startYmd ? f.nextYmd : f.effective;
}

namespace {

// Wrapping sums of the incomes dated from..last and from..end, both inclusive; a range whose end
// precedes its start sums to 0.
struct IncomeSums {
    int64_t toLast = 0;
    int64_t toEnd = 0;
};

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

// Incomes sorted by date with running sums, so the sum over any range of dates is two binary
// searches. The sums wrap modulo 2^64 like a plain loop's would, and a difference of two wrapped
// prefixes is exactly the loop's sum over the range.
class IncomeIndex {
public:
    explicit IncomeIndex(const std::vector<IncomeRecord>& incomes) {
        std::vector<std::pair<int32_t, int64_t>> dated;
        dated.reserve(incomes.size());
        for (const IncomeRecord& r : incomes) {
            dated.emplace_back(RecordYmd(r), r.amount);
        }
        const auto byDate = [](const auto& a, const auto& b) { return a.first < b.first; };
        if (std::is_sorted(dated.rbegin(), dated.rend(), byDate)) {
            std::reverse(dated.begin(), dated.end()); // newest first, as the list is kept
        } else {
            std::sort(dated.begin(), dated.end(), byDate); // order within a day does not matter
        }
        ymds_.reserve(dated.size());
        prefix_.reserve(dated.size() + 1);
        prefix_.push_back(0);
        for (const auto& [ymd, amount] : dated) {
            ymds_.push_back(ymd);
            prefix_.push_back(Add64(prefix_.back(), amount));
        }
    }

    IncomeSums operator()(int32_t from, int32_t last, int32_t end) const {
        return {Sum(from, last), Sum(from, end)};
    }

private:
    int64_t Sum(int32_t from, int32_t to) const {
        if (from > to) {
            return 0;
        }
        const auto lo = std::lower_bound(ymds_.begin(), ymds_.end(), from) - ymds_.begin();
        const auto hi = std::upper_bound(ymds_.begin(), ymds_.end(), to) - ymds_.begin();
        return Sub64(prefix_[hi], prefix_[lo]);
    }

    std::vector<int32_t> ymds_;
    std::vector<int64_t> prefix_;
};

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

std::vector<MonthSummary> BuildMonthSeries(const std::vector<AssetRecord>& assets,
                                           const std::vector<IncomeRecord>& incomes, int32_t lastMonths) {
    std::vector<MonthSummary> series;
    if (assets.empty() && incomes.empty()) {
        return series;
    }
    bool any = false;
    int64_t first = 0;
    int64_t last = 0;
    const auto see = [&](int32_t year, int32_t month) {
        const int64_t index = MonthIndex(year, month);
        if (!any) {
            first = last = index;
            any = true;
        } else {
            first = std::min(first, index);
            last = std::max(last, index);
        }
    };
    for (const AssetRecord& r : assets) {
        see(r.year, r.month);
    }
    for (const IncomeRecord& r : incomes) {
        see(r.year, r.month);
    }
    if (lastMonths > 0 && last - first + 1 > lastMonths) {
        first = last - lastMonths + 1;
    }
    if (last - first + 1 > MaxSeriesMonths) {
        first = last - MaxSeriesMonths + 1;
    }

    const int32_t cutoff = LatestAssetYmd(assets);
    const std::vector<AssetPoint> points = BuildAssetPoints(assets);
    const IncomeIndex sumIncomes(incomes);
    const SnapshotCounts countSnapshots(assets);
    series.reserve(static_cast<size_t>(last - first + 1));
    for (int64_t i = first; i <= last; ++i) {
        const YearMonth m = MonthOfIndex(i);
        series.push_back(Summarize(m.year, m.month, cutoff, points, sumIncomes, countSnapshots));
    }
    return series;
}

} // namespace kinvarlet
