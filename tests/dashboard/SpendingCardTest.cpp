#include "panels/dashboard/SpendingCard.h"

#include "DashboardTestData.h"

#include <gtest/gtest.h>

namespace kinvarlet {

void PrintTo(const MetricTile& t, std::ostream* os) {
    *os << "{" << Utf8(t.caption) << " | " << Utf8(t.value) << " | ";
    PrintTo(t.valueTone, os);
    *os << "}";
}

namespace {

const Tone Primary = Tone::Primary;
const Tone Secondary = Tone::Secondary;
const Tone Green = Tone::Rise;
const Tone Red = Tone::Fall;

const std::u16string PlainTitle = u"今月の支出（概算）";
const std::u16string ComputableNote =
    u"※ 支出は直接入力せず、「収入 − "
    u"資産の増減」から自動算出した概算値。資産入力の間隔が空くほど誤差が大きくなります。";
const std::u16string NotComputableNote =
    u"※ 今月は資産の補間範囲外のため算出できません。資産入力を追加すると支出が出ます。";

// The three tiles when the month has no estimate: dashes, the income's in the primary colour.
const std::array<MetricTile, 3> DashTiles = {MetricTile{u"収入", u"―", Primary},
                                             MetricTile{u"資産増減", u"―", Secondary},
                                             MetricTile{u"支出（収入−資産増減）", u"―", Secondary}};

TEST(SpendingCard, NoSnapshotsShowsDashesWhateverTheIncome) {
    Ledger ledger;
    ledger.IncomeList = {Income(2024, 5, 2, 50000)};
    const SpendingCard card = ComputeSpendingCard(ledger, 2024, 5);
    EXPECT_EQ(card.title, PlainTitle);
    EXPECT_EQ(card.tiles, DashTiles);
    EXPECT_EQ(card.note, NotComputableNote);
}

TEST(SpendingCard, LatestSnapshotInAnEarlierMonthShowsDashes) {
    // Today is in June; the newest snapshot is of May, so June lies after the cut-off.
    const SpendingCard card = ComputeSpendingCard(SpringOf2024(), 2024, 6);
    EXPECT_TRUE(card.summary.isCutOff);
    EXPECT_FALSE(card.summary.isComputable);
    EXPECT_EQ(card.title, PlainTitle);
    EXPECT_EQ(card.tiles, DashTiles);
    EXPECT_EQ(card.note, NotComputableNote);
}

TEST(SpendingCard, CutOffAtTheNewestSnapshotCountsIncomeToThatDayOnly) {
    // Today 2024-05-15, newest snapshot 05-05: the 50,000 of 05-02 counts, the 10,000 of 05-20
    // does not; the assets rose from 2,142,800 on 05-01 to 2,150,000.
    const SpendingCard card = ComputeSpendingCard(SpringOf2024(), 2024, 5);
    EXPECT_EQ(card.title, u"今月の支出（概算）\u3000\u301C05/05 時点");
    EXPECT_EQ(card.tiles,
              (std::array<MetricTile, 3>{MetricTile{u"収入", u"￥50,000", Primary},
                                         MetricTile{u"資産増減", u"＋￥7,200", Green},
                                         MetricTile{u"支出（収入−資産増減）", u"￥42,800", Primary}}));
    EXPECT_EQ(card.note, ComputableNote);
}

TEST(SpendingCard, FutureSnapshotLeavesTheMonthWholeAndTheTitlePlain) {
    // The newest snapshot is dated in July while today is in May: no cut-off, May is counted to
    // its end and every income of May counts.
    Ledger ledger = SpringOf2024();
    ledger.AssetList.insert(ledger.AssetList.begin(), Asset(2024, 7, 5, 2330000));
    const SpendingCard card = ComputeSpendingCard(ledger, 2024, 5);
    EXPECT_FALSE(card.summary.isCutOff);
    EXPECT_TRUE(card.summary.isComputable);
    EXPECT_EQ(card.title, PlainTitle);
    // 06-01 lies 27 of 61 days after 05-05: 2,150,000 + 180,000 * 27 / 61 = 2,229,672.13.
    EXPECT_EQ(card.tiles,
              (std::array<MetricTile, 3>{MetricTile{u"収入", u"￥60,000", Primary},
                                         MetricTile{u"資産増減", u"＋￥86,872", Green},
                                         MetricTile{u"支出（収入−資産増減）", u"−￥26,872", Green}}));
    EXPECT_EQ(card.note, ComputableNote);
}

struct TileColourCase {
    const char* name;
    int64_t aprilAmount; // the snapshot of 04-01; 05-01 holds 1,000,000
    std::u16string change;
    Tone changeTone;
    std::u16string spending;
    Tone spendingTone;
};

void PrintTo(const TileColourCase& c, std::ostream* os) {
    *os << c.name;
}

class SpendingTiles : public ::testing::TestWithParam<TileColourCase> {};

TEST_P(SpendingTiles, SignsAndColoursFollowTheFigures) {
    const TileColourCase& c = GetParam();
    Ledger ledger;
    ledger.AssetList = {Asset(2024, 5, 1, 1000000), Asset(2024, 4, 1, c.aprilAmount)};
    // Today in April: April runs to 05-01 with no cut-off, and has no income of its own.
    const SpendingCard card = ComputeSpendingCard(ledger, 2024, 4);
    ASSERT_TRUE(card.summary.isComputable);
    EXPECT_EQ(card.tiles[1], (MetricTile{u"資産増減", c.change, c.changeTone}));
    EXPECT_EQ(card.tiles[2], (MetricTile{u"支出（収入−資産増減）", c.spending, c.spendingTone}));
}

INSTANTIATE_TEST_SUITE_P(
    SpendingCard, SpendingTiles,
    ::testing::Values(TileColourCase{"Fall", 1200000, u"−￥200,000", Red, u"￥200,000", Primary},
                      TileColourCase{"NoChange", 1000000, u"±0", Primary, u"￥0", Primary},
                      TileColourCase{"Rise", 900000, u"＋￥100,000", Green, u"−￥100,000", Green}),
    [](const ::testing::TestParamInfo<TileColourCase>& info) { return std::string(info.param.name); });

TEST(SpendingCard, CutOffOnTheMonthsLastDayNamesThatDay) {
    Ledger ledger;
    ledger.AssetList = {Asset(2024, 4, 30, 1500000), Asset(2024, 4, 1, 1400000)};
    ledger.IncomeList = {Income(2024, 4, 25, 250000)};
    const SpendingCard card = ComputeSpendingCard(ledger, 2024, 4);
    EXPECT_EQ(card.title, u"今月の支出（概算）\u3000\u301C04/30 時点");
    EXPECT_EQ(card.tiles[0].value, u"￥250,000");
    EXPECT_EQ(card.tiles[2].value, u"￥150,000");
}

} // namespace

} // namespace kinvarlet
