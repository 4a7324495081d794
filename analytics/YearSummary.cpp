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

} // namespace

MonthlyEstimates BuildMonthlyEstimates(const std::vector<AssetRecord>& assets,
                                       const std::vector<IncomeRecord>& incomes, YearMonth through) {
    MonthlyEstimates estimates;
    std::optional<MonthRange> range = RecordMonthSpan(assets, incomes);
    if (!range) {
        return estimates;
    }
    range->last = std::max(range->last, MonthIndex(through.year, through.month));
    estimates.cutoffYmd = LatestAssetYmd(assets);
    const std::vector<MonthSummary> series = SummarizeMonths(assets, incomes, *range);

    // Each category summed over the same dates as the month's own incomes.
    std::vector<IncomeIndex> byCategory;
    for (int32_t c = 0; c < IncomeCategoryCount; ++c) {
        byCategory.emplace_back(incomes, c);
    }
    estimates.months.reserve(series.size());
    for (const MonthSummary& s : series) {
        MonthFigures m;
        m.summary = s;
        const int32_t lastYmd = PackYmd(s.year, s.month, DaysInMonth(s.year, s.month));
        for (size_t c = 0; c < byCategory.size(); ++c) {
            const IncomeSums sums = byCategory[c](s.startYmd, lastYmd, s.endYmd);
            m.incomeTotal[c] = sums.toLast;
            m.incomeToEnd[c] = sums.toEnd;
        }
        estimates.months.push_back(m);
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
