/*
 * Runs the program's start and shutdown against a temporary per-user folder and checks what they
 * leave in memory and on disk. A test first puts the files of its situation in place (a database,
 * data.csv, config.ini or nothing), calls StartData on the fixture's store and compares the ledger
 * and the paths. What reached the disk is then read back through separate connections or as raw
 * bytes, so a correct list in memory cannot hide a wrong file. The failure tests compare bytes
 * from before and after the start, because a start that fails must not change what it found.
 */
#include "store/Startup.h"
#include "store/IniFile.h"

#include "StoreTestSupport.h"
#include "support/TempAppData.h"

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

using storetest::Asset;
using storetest::DamageFirstLeaf;
using storetest::DamageLastLeaf;
using storetest::Income;
using storetest::OtherConnection;
using storetest::ReadBytes;
using storetest::StepThrough;
using storetest::U16;
using storetest::WriteBytes;

// The rows a seeded start must produce, newest first, which is the order the ledger keeps. The
// table holds them the other way round by id.
const std::vector<AssetRecord> SampleAssets{Asset(2026, 4, 3, 3250000),
                                            Asset(2026, 2, 15, 3165000, u"給料日"),
                                            Asset(2026, 1, 10, 3200000), Asset(2025, 10, 2, 3080000)};
const std::vector<IncomeRecord> SampleIncomes{Income(2026, 4, 25, 250000, 0),
                                              Income(2026, 4, 5, 70000, 1, u"業務委託"),
                                              Income(2026, 3, 25, 250000, 0), Income(2026, 2, 25, 250000, 0)};

// gtest builds a new fixture object for each test, so folder and store are not shared between
// tests.
class StartupTest : public ::testing::Test {
protected:
    // Lets a test place its files before the start; StartData itself does not depend on the folder
    // being there.
    void SetUp() override { std::filesystem::create_directories(folder); }

    std::filesystem::path Db() const { return folder / "kinvarlet.db"; }

    // Writes a database file as an earlier run of the program would have left it.
    void MakeDatabase(const std::filesystem::path& file, const std::vector<AssetRecord>& assets,
                      const std::vector<IncomeRecord>& incomes) {
        // ASSERT_TRUE returns from this helper only, so a test goes on after a failure here,
        // though it is reported as failed.
        DatabaseHandle db;
        ASSERT_TRUE(OpenDatabase(db, U16(file)));
        ASSERT_TRUE(storetest::WriteAssets(db, assets));
        ASSERT_TRUE(storetest::WriteIncomes(db, incomes));
    }

    // Reads the file through a handle of its own, so the result is what was stored and not what
    // the ledger holds. EXPECT is used because ASSERT cannot return from a function with a result;
    // after a failure the list comes back as far as it was filled.
    std::vector<AssetRecord> TableAssets(const std::filesystem::path& file) {
        DatabaseHandle db;
        std::vector<AssetRecord> list;
        EXPECT_TRUE(OpenDatabase(db, U16(file)));
        EXPECT_TRUE(LoadAssets(db, list));
        return list;
    }

    std::vector<IncomeRecord> TableIncomes(const std::filesystem::path& file) {
        DatabaseHandle db;
        std::vector<IncomeRecord> list;
        EXPECT_TRUE(OpenDatabase(db, U16(file)));
        EXPECT_TRUE(LoadIncomes(db, list));
        return list;
    }

    std::u16string SavedSetting() const {
        return ReadIniValue(U16(folder / "config.ini"), u"Settings", u"SavePath").text;
    }

    // The order matters: folder is initialised from appData, so appData has to be declared first.
    // Members are destroyed in reverse, so the store goes before the temporary folder's object.
    TempAppData appData;
    std::filesystem::path folder = appData.UserFolder();
    DataStore store;
};

