// Who may read what the program writes. On a shared computer nobody but the user may read the
// household's finances: the folders the program makes are 0700 and the files it makes 0600, and a
// start narrows its own folders and copies from an older version. A database the user moved
// elsewhere keeps its mode, and so does an export the user saves.
#include "SettingsTestSupport.h"

#include "panels/assets/AssetPanel.h"
#include "store/DatabaseLock.h"
#include "store/SafetyCopy.h"

#include <sys/stat.h>

namespace kinvarlet {

namespace {

using namespace settingstest;
using storetest::Asset;
using storetest::U16;
using storetest::WriteBytes;
using storetest::WriteLists;

// The process's file-creation mask for the scope.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : previous_(umask(mask)) {}
    ~ScopedUmask() { umask(previous_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t previous_;
};

// The permission bits, as ls would print them ("0600"), or "missing".
std::string ModeOf(const std::filesystem::path& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) {
        return "missing";
    }
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    return text;
}

class FileModesTest : public ::testing::Test {
public:
    std::filesystem::path UserFolder() const { return pc.appData.UserFolder(); }
    std::filesystem::path Backups() const { return UserFolder() / "backups"; }
    std::filesystem::path Database() const { return UserFolder() / "kinvarlet.db"; }

    // Starts the data and makes the day's copy, as the program's start does.
    void Start() {
        ASSERT_TRUE(StartData(pc.store));
        ASSERT_TRUE(MakeDailyCopy(pc.store, pc.clock.Now()));
    }

    ScopedUmask mask{022}; // first: what follows is made under the usual mask
    PanelContext pc;
    SettingsPanel panel{pc.context, nullptr};
};

TEST_F(FileModesTest, FirstStartMakesEverythingPrivate) {
    Start();
    EXPECT_EQ(ModeOf(UserFolder()), "0700");
    EXPECT_EQ(ModeOf(Database()), "0600");
    EXPECT_EQ(ModeOf(DatabaseLock::LockFileFor(U16(Database()))), "0600");
    EXPECT_EQ(ModeOf(UserFolder() / "config.ini"), "0600");
    EXPECT_EQ(ModeOf(Backups()), "0700");
    EXPECT_EQ(ModeOf(Backups() / "kinvarlet_daily_20260415.db"), "0600");
}

TEST_F(FileModesTest, EveryCommandMakesPrivateFilesButExportsKeepTheUsualMode) {
    Start();
    pc.dialogs.QueueAnswer(MessageAnswer::Yes);
    panel.ResetData();
    EXPECT_EQ(ModeOf(Backups() / "kinvarlet_before-reset_20260415_103000.db"), "0600");

    const auto other = pc.appData.Root() / "other.db";
    ASSERT_TRUE(WriteLists(other, {Asset(2020, 2, 2, 2)}));
    pc.dialogs.QueueFileName(QPath(other));
    pc.dialogs.QueueAnswer(MessageAnswer::Yes);
    panel.Restore();
    EXPECT_EQ(ModeOf(Backups() / "kinvarlet_before-restore_20260415_103000.db"), "0600");

    const auto backup = pc.appData.Root() / "kinvarlet_backup_20260415.db";
    pc.dialogs.QueueFileName(QPath(backup));
    panel.BackupNow();
    EXPECT_EQ(ModeOf(backup), "0600");

    const auto csv = pc.appData.Root() / "assets.csv";
    pc.dialogs.QueueFileName(QPath(csv));
    ExportAssetsCsv(&panel, pc.store.ledger.AssetList, pc.dialogs, pc.clock);
    EXPECT_EQ(ModeOf(csv), "0644") << "an export the user saves";

    // A move to a new file in a folder it makes, then onto a file the user already has.
    const auto moved = pc.appData.Root() / "moved" / "home.db";
    pc.dialogs.QueueFileName(QPath(moved));
    panel.ChangeSaveLocation();
    ASSERT_EQ(pc.store.paths.DatabasePath, U16(moved));
    EXPECT_EQ(ModeOf(moved.parent_path()), "0700");
    EXPECT_EQ(ModeOf(moved), "0600");
    EXPECT_EQ(ModeOf(DatabaseLock::LockFileFor(U16(moved))), "0600");

    pc.clock.Set(LocalTime{2026, 4, 15, 10, 31, 0});
    chmod(other.c_str(), 0644);
    pc.dialogs.QueueFileName(QPath(other));
    panel.ChangeSaveLocation();
    ASSERT_EQ(pc.store.paths.DatabasePath, U16(other));
    EXPECT_EQ(ModeOf(other), "0644") << "the user's own file keeps its mode";
    EXPECT_EQ(ModeOf(Backups() / "kinvarlet_before-move_20260415_103100.db"), "0600");
    for (const auto& entry : std::filesystem::directory_iterator(Backups())) {
        EXPECT_EQ(ModeOf(entry.path()), "0600") << entry.path();
    }
}

TEST_F(FileModesTest, StartNarrowsTheFoldersAndCopiesOfAnOlderVersion) {
    // As an older version left them under the usual mask, with the data moved elsewhere.
    const auto elsewhere = pc.appData.Root() / "elsewhere";
    std::filesystem::create_directories(Backups());
    std::filesystem::create_directories(elsewhere);
    for (const auto& folder : {UserFolder(), Backups(), elsewhere}) {
        chmod(folder.c_str(), 0755);
    }
    const auto home = elsewhere / "home.db";
    ASSERT_TRUE(WriteLists(home, {Asset(2026, 1, 1, 1)}));
    const auto copy = Backups() / "kinvarlet_before-reset_20260101_090000.db";
    ASSERT_TRUE(WriteLists(copy, {Asset(2025, 1, 1, 1)}));
    for (const auto& file : {home, copy}) {
        chmod(file.c_str(), 0644);
    }
    WriteBytes(UserFolder() / "config.ini", "[Settings]\nSavePath=" + home.string() + "\n");

    Start();
    EXPECT_EQ(ModeOf(UserFolder()), "0700");
    EXPECT_EQ(ModeOf(Backups()), "0700");
    EXPECT_EQ(ModeOf(copy), "0600");
    EXPECT_EQ(ModeOf(elsewhere), "0755") << "the user's own folder";
    EXPECT_EQ(ModeOf(home), "0644") << "the user's own file";
}

} // namespace

} // namespace kinvarlet
