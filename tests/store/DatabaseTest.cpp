/*
 * Checks how the ledger's asset and income lists travel to an SQLite file and back: opening and
 * stamping the file, replacing a table, and loading it again in order. Most checks go through one
 * handle opened by the fixture, while a second connection prepares rows, inspects the raw file or
 * holds locks. Failure cases matter as much as round trips: a failed save must leave the old rows,
 * a failed load must leave an empty list, and a failed open must leave the earlier connection.
 * Lists are often filled beforehand, so that an empty result proves they were cleared.
 */
#include "store/DataStore.h"
#include "store/IniFile.h"

#include "StoreTestSupport.h"
#include "support/TempAppData.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace kinvarlet {

namespace {

using storetest::Asset;
using storetest::FileOf;
using storetest::DamageFirstLeaf;
using storetest::Income;
using storetest::OtherConnection;
using storetest::ReadBytes;
using storetest::StepThrough;
using storetest::U16;
using storetest::WriteAssets;
using storetest::WriteBytes;
using storetest::WriteIncomes;

// The order of the members matters: file is built from dir, and db is destroyed first, before the
// folder it has a file in.
class DatabaseTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use db
    // without checking it.
    void SetUp() override { ASSERT_TRUE(OpenDatabase(db, U16(file))); }

    TempDir dir;
    std::filesystem::path file = dir.Path() / "kinvarlet.db";
    DatabaseHandle db;
};

TEST_F(DatabaseTest, NewFileGetsExactlyTheSchemaAndVersion2) {
    // With the handle closed, the second connection sees what is really on disk.
    CloseDatabase(db);
    OtherConnection check(file);
    // SQLite keeps the text of each CREATE statement as it was written, so even a change of
    // spacing in the schema shows up here. It adds sqlite_sequence by itself along with the first
    // AUTOINCREMENT table, which is why that entry follows assets. Ordering by rowid gives the
    // order of creation.
    EXPECT_EQ(check.Column("SELECT type || ' ' || name || ': ' || sql FROM sqlite_master ORDER BY rowid;"),
              (std::vector<std::string>{
                  "table assets: CREATE TABLE assets(  id     INTEGER PRIMARY KEY AUTOINCREMENT,  ymd    "
                  "INTEGER NOT NULL,  amount INTEGER NOT NULL,  memo   TEXT    NOT NULL DEFAULT '')",
                  "table sqlite_sequence: CREATE TABLE sqlite_sequence(name,seq)",
                  "index idx_assets_ymd: CREATE INDEX idx_assets_ymd ON assets(ymd DESC)",
                  "table incomes: CREATE TABLE incomes(  id       INTEGER PRIMARY KEY AUTOINCREMENT,  "
                  "ymd      INTEGER NOT NULL,  amount   INTEGER NOT NULL,  category INTEGER NOT NULL "
                  "DEFAULT 0,  memo     TEXT    NOT NULL DEFAULT '')",
                  "index idx_incomes_ymd: CREATE INDEX idx_incomes_ymd ON incomes(ymd DESC)",
                  "table asset_breakdown: CREATE TABLE asset_breakdown(  id       INTEGER PRIMARY KEY,  "
                  "asset_id INTEGER NOT NULL,  position INTEGER NOT NULL,  account  TEXT    NOT NULL,  "
                  "amount   INTEGER NOT NULL)",
                  "index idx_asset_breakdown_asset: CREATE INDEX idx_asset_breakdown_asset ON "
                  "asset_breakdown(asset_id)",
              }));
    // user_version is a number in the file header that SQLite stores for the application and does
    // not interpret.
    EXPECT_EQ(check.Integer("PRAGMA user_version;"), 2);
}

// The user_version a file carries before OpenDatabase and the one expected afterwards.
struct VersionCase {
    int before;
    int after;
};

class UserVersionTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(UserVersionTest, StampsOlderFilesOnlyAndKeepsTheirRows) {
    TempDir dir;
    const auto file = dir.Path() / "old.db";
    {
        // The block closes this connection before OpenDatabase gets to the file.
        OtherConnection old(file);
        // An older file: only the asset table, in a form of its own, with a row.
        old.Exec("CREATE TABLE assets(id INTEGER PRIMARY KEY AUTOINCREMENT, ymd INTEGER NOT NULL, "
                 "amount INTEGER NOT NULL, memo TEXT NOT NULL DEFAULT '');"
                 "INSERT INTO assets(ymd, amount, memo) VALUES(20200101, 100, 'old');"
                 "PRAGMA user_version=" +
                 std::to_string(GetParam().before) + ";");
    }
    DatabaseHandle db;
    ASSERT_TRUE(OpenDatabase(db, U16(file)));
    std::vector<AssetRecord> assets;
    ASSERT_TRUE(LoadAssets(db, assets));
    EXPECT_EQ(assets, (std::vector<AssetRecord>{Asset(2020, 1, 1, 100, u"old")}));
    // The list starts with one record, so finding it empty shows that the load cleared it. The old
    // file had no incomes table, and the load succeeds only because opening created one.
    std::vector<IncomeRecord> incomes{Income(2026, 1, 1, 1, 0)};
    EXPECT_TRUE(LoadIncomes(db, incomes));
    EXPECT_TRUE(incomes.empty());
    CloseDatabase(db);

    OtherConnection check(file);
    EXPECT_EQ(check.Integer("PRAGMA user_version;"), GetParam().after);
    // The table that was missing in part is completed around the old rows: both absent tables and
    // all three indexes are added, while assets keeps its row.
    EXPECT_EQ(check.Column("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name;"),
              (std::vector<std::string>{"asset_breakdown", "assets", "incomes", "sqlite_sequence"}));
    EXPECT_EQ(check.Column("SELECT name FROM sqlite_master WHERE type='index' ORDER BY name;"),
              (std::vector<std::string>{"idx_asset_breakdown_asset", "idx_assets_ymd", "idx_incomes_ymd"}));
}

// A file that was never stamped reads as 0. The stamps 0 and 1 are raised to 2, and 5 stays 5, so
// a file with a higher number is not marked down.
INSTANTIATE_TEST_SUITE_P(Cases, UserVersionTest,
                         ::testing::Values(VersionCase{0, 2}, VersionCase{1, 2}, VersionCase{2, 2},
                                           VersionCase{5, 5}));

TEST_F(DatabaseTest, ListsRoundTrip) {
    // The records take in both ends of int64_t, a negative amount, the date 0001-01-01, a
    // character outside the BMP, quotes, and a memo of exactly 63 units, the longest that loads
    // uncut. They are listed newest first because that is the order the loaders return, and the
    // comparison below includes the order.
    const std::vector<AssetRecord> assets{
        Asset(2026, 4, 3, 3250000, u""), Asset(2026, 2, 15, -5, u"給料日 \U0001F600, \"引用\""),
        Asset(2025, 10, 2, INT64_MAX, u"x"), Asset(1, 1, 1, INT64_MIN, std::u16string(63, u'長'))};
    // The last memo would end the statement and drop the table if it were pasted into the SQL
    // text. It has to come back as ordinary text.
    const std::vector<IncomeRecord> incomes{Income(2026, 4, 25, 250000, 0),
                                            Income(2026, 4, 5, 70000, 1, u"業務委託"),
                                            Income(2026, 3, 25, 250000, 2, u"'; DROP TABLE incomes;--")};
    ASSERT_TRUE(WriteAssets(db, assets));
    ASSERT_TRUE(WriteIncomes(db, incomes));
    std::vector<AssetRecord> loadedAssets;
    std::vector<IncomeRecord> loadedIncomes;
    ASSERT_TRUE(LoadAssets(db, loadedAssets));
    ASSERT_TRUE(LoadIncomes(db, loadedIncomes));
    EXPECT_EQ(loadedAssets, assets);
    EXPECT_EQ(loadedIncomes, incomes);

    // The file holds UTF-8 text and the packed dates.
    OtherConnection check(file);
    // A date is stored as year * 10000 + month * 100 + day, so 2026-04-25 becomes 20260425.
    // Descending ids give the order of the saved list, which means the first record gets the
    // largest id.
    EXPECT_EQ(
        check.Column("SELECT ymd || ' ' || memo FROM incomes ORDER BY id DESC;"),
        (std::vector<std::string>{"20260425 ", "20260405 \xE6\xA5\xAD\xE5\x8B\x99\xE5\xA7\x94\xE8\xA8\x97",
                                  "20260325 '; DROP TABLE incomes;--"}));
}