TEST_F(StartupTest, FirstStartSeedsTheSampleDataAndWritesConfig) {
    // Undoes SetUp, so that the start has to create the folder as well as the files.
    std::filesystem::remove_all(folder); // nothing at all yet
    ASSERT_TRUE(StartData(store));
    EXPECT_EQ(store.ledger.AssetList, SampleAssets);
    EXPECT_EQ(store.ledger.IncomeList, SampleIncomes);
    EXPECT_EQ(store.paths.DatabasePath, U16(Db()));
    EXPECT_TRUE(store.paths.LegacyCsvPath.empty());
    EXPECT_FALSE(store.paths.ConfigNeedsWrite);
    EXPECT_EQ(SavedSetting(), U16(Db()));
    // Releases the store's connection before the file is examined by others.
    ShutdownData(store);
    EXPECT_FALSE(store.db);

    EXPECT_EQ(TableAssets(Db()), SampleAssets);
    EXPECT_EQ(TableIncomes(Db()), SampleIncomes);
    OtherConnection check(Db());
    EXPECT_EQ(check.Integer("PRAGMA user_version;"), 2);
    // The oldest record is written first, so the newest of a date has the largest id.
    EXPECT_EQ(check.Column("SELECT ymd || ',' || amount || ',' || memo FROM assets ORDER BY id DESC;"),
              (std::vector<std::string>{"20260403,3250000,",
                                        "20260215,3165000,\xE7\xB5\xA6\xE6\x96\x99\xE6\x97\xA5",
                                        "20260110,3200000,", "20251002,3080000,"}));
    // A date is stored as one number, year * 10000 + month * 100 + day: 2026, 4, 25 becomes
    // 20260425. The third column is the category, 1 for the second record.
    EXPECT_EQ(
        check.Column(
            "SELECT ymd || ',' || amount || ',' || category || ',' || memo FROM incomes ORDER BY id DESC;"),
        (std::vector<std::string>{"20260425,250000,0,",
                                  "20260405,70000,1,\xE6\xA5\xAD\xE5\x8B\x99\xE5\xA7\x94\xE8\xA8\x97",
                                  "20260325,250000,0,", "20260225,250000,0,"}));
}

TEST_F(StartupTest, SecondStartLoadsWithoutSeedingAgain) {
    ASSERT_TRUE(StartData(store));
    // Removes the newest record, the one with 3250000. A start that seeded again would bring it
    // back, while the three remaining rows must come back as they are.
    ASSERT_TRUE(DeleteAsset(store, 0));
    ShutdownData(store);

    DataStore again;
    ASSERT_TRUE(StartData(again));
    EXPECT_EQ(again.ledger.AssetList, std::vector<AssetRecord>(SampleAssets.begin() + 1, SampleAssets.end()));
    EXPECT_EQ(again.ledger.IncomeList, SampleIncomes);
}

TEST_F(StartupTest, LegacyFileIsMigratedWithoutSampleData) {
    // The lines are neither sorted nor uniform: one has a memo, and a heading stands in the
    // middle. The heading must be skipped without ending the import, and the three records must
    // come out newest first.
    const std::string legacy =
        "2025,10,2,3080000,古い\n2026,1,10,3200000\n年,月,日,金額,メモ\n2025,12,1,3100000\n";
    WriteBytes(folder / "data.csv", legacy);
    ASSERT_TRUE(StartData(store));
    EXPECT_EQ(store.ledger.AssetList,
              (std::vector<AssetRecord>{Asset(2026, 1, 10, 3200000), Asset(2025, 12, 1, 3100000),
                                        Asset(2025, 10, 2, 3080000, u"古い")}));
    // Imported data must not be mixed with sample incomes, even though the income table is empty.
    EXPECT_TRUE(store.ledger.IncomeList.empty());
    EXPECT_TRUE(store.paths.LegacyCsvPath.empty());
    EXPECT_EQ(SavedSetting(), U16(Db()));
    // Migration only reads the old file; its bytes stay as they were.
    EXPECT_EQ(ReadBytes(folder / "data.csv"), legacy);
    ShutdownData(store);
    EXPECT_TRUE(TableIncomes(Db()).empty());

    // The next start finds config.ini and never looks at the old file again.
    DataStore again;
    ASSERT_TRUE(StartData(again));
    EXPECT_EQ(again.ledger.AssetList.size(), 3u);
}

