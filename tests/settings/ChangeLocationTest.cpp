/*
 * Moves the database with the settings panel's command and checks every place that knows where it
 * is: the store's path, the SQLite connection, config.ini and the path painted on the panel. These
 * four have to change together or not at all. A test queues the target, calls ChangeSaveLocation
 * and then compares them, along with the lists in the file. The parameterised part covers targets
 * in backups/, which are refused.
 */
#include "SettingsTestSupport.h"
#include "store/ChangeSavePath.h"

#include <sqlite3.h>

namespace kinvarlet {

namespace {

using namespace settingstest;
using storetest::Asset;
using storetest::HoldsBytes;
using storetest::Income;
using storetest::ReadBytes;
using storetest::ReadLists;
using storetest::U16;
using storetest::WriteLists;

class ChangeLocationTest : public SettingsPanelTest {
public:
    // Compared before and after a refused move, since the file decides which database is used at
    // the next start.
    std::string ConfigText() const { return ReadBytes(pc.appData.UserFolder() / "config.ini"); }
    // The file the connection is on, as SQLite reports it.
    std::filesystem::path ConnectedFile() const {
        // Asked of the connection itself, because the store's path could name the new file while
        // SQLite still writes to the old one.
        return std::filesystem::path(sqlite3_db_filename(pc.store.db.get(), "main"));
    }
    // The new path is painted, not the old one (told apart even where both are cut short).
    void ExpectShown(const std::filesystem::path& shown, const std::filesystem::path& notShown) {
        ASSERT_NE(AsShown(shown), AsShown(notShown));
        EXPECT_EQ(ShownPath(), AsShown(shown));
    }
};

TEST_F(ChangeLocationTest, ToANewFileWhichIsShownAtOnce) {
    const auto target = Folder() / "家計" / "f.db"; // the last folder level is created
    const std::string oldBefore = ReadBytes(file);
    pc.dialogs.QueueFileName(QPath(target));
    panel.ChangeSaveLocation();

    ASSERT_EQ(pc.dialogs.FileDialogs().size(), 1u);
    const FileDialogCall& dialog = pc.dialogs.FileDialogs()[0];
    EXPECT_EQ(dialog.kind, FileDialogKind::Save);
    EXPECT_EQ(dialog.request.owner, &panel);
    EXPECT_EQ(dialog.request.title, u"保存場所を選択"_s);
    // The whole current path is proposed, not just a name as for a backup.
    EXPECT_EQ(dialog.request.defaultName, QPath(file));
    EXPECT_TRUE(dialog.request.overwritePrompt);
    EXPECT_TRUE(dialog.request.pathMustExist);
    ExpectMessages(pc.dialogs, &panel, {});

    EXPECT_EQ(pc.store.paths.DatabasePath, U16(target));
    EXPECT_EQ(ConnectedFile(), target);
    const auto moved = ReadLists(target);
    EXPECT_EQ(moved.assets, assetsBefore);
    EXPECT_EQ(moved.incomes, incomesBefore);
    // The path is looked for as plain bytes, so the Japanese folder name must stand in the file
    // unescaped.
    EXPECT_NE(ConfigText().find("SavePath=" + target.string()), std::string::npos) << ConfigText();
    EXPECT_TRUE(HoldsBytes(file, oldBefore)) << "the old file stays where it was";
    ExpectShown(target, file);
    EXPECT_TRUE(calls.empty()) << "the lists are the same";
}

// The other file already holds one asset and one income. Comparing whole lists shows that these
// are replaced, not merged, and the ledger check shows that they are not loaded into the program
// either.
TEST_F(ChangeLocationTest, ToAnotherHouseholdsDatabaseReplacesItsTables) {
    const auto other = Folder() / "n.db";
    ASSERT_TRUE(WriteLists(other, {Asset(2020, 5, 5, 123456789, u"隣の家")}, {Income(2020, 5, 1, 1, 2)}));
    pc.dialogs.QueueFileName(QPath(other));
    panel.ChangeSaveLocation();

    ExpectMessages(pc.dialogs, &panel, {});
    const auto replaced = ReadLists(other);
    EXPECT_EQ(replaced.assets, assetsBefore);
    EXPECT_EQ(replaced.incomes, incomesBefore);
    EXPECT_EQ(pc.store.ledger.AssetList, assetsBefore);
    ExpectShown(other, file);
}

TEST_F(ChangeLocationTest, ToAFolderThatCannotBeCreatedKeepsTheOldFile) {
    const std::string configBefore = ConfigText();
    // Two levels are absent here, "missing" and "deeper", where the move to a new file lacked only
    // one. Just the last level may be created, so this fails, and not even the first may be left
    // behind.
    const auto target = Folder() / "missing" / "deeper" / "family.db";
    pc.dialogs.QueueFileName(QPath(target));
    panel.ChangeSaveLocation();

    ExpectMessages(pc.dialogs, &panel, {Error(u"保存場所の変更に失敗しました。"_s)});
    EXPECT_EQ(pc.store.paths.DatabasePath, U16(file));
    EXPECT_EQ(ConnectedFile(), file);
    EXPECT_EQ(ConfigText(), configBefore);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "missing"));
    ExpectShown(file, target);
    // The old connection must still be usable after the failure, not merely still be named.
    EXPECT_TRUE(SaveAssets(pc.store));
}

