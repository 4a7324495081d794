// A snapshot's breakdown by account: the table that holds its lines, how the loads judge them and
// how every kind of write carries them in the transaction of the snapshot's own row.

#include "store/Backup.h"
#include "store/ChangeSavePath.h"
#include "store/Reset.h"
#include "store/Restore.h"
#include "store/Startup.h"

#include "OpenStore.h"
#include "support/TempAppData.h"

#include <functional>
#include <string>

namespace kinvarlet {

namespace {

using storetest::Asset;
using storetest::HouseholdIncomes;
using storetest::OtherConnection;
using storetest::ReadLists;
using storetest::U16;
using storetest::WithLines;
using storetest::WriteBytes;
using storetest::WriteLists;

const Breakdown Accounts{{u"普通預金", 1200000}, {u"証券口座", 2300000}, {u"カード", -250000}};

// The lines a file holds, one text per line ("asset_id position account amount"), in order.
std::vector<std::string> StoredLines(const std::filesystem::path& file) {
    OtherConnection check(file);
    return check.Column("SELECT asset_id || ' ' || position || ' ' || account || ' ' || amount "
                        "FROM asset_breakdown ORDER BY asset_id, position;");
}

std::vector<std::string> LinesAs(int64_t assetId, const Breakdown& lines) {
    std::vector<std::string> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        out.push_back(std::to_string(assetId) + " " + std::to_string(i) + " " + Utf16ToUtf8(lines[i].account) +
                      " " + std::to_string(lines[i].amount));
    }
    return out;
}

// The schema an earlier version made, word for word, with a row in each table.
constexpr const char* EarlierSchema =
    "CREATE TABLE assets(  id     INTEGER PRIMARY KEY AUTOINCREMENT,  ymd    INTEGER NOT NULL,  amount INTEGER "
    "NOT NULL,  memo   TEXT    NOT NULL DEFAULT '');CREATE INDEX idx_assets_ymd ON assets(ymd DESC);"
    "CREATE TABLE incomes(  id       INTEGER PRIMARY KEY AUTOINCREMENT,  ymd      INTEGER NOT NULL,  amount   "
    "INTEGER NOT NULL,  category INTEGER NOT NULL DEFAULT 0,  memo     TEXT    NOT NULL DEFAULT '');"
    "CREATE INDEX idx_incomes_ymd ON incomes(ymd DESC);"
    "INSERT INTO assets(ymd, amount, memo) VALUES(20260403, 3250000, '月末');"
    "INSERT INTO incomes(ymd, amount, category, memo) VALUES(20260425, 250000, 0, '');"
    "PRAGMA user_version=2;";

TEST(BreakdownSchema, FileOfAnEarlierVersionGainsTheTableAndNothingElse) {
    TempDir dir;
    const auto file = dir.Path() / "earlier.db";
    std::vector<std::string> before;
    {
        OtherConnection earlier(file);
        earlier.Exec(EarlierSchema);
        before = earlier.Column("SELECT type || ' ' || name || ' ' || sql FROM sqlite_master ORDER BY rowid;");
    }
    {
        DatabaseHandle db;
        ASSERT_TRUE(OpenDatabase(db, U16(file)));
        std::vector<AssetRecord> assets;
        ASSERT_TRUE(LoadAssets(db, assets));
        EXPECT_EQ(assets, (std::vector<AssetRecord>{Asset(2026, 4, 3, 3250000, u"月末")}));
        // A breakdown written into the file...
        assets[0].breakdown = Accounts;
        assets[0] = WithLines(assets[0], Accounts);
        EXPECT_TRUE(WriteWholeTable(db, assets));
    }
    OtherConnection check(file);
    std::vector<std::string> expected = before;
    expected.push_back("table asset_breakdown CREATE TABLE asset_breakdown(  id       INTEGER PRIMARY KEY,  "
                       "asset_id INTEGER NOT NULL,  position INTEGER NOT NULL,  account  TEXT    NOT NULL,  "
                       "amount   INTEGER NOT NULL)");
    expected.push_back("index idx_asset_breakdown_asset CREATE INDEX idx_asset_breakdown_asset ON "
                       "asset_breakdown(asset_id)");
    EXPECT_EQ(check.Column("SELECT type || ' ' || name || ' ' || sql FROM sqlite_master ORDER BY rowid;"),
              expected);
    EXPECT_EQ(check.Integer("PRAGMA user_version;"), 2);
    EXPECT_EQ(check.Column("PRAGMA integrity_check;"), std::vector<std::string>{"ok"});
    // ...leaves what the earlier version reads and writes as it was: its load, its whole-table
    // save and a new row all go through, the extra table unseen.
    EXPECT_EQ(check.Column("SELECT ymd || ',' || amount || ',' || memo FROM assets ORDER BY ymd DESC;"),
              std::vector<std::string>{"20260403,3250000,月末"});
    check.Exec("BEGIN; DELETE FROM assets; INSERT INTO assets(ymd, amount, memo) VALUES(20260501, 3300000, ''); "
               "DELETE FROM incomes; COMMIT;");
    EXPECT_EQ(check.Integer("SELECT COUNT(*) FROM assets;"), 1);
}

TEST(BreakdownSchema, ReadOnlyFileOfAnEarlierVersionStillLoads) {
    TempDir dir;
    const auto file = dir.Path() / "earlier.db";
    OtherConnection(file).Exec(EarlierSchema);
    DatabaseHandle db;
    ASSERT_TRUE(OpenDatabaseReadOnly(db, U16(file)));
    EXPECT_TRUE(EnsureSchema(db));
    std::vector<AssetRecord> assets;
    ASSERT_TRUE(LoadAssets(db, assets));
    EXPECT_EQ(assets, (std::vector<AssetRecord>{Asset(2026, 4, 3, 3250000, u"月末")}));
    EXPECT_EQ(OtherConnection(file).Integer("SELECT COUNT(*) FROM sqlite_master WHERE name='asset_breakdown';"), 0);
}

// A store whose newest snapshot has a breakdown, as the program holds it after saving it.
class BreakdownStoreTest : public storetest::OpenStoreTest {
public:
    void SetUp() override {
        OpenStoreTest::SetUp();
        ASSERT_TRUE(RegisterAsset(store, WithLines(Asset(2026, 5, 1, 0, u"五月"), Accounts)));
        ASSERT_EQ(store.ledger.AssetList.front().breakdown, Accounts);
        id = store.ledger.AssetList.front().rowId;
    }

