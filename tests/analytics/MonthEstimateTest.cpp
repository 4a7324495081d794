/*
 * Checks ExplainMonth, which reports how the total assets at both ends of a month were obtained,
 * and FormatMonthEstimate, which words that in Japanese. The parameterised test runs one fixed
 * ledger through several months and compares the edges, the figures of SummarizeMonth and the full
 * text. Separate tests with small ledgers cover the wording of rises and falls, edges that hit a
 * snapshot exactly, and a ledger without snapshots.
 */
#include "analytics/MonthEstimate.h"

#include "AnalyticsTestData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kinvarlet {

namespace {

using Snap = EstimateSnapshot;

struct EstimateCase {
    const char* name;
    int32_t month; // of 2024
    // Chooses the headline figure; spending also adds a line that derives it from income and asset
    // change when the month is computable.
    EstimateFigure figure;
    // The initialisers read: packed date of the edge, whether a value was found, the total, the
    // snapshot at or before the edge, the one after it, and the days to the nearest of them.
    EdgeEstimate start;
    EdgeEstimate end;
    std::u16string text;
};

// GoogleTest finds this overload through argument-dependent lookup, so it must stay in the
// namespace of EstimateCase.
void PrintTo(const EstimateCase& c, std::ostream* os) {
    *os << c.name;
}

// Three snapshots in spring 2024 and three incomes; the charts count up to the latest snapshot.
const std::vector<AssetRecord> Assets = {Asset(2024, 5, 5, 2150000), Asset(2024, 4, 10, 2105000),
                                         Asset(2024, 3, 20, 2000000)};
// The income of 20 May lies after the latest snapshot, so May's text counts only 50,000.
const std::vector<IncomeRecord> Incomes = {Income(2024, 5, 20, 10000), Income(2024, 5, 2, 50000),
                                           Income(2024, 4, 25, 300000)};

class MonthEstimateTest : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(MonthEstimateTest, EdgesAndText) {
    const EstimateCase& c = GetParam();
    const MonthEstimate e = ExplainMonth(Assets, Incomes, 2024, c.month, LatestAssetYmd(Assets));
    // The figures are those of the month's summary, as the bars show them.
    EXPECT_EQ(e.summary, SummarizeMonth(Assets, Incomes, 2024, c.month, LatestAssetYmd(Assets)));
    EXPECT_EQ(e.start, c.start);
    EXPECT_EQ(e.end, c.end);
    // Guarded because an edge can be found while the month is not computable: March has 2,060,000
    // at its end, but its summary keeps 0 there.
    if (e.summary.isComputable) {
        EXPECT_EQ(e.start.total, e.summary.assetsAtStart);
        EXPECT_EQ(e.end.total, e.summary.assetsAtEnd);
    }
    EXPECT_EQ(FormatMonthEstimate(e, c.figure), c.text);
}

// 1 April is 2,000,000 + 105,000 * 12 / 21 = 2,060,000 and 1 May is 2,105,000 + 45,000 * 21 / 25 =
// 2,142,800. June lies wholly after the cut-off, yet its edges stay 1 June and 1 July instead of
// moving to the cut-off.
INSTANTIATE_TEST_SUITE_P(
    SpringOf2024, MonthEstimateTest,
    ::testing::Values(
        // Both edges between snapshots: 4/1 is 9 days before 4/10, 5/1 4 days before 5/5.
        EstimateCase{"InsideTheSnapshots", 4, EstimateFigure::AssetChange,
                     {20240401, true, 2060000, Snap{20240320, 2000000}, Snap{20240410, 2105000}, 9},
                     {20240501, true, 2142800, Snap{20240410, 2105000}, Snap{20240505, 2150000}, 4},
                     u"2024年4月の資産増減（概算）: ＋￥82,800\n"
                     u"4/1 の総資産 ￥2,060,000（前後の入力から推定: 2024/03/20 と 2024/04/10、最も近い入力まで 9日）\n"
                     u"5/1 の総資産 ￥2,142,800（前後の入力から推定: 2024/04/10 と 2024/05/05、最も近い入力まで 4日）"},
        // The month of the last snapshot ends at it: that edge is the snapshot itself.
        EstimateCase{"AtTheLastSnapshot", 5, EstimateFigure::Spending,
                     {20240501, true, 2142800, Snap{20240410, 2105000}, Snap{20240505, 2150000}, 4},
                     {20240505, true, 2150000, Snap{20240505, 2150000}, std::nullopt, 0},
                     u"2024年5月の支出（概算）: ￥42,800\n"
                     u"収入 ￥50,000 − 資産の増加 ￥7,200\n"
                     u"2024/05/05（最新の入力）までの集計\n"
                     u"5/1 の総資産 ￥2,142,800（前後の入力から推定: 2024/04/10 と 2024/05/05、最も近い入力まで 4日）\n"
                     u"5/5 の総資産 ￥2,150,000（2024/05/05 の入力そのもの）"},
        // After the last snapshot nothing is extrapolated; the edges say how far it lies.
        EstimateCase{"BeyondTheLastSnapshot", 6, EstimateFigure::AssetChange,
                     {20240601, false, 0, Snap{20240505, 2150000}, std::nullopt, 27},
                     {20240701, false, 0, Snap{20240505, 2150000}, std::nullopt, 57},
                     u"2024年6月の資産増減（概算）: 推定できません\n"
                     u"6/1 の総資産は推定できません（2024/05/05 の最後の入力より後）\n"
                     u"7/1 の総資産は推定できません（2024/05/05 の最後の入力より後）"},
        // Day 1 precedes the first snapshot; the month's end is still found.
        EstimateCase{"BeforeTheFirstSnapshot", 3, EstimateFigure::Spending,
                     {20240301, false, 0, std::nullopt, Snap{20240320, 2000000}, 19},
                     {20240401, true, 2060000, Snap{20240320, 2000000}, Snap{20240410, 2105000}, 9},
                     u"2024年3月の支出（概算）: 推定できません\n"
                     u"3/1 の総資産は推定できません（2024/03/20 の最初の入力より前）\n"
                     u"4/1 の総資産 ￥2,060,000（前後の入力から推定: 2024/03/20 と 2024/04/10、最も近い入力まで 9日）"}),
    [](const auto& info) { return std::string(info.param.name); });

// A fall of the assets is added to the income, a month without change says so: one sign per figure.
TEST(MonthEstimate, SpendingLineGivesEachFigureOneSign) {
    const std::vector<AssetRecord> assets = {Asset(2024, 3, 1, 1000), Asset(2024, 2, 1, 1000),
                                             Asset(2024, 1, 1, 3000)};
    const std::vector<IncomeRecord> incomes = {Income(2024, 1, 10, 500), Income(2024, 2, 10, 700)};
    // Assets fall from 3,000 to 1,000, so spending is 500 + 2,000 = 2,500, and the fall is worded
    // as a decrease rather than a negative increase.
    EXPECT_EQ(FormatMonthEstimate(ExplainMonth(assets, incomes, 2024, 1, LatestAssetYmd(assets)),
                                  EstimateFigure::Spending),
              u"2024年1月の支出（概算）: ￥2,500\n"
              u"収入 ￥500 ＋ 資産の減少 ￥2,000\n"
              u"1/1 の総資産 ￥3,000（2024/01/01 の入力そのもの）\n"
              u"2/1 の総資産 ￥1,000（2024/02/01 の入力そのもの）");
    // The latest snapshot is on 1 March, which is not before February's end point, so there is no
    // cut-off line in the text.
    EXPECT_EQ(FormatMonthEstimate(ExplainMonth(assets, incomes, 2024, 2, LatestAssetYmd(assets)),
                                  EstimateFigure::Spending),
              u"2024年2月の支出（概算）: ￥700\n"
              u"収入 ￥700（資産の増減なし）\n"
              u"2/1 の総資産 ￥1,000（2024/02/01 の入力そのもの）\n"
              u"3/1 の総資産 ￥1,000（2024/03/01 の入力そのもの）");
}

TEST(MonthEstimate, SnapshotOnDayOneIsUsedAsItIsAndWithoutSnapshotsNothingIsFound) {
    const std::vector<AssetRecord> assets = {Asset(2024, 2, 1, 500), Asset(2024, 1, 1, 100)};
    // With cut-off 0 January runs to 1 February. An exact hit fills only the first snapshot and
    // leaves zero days.
    const MonthEstimate e = ExplainMonth(assets, {}, 2024, 1, 0);
    EXPECT_EQ(e.start, (EdgeEstimate{20240101, true, 100, Snap{20240101, 100}, std::nullopt, 0}));
    EXPECT_EQ(e.end, (EdgeEstimate{20240201, true, 500, Snap{20240201, 500}, std::nullopt, 0}));

    // Incomes give no edges. Both snapshots missing is what sets this apart from an edge before
    // the first or after the last one, and the text has its own reason for it.
    const MonthEstimate none = ExplainMonth({}, {Income(2024, 1, 5, 10)}, 2024, 1, 0);
    EXPECT_EQ(none.start, (EdgeEstimate{20240101, false, 0, std::nullopt, std::nullopt, 0}));
    EXPECT_EQ(FormatMonthEstimate(none, EstimateFigure::AssetChange),
              u"2024年1月の資産増減（概算）: 推定できません\n"
              u"1/1 の総資産は推定できません（入力がありません）\n"
              u"2/1 の総資産は推定できません（入力がありません）");
}

} // namespace

} // namespace kinvarlet