TEST_F(DatabaseTest, SaveReplacesTheWholeTableAndAnEmptyListEmptiesIt) {
    ASSERT_TRUE(WriteAssets(db, {Asset(2026, 1, 1, 1), Asset(2025, 1, 1, 2)}));
    // One record replaces two. Had the save only added rows, three would load.
    ASSERT_TRUE(WriteAssets(db, {Asset(2024, 1, 1, 3)}));
    std::vector<AssetRecord> loaded;
    ASSERT_TRUE(LoadAssets(db, loaded));
    EXPECT_EQ(loaded, (std::vector<AssetRecord>{Asset(2024, 1, 1, 3)}));

    EXPECT_TRUE(WriteAssets(db, {}));
    EXPECT_TRUE(WriteIncomes(db, {}));
    ASSERT_TRUE(LoadAssets(db, loaded));
    EXPECT_TRUE(loaded.empty());
    OtherConnection check(file);
    EXPECT_EQ(check.Integer("SELECT COUNT(*) FROM assets;"), 0);
}

// The loader sorts by date and then by id, both descending. Records of one date therefore keep
// their order only if each save gives ids that fall from the front of the list to the back.
TEST_F(DatabaseTest, RecordsOfOneDateKeepTheirOrderAtEverySaveAndReload) {
    Ledger ledger;
    InsertAssetSorted(ledger, Asset(2026, 3, 1, 1));
    InsertAssetSorted(ledger, Asset(2026, 4, 10, 2));
    InsertAssetSorted(ledger, Asset(2026, 4, 10, 3)); // goes before the other 2026-04-10
    InsertAssetSorted(ledger, Asset(2026, 4, 10, 5));
    InsertAssetSorted(ledger, Asset(2026, 4, 12, 4));
    InsertIncomeSorted(ledger, Income(2026, 4, 25, 10, 0));
    InsertIncomeSorted(ledger, Income(2026, 4, 25, 20, 1));
    const auto amounts = [](const auto& list) {
        std::vector<int64_t> out;
        for (const auto& r : list) {
            out.push_back(r.amount);
        }
        return out;
    };
    // 4 has the latest date. Then come 5, 3 and 2, all of 2026-04-10 with the last one entered in
    // front, and 1 is the oldest.
    ASSERT_EQ(amounts(ledger.AssetList), (std::vector<int64_t>{4, 5, 3, 2, 1}));
    ASSERT_EQ(amounts(ledger.IncomeList), (std::vector<int64_t>{20, 10}));

    // Checking inside every round catches an order that turns around at one save and turns back at
    // the next, which a single check after the loop could miss.
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(WriteWholeTable(db, ledger.AssetList));
        ASSERT_TRUE(WriteWholeTable(db, ledger.IncomeList));
        ASSERT_TRUE(LoadAssets(db, ledger.AssetList));
        ASSERT_TRUE(LoadIncomes(db, ledger.IncomeList));
        EXPECT_EQ(amounts(ledger.AssetList), (std::vector<int64_t>{4, 5, 3, 2, 1}));
        EXPECT_EQ(amounts(ledger.IncomeList), (std::vector<int64_t>{20, 10}));
    }
    // Reordered in memory (the oldest of the date moved first, a new one in the middle): the
    // records that no longer fit their ids get new ones.
    std::rotate(ledger.AssetList.begin() + 1, ledger.AssetList.begin() + 3, ledger.AssetList.begin() + 4);
    ledger.AssetList.insert(ledger.AssetList.begin() + 2, Asset(2026, 4, 10, 6));
    ASSERT_EQ(amounts(ledger.AssetList), (std::vector<int64_t>{4, 2, 6, 5, 3, 1}));
    ASSERT_TRUE(WriteWholeTable(db, ledger.AssetList));
    ASSERT_TRUE(LoadAssets(db, ledger.AssetList));
    EXPECT_EQ(amounts(ledger.AssetList), (std::vector<int64_t>{4, 2, 6, 5, 3, 1}));
}

