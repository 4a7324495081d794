/*
 * Checks the figures of single months from SummarizeMonth and the run of months from
 * BuildMonthSeries, with LatestAssetYmd supplying the cut-off between them. Expected summaries are
 * written out in full, so a change in one field fails the comparison. The fixture tests share one
 * spring ledger, the edge cases each bring their own, and the series tests look at which months
 * appear, how the limit cuts them and what unusual years and months do.
 */
#include "analytics/MonthSummary.h"

#include "AnalyticsTestData.h"

#include <gtest/gtest.h>

#include <vector>

namespace kinvarlet {

namespace {

// The arguments follow the field order of MonthSummary, which the aggregate initialisation relies
// on. Neighbours of the same type can be swapped without a compile error.
MonthSummary Summary(int32_t year, int32_t month, int32_t startYmd, int32_t endYmd, bool isCutOff,
                     bool isComputable, int64_t assetsAtStart, int64_t assetsAtEnd, int64_t assetChange,
                     int64_t incomeTotal, int64_t incomeToEnd, int64_t spending, int32_t snapshotCount) {
    return {year,        month,       startYmd,    endYmd,      isCutOff, isComputable, assetsAtStart,
            assetsAtEnd, assetChange, incomeTotal, incomeToEnd, spending, snapshotCount};
}

// Three snapshots in spring 2024 and three incomes, counted up to the latest snapshot.
class SpringOf2024 : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a test may change these lists without
    // affecting the others.
    std::vector<AssetRecord> assets = {Asset(2024, 5, 5, 2150000), Asset(2024, 4, 10, 2105000),
                                       Asset(2024, 3, 20, 2000000)};
    std::vector<IncomeRecord> incomes = {Income(2024, 5, 20, 10000), Income(2024, 5, 2, 50000),
                                         Income(2024, 4, 25, 300000)};
};

TEST_F(SpringOf2024, EveryFieldOfEveryMonth) {
    const int32_t cutoff = LatestAssetYmd(assets);
    ASSERT_EQ(cutoff, 20240505);
    const MonthSummary expected[] = {
        // March: day 1 precedes the first snapshot.
        Summary(2024, 3, 20240301, 20240331, false, false, 0, 0, 0, 0, 0, 0, 1),
        // April: 04-01 is 2,000,000 + 105,000 * 12/21, 05-01 is 2,105,000 + 45,000 * 21/25.
        Summary(2024, 4, 20240401, 20240430, false, true, 2060000, 2142800, 82800, 300000, 300000, 217200, 1),
        // May: counted up to the cut-off; the income of 05-20 lies after it.
        Summary(2024, 5, 20240501, 20240505, true, true, 2142800, 2150000, 7200, 60000, 50000, 42800, 1),
        // June: the cut-off lies before the month altogether.
        Summary(2024, 6, 20240601, 20240505, true, false, 0, 0, 0, 0, 0, 0, 0),
    };
    // April's spending is 300,000 - 82,800 = 217,200. May's is 50,000 - 7,200 = 42,800, with the
    // later 10,000 left in incomeTotal only.
    for (const MonthSummary& e : expected) {
        EXPECT_EQ(SummarizeMonth(assets, incomes, e.year, e.month, cutoff), e);
    }
    // June is missing because no snapshot or income falls in it: the series ends with the last
    // month that has a record.
    EXPECT_EQ(BuildMonthSeries(assets, incomes, 0),
              (std::vector<MonthSummary>{expected[0], expected[1], expected[2]}));
}

TEST_F(SpringOf2024, TheLedgerFormsGiveTheSameFigures) {
    Ledger ledger;
    ledger.AssetList = assets;
    ledger.IncomeList = incomes;
    EXPECT_EQ(LatestAssetYmd(ledger), 20240505);
    EXPECT_EQ(SummarizeMonth(ledger, 2024, 5, 20240505), SummarizeMonth(assets, incomes, 2024, 5, 20240505));
    // A limit of 2 keeps April and May.
    EXPECT_EQ(BuildMonthSeries(ledger, 2), BuildMonthSeries(assets, incomes, 2));
}

TEST_F(SpringOf2024, MonthAfterTheCutOffStillReportsItsIncome) {
    incomes.insert(incomes.begin(), Income(2024, 7, 3, 4000));
    // The end, 5 May, lies before the start, 1 July, so the 4,000 appear in incomeTotal but not in
    // incomeToEnd.
    const MonthSummary july = SummarizeMonth(assets, incomes, 2024, 7, 20240505);
    EXPECT_EQ(july, Summary(2024, 7, 20240701, 20240505, true, false, 0, 0, 0, 4000, 0, 0, 0));
}

TEST_F(SpringOf2024, WithoutACutOffTheChangeRunsToTheNextFirst) {
    // Zero and a negative cut-off both mean none. April comes out the same as with the cut-off of
    // 5 May, which lies after its end point.
    for (const int32_t none : {0, -1}) {
        EXPECT_EQ(SummarizeMonth(assets, incomes, 2024, 4, none),
                  Summary(2024, 4, 20240401, 20240430, false, true, 2060000, 2142800, 82800, 300000, 300000,
                          217200, 1));
        // May's end point, June 1, lies after the last snapshot.
        EXPECT_EQ(SummarizeMonth(assets, incomes, 2024, 5, none),
                  Summary(2024, 5, 20240501, 20240531, false, false, 0, 0, 0, 60000, 60000, 0, 1));
    }
}

struct EdgeCase {
    const char* name;
    // A snapshot on 31 April has the day number of 1 May, so April's end point is found there,
    // while the snapshot still counts for April.
    std::vector<AssetRecord> assets;
    // Incomes are matched by packed date: 29 February 1900 packs to 19000229, past that month's
    // end of 19000228, and is counted nowhere in it.
    std::vector<IncomeRecord> incomes;
    // A cutoff of 0 means none.
    int32_t year, month, cutoff;
    MonthSummary expected;
};

// Worked values: from 2,000 on 31 March to 5,000 on 30 April is 100 a day, so 1 April has 2,100
// and the change up to the cut-off is 2,900. From 0 on 21 November to 5,000 on 10 January is also
// 100 a day: 1 December is 10 days in with 1,000, 1 January 41 days in with 4,100, and 50 of
// income less the change of 3,100 gives -3,050.
TEST(MonthSummary, EdgeCases) {
    // clang-format off
    const EdgeCase cases[] = {
        {"no snapshots: nothing computable, no cut-off",
         {}, {Income(2024, 5, 1, 100), Income(2024, 5, 31, 20)}, 2024, 5, 0,
         Summary(2024, 5, 20240501, 20240531, false, false, 0, 0, 0, 120, 120, 0, 0)},
        {"one snapshot cut off on its own day",
         {Asset(2024, 5, 1, 1000)}, {Income(2024, 5, 2, 7), Income(2024, 5, 1, 300)}, 2024, 5, 20240501,
         Summary(2024, 5, 20240501, 20240501, true, true, 1000, 1000, 0, 307, 300, 300, 1)},
        {"the month before a lone snapshot: end found, start not",
         {Asset(2024, 5, 1, 1000)}, {}, 2024, 4, 20240501,
         Summary(2024, 4, 20240401, 20240430, false, false, 0, 0, 0, 0, 0, 0, 0)},
        {"latest snapshot on the month's last day",
         {Asset(2024, 4, 30, 5000), Asset(2024, 3, 31, 2000)}, {}, 2024, 4, 20240430,
         Summary(2024, 4, 20240401, 20240430, true, true, 2100, 5000, 2900, 0, 0, -2900, 1)},
        {"December ends on January 1 of the next year",
         {Asset(2025, 1, 10, 5000), Asset(2024, 11, 21, 0)}, {Income(2024, 12, 31, 50)}, 2024, 12, 0,
         Summary(2024, 12, 20241201, 20241231, false, true, 1000, 4100, 3100, 50, 50, -3050, 0)},
        {"leap February has 29 days",
         {}, {Income(2024, 2, 29, 1)}, 2024, 2, 0,
         Summary(2024, 2, 20240201, 20240229, false, false, 0, 0, 0, 1, 1, 0, 0)},
        {"February 1900 has 28 days",
         {}, {Income(1900, 2, 29, 1)}, 1900, 2, 0,
         Summary(1900, 2, 19000201, 19000228, false, false, 0, 0, 0, 0, 0, 0, 0)},
        {"February 2000 has 29 days",
         {}, {Income(2000, 2, 29, 1)}, 2000, 2, 0,
         Summary(2000, 2, 20000201, 20000229, false, false, 0, 0, 0, 1, 1, 0, 0)},
        {"snapshots count by year and month, whatever the day",
         {Asset(2024, 4, 31, 1), Asset(2024, 4, 2, 1), Asset(2023, 4, 2, 1)}, {}, 2024, 4, 0,
         Summary(2024, 4, 20240401, 20240430, false, true, 1, 1, 0, 0, 0, 0, 2)},
        {"a month's spending may be negative",
         {Asset(2024, 7, 1, 900), Asset(2024, 6, 1, 100)}, {Income(2024, 6, 25, 300)}, 2024, 6, 0,
         Summary(2024, 6, 20240601, 20240630, false, true, 100, 900, 800, 300, 300, -500, 1)},
        {"sums of yen wrap modulo 2^64",
         {}, {Income(2024, 5, 1, INT64_MAX), Income(2024, 5, 2, 2)}, 2024, 5, 0,
         Summary(2024, 5, 20240501, 20240531, false, false, 0, 0, 0, INT64_MIN + 1, INT64_MIN + 1, 0, 0)},
    };
    // clang-format on
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SummarizeMonth(c.assets, c.incomes, c.year, c.month, c.cutoff), c.expected);
    }
}

