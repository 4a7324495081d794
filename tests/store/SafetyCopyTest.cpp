/*
 * Exercises the backup copies that are made of a store's database file before a restore, reset or
 * move, and once a day. The tests pass the moment in as a fixed local time, so the expected file
 * names can be written out and no test waits for the clock. Results are judged from disk: the
 * names in the backups folder, and the lists read back from a copy. Several tests depend on the
 * order of their calls, because a later copy can take a numbered name or push an older one out of
 * the folder.
 */
#include "store/SafetyCopy.h"
#include "store/Restore.h"
#include "store/StoragePaths.h"

#include "OpenStore.h"
#include "support/ChildProcess.h"

namespace kinvarlet {

namespace {

using storetest::Asset;
using storetest::FolderNames;
using storetest::HouseholdAssets;
using storetest::HouseholdIncomes;
using storetest::ReadBytes;
using storetest::ReadLists;
using storetest::U16;
using storetest::WriteAssets;
using storetest::WriteBytes;
using storetest::WriteLists;

// A store open on a file, with the per-user folder (and so the backups folder) in a temporary
// folder of its own.
class SafetyCopyTest : public storetest::OpenStoreTest {
public:
    // Only builds the path and does not create the folder, so a test that puts its own files there
    // has to create it first.
    std::filesystem::path Backups() const { return appData.UserFolder() / "backups"; }
    std::filesystem::path CopyNamed(const std::string& name) const { return Backups() / name; }

