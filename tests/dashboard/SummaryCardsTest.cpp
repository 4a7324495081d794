/*
 * Fills the three summary cards from small ledgers for a given year and month and compares them
 * whole, texts and tones together. The first two cards, the total and its change, come from the
 * snapshots, newest first; the third sums the month's incomes. The change card's tooltip and the
 * refresh of the income card alone are checked separately.
 */
#include "panels/dashboard/SummaryCards.h"

#include "DashboardTestData.h"

#include <gtest/gtest.h>

namespace kinvarlet {

void PrintTo(const CardText& c, std::ostream* os) {
    *os << "{" << Utf8(c.title) << " | " << Utf8(c.value) << " ";
    // Both tones are printed because two cards can have the same texts and differ only in colour.
    PrintTo(c.valueTone, os);
    *os << " | " << Utf8(c.sub) << " ";
    PrintTo(c.subTone, os);
    *os << "}";
}

namespace {

const Tone Primary = Tone::Primary;
const Tone Secondary = Tone::Secondary;
const Tone Green = Tone::Rise;
const Tone Red = Tone::Fall;

// Starts from blank cards, so what a test sees was set by this one refresh. The default month is
// May 2024.
SummaryCards Refreshed(const Ledger& ledger, int32_t year = 2024, int32_t month = 5) {
    SummaryCards cards;
    RefreshSummaryCards(cards, ledger, year, month);
    return cards;
}

TEST(SummaryCards, NoSnapshotsShowTheNoDataTexts) {
    const SummaryCards cards = Refreshed(Ledger{});
    EXPECT_EQ(cards[0], (CardText{u"現在の総資産", u"―", u"データなし", Secondary, Secondary}));
    EXPECT_EQ(cards[1], (CardText{u"前回比", u"―", u"―", Secondary, Secondary}));
    // The income card is filled all the same.
    EXPECT_EQ(cards[2], (CardText{u"今月の収入", u"￥0", u"2024/05 累計・0件", Primary, Secondary}));
}

// The 前回比 card's tooltip names the two snapshots compared, each amount with its own sign.
TEST(SummaryCards, ChangeCardExplainsWhatItCompares) {
    EXPECT_EQ(ExplainChangeCard({}), u"");
    EXPECT_EQ(ExplainChangeCard({Asset(2024, 5, 3, 3250000)}), u"比べる前回の入力がありません");
    // Only the first two snapshots are named; the third is ignored. A negative amount has its
    // minus after the yen sign, ￥-5,000, while a change has it in front.
    EXPECT_EQ(ExplainChangeCard({Asset(2024, 5, 3, -5000), Asset(2024, 4, 28, 12000), Asset(2024, 1, 1, 1)}),
              u"2024/04/28（前回）から 2024/05/03（最新）への増減\n最新 2024/05/03: ￥-5,000\n前回 2024/04/28: ￥12,000");
}

TEST(SummaryCards, OneSnapshotHasNoChange) {
    Ledger ledger;
    ledger.AssetList = {Asset(2024, 5, 3, 3250000)};
    const SummaryCards cards = Refreshed(ledger);
    EXPECT_EQ(cards[0],
              (CardText{u"現在の総資産", u"￥3,250,000", u"最終入力：2024/05/03", Primary, Secondary}));
    EXPECT_EQ(cards[1], (CardText{u"前回比", u"―", u"―", Secondary, Secondary}));
}

struct ChangeCase {
    const char* name;
    int64_t newest;
    int64_t previous;
    std::u16string value;
    std::u16string sub;
    Tone tone;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class ChangeCard : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeCard, ValueAndPercentageAgainstThePreviousSnapshot) {
    const ChangeCase& c = GetParam();
    Ledger ledger;
    ledger.AssetList = {Asset(2024, 5, 3, c.newest), Asset(2024, 4, 3, c.previous)};
    const SummaryCards cards = Refreshed(ledger);
    // The value and the percentage below it share one tone, so each case holds a single tone for
    // both.
    EXPECT_EQ(cards[1], (CardText{u"前回比", c.value, c.sub, c.tone, c.tone}));
}

INSTANTIATE_TEST_SUITE_P(
    SummaryCards, ChangeCard,
    ::testing::Values(ChangeCase{"Fall", 1500000, 1700000, u"▼ −￥200,000", u"− 11.8%", Red},
                      ChangeCase{"Rise", 2250000, 2000000, u"▲ ＋￥250,000", u"＋ 12.5%", Green},
                      // No change reads as a rise of nothing.
                      ChangeCase{"Equal", 1000000, 1000000, u"▲ ＋￥0", u"＋ 0.0%", Green},
                      // A previous total of 0 or below gives no percentage.
                      ChangeCase{"FromZero", 100, 0, u"▲ ＋￥100", u"＋ 0.0%", Green},
                      ChangeCase{"FromDebt", -500000, -300000, u"▼ −￥200,000", u"− 0.0%", Red}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST(SummaryCards, IncomeCardCountsTodaysMonthOnly) {
    Ledger ledger;
    // Both ends of May count and the days just outside do not: 20,000 + 300,000 + 4,000 = 324,000
    // from three records. Each amount has a different leading digit, so a record wrongly counted
    // or missed shows in the sum.
    ledger.IncomeList = {Income(2024, 6, 1, 1000),  Income(2024, 5, 31, 20000), Income(2024, 5, 15, 300000),
                         Income(2024, 5, 1, 4000),  Income(2024, 4, 30, 50000), Income(2024, 4, 15, 600000),
                         Income(2023, 5, 15, 70000)};
    const SummaryCards cards = Refreshed(ledger, 2024, 5);
    // Today's own income counts; the same day of the previous month and of the last year do not.
    EXPECT_EQ(cards[2], (CardText{u"今月の収入", u"￥324,000", u"2024/05 累計・3件", Primary, Secondary}));
}

TEST(SummaryCards, IncomeCardAloneLeavesTheAssetCardsAlone) {
    SummaryCards cards = Refreshed(SpringOf2024());
    // Copies, not references: the comparison below needs the cards as they were before the second
    // refresh.
    const CardText total = cards[0];
    const CardText change = cards[1];
    Ledger moreIncome = SpringOf2024();
    moreIncome.IncomeList.insert(moreIncome.IncomeList.begin(), Income(2024, 5, 25, 5000));
    RefreshIncomeCard(cards, moreIncome.IncomeList, 2024, 5);
    EXPECT_EQ(cards[0], total);
    EXPECT_EQ(cards[1], change);
    // May already held 50,000 and 10,000; the added 5,000 makes 65,000 from three incomes.
    EXPECT_EQ(cards[2], (CardText{u"今月の収入", u"￥65,000", u"2024/05 累計・3件", Primary, Secondary}));
}

} // namespace

} // namespace kinvarlet
