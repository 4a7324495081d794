#include "store/Reset.h"
#include "store/Startup.h"

#include "OpenStore.h"

#include <functional>
#include <memory>

namespace {

using storetest::HouseholdAssets;
using storetest::HouseholdIncomes;
using storetest::OtherConnection;
using storetest::ReadLists;

using ResetTest = storetest::OpenStoreTest;

TEST_F(ResetTest, EmptiesBothListsAndBothTables) {
    ASSERT_TRUE(ResetAllData(store));
    EXPECT_TRUE(store.ledger.AssetList.empty());
    EXPECT_TRUE(store.ledger.IncomeList.empty());
    const auto current = ReadLists(file);
    ASSERT_TRUE(current.ok);
    EXPECT_TRUE(current.assets.empty());
    EXPECT_TRUE(current.incomes.empty());
}

// A failed save must not pass for a reset: the lists then show what the file holds.
struct FailedSaveCase {
    const char* name;
    const char* blockingSql; // run by another program before the reset
    bool assetsEmptied;
    bool incomesEmptied;
};

void PrintTo(const FailedSaveCase& c, std::ostream* os) {
    *os << c.name;
}

class ResetFailureTest : public ResetTest, public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P(ResetFailureTest, ListsAreThoseTheFileHolds) {
    OtherConnection other(file);
    other.Exec(GetParam().blockingSql);
    EXPECT_FALSE(ResetAllData(store));
    other.Exec("DROP TRIGGER IF EXISTS keep;");
    if (sqlite3_get_autocommit(other.get()) == 0) {
        other.Exec("ROLLBACK;");
    }
    const auto current = ReadLists(file);
    ASSERT_TRUE(current.ok);
    EXPECT_EQ(store.ledger.AssetList, current.assets);
    EXPECT_EQ(store.ledger.IncomeList, current.incomes);
    EXPECT_EQ(current.assets.empty(), GetParam().assetsEmptied);
    EXPECT_EQ(current.incomes.empty(), GetParam().incomesEmptied);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResetFailureTest,
    ::testing::Values(
        FailedSaveCase{"FileLockedByAnotherProgram", "BEGIN IMMEDIATE;", false, false},
        FailedSaveCase{"IncomeTableRefusesDeletes",
                       "CREATE TRIGGER keep BEFORE DELETE ON incomes BEGIN SELECT RAISE(FAIL, 'kept'); END;",
                       true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResetThenStart, NextStartSeedsTheSampleDataAgain) {
    TempAppData appData;
    {
        DataStore store;
        ASSERT_TRUE(StartData(store));
        ASSERT_TRUE(ResetAllData(store));
        ShutdownData(store);
    }
    DataStore next;
    ASSERT_TRUE(StartData(next));
    EXPECT_EQ(next.ledger.AssetList.size(), 4u);
    EXPECT_EQ(next.ledger.IncomeList.size(), 4u);
}

} // namespace
