// Records that share a date keep their order through every save and reload, so the dashboard
// shows the same figures at every start.
#include "panels/dashboard/SpendingCard.h"
#include "panels/dashboard/SummaryCards.h"
#include "store/Database.h"

#include "DashboardTestData.h"
#include "store/StoreTestSupport.h"
#include "support/TempAppData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kinvarlet {

namespace {

using storetest::OtherConnection;
using storetest::U16;

// What the dashboard shows for April 2026: the three summary cards and the spending card.
struct Figures {
    SummaryCards cards;
    SpendingCard spending;
    friend bool operator==(const Figures&, const Figures&) = default;
};

Figures FiguresOf(const Ledger& ledger) {
    Figures f;
    RefreshSummaryCards(f.cards, ledger, 2026, 4);
    f.spending = ComputeSpendingCard(ledger, 2026, 4);
    return f;
}

// Three snapshots of 2026-04-10 between two others, and two incomes of one date.
Ledger SharedDates() {
    Ledger ledger;
    ledger.AssetList = {Asset(2026, 4, 10, 2400000, u"a"), Asset(2026, 4, 10, 2100000, u"b"),
                        Asset(2026, 4, 10, 2700000, u"c"), Asset(2026, 3, 1, 2000000)};
    ledger.IncomeList = {Income(2026, 4, 10, 300000, 0, u"x"), Income(2026, 4, 10, 50000, 1, u"y"),
                         Income(2026, 3, 25, 250000)};
    return ledger;
}

class ReloadOrderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(OpenDatabase(db, U16(file))); }

    // Saves both lists and loads them back into the ledger.
    void SaveAndReload(Ledger& ledger) {
        ASSERT_TRUE(WriteWholeTable(db, ledger.AssetList));
        ASSERT_TRUE(WriteWholeTable(db, ledger.IncomeList));
        ASSERT_TRUE(LoadAssets(db, ledger.AssetList));
        ASSERT_TRUE(LoadIncomes(db, ledger.IncomeList));
    }

    TempDir dir;
    std::filesystem::path file = dir.Path() / "kinvarlet.db";
    DatabaseHandle db;
};

TEST_F(ReloadOrderTest, SameDateRecordsAndTheFiguresHoldThroughFiveReloads) {
    const Ledger original = SharedDates();
    const Figures shown = FiguresOf(original);
    // The figures do depend on the order of the shared date, or this test would prove nothing.
    Ledger swapped = original;
    std::reverse(swapped.AssetList.begin(), swapped.AssetList.begin() + 3);
    ASSERT_NE(FiguresOf(swapped), shown);

    Ledger ledger = original;
    for (int reload = 1; reload <= 5; ++reload) {
        SCOPED_TRACE("reload " + std::to_string(reload));
        SaveAndReload(ledger);
        EXPECT_EQ(ledger.AssetList, original.AssetList);
        EXPECT_EQ(ledger.IncomeList, original.IncomeList);
        EXPECT_EQ(FiguresOf(ledger), shown);
    }
}

TEST_F(ReloadOrderTest, FileWrittenNewestFirstReadsAsItStandsThenHolds) {
    // An earlier version inserted the front of the list first: "a" got the smallest id.
    {
        OtherConnection old(file);
        old.Exec("INSERT INTO assets(ymd, amount, memo) VALUES(20260410, 2400000, 'a'), "
                 "(20260410, 2100000, 'b'), (20260410, 2700000, 'c'), (20260301, 2000000, '');");
    }
    Ledger ledger;
    ASSERT_TRUE(LoadAssets(db, ledger.AssetList));
    const std::vector<AssetRecord> asRead{Asset(2026, 4, 10, 2700000, u"c"), Asset(2026, 4, 10, 2100000, u"b"),
                                          Asset(2026, 4, 10, 2400000, u"a"), Asset(2026, 3, 1, 2000000)};
    ASSERT_EQ(ledger.AssetList, asRead);
    for (int reload = 1; reload <= 2; ++reload) {
        SaveAndReload(ledger);
        EXPECT_EQ(ledger.AssetList, asRead);
    }
}

} // namespace

} // namespace kinvarlet
