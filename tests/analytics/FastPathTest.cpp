// The fast monthly figures (knots built once, binary search, indexed incomes) against the slow
// literal computation, over generated ledgers. Every field of every summary must agree.

#include "analytics/AssetPoints.h"
#include "analytics/MonthSummary.h"

#include "AnalyticsTestData.h"
#include "LedgerGenerator.h"
#include "LiteralReference.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

namespace kinvarlet {

namespace {

class FastPath : public ::testing::TestWithParam<LedgerShape> {};

TEST_P(FastPath, AgreesWithTheLiteralComputation) {
    Generator gen(GetParam());
    // The order of these calls is part of the case: all draws come from one seeded engine, and
    // Date may repeat a date drawn earlier, so incomes can share days with snapshots.
    const std::vector<AssetRecord> assets = gen.Assets();
    const std::vector<IncomeRecord> incomes = gen.Incomes();

    ASSERT_EQ(BuildAssetPoints(assets), Literal::BuildAssetPoints(assets));
    const int32_t latest = LatestAssetYmd(assets);
    ASSERT_EQ(latest, Literal::LatestAssetYmd(assets));

    for (int i = 0; i < 300; ++i) {
        int32_t y, m, d;
        gen.Date(y, m, d);
        // The flags start out different, so they can agree only if at least one call writes its
        // flag.
        bool fastFound = false;
        bool literalFound = true;
        ASSERT_EQ(InterpolateAssetValue(assets, y, m, d, &fastFound),
                  Literal::InterpolateAssetValue(assets, y, m, d, &literalFound))
            << y << "-" << m << "-" << d;
        ASSERT_EQ(fastFound, literalFound) << y << "-" << m << "-" << d;
    }

    // Cut-offs: none, the latest snapshot, anywhere inside, before and after every record.
    const bool recent = GetParam().dates == Dates::Recent;
    // One year wider on each side than the years the generator draws, so months without records
    // are compared too.
    const int32_t firstYear = recent ? 2021 : -2;
    const int32_t lastYear = recent ? 2025 : 2;
    // For odd dates the first year is -2, which packs to a negative number and so acts as one more
    // "none".
    const int32_t cutoffs[] = {0,
                               -1,
                               latest,
                               gen.AnyYmd(),
                               gen.AnyYmd(),
                               PackYmd(2024, 3, 1),
                               PackYmd(firstYear, 1, 1),
                               PackYmd(lastYear, 12, 31)};
    for (int32_t year = firstYear; year <= lastYear; ++year) {
        for (int32_t month = 1; month <= 12; ++month) {
            for (const int32_t cutoff : cutoffs) {
                ASSERT_EQ(SummarizeMonth(assets, incomes, year, month, cutoff),
                          Literal::SummarizeMonth(assets, incomes, year, month, cutoff))
                    << "cut-off " << cutoff;
            }
        }
    }

    // Recent dates span at most 36 months and odd ones 38, from month 0 of year -1 to month 13 of
    // year 1, so 1000 keeps everything while the small limits cut.
    for (const int32_t lastMonths : {0, -1, 1, 6, 12, 24, 36, 1000}) {
        ASSERT_EQ(BuildMonthSeries(assets, incomes, lastMonths),
                  Literal::BuildMonthSeries(assets, incomes, lastMonths))
            << "last " << lastMonths << " months";
    }
}

// Several shapes share a name; the seed that LedgerShapeName appends keeps the test names unique,
// as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(GeneratedLedgers, FastPath, ::testing::ValuesIn(GeneratedLedgerShapes()),
                         LedgerShapeName);

} // namespace

} // namespace kinvarlet
