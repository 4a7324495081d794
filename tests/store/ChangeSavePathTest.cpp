// Moving the database to another file (settings, 変更): what the target holds afterwards, and the
// targets that are refused because the next start would not find the data there.
#include "store/ChangeSavePath.h"
#include "store/DataStore.h"
#include "store/IniFile.h"

#include "OpenStore.h"
#include "support/TempAppData.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

using storetest::Asset;
using storetest::FileOf;
using storetest::Income;
using storetest::OtherConnection;
using storetest::ReadBytes;
using storetest::U16;

class ChangeSavePathTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(appData.UserFolder());
        store.paths.DatabasePath = U16(oldFile);
        ASSERT_TRUE(OpenDatabase(store.db, store.paths.DatabasePath));
        store.ledger.AssetList = {Asset(2026, 4, 3, 3250000, u"今"), Asset(2025, 1, 1, 1)};
        store.ledger.IncomeList = {Income(2026, 4, 25, 250000, 0)};
        ASSERT_TRUE(SaveAssets(store));
        ASSERT_TRUE(SaveIncomes(store));
        // The same data in memory differs from the file from here on only by this record.
        store.ledger.AssetList.insert(store.ledger.AssetList.begin(), Asset(2026, 5, 1, 7));
    }

    std::u16string SavedSetting() const {
        return ReadIniValue(U16(appData.UserFolder() / "config.ini"), u"Settings", u"SavePath").text;
    }

    TempAppData appData;
    TempDir dir;
    std::filesystem::path oldFile = dir.Path() / "old.db";
    DataStore store;
};

TEST_F(ChangeSavePathTest, TargetHoldsExactlyTheListsAfterwards) {
    const auto target = dir.Path() / "target.db";
    {
        OtherConnection other(target);
        other.Exec("CREATE TABLE assets(id INTEGER PRIMARY KEY AUTOINCREMENT, ymd INTEGER NOT NULL, "
                   "amount INTEGER NOT NULL, memo TEXT NOT NULL DEFAULT '');"
                   "INSERT INTO assets(ymd, amount) VALUES(19990101, 42);"
                   "INSERT INTO assets(ymd, amount) VALUES(20260403, 3250000);");
    }
    const std::string oldBytes = ReadBytes(oldFile);
    ASSERT_TRUE(ChangeSavePath(store, U16(target)));
    EXPECT_EQ(store.paths.DatabasePath, U16(target));
    EXPECT_EQ(FileOf(store.db), target.string());
    EXPECT_EQ(SavedSetting(), U16(target));
    EXPECT_EQ(ReadBytes(oldFile), oldBytes);

    CloseDatabase(store.db);
    DatabaseHandle check;
    ASSERT_TRUE(OpenDatabase(check, U16(target)));
    std::vector<AssetRecord> assets;
    std::vector<IncomeRecord> incomes;
    ASSERT_TRUE(LoadAssets(check, assets));
    ASSERT_TRUE(LoadIncomes(check, incomes));
    EXPECT_EQ(assets, store.ledger.AssetList);
    EXPECT_EQ(incomes, store.ledger.IncomeList);
}

TEST_F(ChangeSavePathTest, TargetThatCannotBeOpenedChangesNothing) {
    const std::string oldBytes = ReadBytes(oldFile);
    EXPECT_FALSE(ChangeSavePath(store, U16(dir.Path() / "missing" / "deeper" / "k.db")));
    EXPECT_EQ(store.paths.DatabasePath, U16(oldFile));
    EXPECT_EQ(FileOf(store.db), oldFile.string());
    EXPECT_FALSE(std::filesystem::exists(appData.UserFolder() / "config.ini"));
    EXPECT_EQ(ReadBytes(oldFile), oldBytes);
    EXPECT_TRUE(SaveAssets(store));
}

TEST_F(ChangeSavePathTest, TargetThatCannotBeWrittenSwitchesBack) {
    const auto target = dir.Path() / "busy.db";
    {
        DatabaseHandle prepare;
        ASSERT_TRUE(OpenDatabase(prepare, U16(target)));
    }
    OtherConnection other(target);
    other.Exec("BEGIN IMMEDIATE;");
    EXPECT_FALSE(ChangeSavePath(store, U16(target)));
    other.Exec("COMMIT;");
    EXPECT_EQ(store.paths.DatabasePath, U16(oldFile));
    EXPECT_EQ(FileOf(store.db), oldFile.string());
    EXPECT_FALSE(std::filesystem::exists(appData.UserFolder() / "config.ini"));
    EXPECT_EQ(other.Integer("SELECT COUNT(*) FROM assets;"), 0);
}