// Stored values 0 to 2 are kept and everything else here, negative numbers included, loads as 2.
// Such a row is not dropped.
TEST_F(DatabaseTest, CategoryOutsideTheThreeLoadsAsOther) {
    struct Case {
        std::string stored;
        int32_t loaded;
    };
    const std::vector<Case> cases{{"0", 0}, {"1", 1},  {"2", 2},          {"3", 2},
                                  {"7", 2}, {"-1", 2}, {"-2147483648", 2}};
    {
        OtherConnection other(file);
        for (size_t i = 0; i < cases.size(); ++i) {
            // The amount holds the index of the case. The rows have rising dates and so load in
            // reverse, and the amount leads each record back to its expected value.
            other.Exec("INSERT INTO incomes(ymd, amount, category) VALUES(" + std::to_string(20260101 + i) +
                       ", " + std::to_string(i) + ", " + cases[i].stored + ");");
        }
    }
    std::vector<IncomeRecord> incomes;
    ASSERT_TRUE(LoadIncomes(db, incomes));
    ASSERT_EQ(incomes.size(), cases.size());
    for (const IncomeRecord& r : incomes) {
        EXPECT_EQ(r.category, cases[static_cast<size_t>(r.amount)].loaded)
            << "stored " << cases[r.amount].stored;
    }
}

// Each of these characters is a surrogate pair, two UTF-16 units, so count characters take 2 *
// count units.
std::u16string Smiles(int count) {
    std::u16string text;
    for (int i = 0; i < count; ++i) {
        text += u"\U0001F600";
    }
    return text;
}

TEST_F(DatabaseTest, LongMemosLoadCutTo63Units) {
    struct Case {
        std::string stored; // SQL expression
        std::u16string loaded;
    };
    std::u16string crossing(62, u'a');
    crossing += u"\U0001F600";
    // The limit is 63 UTF-16 units, but a pair is not split. With 62 letters before it, a pair
    // would fill units 63 and 64, so it is left out and 62 units remain. After 61 letters it ends
    // exactly at unit 63 and is kept. Of 40 pairs, 31 fit in 62 units, and the last unit stays
    // unused rather than hold half a character.
    const std::vector<Case> cases{
        {"'" + std::string(100, 'x') + "'", std::u16string(63, u'x')},
        {"'" + std::string(63, 'y') + "'", std::u16string(63, u'y')},
        {"'" + std::string(62, 'a') + "\xF0\x9F\x98\x80'", std::u16string(62, u'a')},
        {"'" + std::string(61, 'a') + "\xF0\x9F\x98\x80'", std::u16string(61, u'a') + u"\U0001F600"},
        // 40 pairs: the first 31 whole ones fit.
        {"'" + Utf16ToUtf8(Smiles(40)) + "'", Smiles(31)},
        {"''", u""}};
    {
        OtherConnection other(file);
        for (size_t i = 0; i < cases.size(); ++i) {
            // All rows share one date and load with the largest id first. The amount again carries
            // the index of the case.
            other.Exec("INSERT INTO assets(ymd, amount, memo) VALUES(20260101, " + std::to_string(i) + ", " +
                       cases[i].stored + ");");
            other.Exec("INSERT INTO incomes(ymd, amount, memo) VALUES(20260101, " + std::to_string(i) + ", " +
                       cases[i].stored + ");");
        }
    }
    std::vector<AssetRecord> assets;
    std::vector<IncomeRecord> incomes;
    ASSERT_TRUE(LoadAssets(db, assets));
    ASSERT_TRUE(LoadIncomes(db, incomes));
    ASSERT_EQ(assets.size(), cases.size());
    ASSERT_EQ(incomes.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(assets[i].memo.View(), cases[static_cast<size_t>(assets[i].amount)].loaded);
        EXPECT_EQ(incomes[i].memo.View(), cases[static_cast<size_t>(incomes[i].amount)].loaded);
    }
}

