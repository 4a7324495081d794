#pragma once

#include "analytics/IncomeIndex.h"
#include "store/Ledger.h"
#include "store/Records.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kinvarlet {

// One calendar month's figures. Spending is never entered: it is the month's income minus the
// change of total assets, the totals at the month's edges interpolated between snapshots.
struct MonthSummary {
    int32_t year = 0;
    int32_t month = 0;         // 1..12
    int32_t startYmd = 0;      // day 1 of the month
    int32_t endYmd = 0;        // the cut-off date when isCutOff, else the month's last day
    bool isCutOff = false;     // the cut-off lies before day 1 of the next month
    bool isComputable = false; // both edge values found; else assets*, assetChange, spending are 0
    int64_t assetsAtStart = 0; // total assets on day 1
    int64_t assetsAtEnd = 0;   // total assets at the cut-off, or on day 1 of the next month
    int64_t assetChange = 0;   // assetsAtEnd - assetsAtStart
    int64_t incomeTotal = 0;   // incomes dated within the whole month
    int64_t incomeToEnd = 0;   // incomes dated from day 1 to endYmd; 0 when endYmd < startYmd
    int64_t spending = 0;      // incomeToEnd - assetChange
    int32_t snapshotCount = 0; // snapshots whose year and month are this month's

    friend bool operator==(const MonthSummary&, const MonthSummary&) = default;
};

// The largest ymd among the snapshots, or 0 when there are none.
int32_t LatestAssetYmd(const std::vector<AssetRecord>& assets);

// One month's figures. cutoffYmd > 0 counts the month only up to that date (the dashboard passes
// LatestAssetYmd); 0 or less means no cut-off. Sums and differences of yen wrap modulo 2^64.
MonthSummary SummarizeMonth(const std::vector<AssetRecord>& assets, const std::vector<IncomeRecord>& incomes,
                            int32_t year, int32_t month, int32_t cutoffYmd);

// The day (a packed ymd) whose total ends the month's asset change in SummarizeMonth: the cut-off
// when it lies inside the month, else day 1 of the next month (also for a month wholly after the
// cut-off, which has no change to show).
int32_t MonthChangeEndYmd(int32_t year, int32_t month, int32_t cutoffYmd);

// The days that frame a month for a cut-off, as SummarizeMonth sums its incomes over them: day 1,
// the month's last day, and the last day counted (the cut-off when it lies before the next month,
// so before day 1 for a month wholly after it).
struct MonthDays {
    int32_t startYmd = 0;
    int32_t lastYmd = 0;
    int32_t endYmd = 0;
};
MonthDays MonthDaysOf(int32_t year, int32_t month, int32_t cutoffYmd);

// Longest series BuildMonthSeries returns: ten thousand years of months. Only records with
// absurd years span more; the series then keeps the most recent months instead of exhausting
// memory.
constexpr int64_t MaxSeriesMonths = 120000;

// A run of months as MonthIndex values, first to last inclusive.
struct MonthRange {
    int64_t first = 0;
    int64_t last = 0;
};

// The months from the earliest to the latest holding any record; nothing when both lists are empty.
std::optional<MonthRange> RecordMonthSpan(const std::vector<AssetRecord>& assets,
                                         const std::vector<IncomeRecord>& incomes);

// Every month of the span, oldest first, each summarised with LatestAssetYmd as cut-off as
// BuildMonthSeries summarises it, with each month's incomes summed by the caller: incomes(i) are
// those of month span.first + i over its MonthDaysOf with LatestAssetYmd as cut-off. span holds at
// most MaxSeriesMonths months.
std::vector<MonthSummary> SummarizeMonthsWithIncomes(const std::vector<AssetRecord>& assets, MonthRange span,
                                                     const std::function<IncomeSums(size_t)>& incomes);

// Every month from the earliest to the latest month holding any record, oldest first, each
// summarised with LatestAssetYmd as cut-off. lastMonths > 0 keeps only that many most recent
// months; 0 or less keeps all (up to MaxSeriesMonths).
std::vector<MonthSummary> BuildMonthSeries(const std::vector<AssetRecord>& assets,
                                           const std::vector<IncomeRecord>& incomes, int32_t lastMonths);

inline int32_t LatestAssetYmd(const Ledger& ledger) {
    return LatestAssetYmd(ledger.AssetList);
}
inline MonthSummary SummarizeMonth(const Ledger& ledger, int32_t year, int32_t month, int32_t cutoffYmd) {
    return SummarizeMonth(ledger.AssetList, ledger.IncomeList, year, month, cutoffYmd);
}
inline std::vector<MonthSummary> BuildMonthSeries(const Ledger& ledger, int32_t lastMonths) {
    return BuildMonthSeries(ledger.AssetList, ledger.IncomeList, lastMonths);
}

} // namespace kinvarlet
