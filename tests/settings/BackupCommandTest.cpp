/*
 * Runs the backup command of the settings panel and compares the messages, the files and the lists
 * with what they were before. A test queues the answer of the save dialog first and then calls
 * BackupNow, which takes it. The command must leave the program's own data alone, and where it
 * fails, whatever already stood at the chosen place.
 */
#include "SettingsTestSupport.h"

namespace kinvarlet {

namespace {

using namespace settingstest;
using storetest::HoldsBytes;
using storetest::OtherConnection;
using storetest::ReadBytes;
using storetest::ReadLists;
using storetest::WriteBytes;

using BackupCommandTest = SettingsPanelTest;

TEST_F(BackupCommandTest, ProposesTodaysNameAndCancelDoesNothing) {
    // One minute before midnight, with a month and a day of one digit: the name must still carry
    // this day, padded to 20240305.
    pc.clock.Set(LocalTime{2024, 3, 5, 23, 59, 0});
    pc.dialogs.QueueFileName(std::nullopt);
    const std::string fileBefore = ReadBytes(file);
    panel.BackupNow();

    ASSERT_EQ(pc.dialogs.FileDialogs().size(), 1u);
    const FileDialogCall& dialog = pc.dialogs.FileDialogs()[0];
    EXPECT_EQ(dialog.kind, FileDialogKind::Save);
    EXPECT_EQ(dialog.request.owner, &panel);
    EXPECT_EQ(dialog.request.title, u"バックアップ先を選択"_s);
    EXPECT_EQ(dialog.request.defaultName, u"kinvarlet_backup_20240305.db"_s);
    EXPECT_TRUE(dialog.request.overwritePrompt);
    EXPECT_TRUE(dialog.request.pathMustExist);
    ExpectMessages(pc.dialogs, &panel, {});
    ExpectNothingChanged(fileBefore);
}

TEST_F(BackupCommandTest, ResultOpensAndHoldsTheLists) {
    const auto target = Folder() / "kinvarlet_backup_20260415.db";
    pc.dialogs.QueueFileName(QPath(target));
    panel.BackupNow();

    ExpectMessages(pc.dialogs, &panel, {Info(u"バックアップが完了しました。"_s)});
    const auto copy = ReadLists(target);
    ASSERT_TRUE(copy.ok);
    EXPECT_EQ(copy.assets, assetsBefore);
    EXPECT_EQ(copy.incomes, incomesBefore);
    EXPECT_TRUE(calls.empty()) << "a backup changes no list";
    EXPECT_EQ(pc.store.paths.DatabasePath, storetest::U16(file)) << "the program goes on with its own file";
}

TEST_F(BackupCommandTest, FailureKeepsAnEarlierFileOfThatNameIntact) {
    const auto target = Folder() / "kinvarlet_backup_20260415.db";
    pc.dialogs.QueueFileName(QPath(target));
    panel.BackupNow();
    const std::string earlier = ReadBytes(target);
    // Guards the comparison at the end: two empty files would be equal as well.
    ASSERT_FALSE(earlier.empty());

    {
        // Another program holds the database: a change cannot be saved, nor then by the backup,
        // so no backup is made.
        OtherConnection other(file);
        // BEGIN IMMEDIATE takes SQLite's write lock at once without changing anything, so other
        // connections can still read but not write until the ROLLBACK.
        other.Exec("BEGIN IMMEDIATE;");
        EXPECT_FALSE(RegisterAsset(pc.store, Asset(2026, 5, 1, 1)));
        // Drops the message of the first, successful backup, so that only the failure is compared
        // below.
        pc.dialogs.Clear();
        pc.dialogs.QueueFileName(QPath(target));
        panel.BackupNow();
        other.Exec("ROLLBACK;");
    }
    ExpectMessages(pc.dialogs, &panel, {Error(u"バックアップに失敗しました。"_s)});
    EXPECT_TRUE(HoldsBytes(target, earlier));
}

TEST_F(BackupCommandTest, TargetThatIsAFolderStaysAFolder) {
    const auto target = Folder() / "backups.db";
    std::filesystem::create_directory(target);
    // The file inside would be lost if the backup cleared the target away to put its own file
    // there.
    WriteBytes(target / "old.db", "kept");
    pc.dialogs.QueueFileName(QPath(target));
    panel.BackupNow();
    ExpectMessages(pc.dialogs, &panel, {Error(u"バックアップに失敗しました。"_s)});
    EXPECT_EQ(ReadBytes(target / "old.db"), "kept");
}

} // namespace

} // namespace kinvarlet