TEST_F(DatabaseTest, HugeMemoIsNotConvertedWhole) {
    // 40 MB of memo in each table: read whole as UTF-16 it would take SQLite 80 MB more than the
    // stored text itself.
    constexpr int64_t MemoBytes = 40'000'000;
    // hex() writes two characters for each byte, so 20,000,000 zero bytes become a text of
    // 40,000,000 "0" characters without a huge SQL string. That is also why the loaded memo is 63
    // zeros.
    const std::string huge = "hex(zeroblob(" + std::to_string(MemoBytes / 2) + "))";
    {
        OtherConnection other(file);
        other.Exec("INSERT INTO assets(ymd, amount, memo) VALUES(20260101, 1, " + huge + ");");
        other.Exec("INSERT INTO incomes(ymd, amount, category, memo) VALUES(20260101, 1, 0, " + huge + ");");
    }
    std::vector<AssetRecord> assets;
    std::vector<IncomeRecord> incomes;
    // Passing 1 sets the high-water mark back to the memory in use now, so that the earlier
    // inserts do not count.
    sqlite3_memory_highwater(1);
    ASSERT_TRUE(LoadAssets(db, assets));
    ASSERT_TRUE(LoadIncomes(db, incomes));
    // The limit is 60,000,000 bytes. One stored text of 40 MB fits under it, but an 80 MB UTF-16
    // copy does not, and neither would the texts of both tables held at the same time.
    EXPECT_LT(sqlite3_memory_highwater(0), MemoBytes * 3 / 2);
    ASSERT_EQ(assets.size(), 1u);
    ASSERT_EQ(incomes.size(), 1u);
    EXPECT_EQ(assets[0].memo.View(), std::u16string(63, u'0'));
    EXPECT_EQ(incomes[0].memo.View(), std::u16string(63, u'0'));
}

