#include "store/Reset.h"
#include "store/Startup.h"

#include "OpenStore.h"

#include <functional>
#include <memory>

namespace kinvarlet {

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

// A reset that cannot be written changes nothing: the lists stay what they were, so neither the
// views nor a later save can drop data the file still holds.
struct FailedResetCase {
    const char* name;
    const char* blockingSql; // run by another program before the reset
};

void PrintTo(const FailedResetCase& c, std::ostream* os) {
    *os << c.name;
}

class ResetFailureTest : public ResetTest, public ::testing::WithParamInterface<FailedResetCase> {};

TEST_P(ResetFailureTest, NothingChangesAndTheNextSaveKeepsTheData) {
    {
        OtherConnection other(file);
        other.Exec(GetParam().blockingSql);
        EXPECT_FALSE(ResetAllData(store));
        EXPECT_EQ(store.ledger.AssetList, HouseholdAssets());
        EXPECT_EQ(store.ledger.IncomeList, HouseholdIncomes());
        if (sqlite3_get_autocommit(other.get()) == 0) {
            other.Exec("ROLLBACK;");
        }
        other.Exec("DROP TRIGGER IF EXISTS keep;");
    }
    const auto current = ReadLists(file);
    ASSERT_TRUE(current.ok);
    EXPECT_EQ(current.assets, HouseholdAssets());
    EXPECT_EQ(current.incomes, HouseholdIncomes());

    EXPECT_TRUE(ShutdownData(store));
    const auto closed = ReadLists(file);
    EXPECT_EQ(closed.assets, HouseholdAssets());
    EXPECT_EQ(closed.incomes, HouseholdIncomes());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResetFailureTest,
    ::testing::Values(
        FailedResetCase{"FileLockedForWriting", "BEGIN IMMEDIATE;"},
        // Nothing can even be read back from the file while it is held this way.
        FailedResetCase{"FileHeldExclusively", "BEGIN EXCLUSIVE;"},
        FailedResetCase{"IncomeTableRefusesDeletes",
                        "CREATE TRIGGER keep BEFORE DELETE ON incomes BEGIN SELECT RAISE(FAIL, 'kept'); END;"}),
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

} // namespace kinvarlet
