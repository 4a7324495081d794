// What a copy or a restore killed half-way leaves behind is removed by the next start; what
// another running Kinvarlet (on another database, sharing the folders) is writing stays.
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

} // namespace

} // namespace kinvarlet
