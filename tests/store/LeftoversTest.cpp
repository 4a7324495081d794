// What a copy or a restore killed half-way leaves behind is removed by the next start; what
// another running Kinvarlet (on another database, sharing the folders) is writing stays.
#include "store/SafetyCopy.h"
#include "store/Startup.h"

#include "OpenStore.h"
#include "support/ChildProcess.h"

#include <csignal>

namespace kinvarlet {

namespace {

using storetest::FolderNames;
using storetest::ReadBytes;
using storetest::WriteBytes;

class LeftoversTest : public ::testing::Test {
public:
    std::filesystem::path UserFolder() const { return appData.UserFolder(); }
    std::filesystem::path Backups() const { return UserFolder() / "backups"; }

    // A start and its end, as the program runs them.
    void StartAndClose() {
        DataStore store;
        ASSERT_TRUE(StartData(store));
        CloseData(store);
    }

    TempAppData appData;
};

TEST_F(LeftoversTest, StartRemovesWhatAKilledCopyOrRestoreLeft) {
    StartAndClose();
    const std::string database = ReadBytes(UserFolder() / "kinvarlet.db");
    std::filesystem::create_directories(Backups());
    // A daily copy killed while it was written: the temporary file, as large as the database, and
    // its journal; and the journal of another one whose file had already gone.
    WriteBytes(Backups() / ".kinvarlet_daily_20261215.db.8731245519.tmp", database);
    WriteBytes(Backups() / ".kinvarlet_daily_20261215.db.8731245519.tmp-journal", std::string(512, 'j'));
    WriteBytes(Backups() / ".kinvarlet_before-reset_20261214_090000.db.42.tmp-journal", std::string(512, 'j'));
    // A restore killed while it proved its file: the household's data in the trial folder.
    std::filesystem::create_directories(UserFolder() / ".restore-Ab12Cd");
    WriteBytes(UserFolder() / ".restore-Ab12Cd" / "trial.db", database);
    WriteBytes(UserFolder() / ".restore-Ab12Cd" / "previous.db", database);
    // Files of the user's own, whatever they look like, stay.
    WriteBytes(Backups() / "notes.txt", "mine");
    WriteBytes(Backups() / ".mine.tmp", "mine");
    WriteBytes(UserFolder() / ".restore-notes", "mine");

    StartAndClose();
    EXPECT_EQ(FolderNames(Backups()), (std::set<std::string>{".mine.tmp", "notes.txt"}));
    EXPECT_FALSE(std::filesystem::exists(UserFolder() / ".restore-Ab12Cd"));
    EXPECT_TRUE(std::filesystem::exists(UserFolder() / ".restore-notes"));
}

TEST_F(LeftoversTest, WhatAnotherKinvarletIsWritingStaysUntilItEnds) {
    StartAndClose();
    std::filesystem::create_directories(Backups());
    ChildProcess copying(KINVARLET_TEST_HOLDER, {"copying", (Backups() / "kinvarlet_daily_20261215.db").string()});
    const std::filesystem::path temporary = copying.ReadLine();
    ChildProcess restoring(KINVARLET_TEST_HOLDER, {"restoring"});
    const std::filesystem::path trial = restoring.ReadLine();
    ASSERT_TRUE(std::filesystem::exists(temporary)) << temporary;
    ASSERT_TRUE(std::filesystem::exists(trial)) << trial;
    EXPECT_EQ(temporary.parent_path(), Backups());
    EXPECT_EQ(trial.parent_path(), UserFolder());

    StartAndClose();
    EXPECT_TRUE(std::filesystem::exists(temporary)) << "another Kinvarlet is writing it";
    EXPECT_TRUE(std::filesystem::exists(trial)) << "another Kinvarlet is proving a file there";

    // Killed: nobody holds them any more, and the next start takes them away.
    copying.KillAndWait(SIGKILL);
    restoring.KillAndWait(SIGKILL);
    ASSERT_TRUE(std::filesystem::exists(temporary));
    StartAndClose();
    EXPECT_FALSE(std::filesystem::exists(temporary));
    EXPECT_FALSE(std::filesystem::exists(trial));
}

// A database that config.ini places where the start prunes and tidies, under a name the start
// would take for a copy or a leftover (set by hand, or by an older version's move): the start and
// its daily copy leave it alone, since it is recognised as the file in use, not by its name.
struct LiveDatabaseCase {
    const char* name;
    const char* path; // below the per-user folder
};

class LiveDatabaseNamedLikeACopyTest : public LeftoversTest, public ::testing::WithParamInterface<LiveDatabaseCase> {};

TEST_P(LiveDatabaseNamedLikeACopyTest, SurvivesTheStartAndItsCopy) {
    const std::filesystem::path live = UserFolder() / GetParam().path;
    std::filesystem::create_directories(Backups());
    std::filesystem::create_directories(live.parent_path());
    ASSERT_TRUE(storetest::WriteLists(live, {storetest::Asset(2020, 1, 1, 123, u"生きている")}));
    // Twenty older daily copies: the day's copy prunes one.
    for (int day = 1; day <= SafetyCopiesKept; ++day) {
        ASSERT_TRUE(storetest::WriteLists(Backups() / ("kinvarlet_daily_201901" + std::to_string(10 + day) + ".db"),
                                          {storetest::Asset(2019, 1, day, day)}));
    }
    WriteBytes(UserFolder() / "config.ini", "[Settings]\nSavePath=" + live.string() + "\n");

    DataStore store;
    ASSERT_TRUE(StartData(store));
    ASSERT_TRUE(MakeDailyCopy(store, {2026, 4, 15, 9, 0, 0}));
    EXPECT_TRUE(std::filesystem::exists(live));
    store.ledger.AssetList.push_back(storetest::Asset(2026, 4, 15, 456));
    EXPECT_TRUE(SaveAssets(store));
    CloseData(store);
    EXPECT_EQ(storetest::ReadLists(live).assets.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(Backups() / "kinvarlet_daily_20190111.db")) << "the oldest copy went";
}

INSTANTIATE_TEST_SUITE_P(
    Names, LiveDatabaseNamedLikeACopyTest,
    ::testing::Values(LiveDatabaseCase{"OldestDailyCopy", "backups/kinvarlet_daily_20190101.db"},
                      LiveDatabaseCase{"LeftoverTemporaryFile", "backups/.kinvarlet_daily_20190101.db.77.tmp"},
                      LiveDatabaseCase{"InALeftoverWorkFolder", ".restore-Xy12Zw/kinvarlet.db"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace kinvarlet