// The move fails on its target while another program holds the old file, so the old file cannot
// be opened again either: no file is open until a move or a restart opens one, every save fails
// and keeps its change pending, and neither file is written behind the user's back.
TEST_F(ChangeSavePathTest, OldFileThatCannotBeOpenedAgainTakesNoSave) {
    const auto target = dir.Path() / "busy.db";
    {
        DatabaseHandle prepare;
        ASSERT_TRUE(OpenDatabase(prepare, U16(target)));
    }
    const std::string oldBytes = ReadBytes(oldFile);
    const std::string targetBytes = ReadBytes(target);
    {
        OtherConnection onTarget(target);
        onTarget.Exec("BEGIN IMMEDIATE;");
        OtherConnection onOld(oldFile);
        onOld.Exec("BEGIN EXCLUSIVE;");
        EXPECT_FALSE(ChangeSavePath(store, U16(target)));
        onOld.Exec("COMMIT;");
        onTarget.Exec("COMMIT;");
    }
    EXPECT_EQ(store.paths.DatabasePath, U16(oldFile));
    EXPECT_FALSE(store.db) << FileOf(store.db);

    EXPECT_FALSE(RegisterAsset(store, Asset(2026, 6, 1, 8)));
    EXPECT_TRUE(AssetsPending(store));
    EXPECT_FALSE(SaveIncomes(store));
    EXPECT_TRUE(store.incomesPending);
    EXPECT_FALSE(SavePending(store));
    EXPECT_TRUE(storetest::HoldsBytes(oldFile, oldBytes));
    EXPECT_TRUE(storetest::HoldsBytes(target, targetBytes));
    EXPECT_FALSE(std::filesystem::exists(appData.UserFolder() / "config.ini"));

    // A move that succeeds opens a file again, with everything that was kept.
    const auto third = dir.Path() / "third.db";
    ASSERT_TRUE(ChangeSavePath(store, U16(third)));
    EXPECT_FALSE(AssetsPending(store));
    EXPECT_FALSE(IncomesPending(store));
    EXPECT_EQ(SavedSetting(), U16(third));
    const storetest::FileLists moved = storetest::ReadLists(third);
    ASSERT_TRUE(moved.ok);
    EXPECT_EQ(moved.assets, store.ledger.AssetList);
    EXPECT_EQ(moved.incomes, store.ledger.IncomeList);
    EXPECT_EQ(moved.assets.front(), Asset(2026, 6, 1, 8));
}

// A path of exactly `units` UTF-16 units under base, made of `fill` in folders of at most 60 units
// (which are created) and a file name ending in ".db".
std::u16string PathOfLength(const std::filesystem::path& base, size_t units, char16_t fill) {
    std::u16string path = U16(base);
    while (units - path.size() > 64) {
        const size_t folder = std::min<size_t>(60, units - path.size() - 10);
        path += u'/' + std::u16string(folder, fill);
        std::filesystem::create_directory(ToFsPath(path));
    }
    return path + u'/' + std::u16string(units - path.size() - 4, fill) + u".db";
}

struct TargetCase {
    const char* name;
    size_t units = 0;      // a path of this length made of fill ...
    char16_t fill = u'a';
    std::u16string tail;   // ... or this name in the temporary folder
    bool accepted = false;
};

void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.name;
}

class ChangeSavePathTargetTest : public ChangeSavePathTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(ChangeSavePathTargetTest, MovesOnlyWhereTheNextStartFindsTheData) {
    const TargetCase& c = GetParam();
    const std::u16string target = c.tail.empty() ? PathOfLength(dir.Path(), c.units, c.fill)
                                                 : U16(dir.Path()) + u'/' + c.tail;
    if (c.units != 0) {
        ASSERT_EQ(target.size(), c.units);
    }
    const std::string oldBytes = ReadBytes(oldFile);
    ASSERT_EQ(ChangeSavePath(store, target), c.accepted);
    if (c.accepted) {
        EXPECT_EQ(store.paths.DatabasePath, target);
        StoragePaths next;
        ResolveStoragePaths(next);
        EXPECT_EQ(next.DatabasePath, target) << "config.ini gives the path back whole";
        return;
    }
    EXPECT_EQ(store.paths.DatabasePath, U16(oldFile));
    EXPECT_EQ(FileOf(store.db), oldFile.string());
    EXPECT_FALSE(std::filesystem::exists(ToFsPath(target)));
    EXPECT_FALSE(std::filesystem::exists(appData.UserFolder() / "config.ini"));
    EXPECT_EQ(ReadBytes(oldFile), oldBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeSavePathTargetTest,
    ::testing::Values(TargetCase{"AtTheReadLimit", 259, u'a', u"", true},
                      TargetCase{"OneOverTheReadLimit", 260, u'a', u"", false},
                      TargetCase{"ThreeHundred", 300, u'a', u"", false},
                      // Counted in UTF-16 units as config.ini is read, not in UTF-8 bytes (about
                      // 490 here; SQLite itself opens no path over 512 bytes).
                      TargetCase{"AccentedAtTheReadLimit", 259, u'é', u"", true},
                      TargetCase{"JapaneseOneOver", 260, u'家', u"", false},
                      TargetCase{"EndingInABlank", 0, u'a', u"family.db ", false},
                      TargetCase{"EndingInAQuote", 0, u'a', u"family.db'", false},
                      TargetCase{"ReadAsAnOldCsvSetting", 0, u'a', u"family.CSV", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChangeSavePathTest, RelativeTargetLiesInThePerUserFolder) {
    ASSERT_TRUE(ChangeSavePath(store, u"family.db"));
    EXPECT_EQ(store.paths.DatabasePath, U16(appData.UserFolder() / "family.db"));
    EXPECT_EQ(FileOf(store.db), (appData.UserFolder() / "family.db").string());
    EXPECT_EQ(SavedSetting(), store.paths.DatabasePath);
}

} // namespace

} // namespace kinvarlet
