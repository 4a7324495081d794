// The year figures and the months behind them: a worked example figured by hand, the edges of the
// series, and on generated ledgers the months against the literal computation and every year
// against the sums of its literal months.

#include "analytics/YearSummary.h"

#include "AnalyticsTestData.h"
#include "LedgerGenerator.h"
#include "LiteralReference.h"
#include "support/YearLedger.h"

#include <gtest/gtest.h>

#include <optional>

namespace kinvarlet {

namespace {

// Runs both steps, records to months and months to years, so a mismatch in the tests below can
// come from either. The month series may extend past `through` when a record is dated later.
std::vector<YearSummary> YearsOf(const Ledger& ledger, YearMonth through) {
    return SummarizeYears(BuildMonthlyEstimates(ledger.AssetList, ledger.IncomeList, through));
}

TEST(YearSummaryTest, WorkedExample) {
    // The years come newest first, so index 0 is 2026 and index 3 is 2023.
    const std::vector<YearSummary> years = YearsOf(WorkedYearLedger(), {2026, 2});
    ASSERT_EQ(years.size(), 4u);

    // After the latest snapshot: incomes only, each month whole.
    YearSummary y2026{.year = 2026, .startYmd = 20260101, .endYmd = 20270101, .income = {320000, 0, 0},
                      .incomeTotal = 320000};
    // The comparison covers the whole struct, so fields left out of the initializer are checked at
    // their defaults too: here no cut-off, no asset figures and no spending. The end is January 1
    // of the next year although the months asked for stop at February.
    EXPECT_EQ(years[0], y2026);

    // The year of the latest snapshot runs to it: the 07-25 income is left out.
    YearSummary y2025{.year = 2025, .isCutOff = true, .startYmd = 20250101, .endYmd = 20250630,
                      .isComputable = true, .assetsAtStart = 2050000, .assetsAtEnd = 2500000,
                      .assetChange = 450000, .income = {310000, 40000, 5000}, .incomeTotal = 355000,
                      .spending = -95000};
    // Spending is income less asset change: 310000 + 40000 + 5000 = 355000, less 450000, gives
    // -95000. A negative figure means the assets grew by more than the recorded income.
    EXPECT_EQ(years[1], y2025);

    // Both edges interpolated between snapshots outside the year; category 7 counts as その他.
    YearSummary y2024{.year = 2024, .startYmd = 20240101, .endYmd = 20250101, .isComputable = true,
                      .assetsAtStart = 1075000, .assetsAtEnd = 2050000, .assetChange = 975000,
                      .income = {1000000, 50000, 12345}, .incomeTotal = 1062345, .spending = 87345};
    // 2050000 - 1075000 = 975000, and 1062345 - 975000 = 87345. The value at the end of 2024 has
    // to equal the one at the start of 2025 above, since both belong to January 1, 2025.
    EXPECT_EQ(years[2], y2024);

    // January 1 precedes the first snapshot: no change, no spending.
    YearSummary y2023{.year = 2023, .startYmd = 20230101, .endYmd = 20240101, .income = {300000, 0, 0},
                      .incomeTotal = 300000};
    EXPECT_EQ(years[3], y2023);
}

// One ledger with the complete list of years expected from it, newest first; the name is printed
// when the comparison fails.
struct EdgeCase {
    const char* name;
    Ledger ledger;
    YearMonth through;
    std::vector<YearSummary> years;
};

std::vector<EdgeCase> EdgeCases() {
    // The January 1 case fixes how the ends count. A cut-off year includes its end day, so the 70
    // dated 2025-01-01 counts and the 90 of the next day does not. A full year ends on the next
    // January 1 without including it, so 2024 has no income, and its spending is 0 - 300 = -300.
    return {
        {"empty ledger: no year at all", Ledger{}, {2026, 4}, {}},
        {"incomes only: every year without a figure, its incomes whole",
         LedgerOf({}, {Income(2025, 12, 31, 1000, 1), Income(2024, 3, 1, 500, 2)}),
         {2025, 1},
         {{.year = 2025, .startYmd = 20250101, .endYmd = 20260101, .income = {0, 1000, 0}, .incomeTotal = 1000},
          {.year = 2024, .startYmd = 20240101, .endYmd = 20250101, .income = {0, 0, 500}, .incomeTotal = 500}}},
        {"latest snapshot on January 1: that day alone, no change",
         LedgerOf({Asset(2025, 1, 1, 800), Asset(2024, 1, 1, 500)},
                  {Income(2025, 1, 1, 70, 0), Income(2025, 1, 2, 90, 0)}),
         {2025, 1},
         {{.year = 2025, .isCutOff = true, .startYmd = 20250101, .endYmd = 20250101, .isComputable = true,
           .assetsAtStart = 800, .assetsAtEnd = 800, .income = {70, 0, 0}, .incomeTotal = 70, .spending = 70},
          {.year = 2024, .startYmd = 20240101, .endYmd = 20250101, .isComputable = true, .assetsAtStart = 500,
           .assetsAtEnd = 800, .assetChange = 300, .spending = -300}}},
        {"today long after the records: the years between show nothing",
         LedgerOf({Asset(2023, 12, 31, 100)}),
         {2025, 3},
         {{.year = 2025, .startYmd = 20250101, .endYmd = 20260101},
          {.year = 2024, .startYmd = 20240101, .endYmd = 20250101},
          {.year = 2023, .isCutOff = true, .startYmd = 20230101, .endYmd = 20231231}}},
        {"a record after today: the list runs to it",
         LedgerOf({}, {Income(2027, 5, 1, 10, 0)}),
         {2026, 4},
         {{.year = 2027, .startYmd = 20270101, .endYmd = 20280101, .income = {10, 0, 0}, .incomeTotal = 10}}},
    };
}

TEST(YearSummaryTest, Edges) {
    for (const EdgeCase& c : EdgeCases()) {
        EXPECT_EQ(YearsOf(c.ledger, c.through), c.years) << c.name;
    }
}

TEST(YearSummaryTest, MonthsRunFromTheFirstRecordToTodayOrTheLastRecord) {
    const Ledger ledger = WorkedYearLedger();
    const MonthlyEstimates now = BuildMonthlyEstimates(ledger.AssetList, ledger.IncomeList, {2026, 2});
    EXPECT_EQ(now.cutoffYmd, 20250630);
    // One month of 2023, twelve each of 2024 and 2025, and two of 2026 make 27.
    ASSERT_EQ(now.months.size(), 27u); // 2023/12 .. 2026/02
    EXPECT_EQ(now.months.front().summary.startYmd, 20231201);
    EXPECT_EQ(now.months.back().summary.startYmd, 20260201);
    // A `through` before every record must not shorten the series: it still reaches the month of
    // the last record, January 2026.
    const MonthlyEstimates earlier = BuildMonthlyEstimates(ledger.AssetList, ledger.IncomeList, {2020, 1});
    EXPECT_EQ(earlier.months.back().summary.startYmd, 20260101);
}

// A sum that wraps modulo 2^64, as the figures do.
int64_t Plus(int64_t a, int64_t b) {
    // Adding in 128 bits keeps the sum exact until it is wrapped; a plain int64_t addition would
    // be undefined behaviour on overflow.
    return Literal::Wrap64(static_cast<__int128>(a) + b);
}

// The incomes of one category dated from..to inclusive, by a plain loop.
int64_t LiteralCategorySum(const std::vector<IncomeRecord>& incomes, int32_t category, int32_t from, int32_t to) {
    int64_t sum = 0;
    for (const IncomeRecord& r : incomes) {
        const int32_t ymd = Literal::Ymd(r.year, r.month, r.day);
        // A category outside 0..2 is counted under 2, so both 7 and -1 land there and no income
        // drops out of the three sums.
        const int32_t shown = r.category >= 0 && r.category <= 2 ? r.category : 2;
        if (shown == category && from <= ymd && ymd <= to) {
            sum = Plus(sum, r.amount);
        }
    }
    return sum;
}

// The months against the literal series and every year against its twelve literal months.
void CheckAgainstLiteralMonths(const std::vector<AssetRecord>& assets, const std::vector<IncomeRecord>& incomes,
                               YearMonth through) {
    const MonthlyEstimates estimates = BuildMonthlyEstimates(assets, incomes, through);
    const int32_t cutoff = Literal::LatestAssetYmd(assets);
    EXPECT_EQ(estimates.cutoffYmd, cutoff);

    // The months: the literal series, then the months up to `through`, with their categories.
    std::vector<MonthSummary> literal = Literal::BuildMonthSeries(assets, incomes, 0);
    // Either both series are empty or neither is. This has to be settled first, because the code
    // below reads the front and back of the literal series.
    ASSERT_EQ(estimates.months.empty(), literal.empty());
    if (literal.empty()) {
        return;
    }
    // Starts at the month after the last literal one and includes `through` itself. When `through`
    // is not later than that last month, the loop adds nothing.
    for (Literal::CalendarMonth c = Literal::CalendarMonth::Of(literal.back().year, literal.back().month).Next();
         !(Literal::CalendarMonth::Of(through.year, through.month) < c); c = c.Next()) {
        literal.push_back(Literal::SummarizeMonth(assets, incomes, static_cast<int32_t>(c.year), c.month, cutoff));
    }
    ASSERT_EQ(estimates.months.size(), literal.size());
    for (size_t i = 0; i < literal.size(); ++i) {
        const MonthFigures& m = estimates.months[i];
        ASSERT_EQ(m.summary, literal[i]);
        const MonthSummary& s = literal[i];
        const int32_t lastYmd = Literal::Ymd(s.year, s.month, Literal::DaysInMonth(s.year, s.month));
        int64_t total = 0;
        int64_t toEnd = 0;
        for (int32_t c = 0; c < 3; ++c) {
            ASSERT_EQ(m.incomeTotal[static_cast<size_t>(c)], LiteralCategorySum(incomes, c, s.startYmd, lastYmd));
            // A month whose end lies before its start has no counted days, so its income up to the
            // end must be 0 even if incomes are dated in it.
            ASSERT_EQ(m.incomeToEnd[static_cast<size_t>(c)],
                      s.endYmd >= s.startYmd ? LiteralCategorySum(incomes, c, s.startYmd, s.endYmd) : 0);
            total = Plus(total, m.incomeTotal[static_cast<size_t>(c)]);
            toEnd = Plus(toEnd, m.incomeToEnd[static_cast<size_t>(c)]);
        }
        // The three categories together must give the month's totals, which shows that no income
        // is lost or counted twice.
        ASSERT_EQ(total, s.incomeTotal);
        ASSERT_EQ(toEnd, s.incomeToEnd);
    }

    // Every year from the first month's to the last's, newest first, against its twelve literal
    // months: a year before the latest snapshot is its months added up, the year of it its months
    // up to it, a later one its incomes.
    const std::vector<YearSummary> years = SummarizeYears(estimates);
    // Years without records in between are listed too, so the count follows from the first and
    // last year alone: 2023 to 2026 gives 4.
    ASSERT_EQ(years.size(), static_cast<size_t>(literal.back().year - literal.front().year + 1));
    for (size_t k = 0; k < years.size(); ++k) {
        const YearSummary& y = years[k];
        const int32_t year = literal.back().year - static_cast<int32_t>(k);
        ASSERT_EQ(y.year, year);
        std::vector<MonthSummary> months;
        for (int32_t month = 1; month <= 12; ++month) {
            // All twelve months are computed, including those before the first record that the
            // series leaves out. Without them, a year whose records start in December could pass
            // as computable.
            months.push_back(Literal::SummarizeMonth(assets, incomes, year, month, cutoff));
        }
        std::optional<size_t> cutOffMonth;
        bool counted = false;
        for (size_t m = 0; m < months.size(); ++m) {
            // Stays false only for a year in which no month has counted days; such a year shows
            // its incomes whole.
            counted = counted || months[m].endYmd >= months[m].startYmd;
            // The flag alone does not settle it: the month must also have counted days to be the
            // one where the year stops.
            if (months[m].isCutOff && months[m].endYmd >= months[m].startYmd) {
                cutOffMonth = m;
            }
        }
        SCOPED_TRACE(testing::Message() << "year " << year);
        EXPECT_EQ(y.isCutOff, cutOffMonth.has_value());
        EXPECT_EQ(y.endYmd, cutOffMonth ? months[*cutOffMonth].endYmd : Literal::Ymd(year + 1, 1, 1));
        int64_t income = 0;
        for (int32_t c = 0; c < 3; ++c) {
            int64_t sum = 0;
            for (const MonthSummary& s : months) {
                const int32_t lastYmd = Literal::Ymd(s.year, s.month, Literal::DaysInMonth(s.year, s.month));
                // Three cases: an uncounted year takes whole months, a counted year takes each
                // month up to its end, and months past the cut-off give 0. In the worked example
                // this drops the income of 2025-07-25 but keeps those of 2026.
                sum = Plus(sum, !counted ? LiteralCategorySum(incomes, c, s.startYmd, lastYmd)
                               : s.endYmd >= s.startYmd ? LiteralCategorySum(incomes, c, s.startYmd, s.endYmd)
                                                        : 0);
            }
            EXPECT_EQ(y.income[static_cast<size_t>(c)], sum) << "category " << c;
            income = Plus(income, sum);
        }
        EXPECT_EQ(y.incomeTotal, income);

        // Index of the last month that counts: the cut-off month, or December (11) when the year
        // has none.
        const size_t last = cutOffMonth.value_or(11);
        // One month without an estimate leaves the whole year without one. Months after `last` are
        // not asked, and the + 1 is there because the end of the range is exclusive.
        const bool allComputable =
            counted && std::all_of(months.begin(), months.begin() + static_cast<std::ptrdiff_t>(last) + 1,
                                   [](const MonthSummary& s) { return s.isComputable; });
        ASSERT_EQ(y.isComputable, allComputable);
        int64_t change = 0;
        int64_t spending = 0;
        int64_t counted_income = 0;
        // For a year that is not computable the loop does not run, so change and spending are
        // expected to be 0.
        for (size_t m = 0; allComputable && m <= last; ++m) {
            change = Plus(change, months[m].assetChange);
            spending = Plus(spending, months[m].spending);
            counted_income = Plus(counted_income, months[m].incomeToEnd);
        }
        EXPECT_EQ(y.assetChange, change);
        EXPECT_EQ(y.spending, spending);
        if (allComputable) {
            // The same total reached another way: adding the months only up to `last` must match
            // the sum over all twelve, so later months may contribute nothing.
            EXPECT_EQ(y.incomeTotal, counted_income);
            EXPECT_EQ(y.assetsAtStart, months.front().assetsAtStart);
            EXPECT_EQ(y.assetsAtEnd, months[last].assetsAtEnd);
        } else {
            EXPECT_EQ(y.assetsAtStart, 0);
            EXPECT_EQ(y.assetsAtEnd, 0);
        }
    }
}

class YearsFromMonths : public ::testing::TestWithParam<LedgerShape> {};

TEST_P(YearsFromMonths, EveryYearIsTheSumOfItsLiteralMonths) {
    Generator gen(GetParam());
    const std::vector<AssetRecord> assets = gen.Assets();
    const std::vector<IncomeRecord> incomes = gen.Incomes();
    const bool recent = GetParam().dates == Dates::Recent;
    // `through` can only lengthen the series, so for the other date shapes year 1 avoids adding
    // months after the last record unless the records are older still.
    CheckAgainstLiteralMonths(assets, incomes, recent ? YearMonth{2025, 6} : YearMonth{1, 12});
}

// Past year 214748 the packed dates wrap 32 bits and stop rising with the months: the incomes are
// then summed range by range, to the same figures.
TEST(YearSummaryTest, YearsWhosePackedDatesWrap) {
    // December 31, 214748 packs to 2147481231 and still fits, while January 1, 214749 would be
    // 2147490101 and wraps to -2147477195. The break thus falls between two months, and within
    // each month the dates still rise.
    const Ledger ledger = LedgerOf({Asset(214748, 11, 20, 1000), Asset(214749, 2, 10, 4000)},
                                   {Income(214748, 12, 5, 300, 0), Income(214749, 1, 5, 70, 1),
                                    Income(214749, 2, 1, 9, 2)});
    CheckAgainstLiteralMonths(ledger.AssetList, ledger.IncomeList, {214749, 3});
    const MonthlyEstimates estimates = BuildMonthlyEstimates(ledger.AssetList, ledger.IncomeList, {214749, 3});
    // November 214748 to March 214749; the last month comes from `through` alone. Indexes 1 and 2
    // below are the December and January on either side of the wrap.
    ASSERT_EQ(estimates.months.size(), 5u);
    EXPECT_EQ(estimates.months[1].incomeTotal, (CategoryAmounts{300, 0, 0}));
    EXPECT_EQ(estimates.months[2].incomeTotal, (CategoryAmounts{0, 70, 0}));
}

// Runs the parameterized test once for each generated shape, with the shape's name in the test
// name.
INSTANTIATE_TEST_SUITE_P(GeneratedLedgers, YearsFromMonths, ::testing::ValuesIn(GeneratedLedgerShapes()),
                         LedgerShapeName);

} // namespace

} // namespace kinvarlet