// Rows whose ids do not follow their dates (entered late, or written by another program) load
// newest date first, the larger id first within a date.
TEST_F(DatabaseTest, RowsStoredOutOfDateOrderLoadNewestFirst) {
    // Each amount is ten times its id, so the loop below can tell that rowId and amount come from
    // the same row.
    ASSERT_EQ(sqlite3_exec(db.get(),
                           "INSERT INTO incomes(id, ymd, amount) VALUES(1, 20260410, 10), (2, 20240101, 20), "
                           "(3, 20260410, 30), (4, 20990101, 40), (5, 20250615, 50), (6, 20240101, 60), "
                           "(7, 20260411, 70);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    std::vector<IncomeRecord> incomes;
    ASSERT_TRUE(LoadIncomes(db, incomes));
    std::vector<int64_t> ids;
    for (const IncomeRecord& r : incomes) {
        ids.push_back(r.rowId);
        EXPECT_EQ(r.amount, r.rowId * 10);
    }
    // Id 4 is from 2099, 7 from 2026-04-11, 3 and 1 share 2026-04-10, 5 is from 2025, and 6 and 2
    // share 2024-01-01. Sorting by id alone would give 7 first.
    EXPECT_EQ(ids, (std::vector<int64_t>{4, 7, 3, 1, 5, 6, 2}));
}

TEST(Database, FileOfAnotherProgramLoads) {
    TempDir dir;
    const auto file = dir.Path() / "other.db";
    {
        // Same schema, written by someone else: UTF-16 text encoding, NULL memos, no stamp.
        OtherConnection other(file);
        other.Exec(
            "PRAGMA encoding='UTF-16le';"
            "CREATE TABLE assets(id INTEGER PRIMARY KEY AUTOINCREMENT, ymd INTEGER NOT NULL, "
            "amount INTEGER NOT NULL, memo TEXT);"
            "CREATE TABLE incomes(id INTEGER PRIMARY KEY AUTOINCREMENT, ymd INTEGER NOT NULL, "
            "amount INTEGER NOT NULL, category INTEGER NOT NULL DEFAULT 0, memo TEXT);"
            "INSERT INTO assets(ymd, amount, memo) VALUES(20251002, 3080000, NULL);"
            "INSERT INTO assets(ymd, amount, memo) VALUES(20260215, 3165000, '給料日');"
            "INSERT INTO incomes(ymd, amount, category, memo) VALUES(20260405, 70000, 1, '業務委託');");
    }
    DatabaseHandle db;
    ASSERT_TRUE(OpenDatabase(db, U16(file)));
    std::vector<AssetRecord> assets;
    std::vector<IncomeRecord> incomes;
    ASSERT_TRUE(LoadAssets(db, assets));
    ASSERT_TRUE(LoadIncomes(db, incomes));
    // The NULL memo compares equal to that of a record made without one, so callers do not have to
    // tell the two apart.
    EXPECT_EQ(assets, (std::vector<AssetRecord>{Asset(2026, 2, 15, 3165000, u"給料日"),
                                                Asset(2025, 10, 2, 3080000)}));
    EXPECT_EQ(incomes, (std::vector<IncomeRecord>{Income(2026, 4, 5, 70000, 1, u"業務委託")}));
}

// A default-constructed handle has no connection. Every call must report failure, and the two
// loads must still clear lists that held a record.
TEST(Database, WithoutAConnectionEverythingFails) {
    DatabaseHandle db;
    std::vector<AssetRecord> assets{Asset(2026, 1, 1, 1)};
    std::vector<IncomeRecord> incomes{Income(2026, 1, 1, 1, 0)};
    EXPECT_FALSE(ExecSql(db, "SELECT 1;"));
    EXPECT_FALSE(EnsureSchema(db));
    EXPECT_FALSE(WriteWholeTable(db, assets));
    EXPECT_FALSE(WriteWholeTable(db, incomes));
    EXPECT_FALSE(LoadAssets(db, assets));
    EXPECT_FALSE(LoadIncomes(db, incomes));
    EXPECT_TRUE(assets.empty());
    EXPECT_TRUE(incomes.empty());
    CloseDatabase(db); // harmless
    EXPECT_FALSE(db);
}

TEST_F(DatabaseTest, SaveFailsWhileAnotherConnectionHoldsTheWriteLock) {
    ASSERT_TRUE(WriteAssets(db, {Asset(2026, 1, 1, 1)}));
    {
        OtherConnection other(file);
        // IMMEDIATE takes the write lock at once, although nothing is written. The saves are
        // therefore turned away by the lock alone.
        other.Exec("BEGIN IMMEDIATE;");
        EXPECT_FALSE(WriteAssets(db, {Asset(2026, 2, 2, 2)}));
        EXPECT_FALSE(WriteIncomes(db, {Income(2026, 2, 2, 2, 0)}));
        other.Exec("COMMIT;");
    }
    std::vector<AssetRecord> loaded;
    // The old record must still be there: a save that cannot get the lock must not have emptied
    // the table. The save after this shows that the same connection works again once the lock is
    // gone.
    ASSERT_TRUE(LoadAssets(db, loaded));
    EXPECT_EQ(loaded, (std::vector<AssetRecord>{Asset(2026, 1, 1, 1)}));
    EXPECT_TRUE(WriteAssets(db, {Asset(2026, 2, 2, 2)}));
}

TEST_F(DatabaseTest, FailedCommitIsAFailedSaveAndEndsTheTransaction) {
    ASSERT_TRUE(WriteAssets(db, {Asset(2026, 1, 1, 1)}));
    {
        // A reader in the middle of a transaction lets the save begin and insert, but not commit.
        OtherConnection reader(file);
        reader.Exec("BEGIN;");
        // BEGIN by itself takes no lock. It is this SELECT that gives the reader its shared lock,
        // and the transaction keeps it until COMMIT, so the query is part of the setup as well as
        // a check.
        EXPECT_EQ(reader.Integer("SELECT COUNT(*) FROM assets;"), 1);
        EXPECT_FALSE(WriteAssets(db, {Asset(2026, 2, 2, 2), Asset(2026, 3, 3, 3)}));
        // SQLite returns 1 here when no transaction is open. If the failed save left one open, its
        // rows would stay pending on this connection and the next BEGIN would be an error.
        EXPECT_EQ(sqlite3_get_autocommit(db.get()), 1) << "the failed save left its transaction open";
        reader.Exec("COMMIT;");
    }
    std::vector<AssetRecord> loaded;
    ASSERT_TRUE(LoadAssets(db, loaded));
    EXPECT_EQ(loaded, (std::vector<AssetRecord>{Asset(2026, 1, 1, 1)}));
    // Saving again over the same handle succeeds now that the reader is gone, and only the new
    // record remains.
    EXPECT_TRUE(WriteAssets(db, {Asset(2026, 2, 2, 2)}));
    ASSERT_TRUE(LoadAssets(db, loaded));
    EXPECT_EQ(loaded, (std::vector<AssetRecord>{Asset(2026, 2, 2, 2)}));
}

TEST_F(DatabaseTest, LoadBlockedByAnotherWriterFailsWithTheListEmpty) {
    ASSERT_TRUE(WriteAssets(db, {Asset(2026, 1, 1, 1)}));
    ASSERT_TRUE(WriteIncomes(db, {Income(2026, 1, 1, 1, 0)}));
    OtherConnection other(file);
    // Unlike IMMEDIATE, EXCLUSIVE keeps readers out as well in rollback-journal mode, so even the
    // loads fail.
    other.Exec("BEGIN EXCLUSIVE;");
    std::vector<AssetRecord> assets{Asset(2000, 1, 1, 9)};
    std::vector<IncomeRecord> incomes{Income(2000, 1, 1, 9, 0)};
    // A caller must not mistake what was in the list before for loaded data, so a failed load
    // empties it too.
    EXPECT_FALSE(LoadAssets(db, assets));
    EXPECT_FALSE(LoadIncomes(db, incomes));
    EXPECT_TRUE(assets.empty());
    EXPECT_TRUE(incomes.empty());
    other.Exec("COMMIT;");
}

TEST_F(DatabaseTest, LoadThatBreaksOffPartWayLeavesTheListEmpty) {
    // Newest first, one record a day: the oldest rows go first into the table and are read last.
    std::vector<AssetRecord> many;
    std::vector<IncomeRecord> incomes;
    for (int i = 2999; i >= 0; --i) {
        // A year takes 300 values of i, twelve months of 25 days, so every record has its own date
        // and the dates rise with i. For example, 0 gives 2000-01-01 and 2999 gives 2009-12-25. No
        // day goes above 25, so each is valid in any month. The 60-character memos bring the table
        // to at least 180,000 bytes, more than SQLite's largest page, so it has several leaves.
        many.push_back(Asset(2000 + i / 300, 1 + (i / 25) % 12, 1 + i % 25, i, std::u16string(60, u'm')));
        incomes.push_back(
            Income(2000 + i / 300, 1 + (i / 25) % 12, 1 + i % 25, i, 0, std::u16string(60, u'm')));
    }
    ASSERT_TRUE(WriteWholeTable(db, many));
    ASSERT_TRUE(WriteWholeTable(db, incomes));
    // An open connection could go on answering from pages it has cached, so the file is damaged
    // only after closing.
    CloseDatabase(db);
    ASSERT_NE(DamageFirstLeaf(file, "assets"), 0);
    ASSERT_NE(DamageFirstLeaf(file, "incomes"), 0);
    // The damage is where the query reads last: rows come before the error.
    const auto outcome =
        StepThrough(file, "SELECT ymd, amount, memo FROM assets ORDER BY ymd DESC, id DESC;");
    // This checks the setup itself. If the error came before the first row, the loads below would
    // fail without ever having a half-filled list to clear.
    ASSERT_GT(outcome.rows, 0);
    ASSERT_TRUE(outcome.error);

    ASSERT_TRUE(OpenDatabase(db, U16(file)));
    std::vector<AssetRecord> loadedAssets{Asset(2000, 1, 1, 9)};
    std::vector<IncomeRecord> loadedIncomes{Income(2000, 1, 1, 9, 0)};
    EXPECT_FALSE(LoadAssets(db, loadedAssets));
    EXPECT_FALSE(LoadIncomes(db, loadedIncomes));
    EXPECT_TRUE(loadedAssets.empty());
    EXPECT_TRUE(loadedIncomes.empty());
}

TEST(Database, OpenCreatesOnlyTheLastFolderLevel) {
    TempDir dir;
    DatabaseHandle db;
    EXPECT_TRUE(OpenDatabase(db, U16(dir.Path() / "new" / "k.db")));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "new" / "k.db"));
    // Two levels are missing here, a and b, so the open has to fail.
    EXPECT_FALSE(OpenDatabase(db, U16(dir.Path() / "a" / "b" / "k.db")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "a" / "b"));
    // The failed second open used the same handle, which must still be connected to the first
    // file.
    EXPECT_EQ(FileOf(db), (dir.Path() / "new" / "k.db").string());
}