// Copies come and go in backups/: the data are never moved there, however the folder is reached
// and whether or not it exists yet. Nothing is copied, written or switched.
struct IntoBackupsCase {
    const char* name;
    const char* target; // below the per-user folder; "link" is a symbolic link to backups/
    // True makes backups/, a subfolder and the link beforehand. False leaves backups/ absent, so
    // the refusal cannot rely on looking the folder up on disk, nor may it create it.
    bool makeBackups;
};

class MoveIntoBackupsTest : public ChangeLocationTest, public ::testing::WithParamInterface<IntoBackupsCase> {};

TEST_P(MoveIntoBackupsTest, IsRefusedWithTheReason) {
    const std::filesystem::path user = pc.appData.UserFolder();
    if (GetParam().makeBackups) {
        std::filesystem::create_directories(user / "backups" / "sub");
        std::filesystem::create_directory_symlink(user / "backups", Folder() / "link");
    }
    const std::string oldBefore = ReadBytes(file);
    const std::string configBefore = ConfigText();
    // The link is made in Folder(), so the targets that go through it start there and the others
    // in the per-user folder.
    const std::filesystem::path target =
        std::string_view(GetParam().target).starts_with("link") ? Folder() / GetParam().target : user / GetParam().target;
    pc.dialogs.QueueFileName(QPath(target));
    panel.ChangeSaveLocation();

    ExpectMessages(pc.dialogs, &panel,
                   {Error(u"保存場所の変更に失敗しました。\nbackups フォルダーの中には移動できません。"_s)});
    EXPECT_EQ(pc.store.paths.DatabasePath, U16(file));
    EXPECT_EQ(ConnectedFile(), file);
    EXPECT_EQ(ConfigText(), configBefore);
    EXPECT_TRUE(HoldsBytes(file, oldBefore));
    EXPECT_FALSE(std::filesystem::exists(target));
    if (GetParam().makeBackups) {
        // The subfolder made above is the only entry, so the move was refused before any safety
        // copy was taken.
        EXPECT_EQ(storetest::FolderNames(user / "backups"), std::set<std::string>{"sub"}) << "no copy made";
    } else {
        EXPECT_FALSE(std::filesystem::exists(user / "backups"));
    }
    // The store refuses it too, for any caller.
    EXPECT_FALSE(ChangeSavePath(pc.store, U16(target)));
    // A relative path is refused as well, with no per-user folder in front of it.
    EXPECT_FALSE(ChangeSavePath(pc.store, u"backups/kinvarlet_daily_20200101.db"));
    EXPECT_EQ(ConnectedFile(), file);
}

// The names become part of the test names, for which GoogleTest accepts only letters, digits and
// underscores. Nothing makes the folder x of the ".." case, so that path has to be reduced to
// backups/k.db without it.
INSTANTIATE_TEST_SUITE_P(
    Targets, MoveIntoBackupsTest,
    ::testing::Values(IntoBackupsCase{"ACopysName", "backups/kinvarlet_daily_20200101.db", true},
                      IntoBackupsCase{"ASubfolder", "backups/sub/k.db", true},
                      IntoBackupsCase{"ThroughALink", "link/kinvarlet_before-reset_20200101_000000.db", true},
                      IntoBackupsCase{"ADotDotSpelling", "x/../backups/k.db", true},
                      IntoBackupsCase{"ABackupsFolderNotMadeYet", "backups/k.db", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChangeLocationTest, BesideBackupsIsAllowed) {
    // Only the folder itself and what is below it: a name that merely begins alike is fine.
    const auto target = pc.appData.UserFolder() / "backups-old" / "k.db";
    // Made beforehand, so the test depends on the folder's name alone and not on the creation of a
    // level.
    std::filesystem::create_directories(target.parent_path());
    pc.dialogs.QueueFileName(QPath(target));
    panel.ChangeSaveLocation();
    ExpectMessages(pc.dialogs, &panel, {});
    EXPECT_EQ(ConnectedFile(), target);
}

} // namespace

} // namespace kinvarlet