// The extension is matched without regard to case, and the database goes into the CSV's folder
// instead of the per-user one.
TEST_F(StartupTest, CsvSettingMovesTheDatabaseNextToTheOldFile) {
    std::filesystem::create_directories(folder / "money");
    WriteBytes(folder / "money" / "home.CSV", "2025,10,2,3080000\n");
    ASSERT_TRUE(WriteIniString(U16(folder / "config.ini"), u"Settings", u"SavePath",
                               U16(folder / "money" / "home.CSV")));
    ASSERT_TRUE(StartData(store));
    EXPECT_EQ(store.paths.DatabasePath, U16(folder / "money" / "kinvarlet.db"));
    EXPECT_EQ(store.ledger.AssetList, (std::vector<AssetRecord>{Asset(2025, 10, 2, 3080000)}));
    EXPECT_TRUE(store.ledger.IncomeList.empty());
    // The setting now names the database, so the next start no longer meets a CSV path.
    EXPECT_EQ(SavedSetting(), U16(folder / "money" / "kinvarlet.db"));
}

// One state of the files before a start and the lists expected after it. With legacy unset, no
// data.csv is written.
struct SeedCase {
    const char* name;
    std::vector<AssetRecord> assets;   // rows in the table before the start
    std::vector<IncomeRecord> incomes; // rows in the table before the start
    std::optional<std::string> legacy; // data.csv beside it
    std::vector<AssetRecord> expectedAssets;
    std::vector<IncomeRecord> expectedIncomes;
};

void PrintTo(const SeedCase& c, std::ostream* os) {
    *os << c.name;
}

// Keeps the helpers of StartupTest and adds the parameter that TEST_P needs.
class StartupSeedTest : public StartupTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(StartupSeedTest, SeedsOnlyAnEmptyAssetTable) {
    const SeedCase& c = GetParam();
    MakeDatabase(Db(), c.assets, c.incomes);
    if (c.legacy) {
        WriteBytes(folder / "data.csv", *c.legacy);
    }
    ASSERT_TRUE(StartData(store));
    EXPECT_EQ(store.ledger.AssetList, c.expectedAssets);
    EXPECT_EQ(store.ledger.IncomeList, c.expectedIncomes);
    // Closes without ShutdownData, so the rows read below are those the start itself stored and
    // not the work of a final save.
    CloseDatabase(store.db);
    EXPECT_EQ(TableAssets(Db()), c.expectedAssets);
    EXPECT_EQ(TableIncomes(Db()), c.expectedIncomes);
}

