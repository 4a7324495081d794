#pragma once

#include "analytics/Calendar.h"
#include "analytics/MonthSummary.h"
#include "store/Records.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kinvarlet {

// The estimate year by year and every month's figures for a spreadsheet. Both come from one walk
// over the month series the charts build, so a year's figures are its months' figures added up.

// Yen by income category (ShownCategory): 給与, 副収入, その他.
using CategoryAmounts = std::array<int64_t, IncomeCategoryCount>;

// One month of the series with its incomes by category, summed as the summary sums its incomes.
struct MonthFigures {
    MonthSummary summary;
    CategoryAmounts incomeTotal{}; // dated within the whole month; they add up to summary.incomeTotal
    CategoryAmounts incomeToEnd{}; // dated from day 1 to summary.endYmd; they add up to summary.incomeToEnd

    // The month lies wholly after the latest snapshot: no figure but its incomes.
    bool IsAfterCutOff() const { return summary.endYmd < summary.startYmd; }
    // The incomes a list or file shows for the month: up to the latest snapshot in its month, the
    // whole month's after it.
    const CategoryAmounts& ShownIncome() const { return IsAfterCutOff() ? incomeTotal : incomeToEnd; }
    // Their sum, as the summary already holds it.
    int64_t ShownIncomeTotal() const { return IsAfterCutOff() ? summary.incomeTotal : summary.incomeToEnd; }

    friend bool operator==(const MonthFigures&, const MonthFigures&) = default;
};

struct MonthlyEstimates {
    int32_t cutoffYmd = 0;            // LatestAssetYmd: no figure counts past it; 0 without snapshots
    std::vector<MonthFigures> months; // oldest first, every month from the first record's to `through`
};

// Every month from the earliest month holding a record to the later of the latest such month and
// `through` (the current month); nothing when both lists are empty.
MonthlyEstimates BuildMonthlyEstimates(const std::vector<AssetRecord>& assets,
                                       const std::vector<IncomeRecord>& incomes, YearMonth through);

// One calendar year's figures. The asset change runs from the total on January 1 to the total on
// January 1 of the next year, or to the latest snapshot in its year, whose incomes count up to that
// day too (as the month of the latest snapshot does); a year after it has its incomes only.
struct YearSummary {
    int32_t year = 0;
    bool isCutOff = false;     // holds the latest snapshot: counted up to endYmd
    int32_t startYmd = 0;      // January 1
    int32_t endYmd = 0;        // the day whose total ends the change: the cut-off, or January 1 next
    bool isComputable = false; // both totals interpolated; else assets*, assetChange and spending are 0
    int64_t assetsAtStart = 0;
    int64_t assetsAtEnd = 0;
    int64_t assetChange = 0;   // assetsAtEnd - assetsAtStart
    CategoryAmounts income{};  // counted incomes by category
    int64_t incomeTotal = 0;   // their sum
    int64_t spending = 0;      // incomeTotal - assetChange

    friend bool operator==(const YearSummary&, const YearSummary&) = default;
};

// The years of the months, newest first, one per calendar year the months touch.
std::vector<YearSummary> SummarizeYears(const MonthlyEstimates& estimates);

} // namespace kinvarlet
