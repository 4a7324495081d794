#include "analytics/YearSummary.h"

#include "analytics/IncomeIndex.h"
#include "analytics/Wrapping.h"

#include <algorithm>
#include <optional>

namespace kinvarlet {

namespace {

using namespace Wrapping;

CategoryAmounts& operator+=(CategoryAmounts& sum, const CategoryAmounts& add) {
    for (size_t c = 0; c < sum.size(); ++c) {
        sum[c] = Add64(sum[c], add[c]);
    }
    return sum;
}

int64_t Total(const CategoryAmounts& amounts) {
    int64_t total = 0;
    for (const int64_t a : amounts) {
        total = Add64(total, a);
    }
    return total;
}

// The months [first, last) of one calendar year, oldest first.
YearSummary SummarizeYear(const std::vector<MonthFigures>& months, size_t first, size_t last) {
    YearSummary y;
    y.year = months[first].summary.year;
    y.startYmd = PackYmd(y.year, 1, 1);
    y.endYmd = PackYmd(Add32(y.year, 1), 1, 1);
    // The month that holds the latest snapshot ends the year's figures there.
    std::optional<size_t> cutOffMonth;
    bool anyCounted = false;
    for (size_t i = first; i < last; ++i) {
        const MonthFigures& m = months[i];
        anyCounted = anyCounted || !m.IsAfterCutOff();
        if (m.summary.isCutOff && !m.IsAfterCutOff()) {
            cutOffMonth = i;
        }
    }
    y.isCutOff = cutOffMonth.has_value();
    if (cutOffMonth) {
        y.endYmd = months[*cutOffMonth].summary.endYmd;
    }
    // A year before the latest snapshot counts its months whole; the year of it, up to it (its
    // later months count nothing); a year after it has only incomes, each month's whole.
    for (size_t i = first; i < last; ++i) {
        y.income += anyCounted ? months[i].incomeToEnd : months[i].incomeTotal;
    }
    y.incomeTotal = Total(y.income);

    // The change needs the total on January 1 and at the end: every month from January to the
    // last counted one must have both of its edge totals.
    const size_t lastCounted = cutOffMonth.value_or(last - 1);
    const MonthSummary& january = months[first].summary;
    const MonthSummary& end = months[lastCounted].summary;
    const bool whole = january.month == 1 && (cutOffMonth || end.month == 12);
    const bool allFound = std::all_of(months.begin() + static_cast<std::ptrdiff_t>(first),
                                      months.begin() + static_cast<std::ptrdiff_t>(lastCounted) + 1,
                                      [](const MonthFigures& m) { return m.summary.isComputable; });
    if (anyCounted && whole && allFound) {
        y.isComputable = true;
        y.assetsAtStart = january.assetsAtStart;
        y.assetsAtEnd = end.assetsAtEnd;
        y.assetChange = Sub64(y.assetsAtEnd, y.assetsAtStart);
        y.spending = Sub64(y.incomeTotal, y.assetChange);
    }
    return y;
}

// Adds each income to the month whose days hold it, by category: to its whole-month sum when it
// lies from day 1 to the last day, to its counted sum when it lies from day 1 to the end day. One
// pass over the incomes; a month is found by binary search over the months' first days, which
// rise with the months (packed dates only stop rising where absurd years wrap 32 bits: such a
// span is summed range by range instead).
void AddIncomes(const std::vector<IncomeRecord>& incomes, const std::vector<MonthDays>& days,
                std::vector<MonthFigures>& months) {
    const bool rising = std::adjacent_find(days.begin(), days.end(), [](const MonthDays& a, const MonthDays& b) {
                            return a.lastYmd >= b.startYmd;
                        }) == days.end();
    if (!rising) {
        for (int32_t c = 0; c < IncomeCategoryCount; ++c) {
            const IncomeIndex index(incomes, c);
            for (size_t i = 0; i < days.size(); ++i) {
                const IncomeSums sums = index(days[i].startYmd, days[i].lastYmd, days[i].endYmd);
                months[i].incomeTotal[static_cast<size_t>(c)] = sums.toLast;
                months[i].incomeToEnd[static_cast<size_t>(c)] = sums.toEnd;
            }
        }
        return;
    }
    std::vector<int32_t> starts;
    starts.reserve(days.size());
    for (const MonthDays& d : days) {
        starts.push_back(d.startYmd);
    }
    size_t i = 0; // the month of the income before: incomes come in runs of one month
    for (const IncomeRecord& r : incomes) {
        const int32_t ymd = RecordYmd(r);
        if (ymd < starts[i] || (i + 1 < starts.size() && ymd >= starts[i + 1])) {
            const auto after = std::upper_bound(starts.begin(), starts.end(), ymd);
            if (after == starts.begin()) {
                continue; // before the first month
            }
            i = static_cast<size_t>(after - starts.begin()) - 1;
        }
        const size_t c = static_cast<size_t>(ShownCategory(r.category));
        if (ymd <= days[i].lastYmd) {
            months[i].incomeTotal[c] = Add64(months[i].incomeTotal[c], r.amount);
        }
        if (ymd <= days[i].endYmd) {
            months[i].incomeToEnd[c] = Add64(months[i].incomeToEnd[c], r.amount);
        }
    }
}

} // namespace

MonthlyEstimates BuildMonthlyEstimates(const std::vector<AssetRecord>& assets,
                                       const std::vector<IncomeRecord>& incomes, YearMonth through) {
    MonthlyEstimates estimates;
    std::optional<MonthRange> range = RecordMonthSpan(assets, incomes);
    if (!range) {
        return estimates;
    }
    range->last = std::max(range->last, MonthIndex(through.year, through.month));
    if (range->last - range->first + 1 > MaxSeriesMonths) {
        range->first = range->last - MaxSeriesMonths + 1;
    }
    estimates.cutoffYmd = LatestAssetYmd(assets);
    const size_t count = static_cast<size_t>(range->last - range->first + 1);
    std::vector<MonthDays> days;
    days.reserve(count);
    for (int64_t i = range->first; i <= range->last; ++i) {
        const YearMonth m = MonthOfIndex(i);
        days.push_back(MonthDaysOf(m.year, m.month, estimates.cutoffYmd));
    }
    estimates.months.resize(count);
    AddIncomes(incomes, days, estimates.months);

    // The series the charts build, its incomes those just summed by category.
    const std::vector<MonthSummary> series =
        SummarizeMonthsWithIncomes(assets, *range, [&estimates](size_t i) {
            const MonthFigures& m = estimates.months[i];
            return IncomeSums{Total(m.incomeTotal), Total(m.incomeToEnd)};
        });
    for (size_t i = 0; i < count; ++i) {
        estimates.months[i].summary = series[i];
    }
    return estimates;
}

std::vector<YearSummary> SummarizeYears(const MonthlyEstimates& estimates) {
    const std::vector<MonthFigures>& months = estimates.months;
    std::vector<YearSummary> years;
    for (size_t first = 0; first < months.size();) {
        size_t last = first + 1;
        while (last < months.size() && months[last].summary.year == months[first].summary.year) {
            ++last;
        }
        years.push_back(SummarizeYear(months, first, last));
        first = last;
    }
    std::reverse(years.begin(), years.end());
    return years;
}

} // namespace kinvarlet