// These rows differ from the sample rows in date and memo, so a mixture of both would show in the
// comparison.
const std::vector<AssetRecord> OneAsset{Asset(2024, 6, 1, 500, u"mine")};
const std::vector<IncomeRecord> OneIncome{Income(2024, 6, 25, 9, 2, u"mine")};

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupSeedTest,
    ::testing::Values(
        SeedCase{"AssetsWithoutIncomes", OneAsset, {}, std::nullopt, OneAsset, {}},
        SeedCase{"IncomesWithoutAssets", {}, OneIncome, std::nullopt, SampleAssets, OneIncome},
        SeedCase{"BothEmpty", {}, {}, std::nullopt, SampleAssets, SampleIncomes},
        SeedCase{"LegacyFileBesideAssetRows", OneAsset, {}, std::string("2025,10,2,3080000\n"), OneAsset, {}},
        SeedCase{"LegacyFileWithoutValidLines",
                 {},
                 {},
                 std::string("年,月,日\nx\n"),
                 SampleAssets,
                 SampleIncomes}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder passes the check that something named data.csv exists, but it cannot be read as a file.
// The start must go on with the sample data and drop the legacy path.
TEST_F(StartupTest, LegacyFileThatCannotBeReadIsPassedOver) {
    std::filesystem::create_directories(folder / "data.csv"); // a folder of that name
    ASSERT_TRUE(StartData(store));
    EXPECT_EQ(store.ledger.AssetList, SampleAssets);
    EXPECT_TRUE(store.paths.LegacyCsvPath.empty());
}

// SQLite creates a missing file but not missing folders, so this path cannot be opened. The start
// must fail without creating the folder or falling back to the default path, and the user's
// setting must survive.
TEST_F(StartupTest, UnopenablePathFailsAndWritesNothing) {
    const std::string config =
        "[Settings]\r\nSavePath=" + (folder / "missing" / "deeper" / "k.db").string() + "\r\n";
    WriteBytes(folder / "config.ini", config);
    EXPECT_FALSE(StartData(store));
    EXPECT_FALSE(store.db);
    EXPECT_TRUE(store.ledger.AssetList.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    EXPECT_EQ(ReadBytes(folder / "config.ini"), config);
}

TEST_F(StartupTest, FileThatIsNoDatabaseIsLeftAlone) {
    std::string garbage;
    // A fixed pattern, the same in each run. It begins with a zero byte, so it cannot pass for the
    // header of an SQLite file.
    for (int i = 0; i < 10000; ++i) {
        garbage += static_cast<char>((i * 7919) % 251);
    }
    WriteBytes(Db(), garbage);
    // Gives a start that wrongly went on something to import, which would change the file.
    WriteBytes(folder / "data.csv", "2025,10,2,3080000\n");
    EXPECT_FALSE(StartData(store));
    EXPECT_FALSE(store.db);
    EXPECT_EQ(ReadBytes(Db()), garbage);
    EXPECT_FALSE(std::filesystem::exists(folder / "config.ini"));
}

// A database whose rows are many and whose last pages are damaged.
class DamagedStartupTest : public StartupTest {
protected:
    // Each i gets a date of its own: 25 days a month and 300 a year, so 0 is 2000-01-01 and 2999
    // is 2009-12-25. Counting down gives the newest-first order of the other lists. The long memos
    // spread the rows over many pages, so that one damaged page leaves others readable.
    void SetUp() override {
        StartupTest::SetUp();
        std::vector<AssetRecord> assets;
        std::vector<IncomeRecord> incomes;
        for (int i = 2999; i >= 0; --i) {
            assets.push_back(
                Asset(2000 + i / 300, 1 + (i / 25) % 12, 1 + i % 25, i, std::u16string(60, u'm')));
            incomes.push_back(
                Income(2000 + i / 300, 1 + (i / 25) % 12, 1 + i % 25, i, 0, std::u16string(60, u'm')));
        }
        MakeDatabase(Db(), assets, incomes);
        // The setting is there already, so a start that fails has nothing of its own to write.
        WriteBytes(folder / "config.ini", "[Settings]\nSavePath=" + Db().string() + "\n");
    }

    // Call this after the damage is done, since the bytes to compare with are taken here. Both
    // lists must be empty after the failure, because a partly loaded list could later be saved
    // over the rows that are still in the file.
    void ExpectFailedStartLeavesTheFileAlone() {
        const std::string before = ReadBytes(Db());
        const std::string config = ReadBytes(folder / "config.ini");
        EXPECT_FALSE(StartData(store));
        EXPECT_FALSE(store.db);
        EXPECT_TRUE(store.ledger.AssetList.empty());
        EXPECT_TRUE(store.ledger.IncomeList.empty());
        ShutdownData(store); // nothing to write to: the connection is gone
        EXPECT_EQ(ReadBytes(Db()), before);
        EXPECT_EQ(ReadBytes(folder / "config.ini"), config);
    }
};

TEST_F(DamagedStartupTest, AssetTableThatBreaksOffPartWay) {
    ASSERT_NE(DamageFirstLeaf(Db(), "assets"), 0);
    // Shows that a read yields rows before it meets the damaged page, so a shortened list could be
    // mistaken for a complete one.
    ASSERT_GT(StepThrough(Db(), "SELECT ymd, amount, memo FROM assets ORDER BY ymd DESC, id DESC;").rows, 0);
    ExpectFailedStartLeavesTheFileAlone();
}

// The asset table is intact here, yet the asset list must be empty as well: a start loads both
// tables or nothing.
TEST_F(DamagedStartupTest, IncomeTableThatBreaksOffPartWay) {
    ASSERT_NE(DamageLastLeaf(Db(), "incomes"), 0);
    ExpectFailedStartLeavesTheFileAlone();
}

TEST_F(DamagedStartupTest, MigrationThatCannotCountTheAssetRows) {
    // A first start (no config.ini) that finds data.csv beside a database it can open but whose
    // asset rows cannot be counted.
    std::filesystem::remove(folder / "config.ini");
    WriteBytes(folder / "data.csv", "2025,10,2,3080000\n");
    ASSERT_NE(DamageLastLeaf(Db(), "assets"), 0);
    // SQLite may count rows from an index instead of the table, so both are damaged; the next line
    // confirms that counting fails.
    ASSERT_NE(DamageLastLeaf(Db(), "idx_assets_ymd"), 0);
    ASSERT_TRUE(StepThrough(Db(), "SELECT COUNT(*) FROM assets;").error);
    {
        // Proves that opening still works, so the failure below comes from a later step.
        DatabaseHandle probe;
        ASSERT_TRUE(OpenDatabase(probe, U16(Db())));
    }
    const std::string before = ReadBytes(Db());

    // Takes the first steps of a start one by one, to see the paths between them; StartData then
    // runs as a whole further down.
    ResolveStoragePaths(store.paths);
    ASSERT_EQ(store.paths.LegacyCsvPath, U16(folder / "data.csv"));
    EXPECT_FALSE(OpenStartupDatabase(store));
    EXPECT_FALSE(store.db);
    EXPECT_TRUE(store.ledger.AssetList.empty());
    // As after a failed open: the paths are left as they were and config.ini is not written.
    EXPECT_EQ(store.paths.LegacyCsvPath, U16(folder / "data.csv"));
    EXPECT_TRUE(store.paths.ConfigNeedsWrite);
    EXPECT_FALSE(std::filesystem::exists(folder / "config.ini"));

    EXPECT_FALSE(StartData(store));
    EXPECT_EQ(ReadBytes(Db()), before);
    EXPECT_FALSE(std::filesystem::exists(folder / "config.ini"));
}

TEST_F(StartupTest, ShutdownWritesOnlyWhatAFailedSaveLeftPendingAndCloses) {
    ASSERT_TRUE(StartData(store));
    {
        OtherConnection other(Db());
        // Takes the write lock, so the deletion below cannot be saved. The income stays removed in
        // memory, and its table is left pending until shutdown.
        other.Exec("BEGIN IMMEDIATE;");
        EXPECT_FALSE(DeleteIncome(store, 0));
        other.Exec("COMMIT;");
        // Rows the program never changed are not its to write back.
        other.Exec("DELETE FROM assets;");
    }
    // The lock is gone and the pending incomes can be written. Writing the assets too would bring
    // back the rows the other connection deleted.
    EXPECT_TRUE(ShutdownData(store));
    EXPECT_FALSE(store.db);
    EXPECT_TRUE(TableAssets(Db()).empty());
    EXPECT_EQ(TableIncomes(Db()), std::vector<IncomeRecord>(SampleIncomes.begin() + 1, SampleIncomes.end()));
}

TEST_F(StartupTest, FileInWalModeGoesBackToTheRollbackJournal) {
    MakeDatabase(Db(), SampleAssets, SampleIncomes);
    {
        // WAL mode is recorded in the file itself and outlasts this connection. Header bytes 18
        // and 19 are 2 in that mode and 1 with a rollback journal, which is what the check below
        // reads.
        OtherConnection wal(Db());
        EXPECT_EQ(wal.Column("PRAGMA journal_mode=WAL;"), std::vector<std::string>{"wal"});
    }
    ASSERT_TRUE(StartData(store));
    // Commits a change after the start; it must be in the main file at once and not in a side
    // file.
    ASSERT_TRUE(RegisterAsset(store, Asset(2026, 5, 1, 1)));
    // Copying the file alone, while the program runs, gives every committed change.
    EXPECT_EQ(ReadBytes(Db()).substr(18, 2), std::string("\x01\x01", 2));
    EXPECT_FALSE(std::filesystem::exists(Db().string() + "-wal"));
    const auto copy = folder / "copy.db";
    std::filesystem::copy_file(Db(), copy);
    EXPECT_EQ(TableAssets(copy).front(), Asset(2026, 5, 1, 1));
    ShutdownData(store);
}

} // namespace

} // namespace kinvarlet