// OpenDatabase may replace the handle's connection only once the new file has proved usable.
// SQLite does not look at a file's contents merely on opening it, so the garbage file is
// recognised only when something is read from it.
TEST(Database, FailedOpenKeepsThePreviousConnection) {
    TempDir dir;
    const auto good = dir.Path() / "good.db";
    const auto garbage = dir.Path() / "garbage.db";
    const std::string garbageBytes(8192, '\x5A');
    WriteBytes(garbage, garbageBytes);
    std::filesystem::create_directories(dir.Path() / "folder.db");

    DatabaseHandle db;
    ASSERT_TRUE(OpenDatabase(db, U16(good)));
    ASSERT_TRUE(WriteAssets(db, {Asset(2026, 1, 1, 1)}));
    for (const std::u16string& path : {U16(garbage), U16(dir.Path() / "folder.db"),
                                       U16(dir.Path() / "x" / "y" / "k.db"), std::u16string()}) {
        EXPECT_FALSE(OpenDatabase(db, path));
        EXPECT_EQ(FileOf(db), good.string());
    }
    // The rejected file must keep its bytes, since it may belong to some other program.
    EXPECT_EQ(ReadBytes(garbage), garbageBytes);
    std::vector<AssetRecord> loaded;
    ASSERT_TRUE(LoadAssets(db, loaded));
    EXPECT_EQ(loaded.size(), 1u);
}

TEST(Database, NamesSqliteWouldReadSpeciallyStayFiles) {
    TempDir dir;
    const auto previous = std::filesystem::current_path();
    // The names have to be passed exactly as they stand, because a folder in front would take away
    // their special meaning. The working directory is therefore moved to the temporary folder,
    // where the files then appear.
    std::filesystem::current_path(dir.Path());
    for (const std::u16string name : {u":memory:", u"file:k.db?mode=memory"}) {
        DatabaseHandle db;
        ASSERT_TRUE(OpenDatabase(db, name));
        ASSERT_TRUE(WriteAssets(db, {Asset(2026, 1, 1, 1)}));
        CloseDatabase(db);
        // An in-memory database would have vanished at the close. Finding the row after opening
        // the name again shows that it went to disk.
        ASSERT_TRUE(OpenDatabase(db, name));
        std::vector<AssetRecord> loaded;
        ASSERT_TRUE(LoadAssets(db, loaded));
        EXPECT_EQ(loaded.size(), 1u);
        EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path() / Utf16ToUtf8(name)));
    }
    // The working directory belongs to the whole process, so tests that run later would otherwise
    // start in the temporary folder.
    std::filesystem::current_path(previous);
}

} // namespace

} // namespace kinvarlet