    // A new fixture object is built for each test, so copies left by one test never count towards
    // the limit checked in another.
    TempAppData appData;
};

TEST_F(SafetyCopyTest, NamesTellTheCommandAndTheMoment) {
    const LocalTime when{2026, 12, 15, 15, 30, 0};
    EXPECT_EQ(SafetyCopyName(SafetyCopyKind::BeforeRestore, when), u"kinvarlet_before-restore_20261215_153000.db");
    EXPECT_EQ(SafetyCopyName(SafetyCopyKind::BeforeReset, when), u"kinvarlet_before-reset_20261215_153000.db");
    EXPECT_EQ(SafetyCopyName(SafetyCopyKind::BeforeMove, when), u"kinvarlet_before-move_20261215_153000.db");
    // The daily name carries the date without the time, so two moments of one day give the same
    // name.
    EXPECT_EQ(SafetyCopyName(SafetyCopyKind::Daily, when), u"kinvarlet_daily_20261215.db");
    // The folder ends in a slash, so a file name can be appended to it directly.
    EXPECT_EQ(SafetyCopyFolder(), U16(Backups()) + u"/");
}

TEST_F(SafetyCopyTest, CopyHoldsTheFileAndRestoresFromIt) {
    const std::vector<AssetRecord> shown = store.ledger.AssetList;
    const std::string fileBefore = ReadBytes(file);
    ASSERT_TRUE(MakeSafetyCopy(store, SafetyCopyKind::BeforeReset, {2026, 12, 15, 15, 30, 0}));
    EXPECT_TRUE(storetest::HoldsBytes(file, fileBefore)) << "the file is only read";
    const auto copy = CopyNamed("kinvarlet_before-reset_20261215_153000.db");
    // An exact match of the folder also shows that no temporary or journal file is left beside the
    // copy.
    EXPECT_EQ(FolderNames(Backups()), std::set<std::string>{copy.filename().string()});
    const auto held = ReadLists(copy);
    EXPECT_EQ(held.assets, shown);
    EXPECT_EQ(held.incomes, HouseholdIncomes());

    // The emptied lists are saved as well, so the rows compared after the restore can only have
    // come from the copy. The comparison needs the list taken at the start, since the ledger's own
    // is cleared here.
    store.ledger.AssetList.clear();
    store.ledger.IncomeList.clear();
    ASSERT_TRUE(SaveAssets(store));
    ASSERT_TRUE(SaveIncomes(store));
    ASSERT_TRUE(RestoreFromDatabaseFile(store, U16(copy)));
    EXPECT_EQ(store.ledger.AssetList, shown);
    EXPECT_EQ(store.ledger.IncomeList, HouseholdIncomes());
}

TEST_F(SafetyCopyTest, CopiesWithinOneSecondAreAllKept) {
    const LocalTime when{2026, 12, 15, 15, 30, 0};
    for (int i = 0; i < 3; ++i) {
        // Each round stores a different last value, 0, 1 and then 2, so the content of a copy
        // tells which round made it.
        ASSERT_TRUE(WriteAssets(store.db, {Asset(2026, 1, 1, i)}));
        ASSERT_TRUE(MakeSafetyCopy(store, SafetyCopyKind::BeforeRestore, when));
    }
    EXPECT_EQ(FolderNames(Backups()),
              (std::set<std::string>{"kinvarlet_before-restore_20261215_153000.db",
                                     "kinvarlet_before-restore_20261215_153000_2.db",
                                     "kinvarlet_before-restore_20261215_153000_3.db"}));
    // Numbering starts at 2 for the second copy, so the name ending in _3 belongs to the round
    // with i = 2. An overwritten or misnumbered copy would hold another value.
    EXPECT_EQ(ReadLists(CopyNamed("kinvarlet_before-restore_20261215_153000_3.db")).assets,
              std::vector<AssetRecord>{Asset(2026, 1, 1, 2)});
}

TEST_F(SafetyCopyTest, KeepsTheTwentyMostRecentOfEachKind) {
    std::filesystem::create_directories(Backups());
    // It has the prefix and extension of a reset copy but no moment in between, so pruning must
    // match the whole name, not just its start.
    WriteBytes(CopyNamed("kinvarlet_before-reset_mine.db"), "kept: not a copy's name");
    WriteBytes(CopyNamed("notes.txt"), "kept");
    // Made out of order: what counts is the moment in the name, not when the file was written.
    for (int i = 24; i >= 0; --i) {
        // Gives 25 distinct, valid moments: i = 0 is 1 January at second 0, i = 12 is 1 February,
        // i = 24 is 1 March at second 24.
        const LocalTime when{2026, 1 + i / 12, 1 + i % 12, 9, 0, i};
        ASSERT_TRUE(MakeSafetyCopy(store, SafetyCopyKind::BeforeReset, when));
        // The second kind gets 22 copies, i = 0 to 21, so a limit shared between the kinds would
        // leave a different set than one counted per kind.
        if (i < 22) {
            ASSERT_TRUE(MakeSafetyCopy(store, SafetyCopyKind::BeforeRestore, when));
        }
    }
    // Two within the last second: the later one is the most recent.
    ASSERT_TRUE(MakeSafetyCopy(store, SafetyCopyKind::BeforeReset, {2026, 3, 1, 9, 0, 24}));

    std::set<std::string> expected{"kinvarlet_before-reset_mine.db", "notes.txt",
                                   "kinvarlet_before-reset_20260301_090024_2.db"};
    // There are 26 reset copies with the numbered one. That one and i = 6 to 24 make twenty, so i
    // = 0 to 5 are gone.
    for (int i = 6; i <= 24; ++i) {
        expected.insert(Utf16ToUtf8(SafetyCopyName(SafetyCopyKind::BeforeReset, {2026, 1 + i / 12, 1 + i % 12, 9, 0, i})));
    }
    // Of the 22 restore copies, i = 0 and 1 are gone.
    for (int i = 2; i < 22; ++i) {
        expected.insert(
            Utf16ToUtf8(SafetyCopyName(SafetyCopyKind::BeforeRestore, {2026, 1 + i / 12, 1 + i % 12, 9, 0, i})));
    }
    EXPECT_EQ(FolderNames(Backups()), expected);
}

TEST_F(SafetyCopyTest, PruningSparesTheChosenFileAndFilesInUse) {
    // Twenty copies: the oldest is the one a restore reads from, the next another Kinvarlet has
    // open as its database.
    std::vector<std::filesystem::path> copies;
    for (int i = 0; i < SafetyCopiesKept; ++i) {
        // The day grows with the index, so copies[0] is the oldest and would be the first to go.
        const LocalTime when{2026, 1, 1 + i, 9, 0, 0};
        ASSERT_TRUE(MakeSafetyCopy(store, SafetyCopyKind::BeforeRestore, when));
        copies.push_back(CopyNamed(Utf16ToUtf8(SafetyCopyName(SafetyCopyKind::BeforeRestore, when))));
    }
    ChildProcess other(KINVARLET_TEST_HOLDER, {"lock", copies[1].string()});
    // Waits until the child reports that it holds the lock. Without this, pruning could run first
    // and find copies[1] free.
    ASSERT_EQ(other.ReadLine(), "acquired");

    for (int i = 0; i < 2; ++i) {
        // The last argument names the file to spare. Each call brings the count to 21, so one copy
        // must go: the first call passes over copies[0] and copies[1] and removes copies[2], the
        // second removes copies[3].
        ASSERT_TRUE(MakeSafetyCopy(store, SafetyCopyKind::BeforeRestore, {2026, 2, 1 + i, 9, 0, 0}, U16(copies[0])));
    }
    EXPECT_TRUE(std::filesystem::exists(copies[0])) << "the file being restored from";
    EXPECT_TRUE(std::filesystem::exists(copies[1])) << "another Kinvarlet's database";
    EXPECT_FALSE(std::filesystem::exists(copies[2]));
    EXPECT_FALSE(std::filesystem::exists(copies[3]));
    // Spared files still count towards the twenty, and just one other copy goes for each new one,
    // so this one stays.
    EXPECT_TRUE(std::filesystem::exists(copies[4]));
}

TEST_F(SafetyCopyTest, DailyCopyIsMadeOncePerDay) {
    ASSERT_TRUE(MakeDailyCopy(store, {2026, 12, 15, 8, 0, 0}));
    const auto first = CopyNamed("kinvarlet_daily_20261215.db");
    const std::string firstBytes = ReadBytes(first);
    EXPECT_EQ(ReadLists(first).assets, HouseholdAssets());

    // The stored data changes between the two calls of the day, so a second copy written over the
    // first would show up in the bytes. The repeated call still reports success.
    store.ledger.AssetList = {Asset(2026, 12, 15, 1)};
    ASSERT_TRUE(SaveAssets(store));
    ASSERT_TRUE(MakeDailyCopy(store, {2026, 12, 15, 23, 59, 59}));
    EXPECT_EQ(ReadBytes(first), firstBytes) << "the day's copy is the one of its first start";
    // Two seconds after the previous call but on the next date: the calendar day decides, not the
    // time elapsed.
    ASSERT_TRUE(MakeDailyCopy(store, {2026, 12, 16, 0, 0, 1}));
    EXPECT_EQ(ReadLists(CopyNamed("kinvarlet_daily_20261216.db")).assets, store.ledger.AssetList);
    EXPECT_EQ(FolderNames(Backups()),
              (std::set<std::string>{"kinvarlet_daily_20261215.db", "kinvarlet_daily_20261216.db"}));

    for (int day = 1; day <= 25; ++day) {
        ASSERT_TRUE(MakeDailyCopy(store, {2027, 1, day, 8, 0, 0}));
    }
    const std::set<std::string> names = FolderNames(Backups());
    EXPECT_EQ(names.size(), static_cast<size_t>(SafetyCopiesKept));
    // Of 27 daily copies, two from December and 25 from January, the newest twenty are 6 to 25
    // January. Dates in the names are zero-padded with the year first, so the set's first entry is
    // the oldest.
    EXPECT_EQ(*names.begin(), "kinvarlet_daily_20270106.db");
}

TEST_F(SafetyCopyTest, CopyOfAnotherFileBeforeItIsOverwritten) {
    const auto other = dir.Path() / "other.db";
    // This file is not the one the fixture's store has open, and its row differs from the
    // household data, so a copy of the wrong database would be noticed.
    ASSERT_TRUE(WriteLists(other, {Asset(2020, 2, 2, 2, u"別の家計")}));
    ASSERT_TRUE(MakeSafetyCopyOfFile(U16(other), SafetyCopyKind::BeforeMove, {2026, 12, 15, 15, 30, 0}));
    EXPECT_EQ(ReadLists(CopyNamed("kinvarlet_before-move_20261215_153000.db")).assets,
              std::vector<AssetRecord>{Asset(2020, 2, 2, 2, u"別の家計")});
    // The source does not exist, which counts as success and adds nothing to the folder, so the
    // count below stays at one.
    EXPECT_TRUE(MakeSafetyCopyOfFile(U16(dir.Path() / "new.db"), SafetyCopyKind::BeforeMove, {}))
        << "a new file needs no copy";
    EXPECT_EQ(FolderNames(Backups()).size(), 1u);
}

TEST_F(SafetyCopyTest, FailsWhenTheFolderCannotBeMade) {
    std::filesystem::create_directories(appData.UserFolder());
    // A plain file takes the folder's name, so the folder cannot be created. Its parent has to
    // exist first, or this write would have nowhere to go.
    WriteBytes(Backups(), "a file where the folder should be");
    const LocalTime when{2026, 12, 15, 15, 30, 0};
    EXPECT_FALSE(MakeSafetyCopy(store, SafetyCopyKind::BeforeReset, when));
    EXPECT_FALSE(MakeDailyCopy(store, when));
    CloseDatabase(store.db);
    EXPECT_FALSE(MakeSafetyCopy(store, SafetyCopyKind::BeforeReset, when)) << "no connection";
}

} // namespace

} // namespace kinvarlet