TEST(MonthSummary, LatestAssetYmd) {
    // Zero is also the value that means no cut-off, so an empty list can be passed straight on to
    // SummarizeMonth.
    EXPECT_EQ(LatestAssetYmd(std::vector<AssetRecord>{}), 0);
    // The list is out of order: the largest date wins, not the first record.
    EXPECT_EQ(LatestAssetYmd({Asset(2023, 1, 5, 0), Asset(2024, 2, 1, 0), Asset(2024, 1, 31, 0)}), 20240201);
}

// Reduces a series to year * 100 + month, so May 2024 becomes 202405 and a whole span compares as
// one list.
std::vector<int32_t> Months(const std::vector<MonthSummary>& series) {
    std::vector<int32_t> months;
    for (const MonthSummary& s : series) {
        months.push_back(s.year * 100 + s.month);
    }
    return months;
}

TEST(MonthSeries, KeepsTheMostRecentMonthsOfTheSpan) {
    // Records from 2023-02 to 2024-05: sixteen months, the gaps included.
    const std::vector<AssetRecord> assets = {Asset(2024, 5, 10, 300), Asset(2023, 9, 1, 100)};
    // The oldest record is an income and the newest a snapshot, so the span has to be taken over
    // both lists together.
    const std::vector<IncomeRecord> incomes = {Income(2024, 1, 25, 50), Income(2023, 2, 25, 50)};
    const std::vector<int32_t> all = {202302, 202303, 202304, 202305, 202306, 202307, 202308, 202309,
                                      202310, 202311, 202312, 202401, 202402, 202403, 202404, 202405};
    // Drops the four oldest of the sixteen months, leaving 202306 to 202405.
    const std::vector<int32_t> last12(all.begin() + 4, all.end());
    EXPECT_EQ(Months(BuildMonthSeries(assets, incomes, 12)), last12);
    // Zero and negative limits keep the whole span, and so does a limit equal to its length or
    // longer.
    EXPECT_EQ(Months(BuildMonthSeries(assets, incomes, 0)), all);
    EXPECT_EQ(Months(BuildMonthSeries(assets, incomes, -3)), all);
    EXPECT_EQ(Months(BuildMonthSeries(assets, incomes, 16)), all);
    EXPECT_EQ(Months(BuildMonthSeries(assets, incomes, 36)), all);
    EXPECT_EQ(Months(BuildMonthSeries(assets, incomes, 1)), (std::vector<int32_t>{202405}));

    // Every month is summarised with the latest snapshot as cut-off.
    for (const MonthSummary& s : BuildMonthSeries(assets, incomes, 0)) {
        EXPECT_EQ(s, SummarizeMonth(assets, incomes, s.year, s.month, 20240510));
    }
}

