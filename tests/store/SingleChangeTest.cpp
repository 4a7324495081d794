// A change of one record writes that one row; the whole table is written only by the commands
// that replace a list and by the retry after a failed save. After every kind of change the file
// holds exactly the lists, in their order, and rows nobody changed keep every column.
#include "store/DataStore.h"
#include "store/Reset.h"
#include "store/Restore.h"
#include "store/Startup.h"

#include "OpenStore.h"
#include "support/ChildProcess.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <thread>

namespace kinvarlet {

namespace {

using namespace storetest;

template <typename Record> std::vector<int64_t> RowIds(const std::vector<Record>& list) {
    std::vector<int64_t> ids;
    for (const Record& r : list) {
        ids.push_back(r.rowId);
    }
    return ids;
}

// Several incomes and two snapshots share a date, as on a pay day.
Ledger SharedDates() {
    return LedgerOf(
        {Asset(2026, 4, 3, 1), Asset(2026, 4, 3, 2), Asset(2026, 2, 15, 3, u"給料日"), Asset(2025, 10, 2, 4)},
        {Income(2026, 4, 25, 10, 0), Income(2026, 4, 25, 11, 1, u"賞与"), Income(2026, 4, 25, 12, 2),
         Income(2026, 4, 5, 13, 1, u"業務委託"), Income(2026, 3, 25, 14, 0)});
}

// What a change did to one table: rows inserted and rows deleted.
struct RowCounts {
    int64_t inserted = 0;
    int64_t deleted = 0;
};

// A store on a file whose tables carry a column a newer version added, with a value of its own on
// every row, as the program holds it after starting on that file.
class SingleChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        store.paths.DatabasePath = U16(file);
        ASSERT_TRUE(OpenDatabase(store.db, store.paths.DatabasePath));
        store.ledger = SharedDates();
        ASSERT_TRUE(SaveAssets(store));
        ASSERT_TRUE(SaveIncomes(store));
        {
            OtherConnection newer(file);
            for (const char* table : {"assets", "incomes"}) {
                newer.Exec(std::string("ALTER TABLE ") + table +
                           " ADD COLUMN note TEXT NOT NULL DEFAULT '';" + "UPDATE " + table +
                           " SET note = 'n' || id;");
            }
        }
        ASSERT_TRUE(LoadAssets(store.db, store.ledger.AssetList));
        ASSERT_TRUE(LoadIncomes(store.db, store.ledger.IncomeList));
    }

    // The file read back as the next start reads it equals the lists, order and row ids included,
    // and nothing is pending.
    void ExpectFileHoldsTheLists() {
        EXPECT_FALSE(AssetsPending(store));
        EXPECT_FALSE(IncomesPending(store));
        const FileLists stored = ReadLists(file);
        ASSERT_TRUE(stored.ok);
        EXPECT_EQ(stored.assets, store.ledger.AssetList);
        EXPECT_EQ(stored.incomes, store.ledger.IncomeList);
        EXPECT_EQ(RowIds(stored.assets), RowIds(store.ledger.AssetList));
        EXPECT_EQ(RowIds(stored.incomes), RowIds(store.ledger.IncomeList));
        OtherConnection check(file);
        for (const std::string table : {"assets", "incomes"}) {
            // No id a row holds or held may come back for a new row.
            EXPECT_GE(check.Integer("SELECT seq FROM sqlite_sequence WHERE name='" + table + "';"),
                      check.Integer("SELECT coalesce(max(id), 0) FROM " + table + ";"))
                << table;
        }
    }

    // Rows that were in the file before keep the newer column's value, wherever they moved; rows
    // the change inserted have its default.
    void ExpectOldRowsKeptTheirColumn(const std::string& table, RowCounts counts, int64_t rowsBefore) {
        OtherConnection check(file);
        EXPECT_EQ(check.Integer("SELECT COUNT(*) FROM " + table + " WHERE note = '';"), counts.inserted)
            << table;
        EXPECT_EQ(check.Integer("SELECT COUNT(*) FROM " + table + " WHERE note <> '';"),
                  rowsBefore - counts.deleted)
            << table;
        // A row still under its old id has its own value, not another row's.
        EXPECT_EQ(check.Integer("SELECT COUNT(*) FROM " + table +
                                " WHERE note <> '' AND note <> 'n' || id AND "
                                "note IN (SELECT 'n' || id FROM " +
                                table + ");"),
                  0)
            << table;
    }

