// One Kinvarlet per database file, with a second program as a real process of its own.
#include "store/ChangeSavePath.h"
#include "store/DatabaseLock.h"
#include "store/Startup.h"

#include "OpenStore.h"
#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>

namespace kinvarlet {

namespace {

using storetest::Asset;
using storetest::ReadBytes;
using storetest::ScopedImmutable;
using storetest::U16;
using storetest::WriteAssets;
using storetest::WriteBytes;

// Both members are new for each test, so store starts out closed and without a lock.
class DatabaseLockTest : public ::testing::Test {
protected:
    std::filesystem::path Db() const { return appData.UserFolder() / "kinvarlet.db"; }

    TempAppData appData;
    DataStore store;
};

TEST_F(DatabaseLockTest, SecondStartOnTheSameFileTouchesNothing) {
    ChildProcess first(KINVARLET_TEST_HOLDER, {"start"});
    // Reading the line waits until the other process has finished starting. Without that wait,
    // either program could get the lock first, and the bytes read next could still change.
    ASSERT_EQ(first.ReadLine(), "started");
    const std::string database = ReadBytes(Db());
    const std::string config = ReadBytes(appData.UserFolder() / "config.ini");

    EXPECT_EQ(StartData(store).failure, StartFailure::InUse);
    EXPECT_FALSE(store.db);
    EXPECT_FALSE(store.lock.Held());
    EXPECT_TRUE(store.ledger.AssetList.empty());
    EXPECT_EQ(ReadBytes(Db()), database);
    EXPECT_EQ(ReadBytes(appData.UserFolder() / "config.ini"), config);

    // Once the first has ended, the file is free again, and its lock file gone with it.
    first.Finish();
    // This has to be checked before the next StartData, which takes the lock for this process.
    EXPECT_FALSE(std::filesystem::exists(DatabaseLock::LockFileFor(U16(Db()))));
    EXPECT_TRUE(StartData(store));
    EXPECT_TRUE(store.lock.Held());
}

TEST_F(DatabaseLockTest, LockOfAKilledProgramIsTakenOverSilently) {
    ChildProcess crashed(KINVARLET_TEST_HOLDER, {"start"});
    ASSERT_EQ(crashed.ReadLine(), "started");
    // SIGKILL cannot be caught, so no cleanup code runs in the child and its lock file stays on
    // disk.
    crashed.KillAndWait(SIGKILL);
    ASSERT_TRUE(std::filesystem::exists(DatabaseLock::LockFileFor(U16(Db())))) << "left behind";

    ASSERT_TRUE(StartData(store));
    EXPECT_EQ(store.ledger.AssetList.size(), 4u);
    // A third process shows that the takeover produced a lock which others respect, not merely a
    // start that ignored the old file.
    ChildProcess later(KINVARLET_TEST_HOLDER, {"lock", Db().string()});
    EXPECT_EQ(later.ReadLine(), "in-use");
}

TEST_F(DatabaseLockTest, EverySpellingOfThePathMeetsTheSameLock) {
    std::filesystem::create_directories(appData.UserFolder() / "sub");
    WriteBytes(Db(), "");
    // The link sits in another folder and has another name, so comparing folder or file names
    // would not find the match. Only resolving the link leads to the same lock.
    std::filesystem::create_symlink(Db(), appData.Root() / "link.db");
    DatabaseLock held;
    ASSERT_EQ(held.Acquire(U16(Db())), LockResult::Acquired);
    for (const auto& spelling : {appData.UserFolder() / "sub" / ".." / "kinvarlet.db", appData.Root() / "link.db"}) {
        ChildProcess other(KINVARLET_TEST_HOLDER, {"lock", spelling.string()});
        EXPECT_EQ(other.ReadLine(), "in-use") << spelling;
    }
}

TEST_F(DatabaseLockTest, FolderWithoutRoomForALockIsNotInUse) {
    // A database that is complete, in a folder where nothing can be created.
    const auto folder = appData.Root() / "readonly";
    const auto file = folder / "k.db";
    {
        // The block ends the handle's life before the folder is frozen.
        DatabaseHandle db;
        ASSERT_TRUE(OpenDatabase(db, U16(file)));
        ASSERT_TRUE(WriteAssets(db, {Asset(2026, 4, 3, 3250000)}));
    }
    std::filesystem::create_directories(appData.UserFolder());
    WriteBytes(appData.UserFolder() / "config.ini", "[Settings]\nSavePath=" + file.string() + "\n");
    ScopedImmutable frozen(folder);
    if (!frozen.Ok()) {
        GTEST_SKIP() << "the immutable attribute cannot be set here (needs root and ext4 or the like)";
    }
    // The probe proves that no lock can be had here. Otherwise the start below could pass by
    // simply acquiring one.
    DatabaseLock probe;
    ASSERT_EQ(probe.Acquire(U16(file)), LockResult::Unavailable);

    const StartResult started = StartData(store);
    EXPECT_TRUE(started) << "opened without a lock, not reported as in use";
    EXPECT_FALSE(store.lock.Held());
    EXPECT_EQ(store.ledger.AssetList, (std::vector<AssetRecord>{Asset(2026, 4, 3, 3250000)}));
    // The store is a fixture member and outlives frozen, so it is closed here, while the folder is
    // still immutable.
    CloseData(store);
}

// Adds a held lock to the open store of the base fixture, so that each test begins as a running
// program would: connection open and lock taken on the same path.
class MoveLockTest : public storetest::OpenStoreTest {
public:
    void SetUp() override {
        OpenStoreTest::SetUp();
        std::filesystem::create_directories(appData.UserFolder()); // where config.ini goes
        ASSERT_EQ(store.lock.Acquire(store.paths.DatabasePath), LockResult::Acquired);
    }
    TempAppData appData; // config.ini goes here
};

TEST_F(MoveLockTest, MoveOntoAFileAnotherProgramHoldsIsRefused) {
    const auto target = dir.Path() / "theirs.db";
    ChildProcess other(KINVARLET_TEST_HOLDER, {"lock", target.string()});
    // The other process holds only the lock, and no database exists at the target. The refusal
    // therefore has to come from the lock, and the missing file afterwards shows that nothing was
    // copied there first.
    ASSERT_EQ(other.ReadLine(), "acquired");
    EXPECT_FALSE(ChangeSavePath(store, U16(target)));
    EXPECT_EQ(store.paths.DatabasePath, U16(file));
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_TRUE(store.lock.Held());
    ExpectConnectionWorks();
}

TEST_F(MoveLockTest, MoveTakesTheNewLockAndGivesUpTheOld) {
    const auto target = dir.Path() / "moved.db";
    ASSERT_TRUE(ChangeSavePath(store, U16(target)));
    EXPECT_EQ(store.lock.File(), DatabaseLock::LockFileFor(U16(target)));
    ChildProcess onNew(KINVARLET_TEST_HOLDER, {"lock", target.string()});
    EXPECT_EQ(onNew.ReadLine(), "in-use");
    // The old path can be locked by another process only if the move released it.
    ChildProcess onOld(KINVARLET_TEST_HOLDER, {"lock", file.string()});
    EXPECT_EQ(onOld.ReadLine(), "acquired");
}

TEST_F(MoveLockTest, MoveOntoTheFileItselfKeepsItsLock) {
    // The extra "." makes the path text differ from the current one although the file is the same.
    // Comparing the strings alone would treat this as a real move, and giving up the "old" lock
    // would then leave the file unlocked.
    ASSERT_TRUE(ChangeSavePath(store, U16(dir.Path() / "." / "kinvarlet.db")));
    EXPECT_TRUE(store.lock.Held());
    ChildProcess other(KINVARLET_TEST_HOLDER, {"lock", file.string()});
    EXPECT_EQ(other.ReadLine(), "in-use");
}

} // namespace

} // namespace kinvarlet