TEST(MonthSeries, EmptyAndIncomeOnlyLedgers) {
    EXPECT_TRUE(BuildMonthSeries({}, {}, 0).empty());
    EXPECT_TRUE(BuildMonthSeries({}, {}, 12).empty());

    const std::vector<IncomeRecord> incomes = {Income(2024, 3, 9, 70), Income(2024, 1, 9, 30)};
    const std::vector<MonthSummary> series = BuildMonthSeries({}, incomes, 0);
    // February has no record but still gets its place, with an income of 0.
    ASSERT_EQ(Months(series), (std::vector<int32_t>{202401, 202402, 202403}));
    for (const MonthSummary& s : series) {
        // Without snapshots the latest date is 0, so no month is cut off and incomeToEnd covers
        // the whole month.
        EXPECT_FALSE(s.isCutOff);
        EXPECT_FALSE(s.isComputable);
        EXPECT_EQ(s.incomeToEnd, s.incomeTotal);
    }
    EXPECT_EQ(series[0].incomeTotal, 30);
    EXPECT_EQ(series[1].incomeTotal, 0);
    EXPECT_EQ(series[2].incomeTotal, 70);
}

TEST(MonthSeries, MonthsBeforeYearZeroAreCalendarMonths) {
    // An old data file can hold a year below 1 and a month 0 or 13; the series still walks
    // calendar months, December of year -1 before January of year 0.
    const std::vector<IncomeRecord> incomes = {Income(0, 2, 1, 10), Income(-1, 11, 1, 20)};
    const std::vector<MonthSummary> series = BuildMonthSeries({}, incomes, 0);
    // November and December of year -1, then January and February of year 0.
    ASSERT_EQ(series.size(), 4u);
    EXPECT_EQ(series[0].year, -1);
    EXPECT_EQ(series[0].month, 11);
    EXPECT_EQ(series[0].incomeTotal, 20);
    EXPECT_EQ(series[1].year, -1);
    EXPECT_EQ(series[1].month, 12);
    EXPECT_EQ(series[2].year, 0);
    EXPECT_EQ(series[2].month, 1);
    EXPECT_EQ(series[3].year, 0);
    EXPECT_EQ(series[3].month, 2);
    EXPECT_EQ(series[3].incomeTotal, 10);

    // Month 0 is the previous December, month 13 the next January.
    const std::vector<IncomeRecord> edges = {Income(-1, 13, 1, 1), Income(-1, 0, 1, 1)};
    const std::vector<MonthSummary> span = BuildMonthSeries({}, edges, 0);
    // One December, the twelve months of year -1 and one January: 1 + 12 + 1 = 14.
    ASSERT_EQ(span.size(), 14u);
    EXPECT_EQ(span.front().year, -2);
    EXPECT_EQ(span.front().month, 12);
    EXPECT_EQ(span.back().year, 0);
    EXPECT_EQ(span.back().month, 1);
}

TEST(MonthSeries, AnAbsurdSpanKeepsTheMostRecentMonthsOnly) {
    // A legacy file can carry any positive year; the span must not exhaust memory.
    const std::vector<AssetRecord> assets = {Asset(2000000000, 1, 1, 5), Asset(2024, 1, 1, 1)};
    const std::vector<MonthSummary> series = BuildMonthSeries(assets, {}, 0);
    // A limit of 0 asks for the whole span, yet the series stops at MaxSeriesMonths, and it is the
    // oldest months that are dropped.
    ASSERT_EQ(static_cast<int64_t>(series.size()), MaxSeriesMonths);
    EXPECT_EQ(series.back().year, 2000000000);
    EXPECT_EQ(series.back().month, 1);
    // The year times 10000 does not fit 32 bits, so a packed date cannot hold it; the snapshot
    // must still be counted in its own month.
    EXPECT_EQ(series.back().snapshotCount, 1);
    // A limit below the cap applies as usual.
    EXPECT_EQ(BuildMonthSeries(assets, {}, 2).size(), 2u);
}

} // namespace

} // namespace kinvarlet