    AssetRecord& Newest() { return store.ledger.AssetList.front(); }

    int64_t id = 0;
};

TEST_F(BreakdownStoreTest, LinesGoWithTheirSnapshotThroughEveryKindOfChange) {
    EXPECT_EQ(StoredLines(file), LinesAs(id, Accounts));
    EXPECT_EQ(ReadLists(file).assets, store.ledger.AssetList);

    // An update of the same date gets a new id (an older record of the date has a larger one):
    // its lines follow it and none stay under the old id.
    ASSERT_TRUE(RegisterAsset(store, Asset(2026, 5, 1, 10, u"同じ日")));
    const Breakdown moved{{u"普通預金", 1000000}, {u"現金", 20000}};
    AssetRecord changed = WithLines(store.ledger.AssetList[1], moved);
    ASSERT_TRUE(UpdateAsset(store, 1, changed));
    const int64_t newId = Newest().rowId;
    EXPECT_NE(newId, id);
    EXPECT_EQ(Newest().breakdown, moved);
    EXPECT_EQ(StoredLines(file), LinesAs(newId, moved));

    // Lines that do not add up to the total are no breakdown: the file gets none.
    AssetRecord off = Newest();
    off.amount += 1;
    ASSERT_TRUE(UpdateAsset(store, 0, off));
    EXPECT_TRUE(Newest().breakdown.empty());
    EXPECT_TRUE(StoredLines(file).empty());

    ASSERT_TRUE(UpdateAsset(store, 0, WithLines(Newest(), moved)));
    ASSERT_TRUE(DeleteAsset(store, 0));
    EXPECT_TRUE(StoredLines(file).empty());
    EXPECT_EQ(ReadLists(file).assets, store.ledger.AssetList);
}

// Each write meets a trigger that refuses the lines' part of it: the snapshot's own row must not
// be written either, and the change waits in the list, lines and all, until a save succeeds.
struct HalfWriteCase {
    const char* name;
    const char* refusal; // a trigger on asset_breakdown
    std::function<ChangeResult(BreakdownStoreTest&)> change;
};

void PrintTo(const HalfWriteCase& c, std::ostream* os) {
    *os << c.name;
}

class HalfWriteTest : public BreakdownStoreTest, public ::testing::WithParamInterface<HalfWriteCase> {};

TEST_P(HalfWriteTest, NothingIsHalfWrittenAndTheLinesWait) {
    OtherConnection other(file);
    const std::vector<std::string> assetsBefore =
        other.Column("SELECT id || ' ' || ymd || ' ' || amount || ' ' || memo FROM assets ORDER BY id;");
    const std::vector<std::string> linesBefore = StoredLines(file);
    other.Exec(std::string("CREATE TRIGGER refuse ") + GetParam().refusal +
               " ON asset_breakdown BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const ChangeResult saved = GetParam().change(*this);
    EXPECT_EQ(saved.outcome, SaveOutcome::Failed);
    EXPECT_EQ(other.Column("SELECT id || ' ' || ymd || ' ' || amount || ' ' || memo FROM assets ORDER BY id;"),
              assetsBefore);
    EXPECT_EQ(StoredLines(file), linesBefore);
    EXPECT_TRUE(AssetsPending(store));
    const std::vector<AssetRecord> shown = store.ledger.AssetList;

    other.Exec("DROP TRIGGER refuse;");
    ASSERT_TRUE(SavePending(store));
    EXPECT_EQ(store.ledger.AssetList, shown) << "the change kept its lines while it waited";
    EXPECT_EQ(ReadLists(file).assets, shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HalfWriteTest,
    ::testing::Values(
        HalfWriteCase{"Register", "BEFORE INSERT",
                      [](BreakdownStoreTest& t) {
                          return RegisterAsset(t.store, WithLines(Asset(2026, 6, 1, 0), {{u"普通預金", 5}}));
                      }},
        HalfWriteCase{"Update", "BEFORE DELETE",
                      [](BreakdownStoreTest& t) {
                          return UpdateAsset(t.store, 0, WithLines(t.Newest(), {{u"普通預金", 3250000}}));
                      }},
        HalfWriteCase{"Delete", "BEFORE DELETE", [](BreakdownStoreTest& t) { return DeleteAsset(t.store, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines as another program may leave them, what a load makes of them, and what the snapshot's
// next save leaves in the table.
struct LoadCase {
    const char* name;
    const char* sql; // run by the other program; ?ID stands for the snapshot's row id
    bool counts;     // the snapshot shows its lines
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class BreakdownLoadTest : public BreakdownStoreTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(BreakdownLoadTest, ShowsOnlyLinesThatAddUpAndTheNextSaveLeavesNoOther) {
    std::string sql = GetParam().sql;
    for (size_t at; (at = sql.find("?ID")) != std::string::npos;) {
        sql.replace(at, 3, std::to_string(id));
    }
    OtherConnection(file).Exec(sql);

    std::vector<AssetRecord> loaded;
    ASSERT_TRUE(LoadAssets(store.db, loaded));
    const auto found = std::find_if(loaded.begin(), loaded.end(), [&](const AssetRecord& r) { return r.rowId == id; });
    ASSERT_NE(found, loaded.end());
    const Breakdown shown = GetParam().counts ? Accounts : Breakdown{};
    EXPECT_EQ(found->breakdown, shown);
    for (const AssetRecord& r : loaded) {
        EXPECT_TRUE(r.rowId == id || r.breakdown.empty()) << "lines went to another snapshot";
    }

    // The snapshot's next save, a change of its memo in the program that loaded it.
    store.ledger.AssetList = loaded;
    const size_t index = static_cast<size_t>(found - loaded.begin());
    AssetRecord edited = loaded[index];
    edited.memo.Assign(u"見直し");
    ASSERT_TRUE(UpdateAsset(store, index, edited));
    // Of the lines that name a snapshot of the file, only those that count are left.
    OtherConnection check(file);
    EXPECT_EQ(check.Column("SELECT asset_id || ' ' || position || ' ' || account || ' ' || amount "
                           "FROM asset_breakdown WHERE asset_id IN (SELECT id FROM assets) "
                           "ORDER BY asset_id, position;"),
              LinesAs(store.ledger.AssetList.front().rowId, shown));
    EXPECT_EQ(ReadLists(file).assets, store.ledger.AssetList);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BreakdownLoadTest,
    ::testing::Values(
        LoadCase{"Consistent", "SELECT 1;", true},
        LoadCase{"PositionsOutOfInsertOrder",
                 "UPDATE asset_breakdown SET id = 100 - id WHERE asset_id=?ID;", true},
        LoadCase{"TotalChangedWithoutTheLines", "UPDATE assets SET amount = amount + 1 WHERE id=?ID;", false},
        LoadCase{"LineDeleted", "DELETE FROM asset_breakdown WHERE asset_id=?ID AND position=2;", false},
        LoadCase{"EmptyName", "UPDATE asset_breakdown SET account='' WHERE asset_id=?ID AND position=0;", false},
        LoadCase{"BlankName", "UPDATE asset_breakdown SET account='　' WHERE asset_id=?ID AND position=0;", false},
        LoadCase{"UntrimmedName",
                 "UPDATE asset_breakdown SET account=' 普通預金' WHERE asset_id=?ID AND position=0;", false},
        LoadCase{"NameOf32Units",
                 "UPDATE asset_breakdown SET account=hex(zeroblob(16)) WHERE asset_id=?ID AND position=0;",
                 false},
        LoadCase{"AmountAsText",
                 "UPDATE asset_breakdown SET amount='1,200,000' WHERE asset_id=?ID AND position=0;", false},
        LoadCase{"SumBeyondTheRange",
                 "UPDATE asset_breakdown SET amount = 9223372036854775807 WHERE asset_id=?ID AND position=0;"
                 "UPDATE asset_breakdown SET amount = 9223372036854775807 WHERE asset_id=?ID AND position=1;",
                 false},
        // Lines of snapshots the file no longer holds, one of them at the id just above.
        LoadCase{"OrphanLinesBeside",
                 "INSERT INTO asset_breakdown(asset_id, position, account, amount) "
                 "VALUES(?ID + 1, 0, '孤立', 5), (-1, 0, '負', 1), (0, 0, 'ゼロ', 3250000);",
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BreakdownOrphans, NewSnapshotNeverTakesTheLinesOfAnIdUsedBefore) {
    TempDir dir;
    const auto file = dir.Path() / "plain.db";
    {
        // Tables made without AUTOINCREMENT, as another program may make them: a deleted
        // snapshot's id is given to the next new one.
        OtherConnection other(file);
        other.Exec("CREATE TABLE assets(id INTEGER PRIMARY KEY, ymd INTEGER NOT NULL, amount INTEGER NOT NULL, "
                   "memo TEXT NOT NULL DEFAULT '');"
                   "INSERT INTO assets VALUES(1, 20260101, 100, '');"
                   "INSERT INTO assets VALUES(2, 20260201, 5, '');");
    }
    DataStore store;
    store.paths.DatabasePath = U16(file);
    ASSERT_TRUE(OpenDatabase(store.db, store.paths.DatabasePath));
    // Lines left for snapshot 2 by a program that then deleted it without them.
    OtherConnection(file).Exec("INSERT INTO asset_breakdown(asset_id, position, account, amount) "
                               "VALUES(2, 0, '普通預金', 5); DELETE FROM assets WHERE id=2;");
    ASSERT_TRUE(LoadAssets(store.db, store.ledger.AssetList));
    ASSERT_TRUE(RegisterAsset(store, Asset(2026, 3, 1, 5)));
    EXPECT_EQ(store.ledger.AssetList.front().rowId, 2);
    EXPECT_TRUE(StoredLines(file).empty());
    std::vector<AssetRecord> loaded;
    ASSERT_TRUE(LoadAssets(store.db, loaded));
    EXPECT_TRUE(loaded.front().breakdown.empty());
}

TEST_F(BreakdownStoreTest, ResetEmptiesTheLines) {
    ASSERT_TRUE(ResetAllData(store));
    EXPECT_TRUE(StoredLines(file).empty());
}

TEST_F(BreakdownStoreTest, BackupAndMoveCarryTheLines) {
    TempAppData appData;
    std::filesystem::create_directories(appData.UserFolder()); // where the move records the path
    const auto backup = dir.Path() / "backup.db";
    ASSERT_TRUE(BackupData(store, U16(backup)));
    EXPECT_EQ(ReadLists(backup).assets, store.ledger.AssetList);
    EXPECT_EQ(StoredLines(backup), LinesAs(id, Accounts));

    const auto moved = dir.Path() / "moved.db";
    ASSERT_TRUE(WriteLists(moved, {WithLines(Asset(2020, 1, 1, 0), {{u"古い口座", 7}})}));
    ASSERT_TRUE(ChangeSavePath(store, U16(moved)));
    const auto there = ReadLists(moved);
    EXPECT_EQ(there.assets, store.ledger.AssetList);
    EXPECT_EQ(StoredLines(moved), LinesAs(Newest().rowId, Accounts)) << "the file's own lines made way";
}

TEST_F(BreakdownStoreTest, RestoreFromADatabaseBringsItsLinesAndFromACsvFileTotalsOnly) {
    TempAppData appData;
    const auto other = dir.Path() / "other.db";
    const std::vector<AssetRecord> theirs{WithLines(Asset(2024, 12, 31, 0, u"別の家計"), {{u"定期預金", 9000000}}),
                                          Asset(2024, 6, 30, 8500000)};
    ASSERT_TRUE(WriteLists(other, theirs, HouseholdIncomes()));
    ASSERT_TRUE(RestoreFromDatabaseFile(store, U16(other)));
    EXPECT_EQ(store.ledger.AssetList, theirs);
    EXPECT_EQ(ReadLists(file).assets, theirs);

    const auto csv = dir.Path() / "data.csv";
    WriteBytes(csv, "2024,12,31,9000000,別の家計\n");
    ASSERT_TRUE(RestoreFromLegacyCsv(store, U16(csv)));
    EXPECT_TRUE(store.ledger.AssetList.front().breakdown.empty());
    EXPECT_TRUE(StoredLines(file).empty());
}

} // namespace

} // namespace kinvarlet