    TempDir dir;
    std::filesystem::path file = dir.Path() / "kinvarlet.db";
    DataStore store;
};

struct ChangeCase {
    const char* name;
    std::function<void(DataStore&)> change; // every save in it succeeds
    RowCounts incomes;
    RowCounts assets;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class SingleChangeCaseTest : public SingleChangeTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(SingleChangeCaseTest, FileHoldsTheListsAndOldRowsKeepEveryColumn) {
    GetParam().change(store);
    ExpectFileHoldsTheLists();
    ExpectOldRowsKeptTheirColumn("incomes", GetParam().incomes, 5);
    ExpectOldRowsKeptTheirColumn("assets", GetParam().assets, 4);
}

// The incomes start as 4/25: 12, 11, 10; 4/5: 13; 3/25: 14 (list positions 0-4), the snapshots as
// 4/3: 2, 1; 2/15: 3; 2025/10/2: 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, SingleChangeCaseTest,
    ::testing::Values(
        ChangeCase{"RegisterOnASharedDate",
                   [](DataStore& s) { EXPECT_TRUE(RegisterIncome(s, Income(2026, 4, 25, 20, 1, u"手当"))); },
                   {1, 0},
                   {}},
        ChangeCase{"RegisterNewestAndOldest",
                   [](DataStore& s) {
                       EXPECT_TRUE(RegisterIncome(s, Income(2026, 5, 1, 21, 0)));
                       EXPECT_TRUE(RegisterIncome(s, Income(2020, 1, 1, 22, 2)));
                   },
                   {2, 0},
                   {}},
        ChangeCase{"UpdateTheFirstOfItsDate",
                   [](DataStore& s) { EXPECT_TRUE(UpdateIncome(s, 0, Income(2026, 4, 25, 99, 0, u"直し"))); },
                   {},
                   {}},
        ChangeCase{"UpdateTheLastOfItsDateMovesItFirst",
                   [](DataStore& s) {
                       EXPECT_TRUE(UpdateIncome(s, 2, Income(2026, 4, 25, 98, 2)));
                       EXPECT_EQ(s.ledger.IncomeList[0].amount, 98);
                   },
                   {},
                   {}},
        ChangeCase{"UpdateOntoAnotherSharedDate",
                   [](DataStore& s) {
                       EXPECT_TRUE(UpdateIncome(s, 3, Income(2026, 4, 25, 97, 1)));
                       EXPECT_EQ(s.ledger.IncomeList[0].amount, 97);
                   },
                   {},
                   {}},
        ChangeCase{"UpdateOffItsSharedDate",
                   [](DataStore& s) { EXPECT_TRUE(UpdateIncome(s, 1, Income(2026, 1, 1, 11, 1, u"賞与"))); },
                   {},
                   {}},
        ChangeCase{
            "DeleteFromASharedDate", [](DataStore& s) { EXPECT_TRUE(DeleteIncome(s, 1)); }, {0, 1}, {}},
        ChangeCase{"DeleteTheFirstAndTheLast",
                   [](DataStore& s) {
                       EXPECT_TRUE(DeleteIncome(s, 0));
                       EXPECT_TRUE(DeleteIncome(s, 3));
                   },
                   {0, 2},
                   {}},
        ChangeCase{"ManyChangesOnOneDate",
                   [](DataStore& s) {
                       EXPECT_TRUE(RegisterIncome(s, Income(2026, 4, 25, 30, 0)));
                       EXPECT_TRUE(RegisterIncome(s, Income(2026, 4, 25, 31, 0)));
                       EXPECT_TRUE(UpdateIncome(s, 3, Income(2026, 4, 25, 32, 0)));
                       EXPECT_TRUE(DeleteIncome(s, 1));
                       EXPECT_TRUE(UpdateIncome(s, 4, Income(2026, 4, 25, 33, 0)));
                       EXPECT_TRUE(RegisterIncome(s, Income(2026, 4, 25, 34, 0)));
                   },
                   {2, 0}, // 31 was new: its row came and went
                   {}},
        ChangeCase{"SnapshotsInEveryWay",
                   [](DataStore& s) {
                       EXPECT_TRUE(RegisterAsset(s, Asset(2026, 4, 3, 5)));
                       EXPECT_TRUE(UpdateAsset(s, 3, Asset(2026, 4, 3, 6, u"移動")));
                       EXPECT_TRUE(DeleteAsset(s, 4));
                   },
                   {},
                   {1, 1}}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(SingleChangeTest, OrderHoldsOverRestartsAndChanges) {
    for (int round = 0; round < 5; ++round) {
        EXPECT_TRUE(RegisterIncome(store, Income(2026, 4, 25, 40 + round, 0)));
        EXPECT_TRUE(
            UpdateIncome(store, store.ledger.IncomeList.size() - 1, Income(2026, 4, 25, 50 + round, 1)));
        const std::vector<IncomeRecord> before = store.ledger.IncomeList;
        // A new start reads the same list back.
        ASSERT_TRUE(LoadIncomes(store.db, store.ledger.IncomeList));
        EXPECT_EQ(store.ledger.IncomeList, before);
    }
    ExpectFileHoldsTheLists();
}

TEST_F(SingleChangeTest, FailedSavesAreReplayedInOrderByTheNextSave) {
    std::vector<IncomeRecord> expected;
    {
        // Another program holds the write lock: every save fails at its BEGIN.
        OtherConnection other(file);
        other.Exec("BEGIN IMMEDIATE;");
        EXPECT_FALSE(RegisterIncome(store, Income(2026, 4, 25, 60, 0)));
        EXPECT_FALSE(UpdateIncome(store, 3, Income(2026, 4, 25, 61, 1)));
        EXPECT_FALSE(DeleteIncome(store, 5));
        EXPECT_TRUE(IncomesPending(store));
        EXPECT_FALSE(AssetsPending(store));
        EXPECT_EQ(store.incomeChanges.size(), 3u);
        expected = store.ledger.IncomeList;
        EXPECT_EQ(expected.size(), 5u);
        EXPECT_EQ(expected[0].amount, 61);
        EXPECT_EQ(expected[1].amount, 60);
        other.Exec("COMMIT;");
    }
    // The file still holds what it held.
    EXPECT_EQ(ReadLists(file).incomes, SharedDates().IncomeList);

    // A list that is not pending goes on with single rows.
    EXPECT_TRUE(RegisterAsset(store, Asset(2026, 5, 1, 7)));
    EXPECT_TRUE(IncomesPending(store));
    // The retry: the next save of the pending list writes the changes that wait, then its own.
    EXPECT_TRUE(RegisterIncome(store, Income(2026, 3, 1, 62, 2)));
    expected.push_back(Income(2026, 3, 1, 62, 2));
    EXPECT_EQ(store.ledger.IncomeList, expected);
    ExpectFileHoldsTheLists();
    ExpectOldRowsKeptTheirColumn("incomes", {2, 1}, 5);
    ExpectOldRowsKeptTheirColumn("assets", {1, 0}, 4);
}

TEST_F(SingleChangeTest, RetryLeavesRowsAnotherWriterAddedMeanwhile) {
    {
        OtherConnection other(file);
        other.Exec("BEGIN IMMEDIATE;");
        EXPECT_FALSE(RegisterIncome(store, Income(2026, 4, 25, 60, 0)));
        EXPECT_FALSE(DeleteIncome(store, 4));
        other.Exec("COMMIT;");
        // A sqlite3 shell, or a second copy that could make no lock file, adds a row the program
        // never loaded.
        other.Exec("INSERT INTO incomes(ymd, amount, category, memo) VALUES(20260101, 777, 0, 'shell');");
    }
    for (const bool atShutdown : {false, true}) {
        SCOPED_TRACE(atShutdown ? "at shutdown" : "by the next change");
        if (atShutdown) {
            {
                OtherConnection other(file);
                other.Exec("BEGIN IMMEDIATE;");
                EXPECT_FALSE(UpdateIncome(store, 0, Income(2026, 4, 25, 63, 0)));
                other.Exec("COMMIT;");
            }
            EXPECT_TRUE(ShutdownData(store));
            ASSERT_TRUE(OpenDatabase(store.db, store.paths.DatabasePath));
        } else {
            EXPECT_TRUE(RegisterIncome(store, Income(2026, 3, 1, 62, 2)));
        }
        EXPECT_FALSE(IncomesPending(store));
        const std::vector<IncomeRecord> stored = ReadLists(file).incomes;
        EXPECT_NE(std::find(stored.begin(), stored.end(), Income(2026, 1, 1, 777, 0, u"shell")), stored.end())
            << "the other writer's row is kept";
        std::vector<IncomeRecord> withoutIt = stored;
        std::erase(withoutIt, Income(2026, 1, 1, 777, 0, u"shell"));
        EXPECT_EQ(withoutIt, store.ledger.IncomeList);
    }
}

// Another writer has deleted a loaded row and given its id to a row of its own (a table without
// AUTOINCREMENT, after a restore): an update or a delete by that id would hit the other row.
struct StaleCase {
    const char* name;
    std::function<ChangeResult(DataStore&, size_t)> change;
};

class StaleRowTest : public SingleChangeTest, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(StaleRowTest, IsNotAppliedToAnyRowAndTheListIsReadAgain) {
    // The income 4/5 13 (list position 3) loses its id to another writer's row.
    const int64_t reused = store.ledger.IncomeList[3].rowId;
    {
        OtherConnection other(file);
        other.Exec("DELETE FROM incomes WHERE id=" + std::to_string(reused) + ";" +
                   "INSERT INTO incomes(id, ymd, amount, category, memo) VALUES(" + std::to_string(reused) +
                   ", 20200202, 555, 2, 'other');");
    }
    const std::string bytes = ReadBytes(file);
    const ChangeResult result = GetParam().change(store, 3);
    EXPECT_EQ(result.outcome, SaveOutcome::Dropped);
    EXPECT_TRUE(HoldsBytes(file, bytes)) << "no row was touched";
    EXPECT_FALSE(IncomesPending(store)) << "the change is gone from what waits";
    // The list is what the file holds, the other writer's row included.
    const FileLists stored = ReadLists(file);
    EXPECT_EQ(store.ledger.IncomeList, stored.incomes);
    EXPECT_EQ(store.ledger.IncomeList.back(), Income(2020, 2, 2, 555, 2, u"other"));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StaleRowTest,
    ::testing::Values(
        StaleCase{"Update", [](DataStore& s, size_t i) { return UpdateIncome(s, i, Income(2026, 4, 5, 99, 1)); }},
        StaleCase{"Delete", [](DataStore& s, size_t i) { return DeleteIncome(s, i); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleChangeTest, AStaleChangeWaitingIsDroppedAndTheRestWritten) {
    const int64_t reused = store.ledger.IncomeList[3].rowId;
    {
        OtherConnection other(file);
        other.Exec("BEGIN IMMEDIATE;");
        EXPECT_FALSE(UpdateIncome(store, 3, Income(2026, 4, 5, 99, 1)));
        EXPECT_FALSE(RegisterIncome(store, Income(2026, 5, 1, 64, 0)));
        other.Exec("COMMIT;");
        other.Exec("DELETE FROM incomes WHERE id=" + std::to_string(reused) + ";" +
                   "INSERT INTO incomes(id, ymd, amount, category, memo) VALUES(" + std::to_string(reused) +
                   ", 20200202, 555, 2, 'other');");
    }
    EXPECT_EQ(DeleteAsset(store, 0).outcome, SaveOutcome::Saved) << "the other list goes on";
    const ChangeResult result = DeleteIncome(store, 0);
    EXPECT_EQ(result.outcome, SaveOutcome::Dropped);
    EXPECT_FALSE(IncomesPending(store));
    const FileLists stored = ReadLists(file);
    EXPECT_EQ(store.ledger.IncomeList, stored.incomes);
    EXPECT_EQ(RowIds(store.ledger.IncomeList), RowIds(stored.incomes));
    // The registration waited behind the dropped update and was written; the delete after them
    // (of the new record, the first in the list) was written too.
    EXPECT_EQ(std::count(stored.incomes.begin(), stored.incomes.end(), Income(2026, 5, 1, 64, 0)), 0);
    EXPECT_EQ(std::count(stored.incomes.begin(), stored.incomes.end(), Income(2026, 4, 5, 99, 1)), 0);
    EXPECT_EQ(stored.incomes.back(), Income(2020, 2, 2, 555, 2, u"other"));
    EXPECT_EQ(stored.incomes.size(), 5u);
}

// A change taken back puts the record back where it stood among the records of its date, under
// the row id it had: the list, the file and the ids are as before the change.
struct TakeBackCase {
    const char* name;
    size_t index; // of the income changed
    std::optional<IncomeRecord> update; // else deleted
};

void PrintTo(const TakeBackCase& c, std::ostream* os) {
    *os << c.name;
}

class TakeBackTest : public SingleChangeTest, public ::testing::WithParamInterface<TakeBackCase> {};

TEST_P(TakeBackTest, RestoresTheListTheFileAndTheIds) {
    const TakeBackCase& c = GetParam();
    const std::vector<IncomeRecord> before = store.ledger.IncomeList;
    const IncomeRecord record = before[c.index];
    if (c.update) {
        const ChangeResult changed = UpdateIncome(store, c.index, *c.update);
        ASSERT_TRUE(changed);
        ASSERT_TRUE(changed.index);
        const ChangeResult back = RevertIncome(store, *changed.index, c.index, record);
        EXPECT_TRUE(back);
        EXPECT_EQ(back.index, c.index);
    } else {
        ASSERT_TRUE(DeleteIncome(store, c.index));
        const ChangeResult back = ReinsertIncome(store, c.index, record);
        EXPECT_TRUE(back);
        EXPECT_EQ(back.index, c.index);
    }
    EXPECT_EQ(store.ledger.IncomeList, before);
    EXPECT_EQ(RowIds(store.ledger.IncomeList), RowIds(before));
    ExpectFileHoldsTheLists();
}

// The incomes: 4/25: 12, 11, 10; 4/5: 13; 3/25: 14.
INSTANTIATE_TEST_SUITE_P(
    Cases, TakeBackTest,
    ::testing::Values(TakeBackCase{"DeleteFirstOfItsDate", 0, std::nullopt},
                      TakeBackCase{"DeleteMiddleOfItsDate", 1, std::nullopt},
                      TakeBackCase{"DeleteLastOfItsDate", 2, std::nullopt},
                      TakeBackCase{"DeleteAloneOnItsDate", 3, std::nullopt},
                      TakeBackCase{"DeleteOldest", 4, std::nullopt},
                      TakeBackCase{"UpdateLastOfItsDateMovedItFirst", 2, Income(2026, 4, 25, 90, 0)},
                      TakeBackCase{"UpdateMiddleOntoAnotherDate", 1, Income(2026, 4, 5, 91, 2)},
                      TakeBackCase{"UpdateOntoASharedDate", 4, Income(2026, 4, 25, 92, 1)},
                      TakeBackCase{"UpdateKeepingItsPlace", 0, Income(2026, 4, 25, 93, 1, u"直し")}),
    [](const auto& info) { return std::string(info.param.name); });

// Taken back while the file is busy: the change waits, and the next save writes it in its place.
TEST_F(SingleChangeTest, ATakeBackThatFailsIsWrittenInItsPlaceLater) {
    const std::vector<IncomeRecord> before = store.ledger.IncomeList;
    ASSERT_TRUE(DeleteIncome(store, 1));
    ASSERT_TRUE(UpdateIncome(store, 1, Income(2026, 4, 1, 95, 0)));
    {
        OtherConnection other(file);
        other.Exec("BEGIN IMMEDIATE;");
        EXPECT_EQ(RevertIncome(store, 2, 1, before[2]).outcome, SaveOutcome::Failed);
        EXPECT_EQ(ReinsertIncome(store, 1, before[1]).outcome, SaveOutcome::Failed);
        EXPECT_EQ(store.incomeChanges.size(), 2u);
        other.Exec("COMMIT;");
    }
    EXPECT_EQ(store.ledger.IncomeList, before);
    EXPECT_TRUE(SavePending(store));
    EXPECT_EQ(RowIds(store.ledger.IncomeList), RowIds(before));
    ExpectFileHoldsTheLists();
}

// Another writer has taken every id between the neighbours: the record goes in front of its date,
// in the list as in the file, and the other writer's row stays.
TEST_F(SingleChangeTest, ATakeBackWithNoRoomGoesInFrontOfItsDate) {
    const IncomeRecord middle = store.ledger.IncomeList[1];
    const int64_t above = store.ledger.IncomeList[0].rowId;
    const int64_t below = store.ledger.IncomeList[2].rowId;
    ASSERT_TRUE(DeleteIncome(store, 1));
    {
        OtherConnection other(file);
        for (int64_t id = below + 1; id < above; ++id) {
            other.Exec("INSERT OR IGNORE INTO incomes(id, ymd, amount, category, memo) VALUES(" +
                       std::to_string(id) +
                       ", 20200202, 555, 2, 'other');");
        }
    }
    const ChangeResult back = ReinsertIncome(store, 1, middle);
    EXPECT_TRUE(back);
    EXPECT_EQ(store.ledger.IncomeList[0], middle);
    EXPECT_EQ(store.ledger.IncomeList.size(), 5u);
    std::vector<IncomeRecord> stored = ReadLists(file).incomes;
    std::erase(stored, Income(2020, 2, 2, 555, 2, u"other"));
    EXPECT_EQ(stored, store.ledger.IncomeList);
}

TEST_F(SingleChangeTest, ShutdownWritesNothingWhenEverythingWasSaved) {
    EXPECT_TRUE(RegisterIncome(store, Income(2026, 4, 25, 70, 0)));
    EXPECT_TRUE(DeleteAsset(store, 0));
    const std::string bytes = ReadBytes(file);
    EXPECT_TRUE(ShutdownData(store));
    EXPECT_FALSE(store.db);
    EXPECT_TRUE(HoldsBytes(file, bytes));
    EXPECT_EQ(FolderNames(dir.Path()), (std::set<std::string>{"kinvarlet.db"}));
}

TEST_F(SingleChangeTest, ShutdownWritesWhatIsPending) {
    {
        OtherConnection other(file);
        other.Exec("BEGIN IMMEDIATE;");
        EXPECT_FALSE(UpdateAsset(store, 3, Asset(2025, 10, 2, 80)));
        EXPECT_FALSE(DeleteIncome(store, 0));
        // While the lock is held the shutdown cannot write them either, and says so.
        EXPECT_FALSE(SavePending(store));
        other.Exec("COMMIT;");
    }
    EXPECT_TRUE(ShutdownData(store));
    ExpectFileHoldsTheLists();
    ExpectOldRowsKeptTheirColumn("assets", {}, 4);
    ExpectOldRowsKeptTheirColumn("incomes", {0, 1}, 5);
}

TEST_F(SingleChangeTest, RestoreAndResetLeaveTheFileEqualToTheLists) {
    const std::filesystem::path csv = dir.Path() / "old.csv";
    WriteBytes(csv, "2025,6,30,2000000,夏\n2025,6,30,2100000,同じ日\n2024,1,31,1000000,冬\n");
    ASSERT_TRUE(RestoreFromLegacyCsv(store, U16(csv)));
    ExpectFileHoldsTheLists();
    EXPECT_TRUE(UpdateAsset(store, 1, Asset(2025, 6, 30, 2200000)));
    ExpectFileHoldsTheLists();

    const std::filesystem::path backup = dir.Path() / "backup.db";
    {
        DatabaseHandle other;
        ASSERT_TRUE(OpenDatabase(other, U16(backup)));
        ASSERT_TRUE(WriteAssets(other, SharedDates().AssetList));
        ASSERT_TRUE(WriteIncomes(other, SharedDates().IncomeList));
    }
    ASSERT_TRUE(RestoreFromDatabaseFile(store, U16(backup)));
    ExpectFileHoldsTheLists();
    EXPECT_TRUE(UpdateIncome(store, 2, Income(2026, 4, 25, 90, 0)));
    ExpectFileHoldsTheLists();

    ASSERT_TRUE(ResetAllData(store));
    ExpectFileHoldsTheLists();
    EXPECT_TRUE(RegisterIncome(store, Income(2026, 4, 25, 91, 0)));
    EXPECT_TRUE(RegisterIncome(store, Income(2026, 4, 25, 92, 0)));
    ExpectFileHoldsTheLists();
}

// The helper changes one income again and again through single-row saves until it is killed;
// whenever the kill lands, the file holds the list before or after one change, never a mix.
TEST_F(SingleChangeTest, KilledDuringASaveLeavesTheOldOrTheNewList) {
    CloseDatabase(store.db);
    // The list before a change, after the registration and after the update (as the helper makes
    // them).
    std::vector<Ledger> ledgers(3, store.ledger);
    InsertIncomeSorted(ledgers[1], Income(2026, 4, 25, 111111, 1, u"登録"));
    InsertIncomeSorted(ledgers[2], Income(2026, 4, 5, 222222, 1, u"更新"));
    std::vector<std::vector<IncomeRecord>> states;
    for (const Ledger& l : ledgers) {
        states.push_back(l.IncomeList);
    }

    std::mt19937 random(15);
    std::set<size_t> seen;
    for (int kill = 0; kill < 12; ++kill) {
        ChildProcess helper(KINVARLET_SAVE_CRASH_HELPER, {file.string()});
        ASSERT_TRUE(helper.Running());
        ASSERT_EQ(helper.ReadLine(), "ready");
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution<int>(1, 40)(random)));
        const int status = helper.KillAndWait(SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the helper ended on its own";

        const FileLists stored = ReadLists(file);
        ASSERT_TRUE(stored.ok);
        const auto state = std::find(states.begin(), states.end(), stored.incomes);
        ASSERT_NE(state, states.end()) << "after kill " << kill << " the file holds a mix";
        seen.insert(static_cast<size_t>(state - states.begin()));
        EXPECT_EQ(stored.assets, store.ledger.AssetList);
        ExpectOldRowsKeptTheirColumn("incomes", {state == states.begin() ? 0 : 1, 0}, 5);

        // The next run starts from the list before any change again.
        DatabaseHandle db;
        ASSERT_TRUE(OpenDatabase(db, U16(file)));
        ASSERT_TRUE(WriteWholeTable(db, states[0]));
    }
    // Not a check of timing: only a record of which states the kills found.
    RecordProperty("states_seen", static_cast<int>(seen.size()));
}

// The list side of a change, with no database: the saves fail, the lists change all the same.
class ListChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int day = 5; day >= 1; --day) {
            store.ledger.AssetList.push_back(Asset(2026, 4, day, 1000 * day));
        }
    }

    DataStore store;
};

TEST_F(ListChangeTest, ListNeverChangesOutsideItself) {
    EXPECT_FALSE(DeleteAsset(store, 5));
    EXPECT_FALSE(DeleteAsset(store, SIZE_MAX));
    EXPECT_FALSE(UpdateAsset(store, 5, store.ledger.AssetList[0]));
    EXPECT_FALSE(UpdateIncome(store, 0, Income(2026, 4, 25, 10, 0)));
    EXPECT_EQ(store.ledger.AssetList.size(), 5u);
    EXPECT_TRUE(store.ledger.IncomeList.empty());
    DeleteAsset(store, 4);
    EXPECT_EQ(store.ledger.AssetList.size(), 4u);
}

TEST_F(ListChangeTest, RegisterAndUpdateGoBeforeTheSameDate) {
    AssetRecord v = store.ledger.AssetList[2]; // 2026/04/03
    v.amount = 77;
    RegisterAsset(store, v);
    EXPECT_EQ(store.ledger.AssetList[2].amount, 77);
    EXPECT_EQ(store.ledger.AssetList[3].amount, 3000);
    v.amount = 78;
    UpdateAsset(store, 3, v); // the older record of the date, moved in front of the newer
    EXPECT_EQ(store.ledger.AssetList[2].amount, 78);
    EXPECT_EQ(store.ledger.AssetList[3].amount, 77);
    EXPECT_EQ(store.ledger.AssetList.size(), 6u);
}

} // namespace

} // namespace kinvarlet
